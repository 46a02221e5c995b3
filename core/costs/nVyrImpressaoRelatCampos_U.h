// The print log's statement and fields, shared by its register and consult.
#pragma once

#include "nDefinicaoForm_U.h"

QString nVyrSqlImpressaoRelat();
QList<TnDefCampo> nVyrCamposImpressaoRelat();
