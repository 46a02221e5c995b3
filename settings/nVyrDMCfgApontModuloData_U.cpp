// Which date picks each suite module's entries in an entry-count
// configuration (CFGAPONTMODULODATA): a detail of the configuration.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// The key allows one date choice per module in a configuration: (1, 2) and (1, 3) live together, a
// second (1, 2) is refused. The foreign key refuses a row whose configuration does not exist, and
// its final true makes the database delete these rows with their configuration, even when plain
// SQL deletes it.
N_DECLARAR_TABELA(CfgApontModuloData, {
    "CFGAPONTMODULODATA",
    {nColInteger("CODIGOCFGAPONT", true), nColSmallInt("CODIGOMODULO", true), nColSmallInt("AVALIARDATA", true)},
    {"CODIGOCFGAPONT", "CODIGOMODULO"},
    {},
    {{{"CODIGOCFGAPONT"}, "CFGAPONTMODULO", {"CODIGOCFGAPONT"}, true}},
})

class TnVyrDMCfgApontModuloData : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCFGAPONT;CODIGOMODULO"); }

    // The configuration code is required yet hidden, because the header that creates this detail
    // supplies it through the link on CODIGOCFGAPONT. CriarMenu is off for both suite modules, as
    // the rows are edited under their header. AVALIARDATA stores 1 or 2, the number after the
    // equals sign.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoCfgApont, CodigoModulo",
             .OrdemCaption = "Configuração Apontamento",
             .Pacote = "Settings",
             .Menus = {{.Caption = "Configuração Módulo Data Geração", .Category = "10 Configurações", .Index = 0,
                        .CriarMenu = false, .Modulos = {npmVyr}},
                       {.Caption = "Configuração Módulo Data Geração", .Category = "10 Configurações\\40 Brescial",
                        .Index = 20, .CriarMenu = false, .Modulos = {npmCadastro}}}},
            {.CommandText = "select t_t.CODIGOCFGAPONT, t_t.CODIGOMODULO, t_t.AVALIARDATA from CFGAPONTMODULODATA t_t "
                            "order by t_t.CODIGOCFGAPONT, t_t.CODIGOMODULO",
             .Caption = "Configuração Módulo Data Geração",
             .CadCons = "nVyrDCCfgApontModuloData",
             .TipoForm = ntfCadGrid},
            {
                nCampoInteger("CODIGOCFGAPONT").Req().Dic("CODIGOCFGAPONT").Oculto(),
                nCampoSmallInt("CODIGOMODULO").Req().Label("Módulo").Dic("CODIGOMODULO").Hint("Informe o módulo"),
                nCampoSmallInt("AVALIARDATA").Req().Label("Avaliar Campo")
                    .Valores({"Data Lançamento=1", "Data/Hora Digitação=2"})
                    .Hint("Informe por qual campo será gerado os apontamentos"),
            },
        };
    }
};

// The header creates this detail by the class name written as text, so a renamed class must be
// renamed there too; the compiler does not catch a mismatch.
N_REGISTRAR_CLASSE(TnVyrDMCfgApontModuloData)
