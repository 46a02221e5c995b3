// Conversions between units (UNIDMEDCONVERSAO): a quantity in the destination
// unit is the quantity in the origin unit times the factor; one row per direction.
#include "nDMDataSet_U.h"
#include "nDecimal_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"

// The pair of units is the key, so 1 to 2 and 2 to 1 are separate rows and neither is derived from
// the other here. With 12 as the factor one way, the way back is entered as 0.083333333, the
// nearest value nine decimals can hold.
N_DECLARAR_TABELA(UnidMedConversao, {
    "UNIDMEDCONVERSAO",
    {nColSmallInt("CODIGOUNIDMEDORIG", true), nColSmallInt("CODIGOUNIDMEDDEST", true),
     nColDecimal("VALORCONVERSAO", 9, true)},
    {"CODIGOUNIDMEDORIG", "CODIGOUNIDMEDDEST"},
})

class TnVyrDMUnidMedConversao : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // Semicolons separate the parts of a composite key, in the same order as in the table.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUNIDMEDORIG;CODIGOUNIDMEDDEST"); }

    // Set up to be shown as a grid under a unit: no menu entry is created and the origin is
    // hidden. Both codes share the dictionary entry CODIGOUNIDMED, so each needs its own label and
    // its own Link from its column to the key of the units register. The factor has 18 digits, 9
    // of them decimals, and the limit of 19 characters leaves room for the separator.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoUnidMedOrig, CodigoUnidMedDest",
             .Menus = {{.Caption = "Unidade Medida Conversão", .Category = "01 Cadastros\\20 Almoxarifado", .Index = 10,
                        .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOUNIDMEDORIG, t_t.CODIGOUNIDMEDDEST, t_t.VALORCONVERSAO "
                            "from UNIDMEDCONVERSAO t_t order by t_t.CODIGOUNIDMEDORIG, t_t.CODIGOUNIDMEDDEST",
             .Caption = "Unidade Medida Conversão",
             .CadCons = "nVyrDCUnidMedConversao",
             .Relatorios = {"nVyrRRUnidMedConversao"},
             .TipoForm = ntfCadGrid},
            {
                nCampoSmallInt("CODIGOUNIDMEDORIG").Req().Dic("CODIGOUNIDMED").Label("Unidade Medida Origem").Oculto()
                    .Link("CODIGOUNIDMEDORIG", "nVyrDCUnidadeMedida", "DESCRUNIDMED", "TnVyrDMUnidadeMedida",
                          "CODIGOUNIDMED").Max(4),
                nCampoSmallInt("CODIGOUNIDMEDDEST").Req().Dic("CODIGOUNIDMED").Label("Unidade Medida Destino")
                    .Link("CODIGOUNIDMEDDEST", "nVyrDCUnidadeMedida", "DESCRUNIDMED", "TnVyrDMUnidadeMedida",
                          "CODIGOUNIDMED").Max(4),
                nCampoBCD("VALORCONVERSAO", 9).Req().Default("0").Label("Valor Conversão").Display("#0.000000000")
                    .Digitos(18, 9).Max(19).Hint("Informe o valor da conversão"),
            },
        };
    }

protected:
    // The base checks run first, then zero and negative factors are refused. As the field defaults
    // to 0, a new row whose factor was left untouched can't be saved. The exception carries the
    // field's name along with the message.
    void ValidarDado() override {
        TnDMClientDataSet::ValidarDado();
        if (Campo("VALORCONVERSAO").AsDecimal() <= 0)
            throw EnField(QStringLiteral("VALORCONVERSAO"), nMensagem("nVyrSValorConversaoInvalido"));
    }
};

N_REGISTRAR_CLASSE(TnVyrDMUnidMedConversao)
