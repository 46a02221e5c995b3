// Process with a result grid: the rows Executar produces, in a data set the
// caller reads once the run ends.
#pragma once

#include "nDMPowerParam_U.h"
#include "nOrdemDataSet_U.h"

#include <QList>
#include <functional>

class TnClientDataSet;

// A value shown read-only under a process's result grid (a run's totals):
// its caption, its text, its colour by name (empty for the window's own)
// and whether it reads from the right.
struct TnValorResumo {
    QString Caption;
    QString Texto;
    QString CorFonte;
    bool Direita = true;
};

class TnDMPowerParamGrid : public TnDMPowerParam {
    Q_OBJECT
public:
    explicit TnDMPowerParamGrid(QObject* owner = nullptr);
    ~TnDMPowerParamGrid() override;

    // Owned by the process as its child named "nClientDataSet", so that a
    // caller holding only a TnDMPowerParam finds it with
    // findChild<TnClientDataSet*>("nClientDataSet"). Executar fills it.
    TnClientDataSet* const nClientDataSet;

    // How the windows show the grid: a row's look, the grid's hint, what a
    // double click does (the data set on the row clicked) and the grid's
    // context menu (the actions must outlive the form).
    TnEstiloLinhaHook EstiloLinha;
    QString DicaGrade;
    std::function<void()> AoDuploClique;
    QList<TnAction*> MenuGrade;

    // The values under the grid, declared with the process, in their order;
    // the window shows them as the run sets them.
    QList<TnValorResumo> Resumo;
    void SetResumo(const QString& caption, const QString& texto, const QString& corFonte = {});
    const TnValorResumo* ValorResumo(const QString& caption) const;

signals:
    void ResumoAlterado();
};
