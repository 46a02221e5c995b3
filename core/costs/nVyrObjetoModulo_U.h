// What the two screen-object mappings share: a table keyed by the suite
// module's ordinal and the object's code, with one optional column it maps
// the object to, and the hidden register over it.
#pragma once

#include "nDefinicaoForm_U.h"
#include "nEsquema_U.h"

TnTabela nVyrTabelaObjeto(const QString& tabela, const QString& coluna);
TnDefinicaoForm nVyrDefinicaoObjeto(const QString& tabela, const QString& coluna, const QString& caption);
