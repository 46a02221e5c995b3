// The blank requisition forms: one page per requisition, its heading filled
// and empty lines for the materials taken and the signatures.
#pragma once

#include "nRelatorio_U.h"

// grafico: boxed lines for a laser printer; otherwise ruled text lines for
// continuous paper.
TnRelatorio nVyrRelatorioReqBranco(const QString& titulo, bool grafico);
