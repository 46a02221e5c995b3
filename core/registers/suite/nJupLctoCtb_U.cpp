// Stand-ins for the accounting module's entries, management entries and the
// special accounts of its plan (cash accounts are TIPOCONTA 3): only what the
// module entry counting and the fixed-cost import read. A management entry
// splits one account of an accounting entry over a cost centre.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(LctoCtb, {
    "LCTOCTB",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CHAVELCTOCTB", true), nColSmallInt("CODIGOESTAB", true),
     nColDate("DATALCTOCTB", true), nColDateTime("DATAHORALCTOCTB"), nColInteger("CONTACTBDEB"),
     nColInteger("CONTACTBCRED"), nColSmallInt("ORIGEMDADO"), nColSmallInt("CODIGOUSUARIO"),
     nColSmallInt("CODIGOORIGLCTOCTB"), nColDecimal("VALORLCTOCTB", 2)},
    {"CODIGOEMPRESA", "CHAVELCTOCTB"},
    {{"LCTOCTB_DATA", {"DATALCTOCTB"}}, {"LCTOCTB_DATAHORA", {"DATAHORALCTOCTB"}}},
})

N_DECLARAR_TABELA(LctoGer, {
    "LCTOGER",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CHAVELCTOGER", true), nColInteger("CHAVELCTOCTB"),
     nColDate("DATALCTOCTB", true), nColSmallInt("ORIGEMDADO"), nColInteger("CONTACTB"),
     nColLargeInt("CODIGOCENTROCUSTO"), nColDecimal("VALORLCTOGER", 2)},
    {"CODIGOEMPRESA", "CHAVELCTOGER"},
    {{"LCTOGER_LCTOCTB", {"CODIGOEMPRESA", "CHAVELCTOCTB"}}, {"LCTOGER_DATA", {"DATALCTOCTB"}}},
})

N_DECLARAR_TABELA(DefPlanoEspec, {
    "DEFPLANOESPEC",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("TIPOCONTA", true), nColInteger("CONTACTB", true)},
    {"CODIGOEMPRESA", "TIPOCONTA", "CONTACTB"},
})
