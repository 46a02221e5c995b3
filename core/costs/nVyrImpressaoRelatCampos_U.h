// The print log's key, period, order, statement and fields, shared by its
// register and consult.
#pragma once

#include "nDefinicaoForm_U.h"

QString nVyrChaveImpressaoRelat();
QString nVyrSelecaoImpressaoRelat();
// The key's columns, the rows' order.
QString nVyrOrdemImpressaoRelat();
QString nVyrSqlImpressaoRelat();
QList<TnDefCampo> nVyrCamposImpressaoRelat();
