// Contract types as a list: the lookup of the contracts.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists contract types from TIPOCONTRSOCIAL with a code, a description and a fixed classification,
// ordered by code and also indexed by description.
class TnVyrDCTipoContrSocial : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The code is the key, not TIPOCONTR, so several types may share one classification. Codes 4
    // and 9 could both be amendments with different descriptions.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPOCONTR"); }

    static TnDefinicaoForm Definicao() {
        // TIPOCONTR holds 1, 2 or 3, shown as Contrato, Alteração or Distrato. Renumbering these
        // pairs would change the meaning of rows already stored.
        return {
            {.Ordem = "CodigoTipoContr",
             .OrdemCaption = "Tipo Contratos Sociais",
             .Menus = {{.Caption = "Tipo Contratos Sociais",
                        .Category = "01 Cadastros\\15 Contratos Sociais\\00 Consultas", .Index = 40, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOTIPOCONTR, t_t.DESCRTIPOCONTR, t_t.TIPOCONTR from TIPOCONTRSOCIAL t_t "
                            "order by t_t.CODIGOTIPOCONTR",
             .Caption = "Tipo Contratos Sociais",
             .CadCons = "nVyrDMTipoContrSocial",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRTIPOCONTR"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOTIPOCONTR").Dic("CODIGOTIPOCONTR").DicFixo({"TipoControle", "LinkLookupDataSetNome"}),
                nCampoString("DESCRTIPOCONTR", 50).Label("Descrição"),
                nCampoSmallInt("TIPOCONTR").Label("Tipo Contrato").Valores({"Contrato=1", "Alteração=2", "Distrato=3"}),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCTipoContrSocial)
