// Stand-in for the inventory module's entries: only what the entry counting reads.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(LctoInv, {
    "LCTOINV",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CHAVELCTOINV", true), nColSmallInt("CODIGOESTAB", true),
     nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"), nColSmallInt("MOTIVOINVENTARIO"),
     nColDate("DATAINVENT"), nColDateTime("DATAHORALCTOINV")},
    {"CODIGOEMPRESA", "CHAVELCTOINV"},
    {{"LCTOINV_DATA", {"DATAINVENT"}}, {"LCTOINV_DATAHORA", {"DATAHORALCTOINV"}}},
})
