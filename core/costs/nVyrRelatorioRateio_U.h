// The two reports of the cost items' splits over departments: one grouped by
// department listing its items, one grouped by item listing its departments,
// each group's shares summed.
#pragma once

#include "nRelatorio_U.h"

// porDepartamento: groups by department; otherwise by cost item.
TnRelatorio nVyrRelatorioRateio(const QString& titulo, bool porDepartamento);
