// Contact types as a list: the lookup of the contact history.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Defines the contact type grid from one select on CONTATOTIPO, keyed and ordered by the type
// code, with an extra index on the description. The class holds no state; its static functions
// supply the key and the definition.
class TnVyrDCContatoTipo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPOCONTATO"); }

    static TnDefinicaoForm Definicao() {
        // Faixa gives the code the limits 1 and 9999 with its own message, so 0 and 10000 both
        // fall outside. GERARAPONTCUSTO is a one-character string, not a number: the row holds "1"
        // or "0" and Valores pairs these with Sim and Não.
        return {
            {.Ordem = "CodigoTipoContato",
             .OrdemCaption = "Tipos Contatos",
             .Menus = {{.Caption = "Tipos Contatos", .Category = "01 Cadastros\\30 Contatos\\00 Consultas",
                        .Index = 170}}},
            {.CommandText = "select t_t.CODIGOTIPOCONTATO, t_t.DESCRTIPOCONTATO, t_t.GERARAPONTCUSTO "
                            "from CONTATOTIPO t_t order by t_t.CODIGOTIPOCONTATO",
             .Caption = "Tipos Contatos",
             .CadCons = "nVyrDMContatoTipo",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRTIPOCONTATO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOTIPOCONTATO").Dic("CODIGOTIPOCONTATO")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).Faixa(1, 9999, "Código do tipo contato inválido!"),
                nCampoString("DESCRTIPOCONTATO", 50).Label("Descrição"),
                nCampoString("GERARAPONTCUSTO", 1).Label("Gerar Apontamento").Valores({"Sim=1", "Não=0"}),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCContatoTipo)
