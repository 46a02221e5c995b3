// Stand-ins for the accounting module's entries, management entries and the
// special accounts of its plan (cash accounts are TIPOCONTA 3): only what the
// module entry counting reads.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(LctoCtb, {
    "LCTOCTB",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CHAVELCTOCTB", true), nColSmallInt("CODIGOESTAB", true),
     nColDate("DATALCTOCTB", true), nColDateTime("DATAHORALCTOCTB"), nColInteger("CONTACTBDEB"),
     nColInteger("CONTACTBCRED"), nColSmallInt("ORIGEMDADO"), nColSmallInt("CODIGOUSUARIO"),
     nColSmallInt("CODIGOORIGLCTOCTB")},
    {"CODIGOEMPRESA", "CHAVELCTOCTB"},
    {{"LCTOCTB_DATA", {"DATALCTOCTB"}}, {"LCTOCTB_DATAHORA", {"DATAHORALCTOCTB"}}},
})

N_DECLARAR_TABELA(LctoGer, {
    "LCTOGER",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CHAVELCTOGER", true), nColInteger("CHAVELCTOCTB"),
     nColDate("DATALCTOCTB", true), nColSmallInt("ORIGEMDADO")},
    {"CODIGOEMPRESA", "CHAVELCTOGER"},
    {{"LCTOGER_LCTOCTB", {"CODIGOEMPRESA", "CHAVELCTOCTB"}}, {"LCTOGER_DATA", {"DATALCTOCTB"}}},
})

N_DECLARAR_TABELA(DefPlanoEspec, {
    "DEFPLANOESPEC",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("TIPOCONTA", true), nColInteger("CONTACTB", true)},
    {"CODIGOEMPRESA", "TIPOCONTA", "CONTACTB"},
})
