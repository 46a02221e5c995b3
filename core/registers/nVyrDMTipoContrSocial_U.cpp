// Contract types (TIPOCONTRSOCIAL): contract, amendment or dissolution.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// TIPOCONTR is spelled out in full because, unlike the two columns before it, it carries a value
// of its own, "1". The form field below takes the same "1" as its default, so the two have to
// change together.
N_DECLARAR_TABELA(TipoContrSocial, {
    "TIPOCONTRSOCIAL",
    {nColSmallInt("CODIGOTIPOCONTR", true), nColString("DESCRTIPOCONTR", 50, true),
     {"TIPOCONTR", ftSmallint, 0, 0, true, "1"}},
    {"CODIGOTIPOCONTR"},
})

class TnVyrDMTipoContrSocial : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // Must name the same column as the key list of the table above.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPOCONTR"); }

    // The three columns appear three times: in the table, in the select and in the field list. A
    // new column has to go into all of them. The contract kind is stored as a number and shown as
    // text through label=value pairs, so picking "Alteração" stores 2. Renumbering the pairs would
    // change the meaning of rows already saved.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoTipoContr",
             .Menus = {{.Caption = "Tipo Contratos Sociais", .Category = "01 Cadastros\\15 Contratos Sociais",
                        .Index = 0}}},
            {.CommandText = "select t_t.CODIGOTIPOCONTR, t_t.DESCRTIPOCONTR, t_t.TIPOCONTR from TIPOCONTRSOCIAL t_t "
                            "order by t_t.CODIGOTIPOCONTR",
             .Caption = "Tipo Contratos Sociais",
             .CadCons = "nVyrDCTipoContrSocial",
             .Relatorios = {"nVyrRRTipoContr"}},
            {
                nCampoSmallInt("CODIGOTIPOCONTR").Req().Dic("CODIGOTIPOCONTR")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).AutoInc().Max(4),
                nCampoString("DESCRTIPOCONTR", 50).Req().Label("Descrição")
                    .Hint("Informe a descrição do tipo contrato social"),
                nCampoSmallInt("TIPOCONTR").Req().Default("1").Label("Tipo Contrato")
                    .Valores({"Contrato=1", "Alteração=2", "Distrato=3"}).Hint("Informe o tipo do contrato").Max(1),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMTipoContrSocial)
