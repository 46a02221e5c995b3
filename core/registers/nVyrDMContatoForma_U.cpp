// Forms of contact (CONTATOFORMA): how a contact was made.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// The length of 50 and the required description are stated here and again in the form's field; a
// change to one has to be made in the other.
N_DECLARAR_TABELA(ContatoForma, {
    "CONTATOFORMA",
    {nColSmallInt("CODIGOFORMACONTATO", true), nColString("DESCRFORMACONTATO", 50, true)},
    {"CODIGOFORMACONTATO"},
})

class TnVyrDMContatoForma : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // The same column is the table's key and the order of the select, so the three have to change
    // together.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOFORMACONTATO"); }

    // Data only: the class overrides no event, so validation and saving are the inherited ones.
    // The code is required but marked AutoInc, while the description has to be typed by the user.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoFormaContato",
             .Menus = {{.Caption = "Formas Contatos", .Category = "01 Cadastros\\30 Contatos", .Index = 10}}},
            {.CommandText = "select t_t.CODIGOFORMACONTATO, t_t.DESCRFORMACONTATO from CONTATOFORMA t_t "
                            "order by t_t.CODIGOFORMACONTATO",
             .Caption = "Formas Contatos",
             .CadCons = "nVyrDCContatoForma",
             .Relatorios = {"nVyrRRContatoForma"}},
            {
                nCampoSmallInt("CODIGOFORMACONTATO").Req().Dic("CODIGOFORMACONTATO")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).Max(4).AutoInc(),
                nCampoString("DESCRFORMACONTATO", 50).Req().Label("Descrição")
                    .Hint("Informe a descrição da forma de contato"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMContatoForma)
