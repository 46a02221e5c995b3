// The monthly follow-up's figures: the stored cost totals of a period, one
// list of months per company, their averages, the fees billed in the last
// month and the month totals. The entities say which table and column a
// listing reads.
#pragma once

#include "costs/nVyrTipos_U.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class TnClientDataSet;

class TnDadosAcompMensal {
public:
    virtual ~TnDadosAcompMensal() = default;

    // Inputs.
    QDateTime DataInicial;
    QDateTime DataFinal;
    QString CodigoEmpresa;   // interval or list text; empty: every company
    TnListarCustoTempo Listar = nlcCustoFixo;
    TnOrdenarCustoTempo Ordenar = nocEmpresa;

    void CarregaDados();

    // Outputs.
    QList<TnCustoTempoEmpresa> Empresas;
    QList<TnDecimal> TotaisMeses;   // index 0 the first month
    TnDecimal TotalHonorarios;
    int NumMeses() const { return static_cast<int>(TotaisMeses.size()); }

protected:
    virtual QString Tabela() const = 0;
    // The column the listing reads, and whether it adds the profit margin.
    virtual QString Coluna() const = 0;
    virtual bool ComMargem() const = 0;

private:
    QDate PrimeiroMes() const;
    TnDecimal ValorDaLinha(const TnClientDataSet& linha) const;
    QHash<qint32, TnDecimal> Honorarios() const;
    void Totalizar();
};
