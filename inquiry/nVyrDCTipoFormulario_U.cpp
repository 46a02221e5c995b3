// Form types as a list: the form-type register's find list and the print
// log's lookup, in this module and the suite's company register.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Everything here is declared statically and nothing is adjusted after creation, so the definition
// looks the same in each module that offers it.
class TnVyrDCTipoFormulario : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPOFORM"); }
    // The class is registered for these four modules, while the menu entry below carries its own
    // module list by name. The two are kept separately, so a change of modules may touch both.
    static TnPerModulos Modulos() { return {npmCadastro, npmVyr, 15, 76}; }

    // The page cost keeps four decimals in the field, the display mask and the digit check alike,
    // so 0.0375 is shown as 0.0375. Changing the precision means changing all three together.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoTipoForm",
             .OrdemCaption = "Tipos de Formulários",
             .Pacote = "Inquiry",
             .Menus = {{.Caption = "Tipos de Formulários",
                        .Category = "01 Cadastros\\25 Custos e Produtividade\\00 Consultas", .Index = 130,
                        .Modulo = "nVyr;nKyv"}}},
            {.CommandText = "select t_t.CODIGOTIPOFORM, t_t.DESCRTIPOFORM, t_t.VALORCUSTO from TIPOFORMULARIO t_t "
                            "order by t_t.CODIGOTIPOFORM",
             .Caption = "Tipos de Formulários",
             .CadCons = "nVyrDMTipoFormulario",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRTIPOFORM"}},
             .nLogChanges = false},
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

N_REGISTRAR_CLASSE(TnVyrDCTipoFormulario)
