// Report "Custos Fixos Custos Variáveis": the month's costs per department,
// per company with their complexity, and by classification, printed from a
// run of TnVyrDPCustoFixoCustoVariavel.
#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

class TnClientDataSet;
class TnVyrDPCustoFixoCustoVariavel;

// The data set the report walks ("cdsRelatorio"): its sections one after the
// other, each row with its texts already formatted.
std::unique_ptr<TnClientDataSet> nVyrLinhasCustoFixoCustoVariavel(TnVyrDPCustoFixoCustoVariavel& calculo);
// The report variables of the title block: the period and the parameters.
QVariantMap nVyrVariaveisCustoFixoCustoVariavel(const TnVyrDPCustoFixoCustoVariavel& calculo);
