// Report "Análise Custos Tempo": per company its heading, under the
// apportionment by department its department lines, and its "Total: " line
// with the hours, the fixed and variable cost and the total; printed from a
// month worked out by nVyrCalcularCustoTempo.
#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

class TnClientDataSet;
struct TnVyrCustoTempoMes;

// The data set the report walks ("cdsRelatorio"): a row per company, or per
// company and department, texts already formatted; empresas (an interval
// text, empty: all) chooses the companies shown.
std::unique_ptr<TnClientDataSet> nVyrLinhasAnaliseCustoTempo(const TnVyrCustoTempoMes& mes, const QString& empresas);
// The report variables: the period, the parameters and the totals.
QVariantMap nVyrVariaveisAnaliseCustoTempo(const TnVyrCustoTempoMes& mes, const QString& empresas);
