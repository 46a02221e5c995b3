// Stand-in for the accounting module's company settings: only whether a
// company's cash accounts are consolidated, which the entry counting reads.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(CfgEmpresaJup, {
    "CFGEMPRESAJUP",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CONSOLIDACONTACAIXA")},
    {"CODIGOEMPRESA"},
})
