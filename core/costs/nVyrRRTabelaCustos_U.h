// Report "Tabela de Custos": per month and company the figures of the cost
// table by module entries (usage time, printed pages, fixed cost, fixed plus
// variable cost), as the calculation by module entries stores them.
#pragma once

#include "costs/nVyrTabelaCustos_U.h"
#include "nRelatorio_U.h"

#include <QVariantMap>
#include <memory>

class TnClientDataSet;
class TnDMPowerParam;

// The data set the report walks ("cdsTabelaCustos"): four lines per company.
std::unique_ptr<TnClientDataSet> nVyrLinhasTabelaCustos(const QVector<TnMesTabelaCustos>& meses);
// The report variables of the title block: the period and the parameters.
QVariantMap nVyrVariaveisTabelaCustos(const TnDMPowerParam& processo);
TnRelatorio nVyrRelatorioTabelaCustos();
