// The run both cost calculations share ("Apurar Custos por Tempo" and "Apurar
// Custos por Apontamentos Módulos"): for every month of a period a subclass
// works out each company's totals, which replace the period's stored totals
// of the chosen companies in one transaction. A failure stores nothing and
// leaves the old totals as they were.
#pragma once

#include "costs/nVyrTotalCustoMes_U.h"
#include "nDMPowerParam_U.h"

#include <memory>
#include <vector>

class TnVyrDPApuracaoCusto : public TnDMPowerParam {
public:
    void Executar() final;

    // The table the totals go to (TOTALCUSTO, TOTALCUSTOAPONT).
    const QString& Tabela() const { return FTabela; }
    // The totals of the run under way; empty between runs.
    qsizetype Totais() const { return static_cast<qsizetype>(FTotais.size()); }

protected:
    // Declares pDataInicial, pDataFinal and pCodigoEmpresa; the subclass
    // adds its own parameters after them.
    TnVyrDPApuracaoCusto(QObject* owner, const char* caption, const char* tabela);

    // One month (its first day): the subclass adds each company's totals
    // with NovoTotal and answers the month's messages, empty when none.
    virtual QString CalcularMes(const QDate& mes) = 0;

    template <class T>
    T& NovoTotal(int empresa, const QDate& mes) {
        auto total = std::make_unique<T>(empresa, mes);
        T& r = *total;
        FTotais.push_back(std::move(total));
        return r;
    }

private:
    void Apurar(const QDate& inicio, const QDate& fim, const QString& empresas);
    void ApagarPeriodo(const QDate& inicio, const QDate& fim, const QString& empresas);
    void ValidarEmpresas(const QString& empresas);
    void Gravar();
    void Passo(const QString& texto);

    QString FTabela;
    std::unique_ptr<TnProgresso> FProgresso;
    std::vector<std::unique_ptr<TnTotalCustoMes>> FTotais;
};
