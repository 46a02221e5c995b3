// The entry-count configurations as a list, code and description: the
// configurations' lookup and the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Reads two of the nine columns of CFGAPONTMODULO, enough to pick a configuration; the counting
// options are seen in TnVyrDMCfgApontModulo, which CadCons points to.
class TnVyrDCCfgApontModulo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCFGAPONT"); }

    // Rows come sorted by code from the query, and Indexs offers the description as another order.
    // The menu entries differ by suite module: the accounting of places is one category for npmVyr
    // and npmFinanceiro, another for npmCadastro. A module in neither list gets no entry from
    // here.
    static TnDefinicaoForm Definicao() {
        return {
            {.OrdemCaption = "Código Cfg",
             .Atributos = "CodigoCfgApont, DescrCfgApont",
             .Pacote = "Settings",
             .Menus = {{.Caption = "Configuração Apontamentos", .Category = "10 Configurações", .Index = 0,
                        .Modulos = {npmVyr, npmFinanceiro}},
                       {.Caption = "Configuração Apontamentos", .Category = "10 Configurações\\40 Brescial",
                        .Index = 20, .Modulos = {npmCadastro}}}},
            {.CommandText = "select t_t.CODIGOCFGAPONT, t_t.DESCRCFGAPONT from CFGAPONTMODULO t_t "
                            "order by t_t.CODIGOCFGAPONT",
             .Caption = "Configuração Apontamentos",
             .CadCons = "nVyrDMCfgApontModulo",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRCFGAPONT"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOCFGAPONT").Dic("CODIGOCFGAPONT").DicFixo({"TipoControle", "LinkLookupDataSetNome"}),
                nCampoString("DESCRCFGAPONT", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCfgApontModulo)
