// The cost by time of a month: the office's fixed cost shared among the client
// companies by the usage time spent on them, each company's own variable
// postings added, and, when asked, its profit margin on top. What the report
// "Análise Custos Tempo" prints and the calculation by time stores.
#pragma once

#include "nDecimal_U.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <map>

// How the fixed cost follows the hours.
enum TnRateioHoras : std::uint8_t {
    // Each department's fixed cost by the seconds spent on each company in the
    // department's activities; a department without time by all the seconds.
    nrhPorEmpresa = 1,
    // The office's whole fixed cost by each company's share of all the seconds.
    nrhTotalEmpresas = 2,
    // As 2, with each company's configured profit margin on its total.
    nrhTotalComMargem = 3,
};

struct TnVyrCustoTempoDepto {
    QString Descricao;
    qint64 Segundos = 0;
    TnDecimal CustoFixo;
};

struct TnVyrCustoTempoEmpresa {
    qint32 CodigoEmpresa = 0;
    QString NomeEmpresa;
    qint64 Segundos = 0;
    TnDecimal CustoFixo;      // its share of the office's fixed cost
    TnDecimal CustoVariavel;  // its own variable postings
    TnDecimal Margem;         // percent; only with nrhTotalComMargem
    TnDecimal CustoTotal;     // fixed + variable, with the margin when asked
    std::map<int, TnVyrCustoTempoDepto> Deptos;  // nrhPorEmpresa: the fixed cost per department
    QString Horas() const;    // the seconds as "hh:mm:ss"
};

struct TnVyrCustoTempoMes {
    QDate Mes;  // first day
    TnRateioHoras Rateio = nrhTotalEmpresas;
    QList<TnVyrCustoTempoEmpresa> Empresas;  // with time or variable postings, in code order
    qint64 Segundos = 0;
    TnDecimal CustoFixo, CustoVariavel;  // the office's, as the cost report totals them
    TnDecimal NaoDistribuido;            // fixed cost of a month without any time
    QString Aviso() const;               // what was not distributed; empty when nothing
};

// The month of mes; every company takes part, whatever is chosen to be shown.
TnVyrCustoTempoMes nVyrCalcularCustoTempo(const QDate& mes, TnRateioHoras rateio);
