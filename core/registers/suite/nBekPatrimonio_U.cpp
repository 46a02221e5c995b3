// Stand-ins for the assets module: items, their write-offs, the calculated
// periods and the charges of each period; only what the entry counting reads.
#include "nEsquema_U.h"

// Declares four tables linked by their key columns: the company leads every primary key, and the
// item code ties write-offs and charges to their item. A write-off adds its date to the key, so an
// item has at most one per day. A charge adds the period's initial date, which together with the
// company leads to the calculated period; its index on those two columns serves a search by period
// without the item. Charges carry no user or time of their own, unlike the other three tables.
N_DECLARAR_TABELA(PatrimonioObjCtb, {
    "PATRIMONIOOBJCTB",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOPATRIMONIOOBJCTB", true),
     nColSmallInt("CODIGOESTAB", true), nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"),
     nColDate("DATALCTOPAT"), nColDateTime("DATAHORAUSUARIO")},
    {"CODIGOEMPRESA", "CODIGOPATRIMONIOOBJCTB"},
    {{"PATRIMONIOOBJCTB_DATA", {"DATALCTOPAT"}}, {"PATRIMONIOOBJCTB_DATAHORA", {"DATAHORAUSUARIO"}}},
})

N_DECLARAR_TABELA(PatrimonioObjBaixa, {
    "PATRIMONIOOBJBAIXA",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOPATRIMONIOOBJCTB", true), nColDate("DATABAIXA", true),
     nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"), nColDateTime("DATAHORAUSUARIO")},
    {"CODIGOEMPRESA", "CODIGOPATRIMONIOOBJCTB", "DATABAIXA"},
    {{"PATRIMONIOOBJBAIXA_DATA", {"DATABAIXA"}}, {"PATRIMONIOOBJBAIXA_DATAHORA", {"DATAHORAUSUARIO"}}},
})

N_DECLARAR_TABELA(PeriodoApuradoPat, {
    "PERIODOAPURADOPAT",
    {nColSmallInt("CODIGOEMPRESA", true), nColDate("DATAINICIAL", true), nColSmallInt("CODIGOUSUARIO"),
     nColDateTime("DATAHORAUSUARIO")},
    {"CODIGOEMPRESA", "DATAINICIAL"},
    {{"PERIODOAPURADOPAT_DATAHORA", {"DATAHORAUSUARIO"}}},
})

N_DECLARAR_TABELA(PatrimonioEncCtb, {
    "PATRIMONIOENCCTB",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOPATRIMONIOOBJCTB", true),
     nColDate("DATAINICIAL", true)},
    {"CODIGOEMPRESA", "CODIGOPATRIMONIOOBJCTB", "DATAINICIAL"},
    {{"PATRIMONIOENCCTB_PERIODO", {"CODIGOEMPRESA", "DATAINICIAL"}}},
})
