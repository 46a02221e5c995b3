// Items of the warehouse requisitions (REQITEMESTALMOX): quantities in the
// material's unit, and the billing data of an item billed to a client.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(ReqItemEstAlmox, {
    "REQITEMESTALMOX",
    {nColInteger("NUMEROREQEST", true), nColSmallInt("CODIGOMATLESCRIT", true), nColSmallInt("SEQREQITEM", true),
     nColDecimal("QTDEMATL", 9, true), nColSmallInt("CODIGOESCRIT"), nColSmallInt("CODIGOSERVICOESCRIT"),
     nColInteger("CODIGOCLIENTE"), nColDecimal("VALORUNITSERVVARIAVEL", 9)},
    {"NUMEROREQEST", "CODIGOMATLESCRIT", "SEQREQITEM"},
})
