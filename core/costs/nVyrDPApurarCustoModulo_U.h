// "Apurar Custos por Apontamentos Módulos": for every month of a period, each
// chosen company's usage time, printed pages, fixed cost and fixed plus
// variable cost as the cost table gives them, stored in TOTALCUSTOAPONT in
// place of the period's old totals.
#pragma once

#include "costs/nVyrDPApuracaoCusto_U.h"
#include "costs/nVyrTabelaCustos_U.h"

class TnVyrDPApurarCustoModulo : public TnVyrDPApuracaoCusto {
public:
    explicit TnVyrDPApurarCustoModulo(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();
    void DepoisConfigurar(TnFormulario& form) override;

    // The cost table of the period given, month by month, without storing it.
    QVector<TnMesTabelaCustos> TabelaPeriodo();
    // Prints it (button "Imprimir Tabela de Custos", F6).
    void actImprimirTabelaCustos();

protected:
    QString CalcularMes(const QDate& mes) override;

private:
    TnVyrTabelaCustos Tabela() const;
};
