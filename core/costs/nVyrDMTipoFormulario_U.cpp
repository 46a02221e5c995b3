// The kinds of printed form (TIPOFORMULARIO), each with its cost per page.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Four decimals let a page cost less than a cent: 0.0125 is kept, where two decimals would make it
// 0.01. The cost is required and starts at 0, so a type without a price counts as free and not as
// unknown.
N_DECLARAR_TABELA(TipoFormulario, {
    "TIPOFORMULARIO",
    {nColSmallInt("CODIGOTIPOFORM", true), nColString("DESCRTIPOFORM", 50, true),
     {"VALORCUSTO", ftFMTBcd, 18, 4, true, "0"}},
    {"CODIGOTIPOFORM"},
})

class TnVyrDMTipoFormulario : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // Must name the same column as the key in the table declaration above.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPOFORM"); }

    // The form repeats the table's limits: a description of 50 characters and a cost that defaults
    // to 0. The code is numbered by AutoInc but held to 1 to 9999, which fits its four characters.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoTipoForm",
             .Menus = {{.Caption = "Tipos de Formulários", .Category = "01 Cadastros\\25 Custos e Produtividade",
                        .Index = 2}}},
            {.CommandText = "select t_t.CODIGOTIPOFORM, t_t.DESCRTIPOFORM, t_t.VALORCUSTO "
                            "from TIPOFORMULARIO t_t order by t_t.CODIGOTIPOFORM",
             .Caption = "Tipos de Formulários",
             .CadCons = "nVyrDCTipoFormulario",
             .Relatorios = {"nVyrRRTipoFormulario"}},
            {
                nCampoSmallInt("CODIGOTIPOFORM").Req().Dic("CODIGOTIPOFORM")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"})
                    .Faixa(1, 9999, "Código do tipo de formulário inválido!").AutoInc().Max(4),
                nCampoString("DESCRTIPOFORM", 50).Req().Label("Descrição").Hint("Descrição do tipo de formulário"),
                nCampoBCD("VALORCUSTO", 4).Req().Default("0").Label("Custo Página").Display("#0.0000")
                    .Digitos(12, 4).Max(19).Hint("Custo de cada página de formulário"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMTipoFormulario)
