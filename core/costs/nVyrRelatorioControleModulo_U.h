// The module entry count reports: each competence's counts by module or by
// company, row by row (analytic) or one total line each (synthetic).
#pragma once

#include "nRelatorio_U.h"

enum TnVyrQuebraControleModulo { nqcModulo, nqcEmpresa };

TnRelatorio nVyrRelatorioControleModulo(const QString& titulo, TnVyrQuebraControleModulo quebra, bool analitico);
