// The module's settings per company as a list: the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Shows the rows that TnVyrDMCfgEmpresaVyr edits, but without its company filter: this list runs
// the query as it stands, whatever company the host screen has current.
class TnVyrDCCfgEmpresaVyr : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA"); }

    // In npmVyr the entry sits under the "00 Consultas" subcategory, apart from the register,
    // whose caption is the same. Both figures are displayed with two decimals, so 7.5 shows as
    // 7.50.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoEmpresa",
             .Pacote = "Settings",
             .Menus = {{.Caption = "Configuração da Empresa", .Category = "10 Configurações\\00 Consultas", .Index = 0,
                        .Modulos = {npmVyr}},
                       {.Caption = "Empresa", .Category = "10 Configurações\\40 Brescial", .Index = 10,
                        .ImageIndex = 101, .Modulos = {npmCadastro}}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.MARGEMLUCRO, t_t.COMPLEXIDADE from CFGEMPRESAVYR t_t "
                            "order by t_t.CODIGOEMPRESA",
             .Caption = "Configurações do Brescial",
             .CadCons = "nVyrDMCfgEmpresaVyr",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoBCD("MARGEMLUCRO", 2).Label("Margem Lucro").Display("##0.00"),
                nCampoBCD("COMPLEXIDADE", 2).Display("##0.00"),
            },
        };
    }

    // COMPLEXIDADE is given no Label in the definition, so its caption is corrected here, after
    // the base has run; the register does the same to keep both captions alike.
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        CorrigirDisplayLabel(Campo("COMPLEXIDADE"));
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCfgEmpresaVyr)
