// Stand-ins for the suite's billing of the office's clients: service invoices
// with their items and taxes, and the taxes' register; only what the module
// reads.
#include "nEsquema_U.h"

// Declares the tables of the clients' service invoices, without a screen for them. An invoice is
// identified by office, series and number together, so number 10 may exist in two series. Items
// and taxes repeat those three columns, refer to the invoice through them and complete their key
// with a sequence or with the tax code and its variation. Joins must use all three, or rows of
// other invoices slip in. Item quantities and unit values keep nine decimals but the total two, so
// the product may differ from the stored total by rounding.
N_DECLARAR_TABELA(Imposto, {
    "IMPOSTO",
    {nColSmallInt("CODIGOIMPOSTO", true), nColSmallInt("VARIACAOIMPOSTO", true), nColString("DESCRIMPOSTO", 80, true)},
    {"CODIGOIMPOSTO", "VARIACAOIMPOSTO"},
})

N_DECLARAR_TABELA(ServicoNota, {
    "SERVICONOTA",
    {nColSmallInt("CODIGOESCRIT", true), nColString("SERIENS", 4, true), nColInteger("NUMERONS", true),
     nColInteger("CODIGOCLIENTE", true), nColDateTime("DATAEMISSAONS", true), nColDecimal("VALORLIQUIDO", 2)},
    {"CODIGOESCRIT", "SERIENS", "NUMERONS"},
    {{"SERVICONOTA_EMISSAO", {"DATAEMISSAONS"}}, {"SERVICONOTA_CLIENTE", {"CODIGOCLIENTE"}}},
})

N_DECLARAR_TABELA(ServicoNotaItem, {
    "SERVICONOTAITEM",
    {nColSmallInt("CODIGOESCRIT", true), nColString("SERIENS", 4, true), nColInteger("NUMERONS", true),
     nColSmallInt("SEQUENCIAITEM", true), nColInteger("CODIGOSERVICOESCRIT", true), nColString("OBSSERVNOTAITEM", 50),
     nColDecimal("QTDADESERVNOTAITEM", 9), nColDecimal("VALORUNITSERVNOTAITEM", 9),
     nColDecimal("VALORTOTALSERVNOTAITEM", 2)},
    {"CODIGOESCRIT", "SERIENS", "NUMERONS", "SEQUENCIAITEM"},
    {},
    {{{"CODIGOESCRIT", "SERIENS", "NUMERONS"}, "SERVICONOTA", {"CODIGOESCRIT", "SERIENS", "NUMERONS"}, true}},
})

N_DECLARAR_TABELA(ServicoNotaImposto, {
    "SERVICONOTAIMPOSTO",
    {nColSmallInt("CODIGOESCRIT", true), nColString("SERIENS", 4, true), nColInteger("NUMERONS", true),
     nColSmallInt("CODIGOIMPOSTO", true), nColSmallInt("VARIACAOIMPOSTO", true), nColDecimal("VALORIMPOSTO", 2)},
    {"CODIGOESCRIT", "SERIENS", "NUMERONS", "CODIGOIMPOSTO", "VARIACAOIMPOSTO"},
    {},
    {{{"CODIGOESCRIT", "SERIENS", "NUMERONS"}, "SERVICONOTA", {"CODIGOESCRIT", "SERIENS", "NUMERONS"}, true}},
})
