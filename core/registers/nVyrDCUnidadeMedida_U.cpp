// Units of measure as a list: the lookup of materials, items and conversions.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// The class adds no behaviour of its own: the type, the key and the form definition below are all
// it supplies to the inherited consult, so a change to the list is a change to that data.
class TnVyrDCUnidadeMedida : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // Has to name a column that the select in Definicao returns, since a row is identified by it.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUNIDMED"); }

    // The select and the field list name the same three columns, so a column added or renamed has
    // to change in both; DESCRUNIDMED also stands in the index.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoUnidMed",
             .OrdemCaption = "Unidades de Medida",
             .Menus = {{.Caption = "Unidades de Medida", .Category = "01 Cadastros\\20 Almoxarifado\\00 Consultas",
                        .Index = 60, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOUNIDMED, t_t.SIGLAUNIDMED, t_t.DESCRUNIDMED from UNIDADEMEDIDA t_t "
                            "order by t_t.CODIGOUNIDMED",
             .Caption = "Unidades de Medida",
             .CadCons = "nVyrDMUnidadeMedida",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRUNIDMED"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOUNIDMED").Dic("CODIGOUNIDMED").DicFixo({"TipoControle", "LinkLookupDataSetNome"})
                    .Max(4),
                nCampoString("SIGLAUNIDMED", 5).Label("Sigla"),
                nCampoString("DESCRUNIDMED", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCUnidadeMedida)
