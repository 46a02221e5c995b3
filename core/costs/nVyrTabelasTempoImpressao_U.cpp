// The usage time (TEMPOUSO) and the print log (IMPRESSAORELAT) that the
// recording writes and their registers keep.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(TempoUso, {
    "TEMPOUSO",
    {nColDate("DATAUSO", true), nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOUSUARIO", true),
     nColSmallInt("CODIGOATIVIDADE", true), nColSmallInt("ORIGEMDADO", true), nColInteger("TEMPOUSO", true),
     nColString("DESCRICAO", 350)},
    {"DATAUSO", "CODIGOUSUARIO", "CODIGOEMPRESA", "CODIGOATIVIDADE", "ORIGEMDADO"},
    {{"TEMPOUSO_EMPRESA", {"CODIGOEMPRESA", "DATAUSO"}}},
})

// The daily sums of pages and copies are wider than a small integer.
N_DECLARAR_TABELA(ImpressaoRelat, {
    "IMPRESSAORELAT",
    {nColDate("DATAIMPRESSAO", true), nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOUSUARIO", true),
     nColString("NOMERELAT", 50, true), nColSmallInt("CODIGOTIPOFORM", true), nColString("DESCRRELAT", 50),
     nColSmallInt("CODIGOATIVIDADE", true), nColInteger("QTDEPAGINA", true), nColInteger("NUMEROVEZIMPRESSO", true)},
    {"DATAIMPRESSAO", "CODIGOEMPRESA", "CODIGOUSUARIO", "NOMERELAT", "CODIGOTIPOFORM"},
    {{"IMPRESSAORELAT_EMPRESA", {"CODIGOEMPRESA", "DATAIMPRESSAO"}}},
})
