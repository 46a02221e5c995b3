// Stand-in for the payables module's cash desks, which tell whether the
// finance data was converted to the payables' structure.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(WuqCaixa, {
    "WUQCAIXA",
    {nColSmallInt("CODIGOCAIXA", true), nColString("DESCRCAIXA", 50)},
    {"CODIGOCAIXA"},
})
