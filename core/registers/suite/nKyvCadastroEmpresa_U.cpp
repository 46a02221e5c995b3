// Stand-ins for the company-register module's tables the general inquiry
// reads: a company's settings with its responsible accountant and partner,
// the accountants, the history of its situation, and the reference tables of
// addresses, legal natures and identity-card issuers. Only the columns the
// module uses.
#include "nEsquema_U.h"

N_DECLARAR_TABELA(Contador, {
    "CONTADOR",
    {nColSmallInt("CODIGOCONT", true), nColString("NOMECONT", 100, true)},
    {"CODIGOCONT"},
})

N_DECLARAR_TABELA(CfgEmpresaKyv, {
    "CFGEMPRESAKYV",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CONTADORRESPCNPJ"), nColSmallInt("SOCIORESPCNPJ"),
     nColSmallInt("TIPOENQUAD")},
    {"CODIGOEMPRESA"},
    {},
    {{{"CODIGOEMPRESA"}, "EMPRESA", {"CODIGOEMPRESA"}}},
})

N_DECLARAR_TABELA(HistoricoEmpresa, {
    "HISTORICOEMPRESA",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true), nColDateTime("DATAHORALCTO", true),
     nColDate("DATAEVENTO"), nColSmallInt("TIPOEVENTO"), nColSmallInt("MOTIVO"), nColString("ANOTACOES", 500),
     nColSmallInt("CODIGOUSUARIO")},
    {"CODIGOEMPRESA", "CODIGOESTAB", "DATAHORALCTO"},
    {},
    {{{"CODIGOEMPRESA", "CODIGOESTAB"}, "ESTAB", {"CODIGOEMPRESA", "CODIGOESTAB"}}},
})

N_DECLARAR_TABELA(Estado, {
    "ESTADO",
    {nColString("SIGLAESTADO", 2, true), nColString("NOMEESTADO", 50, true)},
    {"SIGLAESTADO"},
})

N_DECLARAR_TABELA(Municipio, {
    "MUNICIPIO",
    {nColString("SIGLAESTADO", 2, true), nColInteger("CODIGOMUNIC", true), nColString("NOMEMUNIC", 100, true)},
    {"SIGLAESTADO", "CODIGOMUNIC"},
    {},
    {{{"SIGLAESTADO"}, "ESTADO", {"SIGLAESTADO"}}},
})

N_DECLARAR_TABELA(NaturJuridica, {
    "NATURJURIDICA",
    {nColSmallInt("CODIGONATURJURID", true), nColString("DESCRNATURJURID", 200, true)},
    {"CODIGONATURJURID"},
})

N_DECLARAR_TABELA(TipoLogradouro, {
    "TIPOLOGRADOURO",
    {nColSmallInt("CODIGOTIPOLOGRAD", true), nColString("DESCRTIPOLOGRAD", 50, true)},
    {"CODIGOTIPOLOGRAD"},
})

N_DECLARAR_TABELA(OrgaoEmissor, {
    "ORGAOEMISSOR",
    {nColSmallInt("CODIGOORGAOEMISSOR", true), nColString("SIGLAORGAOEMISSOR", 10, true)},
    {"CODIGOORGAOEMISSOR"},
})
