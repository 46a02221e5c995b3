// The suite's own tables that the module reads: users and rights, the
// one-row system options, companies, establishments (with their address,
// registrations and capital) and holidays. Only the
// columns the module uses.
#include "nEsquema_U.h"

// Describes each table by position: its name, its columns, its key columns, then optional lists of
// indexes and of references to other tables. A table with references but no index, such as
// USUARIODIREITO, passes an empty fourth list so that the references stay in fifth place. The
// tables referred to, USUARIO, TABELAFERIADO and EMPRESA, are declared above those that point to
// them. ESTAB is keyed by company and establishment together, so an establishment code means
// nothing without its company; its CODIGOTABFERIADO has no declared reference. Columns written out
// in braces also carry a text value, such as "1" for ATIVO.
N_DECLARAR_TABELA(Usuario, {
    "USUARIO",
    {nColSmallInt("CODIGOUSUARIO", true), nColString("NOMEUSUARIO", 30, true), nColString("NOMEUSUARIOCOMPL", 100),
     nColString("SENHAHASH", 255), {"ADMINISTRADOR", ftSmallint, 0, 0, true, "0"}, {"ATIVO", ftSmallint, 0, 0, true, "1"},
     nColInteger("HORADIARIA")},
    {"CODIGOUSUARIO"},
    {{"USUARIO_NOME", {"NOMEUSUARIO"}, true}},
})

// Every right the menus know, refreshed from the action tree.
N_DECLARAR_TABELA(Direito, {
    "DIREITO",
    {nColString("NOMEDIREITO", 100, true), nColString("CATEGORIA", 200), nColString("CAPTION", 200)},
    {"NOMEDIREITO"},
})

N_DECLARAR_TABELA(UsuarioDireito, {
    "USUARIODIREITO",
    {nColSmallInt("CODIGOUSUARIO", true), nColString("NOMEDIREITO", 100, true), nColSmallInt("VALORDIREITO", true)},
    {"CODIGOUSUARIO", "NOMEDIREITO"},
    {},
    {{{"CODIGOUSUARIO"}, "USUARIO", {"CODIGOUSUARIO"}}},
})

N_DECLARAR_TABELA(OpcaoSistema, {
    "OPCAOSISTEMA",
    {{"CODIGOOPCAO", ftSmallint, 0, 0, true, "1"}, nColString("MASCCLASSIFTAREFA", 30),
     nColString("MASCCLASSIFCUSTOESCRIT", 30), nColInteger("TEMPOOCIOSIDADE"), nColInteger("HORADIARIA")},
    {"CODIGOOPCAO"},
})

N_DECLARAR_TABELA(Empresa, {
    "EMPRESA",
    {nColSmallInt("CODIGOEMPRESA", true), nColString("NOMEEMPRESA", 100, true), nColString("NOMEFANTASIA", 100)},
    {"CODIGOEMPRESA"},
})

N_DECLARAR_TABELA(TabelaFeriado, {
    "TABELAFERIADO",
    {nColSmallInt("CODIGOTABFERIADO", true), nColString("DESCRTABELAFERIADO", 50, true)},
    {"CODIGOTABFERIADO"},
})

N_DECLARAR_TABELA(Feriado, {
    "FERIADO",
    {nColSmallInt("CODIGOTABFERIADO", true), nColDate("DATAFERIADO", true), nColString("DESCRFERIADO", 50)},
    {"CODIGOTABFERIADO", "DATAFERIADO"},
    {},
    {{{"CODIGOTABFERIADO"}, "TABELAFERIADO", {"CODIGOTABFERIADO"}}},
})

N_DECLARAR_TABELA(Estab, {
    "ESTAB",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true), nColString("NOMEESTAB", 100, true),
     nColSmallInt("TIPOINSCR"), nColString("INSCRFEDERAL", 20), nColSmallInt("CODIGOTABFERIADO"),
     nColSmallInt("DDDFONE"), nColInteger("NUMEROFONE"), nColSmallInt("DDDFAX"), nColInteger("NUMEROFAX"),
     nColString("EMAIL", 100), nColSmallInt("CODIGOTIPOLOGRAD"), nColString("ENDERECOESTAB", 100),
     nColInteger("NUMENDERESTAB"), nColString("COMPLENDERESTAB", 50), nColString("BAIRROENDERESTAB", 50),
     nColDate("DATAALTERENDER"), nColString("SIGLAESTADO", 2), nColInteger("CODIGOMUNIC"),
     nColString("CEPENDERESTAB", 9), nColString("CAIXAPOSTAL", 10), nColString("SIGLAESTADOCXP", 2),
     nColString("CEPCAIXAPOSTAL", 9), nColString("PAGINAINTERNET", 100), nColDate("DATAINICIOATIV"),
     nColDate("DATAENCERATIV"), nColSmallInt("CODIGONATURJURID"), nColString("CODIGOATIVFEDERAL", 20),
     nColString("DESCRATIVFEDESTAB", 200), nColDate("DATAALTERATIVFED"), nColSmallInt("TIPOREGIST"),
     nColString("NUMEROREGIST", 30), nColDate("DATAREGIST"), nColString("OBSERVREGIST", 200),
     nColString("INSCRESTAD", 20), nColString("CODIGOATIVESTAD", 20), nColString("DESCRATIVESTESTAB", 200),
     nColString("INSCRMUNIC", 20), nColString("CODIGOATIVMUNIC", 20), nColString("DESCRATIVMUNESTAB", 200),
     nColDecimal("VALORNOMINALCOTAS", 2), nColDecimal("CAPITALSOCIAL", 2)},
    {"CODIGOEMPRESA", "CODIGOESTAB"},
    {},
    {{{"CODIGOEMPRESA"}, "EMPRESA", {"CODIGOEMPRESA"}}},
})
