// Stand-in for the accounting module's chart of accounts per company
// (PLANOESPEC) and its configuration (CFGPLANOESPEC: the mask of each
// first-level group), which the cost plan's import reads.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(PlanoEspec, {
    "PLANOESPEC",
    {nColSmallInt("CODIGOEMPRESA", true), nColLargeInt("CONTACTB", true), nColSmallInt("TIPOCONTA", true),
     nColString("CLASSIFCONTA", 30, true), nColString("DESCRCONTA", 50, true), nColSmallInt("NATURSALDO")},
    {"CODIGOEMPRESA", "CONTACTB"},
})

N_DECLARAR_TABELA(CfgPlanoEspec, {
    "CFGPLANOESPEC",
    {nColSmallInt("CODIGOEMPRESA", true), nColString("MASCGRUPO1", 30), nColString("MASCGRUPO2", 30),
     nColString("MASCGRUPO3", 30), nColString("MASCGRUPO4", 30), nColString("MASCGRUPO5", 30),
     nColString("MASCGRUPO6", 30), nColString("MASCGRUPO7", 30), nColString("MASCGRUPO8", 30),
     nColString("MASCGRUPO9", 30)},
    {"CODIGOEMPRESA"},
})
