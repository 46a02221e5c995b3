// A sheet of cells holding values or formulas, recalculated whenever a cell
// changes. Its QObject parent is the component that owns the document: the
// functions reach their data module through it.
#pragma once

#include "nFormulaPlanilha_U.h"
#include "nValorPlanilha_U.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

class TnPlanilha : public QObject {
    Q_OBJECT
public:
    explicit TnPlanilha(QObject* dono = nullptr);

    QObject* Dono() const { return parent(); }

    // What the user typed: "=" and a formula, a number in the locale's form,
    // or a text; an empty entry clears the cell. Recalculates the sheet.
    void SetCelula(int linha, int coluna, const QString& entrada);
    void SetCelula(const QString& nome, const QString& entrada);   // "B2"; raises EnErro for a bad name
    QString Entrada(int linha, int coluna) const;
    TnValorPlanilha Valor(int linha, int coluna) const;
    TnValorPlanilha Valor(const QString& nome) const;
    QString Texto(int linha, int coluna) const { return Valor(linha, coluna).Texto(); }

    // Rows and columns up to the last cell filled.
    int Linhas() const;
    int Colunas() const;
    void Limpar();
    // Calculates every formula again (the functions' answers may have changed).
    void Recalcular();

signals:
    void Recalculada();

private:
    enum TnEstado { Calculada, Pendente, Calculando };
    struct TnCelula {
        QString Entrada;
        bool EhFormula = false;
        TnFormulaPlanilha Formula;
        TnValorPlanilha Valor;
        TnEstado Estado = Calculada;
    };
    using TnChave = QPair<int, int>;
    TnValorPlanilha Calcular(int linha, int coluna);
    static TnCelula LerEntrada(const QString& entrada);

    QMap<TnChave, TnCelula> FCelulas;
};
