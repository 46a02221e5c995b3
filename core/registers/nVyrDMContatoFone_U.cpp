// Phones of a contact (CONTATOFONE), the grid under the contact register; each
// phone saved or deleted reaches the open consult of contacts with phones.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "registers/nVyrDCContatoComFone_U.h"

// RAMAL belongs to the key and cannot be null, so 0 stands for a phone without an extension. The
// same number with extensions 0 and 12 makes two separate rows.
N_DECLARAR_TABELA(ContatoFone, {
    "CONTATOFONE",
    {nColInteger("CODIGOCONTATO", true), nColSmallInt("DDD", true), nColInteger("FONE", true),
     {"RAMAL", ftSmallint, 0, 0, true, "0"}, nColString("OBSERVFONECONTATO", 50)},
    {"CODIGOCONTATO", "DDD", "FONE", "RAMAL"},
    {},
    {{{"CODIGOCONTATO"}, "CONTATO", {"CODIGOCONTATO"}, true}},   // the phones go with their contact
})

class TnVyrDMContatoFone : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCONTATO;DDD;FONE;RAMAL"); }

    // PodeAlterarChave matters here because area code, number and extension are all key columns:
    // correcting a phone changes its key, and the post handlers below need the old one to find the
    // row in the consult. The contact code is hidden.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoContato, DDD, Fone, Ramal",
             .Menus = {{.Caption = "Contatos Fone", .Category = "01 Cadastros\\30 Contatos", .Index = 10,
                        .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOCONTATO, t_t.DDD, t_t.FONE, t_t.RAMAL, t_t.OBSERVFONECONTATO "
                            "from CONTATOFONE t_t order by t_t.CODIGOCONTATO, t_t.DDD, t_t.FONE, t_t.RAMAL",
             .Caption = "Contatos Fone",
             .CadCons = "nVyrDCContatoFone",
             .PodeAlterarChave = true,
             .TipoForm = ntfCadGrid},
            {
                nCampoInteger("CODIGOCONTATO").Req().Dic("CODIGOCONTATO").Oculto().Max(6),
                nCampoSmallInt("DDD").Req().Dic("DDDFONEESTAB").Label("DDD Fone").Max(4),
                nCampoInteger("FONE").Req().Dic("NUMEROFONEESTAB").Label("Fone ").Max(9),
                nCampoSmallInt("RAMAL").Req().Default("0").Dic("RAMAL").Label("Ramal ").Hint("Informe o ramal").Max(4),
                nCampoString("OBSERVFONECONTATO", 50).Label("Observação").Hint("Observações fone contato"),
            },
        };
    }

protected:
    // An emptied extension becomes 0 before the inherited validation runs, so that the check sees
    // a value in this required key column and not a null.
    void ValidarDado() override {
        if (Campo("RAMAL").IsNull()) Campo("RAMAL").SetValue(0);
        TnDMClientDataSet::ValidarDado();
    }
    // The old key has to be taken before the post, since afterwards the stored values are the new
    // ones. Clearing first keeps the key of an earlier edit or delete from being passed on with an
    // insert, which leaves the list empty.
    void nClientDataSetBeforePost(TnClientDataSet& ds) override {
        FChaveAntes.clear();
        if (ds.State() == dsEdit) FChaveAntes = ValoresAntes(ds);
    }
    // The consult gets the row as saved and the key it had. When extension 0 is changed to 12, the
    // list still ends in 0 while the row holds 12.
    void nClientDataSetAfterPost(TnClientDataSet& ds) override {
        if (TnVyrDCContatoComFone* c = Consulta()) c->MesclarFone(ds, FChaveAntes);
    }
    // Taken while the row is still current; after the delete the dataset no longer stands on it.
    void nClientDataSetBeforeDelete(TnClientDataSet& ds) override { FChaveAntes = ValoresAntes(ds); }
    void nClientDataSetAfterDelete(TnClientDataSet&) override {
        if (TnVyrDCContatoComFone* c = Consulta()) c->RetirarFone(FChaveAntes);
    }

private:
    // Looked up at each use, so no pointer is kept to a consult that may have been closed. Null,
    // when it is not found or is of another class, makes both callers skip the update.
    static TnVyrDCContatoComFone* Consulta() {
        return dynamic_cast<TnVyrDCContatoComFone*>(FindGlobalDataModule(QStringLiteral("nVyrDCContatoComFone")));
    }
    // The key as stored, before the edit under way.
    static QVariantList ValoresAntes(const TnClientDataSet& ds) {
        QVariantList r;
        // The values travel without names, so their order is what the consult relies on: contact,
        // area code, number, extension.
        for (const char* c : {"CODIGOCONTATO", "DDD", "FONE", "RAMAL"}) {
            const TnField& f = ds.FieldByName(c);
            // Old values are asked for only during an edit; on a delete outside one, the current
            // value is the stored key.
            r << (ds.State() == dsEdit ? f.OldValue() : f.Value());
        }
        return r;
    }

    QVariantList FChaveAntes;
};

N_REGISTRAR_CLASSE(TnVyrDMContatoFone)
