// Process with a result grid: the rows Executar produces, in a data set the
// caller reads once the run ends.
#pragma once

#include "nDMPowerParam_U.h"
#include "nOrdemDataSet_U.h"

#include <QList>
#include <functional>

class TnClientDataSet;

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
};
