// Stand-ins for the tables of the suite's finance and payables modules that
// the purchase notes reach: the finance-side persons and the payables' cash
// desks. Only the columns the module uses.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(PessoaFinanceiro, {
    "PESSOAFINANCEIRO",
    {nColInteger("CODIGOPESSOAFIN", true), nColInteger("CODIGOPESSOA"), nColSmallInt("TIPOINSCR"),
     nColString("INSCRFEDERAL", 20), nColString("NOMEPESSOAFIN", 100, true), nColString("NOMEFANTASIAPESSOAFIN", 100),
     nColSmallInt("FORNECEDOR"), nColDateTime("DATAHORALCTO"), nColSmallInt("CODIGOEMPRESA")},
    {"CODIGOPESSOAFIN"},
    {{"PESSOAFINANCEIRO_PESSOA", {"CODIGOPESSOA"}}},
})

N_DECLARAR_TABELA(WuqCaixa, {
    "WUQCAIXA",
    {nColSmallInt("CODIGOCAIXA", true), nColString("DESCRCAIXA", 50)},
    {"CODIGOCAIXA"},
})
