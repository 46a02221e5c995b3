// Stand-ins for the finance module: its persons (a client is a company's when
// the person of the client's code is that company's; a supplier's carries its
// suite person's code), the office's receivable parcels and their receipts;
// only what the module reads.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(PessoaFinanceiro, {
    "PESSOAFINANCEIRO",
    {nColInteger("CODIGOPESSOAFIN", true), nColSmallInt("CODIGOEMPRESA"), nColInteger("CODIGOPESSOA"),
     nColSmallInt("TIPOINSCR"), nColString("INSCRFEDERAL", 20), nColString("NOMEPESSOAFIN", 100),
     nColString("NOMEFANTASIAPESSOAFIN", 100), nColSmallInt("FORNECEDOR"), nColDateTime("DATAHORALCTO")},
    {"CODIGOPESSOAFIN"},
    {{"PESSOAFINANCEIRO_EMPRESA", {"CODIGOEMPRESA"}}, {"PESSOAFINANCEIRO_PESSOA", {"CODIGOPESSOA"}}},
})

N_DECLARAR_TABELA(ContaReceber, {
    "CONTARECEBER",
    {nColSmallInt("CODIGOESCRIT", true), nColInteger("NUMERODCTOCR", true), nColInteger("CODIGOCLIENTE", true),
     nColDate("DATAVCTOCR", true), nColDecimal("VALORCR", 2, true)},
    {"CODIGOESCRIT", "NUMERODCTOCR"},
    {{"CONTARECEBER_CLIENTE", {"CODIGOCLIENTE"}}},
})

// One row per receipt: a parcel may be received in several payments.
N_DECLARAR_TABELA(ContaRecebida, {
    "CONTARECEBIDA",
    {nColSmallInt("CODIGOESCRIT", true), nColInteger("NUMERODCTOCR", true), nColSmallInt("SEQUENCIARCTO", true),
     nColDate("DATARCTOCR", true)},
    {"CODIGOESCRIT", "NUMERODCTOCR", "SEQUENCIARCTO"},
    {},
    {{{"CODIGOESCRIT", "NUMERODCTOCR"}, "CONTARECEBER", {"CODIGOESCRIT", "NUMERODCTOCR"}}},
})
