/*
 * Lists contacts joined with their phones and patches the open rows when a contact or phone is
 * saved or deleted, without running the select again. The four public updates locate rows through
 * Procurar, with DoContato or DoFone as the test, and change them inside SincronizarLinhas. A
 * listed contact keeps at least one row: its phone fields are null while it has no phone, the
 * first phone fills that row, and removing the last phone empties it again. The rows are searched
 * anew after each change, because a change can move or renumber them.
 */
#include "nVyrDCContatoComFone_U.h"

#include "nRegistroClasse_U.h"

namespace {

// The order matters: MesclarFone and RetirarFone read the key by position, with the contact's code
// at 0 and DDD, FONE and RAMAL after it.
const char* const ChaveFone[] = {"CODIGOCONTATO", "DDD", "FONE", "RAMAL"};

// Null equals null but not zero, so a phone without an extension differs from one with extension
// 0. Other values are compared as integers, whatever numeric type each variant holds.
bool Iguais(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a.toLongLong() == b.toLongLong();
}

}  // namespace

// The left join brings in a contact without phones as one row with null DDD, FONE and RAMAL, the
// shape that MesclarFone and RetirarFone look for and restore.
TnDefinicaoForm TnVyrDCContatoComFone::Definicao() {
    return {
        {.Ordem = "NomeContato",
         .Menus = {{.Caption = "Contatos", .Category = "01 Cadastros\\30 Contatos\\00 Consultas", .Index = 150}}},
        {.CommandText = "select C.CODIGOCONTATO, C.NOMECONTATO, CF.DDD, CF.FONE, CF.RAMAL, C.EMAIL, "
                        "CF.OBSERVFONECONTATO from CONTATO C "
                        "left join CONTATOFONE CF on CF.CODIGOCONTATO = C.CODIGOCONTATO "
                        "order by C.NOMECONTATO, CF.DDD, CF.FONE, CF.RAMAL",
         .Caption = "Contatos",
         .CadCons = "nVyrDMContato",
         .TipoForm = ntfConGrid,
         .Indexs = {{"Telefone", "DDD;FONE;RAMAL"}},
         .nLogChanges = false},
        {
            nCampoInteger("CODIGOCONTATO").Dic("CODIGOCONTATO").Faixa(1, 999999, "Código contato inválido!").Max(6),
            nCampoString("NOMECONTATO", 50).Label("Nome").Hint("Informe o nome do contato"),
            nCampoSmallInt("DDD").Label("DDD Fone").Hint("DDD").Max(4),
            nCampoInteger("FONE").Hint("Fone").Max(9),
            nCampoSmallInt("RAMAL").Label("Ramal ").Hint("Informe o ramal").Max(4),
            nCampoString("EMAIL", 1000).Dic("EMAILCONTATO").Width(100),
            nCampoString("OBSERVFONECONTATO", 50).Label("Observação").Hint("Observações fone contato"),
        },
    };
}

int TnVyrDCContatoComFone::Procurar(const TnCondicao& condicao) const {
    // A closed list finds nothing, which makes the updates that search first end without touching
    // it.
    if (!nClientDataSet->Active()) return 0;
    for (int r = 1; r <= nClientDataSet->RecordCount(); ++r)
        if (condicao(r)) return r;
    return 0;
}

bool TnVyrDCContatoComFone::DoContato(int recNo, const QVariant& codigo) const {
    return Iguais(nClientDataSet->ValorLinha(recNo, Campo("CODIGOCONTATO").Index()), codigo);
}

bool TnVyrDCContatoComFone::DoFone(int recNo, const QVariantList& chave) const {
    for (int i = 0; i < 4; ++i)
        if (!Iguais(nClientDataSet->ValorLinha(recNo, Campo(ChaveFone[i]).Index()), chave.value(i))) return false;
    return true;
}

// A recNo of 0 appends a row, any other edits that row. Fields not named in valores are left as
// they are.
void TnVyrDCContatoComFone::Gravar(int recNo, const QList<QPair<const char*, QVariant>>& valores) {
    SincronizarLinhas([&] {
        if (recNo > 0) {
            nClientDataSet->SetRecNo(recNo);
            nClientDataSet->Edit();
        } else {
            nClientDataSet->Append();
        }
        for (const auto& [campo, valor] : valores) Campo(campo).SetValue(valor);
        nClientDataSet->Post();
    });
}

void TnVyrDCContatoComFone::AtualizarContato(const TnClientDataSet& contato) {
    if (!nClientDataSet->Active()) return;
    const QVariant codigo = contato.FieldByName("CODIGOCONTATO").Value();
    const QVariant nome = contato.FieldByName("NOMECONTATO").Value();
    const QVariant email = contato.FieldByName("EMAIL").Value();
    const int nomeIdx = Campo("NOMECONTATO").Index(), emailIdx = Campo("EMAIL").Index();
    // Selects the contact's rows that still hold an old name or e-mail, so rows already right are
    // not written again.
    const auto desatualizada = [&](int r) {
        return DoContato(r, codigo) && (nClientDataSet->ValorLinha(r, nomeIdx) != nome ||
                                        nClientDataSet->ValorLinha(r, emailIdx) != email);
    };
    const bool listado = Procurar([&](int r) { return DoContato(r, codigo); }) > 0;
    if (!listado) {
        Gravar(0, {{"CODIGOCONTATO", codigo}, {"NOMECONTATO", nome}, {"EMAIL", email}});
        return;
    }
    // The list is ordered by name, so writing a new name may move the row. Each pass therefore
    // searches from the start, and a row that took the new values no longer matches.
    for (int r = Procurar(desatualizada); r > 0; r = Procurar(desatualizada))
        Gravar(r, {{"NOMECONTATO", nome}, {"EMAIL", email}});
}

void TnVyrDCContatoComFone::RetirarContato(const QVariant& codigo) {
    const auto doContato = [&](int r) { return DoContato(r, codigo); };
    // A deletion shifts the numbers of the rows after it, so the search restarts until the contact
    // has no row left.
    for (int r = Procurar(doContato); r > 0; r = Procurar(doContato))
        SincronizarLinhas([&] {
            nClientDataSet->SetRecNo(r);
            nClientDataSet->Delete();
        });
}

void TnVyrDCContatoComFone::MesclarFone(const TnClientDataSet& fone, const QVariantList& antes) {
    QVariantList chave;
    for (const char* c : ChaveFone) chave << fone.FieldByName(c).Value();
    const QVariant codigo = chave[0];
    const int doContato = Procurar([&](int r) { return DoContato(r, codigo); });
    if (doContato == 0) return;
    // The row is sought by the new key first, so a phone already listed is updated and not added
    // twice. Next comes the key before the edit: 5550 changed to 5551 is found as 5550. Last comes
    // the contact's row without a phone.
    int linha = Procurar([&](int r) { return DoFone(r, chave); });
    if (linha == 0 && !antes.isEmpty()) linha = Procurar([&](int r) { return DoFone(r, antes); });
    if (linha == 0) linha = Procurar([&](int r) { return DoFone(r, {codigo, {}, {}, {}}); });
    QList<QPair<const char*, QVariant>> valores{{"DDD", chave[1]}, {"FONE", chave[2]}, {"RAMAL", chave[3]},
                                                 {"OBSERVFONECONTATO", fone.FieldByName("OBSERVFONECONTATO").Value()}};
    // A further phone gets its own row, with name and e-mail copied from a row the contact already
    // has, since the phone's data set is not asked for them.
    if (linha == 0) {
        valores << qMakePair("CODIGOCONTATO", codigo)
                << qMakePair("NOMECONTATO", nClientDataSet->ValorLinha(doContato, Campo("NOMECONTATO").Index()))
                << qMakePair("EMAIL", nClientDataSet->ValorLinha(doContato, Campo("EMAIL").Index()));
    }
    Gravar(linha, valores);
}

void TnVyrDCContatoComFone::RetirarFone(const QVariantList& chave) {
    const int linha = Procurar([&](int r) { return DoFone(r, chave); });
    if (linha == 0) return;
    const QVariant codigo = chave.value(0);
    // Another row of the same contact decides the outcome: with two phones the row is deleted,
    // with one it stays and its phone fields are cleared, so the contact remains in the list.
    const bool outro = Procurar([&](int r) { return r != linha && DoContato(r, codigo); }) > 0;
    if (!outro) {
        Gravar(linha, {{"DDD", {}}, {"FONE", {}}, {"RAMAL", {}}, {"OBSERVFONECONTATO", {}}});
        return;
    }
    SincronizarLinhas([&] {
        nClientDataSet->SetRecNo(linha);
        nClientDataSet->Delete();
    });
}

N_REGISTRAR_CLASSE(TnVyrDCContatoComFone)
