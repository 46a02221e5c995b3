// "Apurar Custos por Tempo": each month's cost by time of every company
// (nVyrCalcularCustoTempo, the figures the report "Análise Custos Tempo"
// prints) stored in TOTALCUSTO: the usage seconds, the total and the fixed
// cost.
#pragma once

#include "costs/nVyrDPApuracaoCusto_U.h"

class TnVyrDPApurarCusto : public TnVyrDPApuracaoCusto {
public:
    explicit TnVyrDPApurarCusto(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();
    void ValidarDado() override;

protected:
    QString CalcularMes(const QDate& mes) override;
};
