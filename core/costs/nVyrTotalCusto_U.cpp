// The monthly cost totals per company that the cost calculations store (by
// time, and by module entries) and the general inquiry reads: one row per
// company and month, the month kept as its first day. The time is in seconds.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(TotalCusto, {
    "TOTALCUSTO",
    {nColSmallInt("CODIGOEMPRESA", true), nColDate("DATAUSO", true), nColInteger("TEMPOUSO"),
     nColDecimal("CUSTOTOTAL", 2), nColDecimal("CUSTOFIXO", 2)},
    {"CODIGOEMPRESA", "DATAUSO"},
    {{"TOTALCUSTO_DATAUSO", {"DATAUSO"}}},
})

N_DECLARAR_TABELA(TotalCustoApont, {
    "TOTALCUSTOAPONT",
    {nColSmallInt("CODIGOEMPRESA", true), nColDate("DATAUSO", true), nColInteger("TEMPOUSO"),
     nColDecimal("CUSTOTOTAL", 2), nColDecimal("CUSTOFIXO", 2), nColInteger("QTDEIMPRESSAO")},
    {"CODIGOEMPRESA", "DATAUSO"},
    {{"TOTALCUSTOAPONT_DATAUSO", {"DATAUSO"}}},
})
