// Forms of contact as a list: the lookup of the contact history.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes the short list of contact forms, code and description, to the form framework.
// Definicao supplies the order and menu entry, the select over CONTATOFORMA and the two fields,
// and the class is registered at the end under its own name. Rows come ordered by code, which is
// also the key.
class TnVyrDCContatoForma : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The code alone identifies a row, so two forms may carry the same description.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOFORMACONTATO"); }

    // The index entry offers the description as a second order beside the code.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoFormaContato",
             .OrdemCaption = "Formas Contatos",
             .Menus = {{.Caption = "Formas Contatos", .Category = "01 Cadastros\\30 Contatos\\00 Consultas",
                        .Index = 160}}},
            {.CommandText = "select t_t.CODIGOFORMACONTATO, t_t.DESCRFORMACONTATO from CONTATOFORMA t_t "
                            "order by t_t.CODIGOFORMACONTATO",
             .Caption = "Formas Contatos",
             .CadCons = "nVyrDMContatoForma",
             .TipoForm = ntfConGrid,
             .Indexs = {{"_1", "DESCRFORMACONTATO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOFORMACONTATO").Dic("CODIGOFORMACONTATO")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).Max(4),
                nCampoString("DESCRFORMACONTATO", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCContatoForma)
