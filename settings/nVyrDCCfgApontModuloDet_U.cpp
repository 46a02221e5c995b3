// The office service of each counted subdivision, as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"
#include "nVyrSubdivisoes_U.h"

// Lists the rows that TnVyrDMCfgApontModuloDet edits; the two are tied through CadCons, each
// giving the other's unit name.
class TnVyrDCCfgApontModuloDet : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The configuration alone does not identify a row: configuration 1 may hold subdivisions 1 and
    // 60, each with its own service.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCFGAPONT;MODULOSUBDIVISAO"); }

    // MODULOSUBDIVISAO holds a single code here, unlike the header's column of the same name,
    // which holds a list joined by semicolons. The code is shown through nVyrSubdivisoes(true), as
    // in the register, so 40 reads "Fiscal - Entradas e Saídas" in both.
    static TnDefinicaoForm Definicao() {
        return {
            {.Pacote = "Settings",
             .Menus = {{.Caption = "Configuração Serviço Escritório", .Category = "10 Configurações", .Index = 0,
                        .Modulos = {npmVyr, npmFinanceiro}},
                       {.Caption = "Configuração Serviço Escritório", .Category = "10 Configurações\\40 Brescial",
                        .Index = 20, .Modulos = {npmCadastro}}}},
            {.CommandText = "select t_t.CODIGOCFGAPONT, t_t.MODULOSUBDIVISAO, t_t.CODIGOSERVICOESCRIT "
                            "from CFGAPONTMODULODET t_t order by t_t.CODIGOCFGAPONT, t_t.MODULOSUBDIVISAO",
             .Caption = "Configuração Serviço Escritório",
             .CadCons = "nVyrDMCfgApontModuloDet",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOCFGAPONT").Dic("CODIGOCFGAPONT"),
                nCampoSmallInt("MODULOSUBDIVISAO").Label("Módulo/Subdivisões").Valores(nVyrSubdivisoes(true)),
                nCampoSmallInt("CODIGOSERVICOESCRIT").Dic("CODIGOSERVICOESCRIT"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCfgApontModuloDet)
