// Contract models as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists contract models by code and description from MODELOCONTRATO, with the code as key and the
// description as an extra index.
class TnVyrDCModeloContrato : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOMODCONTR"); }

    static TnDefinicaoForm Definicao() {
        // The select and the field list name the same two columns and have to be kept in step. The
        // menu entry has a caption, category and position, but CriarMenu is false. The doubled
        // backslashes in Category are C++ escapes: the string holds single ones between its three
        // levels.
        return {
            {.Ordem = "CodigoModContr",
             .OrdemCaption = "Modelos Contratos",
             .Menus = {{.Caption = "Modelos Contratos",
                        .Category = "01 Cadastros\\15 Contratos Sociais\\00 Consultas", .Index = 50, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOMODCONTR, t_t.DESCRMODCONTR from MODELOCONTRATO t_t "
                            "order by t_t.CODIGOMODCONTR",
             .Caption = "Modelos Contratos",
             .CadCons = "nVyrDMModeloContrato",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRMODCONTR"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOMODCONTR").Dic("CODIGOMODCONTR"),
                nCampoString("DESCRMODCONTR", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCModeloContrato)
