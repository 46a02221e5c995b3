// Conversions between units as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists conversion values between pairs of units from UNIDMEDCONVERSAO, ordered by source unit and
// then by destination unit.
class TnVyrDCUnidMedConversao : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The pair is ordered: 1 to 2 and 2 to 1 are different keys, so a conversion and its inverse
    // are separate rows.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUNIDMEDORIG;CODIGOUNIDMEDDEST"); }

    static TnDefinicaoForm Definicao() {
        // Both unit columns share the dictionary entry CODIGOUNIDMED, so their labels are what
        // tells source from destination in the grid. The value has nine decimals: one third
        // becomes 0.333333333, and three times that gives 0.999999999, not 1.
        return {
            {.Ordem = "CodigoUnidMedOrig, CodigoUnidMedDest",
             .OrdemCaption = "Unidade Medida Conversão",
             .Menus = {{.Caption = "Unidade Medida Conversão", .Category = "01 Cadastros\\15 Almoxarifado\\00 Consultas",
                        .Index = 70, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOUNIDMEDORIG, t_t.CODIGOUNIDMEDDEST, t_t.VALORCONVERSAO "
                            "from UNIDMEDCONVERSAO t_t order by t_t.CODIGOUNIDMEDORIG, t_t.CODIGOUNIDMEDDEST",
             .Caption = "Unidade Medida Conversão",
             .CadCons = "nVyrDMUnidMedConversao",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOUNIDMEDORIG").Dic("CODIGOUNIDMED").Label("Unidade Medida Origem").Max(4),
                nCampoSmallInt("CODIGOUNIDMEDDEST").Dic("CODIGOUNIDMED").Label("Unidade Medida Destino").Max(4),
                nCampoBCD("VALORCONVERSAO", 9).Label("Valor Conversão").Display("#0.000000000").Digitos(18, 9),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCUnidMedConversao)
