// The office service each counted subdivision stands for in an entry-count
// configuration (CFGAPONTMODULODET): a detail of the configuration.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "nVyrSubdivisoes_U.h"

// A subdivision has at most one service in a configuration, as the key joins both codes. Rows go
// with their CFGAPONTMODULO row through the cascading foreign key, so deleting a configuration
// needs no clean-up of this table in code.
N_DECLARAR_TABELA(CfgApontModuloDet, {
    "CFGAPONTMODULODET",
    {nColInteger("CODIGOCFGAPONT", true), nColSmallInt("MODULOSUBDIVISAO", true),
     nColSmallInt("CODIGOSERVICOESCRIT", true)},
    {"CODIGOCFGAPONT", "MODULOSUBDIVISAO"},
    {},
    {{{"CODIGOCFGAPONT"}, "CFGAPONTMODULO", {"CODIGOCFGAPONT"}, true}},
})

class TnVyrDMCfgApontModuloDet : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCFGAPONT;MODULOSUBDIVISAO"); }

    // A new row under configuration 2 needs just the subdivision and the service, say 122 and 2:
    // the hidden code comes from the header link. The subdivision is a small integer picked from
    // the list, and nothing here checks that the header's own list has it ticked.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoCfgApont,ModuloSubdivisao",
             .OrdemCaption = "Configuração Apontamento",
             .Pacote = "Settings",
             .Menus = {{.Caption = "Configuração Serviço Escritório", .Category = "10 Configurações", .Index = 0,
                        .CriarMenu = false, .Modulos = {npmVyr}},
                       {.Caption = "Configuração Serviço Escritório", .Category = "10 Configurações\\40 Brescial",
                        .Index = 20, .CriarMenu = false, .Modulos = {npmCadastro}}}},
            {.CommandText = "select t_t.CODIGOCFGAPONT, t_t.MODULOSUBDIVISAO, t_t.CODIGOSERVICOESCRIT "
                            "from CFGAPONTMODULODET t_t order by t_t.CODIGOCFGAPONT, t_t.MODULOSUBDIVISAO",
             .Caption = "Configuração Serviço Escritório",
             .CadCons = "nVyrDCCfgApontModuloDet",
             .TipoForm = ntfCadGrid},
            {
                nCampoInteger("CODIGOCFGAPONT").Req().Dic("CODIGOCFGAPONT").Oculto(),
                nCampoSmallInt("MODULOSUBDIVISAO").Req().Label("Módulo/Subdivisões").Valores(nVyrSubdivisoes(true))
                    .Hint("Informe quais os lançamentos de cada módulo que deseja contar"),
                nCampoSmallInt("CODIGOSERVICOESCRIT").Req().Dic("CODIGOSERVICOESCRIT").Max(4),
            },
        };
    }
};

// TnVyrDMCfgApontModulo asks for this class by its name as text when it creates its details, so
// the registered name must stay the same as the one used there.
N_REGISTRAR_CLASSE(TnVyrDMCfgApontModuloDet)
