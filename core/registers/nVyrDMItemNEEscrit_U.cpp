// Items of the office purchase notes (ITEMNEESCRIT): the quantity bought in
// its unit and, in QTDEMATLCONV, in the material's own unit.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(ItemNEEscrit, {
    "ITEMNEESCRIT",
    {nColInteger("CODIGOPESSOA", true), nColInteger("NUMERONE", true), nColString("SERIENE", 3, true),
     nColSmallInt("CODIGOMATLESCRIT", true), nColSmallInt("CODIGOUNIDMED", true),
     nColDecimal("VALORUNITMATL", 4, true), nColDecimal("QTDEMATL", 9, true), nColDecimal("TOTALMATL", 2, true),
     nColDecimal("QTDEMATLCONV", 9, true), nColDateTime("DATAHORALCTO", true)},
    {"CODIGOPESSOA", "NUMERONE", "SERIENE", "CODIGOMATLESCRIT"},
})
