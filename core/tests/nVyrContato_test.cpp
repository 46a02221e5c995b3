// Contacts and phones: the consult of contacts with phones kept in step with
// both registers, the addresses that follow their kind, the code ranges, the
// phone grid following a phone chosen in the consult; the contact history's
// date filter and its chargeable contacts; the contact list of other packages.
#include "nPacote_U.h"
#include "nVyrTesteTarefas.h"
#include "registers/nVyrDCContatoComFone_U.h"
#include "registers/nVyrDMContatoHistorico_U.h"
#include "registers/nVyrDMContato_U.h"

#include <QFileInfo>

namespace {

// Fixture for the contact tests and base of the history fixture below. The tests save through the
// registers and then look at a consult opened earlier, so most expectations show what a save
// passes on to datasets that were already open. Gravar and Excluir return text: "ok", or the
// refusal, which in these tests begins with the field's name and a colon.
class Contato : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The base SetUp has to come first, as this line already uses its connection.
        FConexao->DefinirUsuario(1, "ana", true);
    }
    // The register with its phone grid, as its form builds it.
    TnVyrDMContato& Registro() {
        // The register is opened before the form is configured; tests take Fones() from the
        // reference returned here, so the phone dataset they write to belongs to this instance.
        TnVyrDMContato& dm = Abrir<TnVyrDMContato>("TnVyrDMContato");
        dm.ConfigurarForm(FForm);
        return dm;
    }
    TnVyrDCContatoComFone& ComFone() { return Abrir<TnVyrDCContatoComFone>("TnVyrDCContatoComFone"); }

    // Returns Gravar's text without asserting, so the caller decides whether a refusal is fatal.
    // The new contact stays the current row, and NovoFone relies on that.
    static QString NovoContato(TnClientDataSet& ds, int codigo, const char* nome) {
        ds.Append();
        ds.FieldByName("CODIGOCONTATO").SetValue(codigo);
        ds.FieldByName("NOMECONTATO").SetValue(nome);
        return Gravar(ds);
    }
    // No contact code is set here: the phone goes to the contact current in the register, so the
    // order of calls decides whose phone it is. Leaving out the extension writes a null, not a
    // zero.
    static QString NovoFone(TnClientDataSet& ds, int ddd, int fone, QVariant ramal = {}) {
        ds.Append();
        ds.FieldByName("DDD").SetValue(ddd);
        ds.FieldByName("FONE").SetValue(fone);
        ds.FieldByName("RAMAL").SetValue(ramal);
        return Gravar(ds);
    }
    // "code name ddd/fone/ramal" of each row, in the consult's order; "-" for no phone.
    static QStringList Linhas(TnClientDataSet& ds) {
        QStringList r;
        // The walk leaves the dataset at its end. A test that needs a certain current row
        // afterwards has to locate it again.
        for (ds.First(); !ds.Eof(); ds.Next()) {
            // A null DDD alone marks a row without a phone; number and extension are not looked
            // at.
            const bool fone = !ds.FieldByName("DDD").IsNull();
            // The three-argument arg() fills its places in one pass, so a percent sign inside a
            // contact's name would not be taken for a place marker.
            r << QStringLiteral("%1 %2 %3").arg(ds.FieldByName("CODIGOCONTATO").AsString(),
                                                ds.FieldByName("NOMECONTATO").AsString(),
                                                fone ? QStringLiteral("%1/%2/%3").arg(ds.FieldByName("DDD").AsString(),
                                                                                      ds.FieldByName("FONE").AsString(),
                                                                                      ds.FieldByName("RAMAL").AsString())
                                                     : QStringLiteral("-"));
        }
        return r;
    }
};

}  // namespace

// One consult is opened before the register and kept to the end, so each change seen in it comes
// from a save or delete in the register and not from a fresh read.
TEST_F(Contato, ConsultWithPhonesFollowsEveryContactAndPhoneSaved) {
    // Inserted by SQL before the consult opens, so this row can only arrive by the consult's own
    // reading.
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO) values (5, 'Bia')");
    TnClientDataSet& consulta = *ComFone().nClientDataSet;
    TnVyrDMContato& dm = Registro();
    TnClientDataSet& contatos = *dm.nClientDataSet;
    TnClientDataSet& fones = *dm.Fones()->nClientDataSet;
    EXPECT_EQ(Linhas(consulta), QStringList({"5 Bia -"}));   // listed without a phone

    ASSERT_EQ(NovoContato(contatos, 123456, "Ana"), "ok");   // a code of six digits
    // Ana stands before Bia although 123456 is greater than 5: the expected order follows the
    // name, not the code.
    EXPECT_EQ(Linhas(consulta), QStringList({"123456 Ana -", "5 Bia -"}));
    ASSERT_EQ(NovoFone(fones, 11, 55550101), "ok");        // an empty extension is stored as 0
    // Read from the table itself, since the dataset could show a zero that was not stored.
    EXPECT_EQ(Valor("CONTATOFONE", "RAMAL", "CODIGOCONTATO = 123456").toInt(), 0);
    ASSERT_EQ(NovoFone(fones, 11, 55550202, 7), "ok");
    // The first phone takes over the contact's "-" row and the second adds a row, so two phones
    // give two rows, not three.
    EXPECT_EQ(Linhas(consulta), QStringList({"123456 Ana 11/55550101/0", "123456 Ana 11/55550202/7", "5 Bia -"}));

    // The contact renamed: every row follows, phones kept.
    contatos.Edit();
    contatos.FieldByName("NOMECONTATO").SetValue("Ana Lima");
    ASSERT_EQ(Gravar(contatos), "ok");
    EXPECT_EQ(Linhas(consulta),
              QStringList({"123456 Ana Lima 11/55550101/0", "123456 Ana Lima 11/55550202/7", "5 Bia -"}));

    // A phone's number changed: its row follows, no row of the old number stays.
    ASSERT_TRUE(fones.Locate("FONE", {55550101}));
    // The row is edited in place. FONE also serves to find the phone, so an update that looked
    // only for the new number would miss the old row and leave it behind.
    fones.Edit();
    fones.FieldByName("FONE").SetValue(55550909);
    ASSERT_EQ(Gravar(fones), "ok");
    // 55550909 is still listed before 55550202, so the changed row is not expected to be sorted
    // again by its number.
    EXPECT_EQ(Linhas(consulta),
              QStringList({"123456 Ana Lima 11/55550909/0", "123456 Ana Lima 11/55550202/7", "5 Bia -"}));

    // Deleting phones: the last one leaves the contact listed without a phone.
    ASSERT_EQ(Excluir(fones), "ok");
    // No Locate is needed between the two deletes: the dataset is left on the remaining phone,
    // 55550202, and this call removes it.
    ASSERT_EQ(Excluir(fones), "ok");
    EXPECT_EQ(Linhas(consulta), QStringList({"123456 Ana Lima -", "5 Bia -"}));
    // Tested for null rather than zero, because toInt() would give 0 for a missing row as well.
    EXPECT_TRUE(Valor("CONTATOFONE", "FONE", "CODIGOCONTATO = 123456").isNull());

    // Read again from the database, the consult shows the same.
    ComFone();
    // The call above opened a second consult, and FAbertos.back() is the one opened last. The
    // first must stay open beside it, because consulta still refers to its dataset and is read
    // again below.
    EXPECT_EQ(Linhas(*static_cast<TnDMDataSet&>(*FAbertos.back()).nClientDataSet),
              QStringList({"123456 Ana Lima -", "5 Bia -"}));
    // The contact deleted leaves the consult.
    ASSERT_TRUE(contatos.Locate("CODIGOCONTATO", {123456}));
    ASSERT_EQ(Excluir(contatos), "ok");
    EXPECT_EQ(Linhas(consulta), QStringList({"5 Bia -"}));
}

// The order of opening makes the case: the consult reads an empty table, then contact 8 is
// inserted by SQL, then the register opens and finds it. The phone is saved normally, but the
// consult has no row of contact 8 to extend and must not invent one.
TEST_F(Contato, PhoneOfAContactNotListedLeavesTheConsultAlone) {
    TnClientDataSet& consulta = *ComFone().nClientDataSet;
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO) values (8, 'Caio')");
    TnVyrDMContato& dm = Registro();
    ASSERT_EQ(NovoFone(*dm.Fones()->nClientDataSet, 21, 33330000), "ok");
    EXPECT_TRUE(Linhas(consulta).isEmpty());
}

TEST_F(Contato, AddressesFollowTheirKind) {
    TnVyrDMContato& dm = Registro();
    TnClientDataSet& ds = *dm.nClientDataSet;
    // Each pair is a flag and the address that depends on it. Both run through the same steps, and
    // the trace tells which pair failed.
    for (const auto& [tipo, endereco] : {std::pair{"MSGINSTANTANEA", "MSGINSTANTANEAEND"}, std::pair{"VOZIP", "VOZIPEND"}}) {
        SCOPED_TRACE(tipo);
        ds.Append();
        ds.FieldByName("NOMECONTATO").SetValue("Dora");
        // On a new row the flag has not been set yet, and that must already count as off.
        EXPECT_FALSE(dm.EdEnabledField(endereco));
        ds.FieldByName(tipo).SetValue(1);
        EXPECT_TRUE(dm.EdEnabledField(endereco));
        EXPECT_TRUE(dm.EdRequiredField(endereco));
        // With the flag at 1 and no address the save is refused. The row stays open for editing,
        // so the lines below can go on with it.
        EXPECT_TRUE(Gravar(ds).startsWith(QString(endereco) + ":"));
        // The address is filled in before the flag goes back to 0, so that there is a value for
        // the save to clear. With an empty address the last check would prove nothing.
        ds.FieldByName(endereco).SetValue("dora.contato");
        ds.FieldByName(tipo).SetValue(0);
        EXPECT_FALSE(dm.EdEnabledField(endereco));
        EXPECT_FALSE(dm.EdRequiredField(endereco));
        ASSERT_EQ(Gravar(ds), "ok");
        EXPECT_TRUE(ds.FieldByName(endereco).IsNull());   // no address without its kind
    }
}

TEST_F(Contato, CodesOutOfRangeAreRefused) {
    // 1000000 is the first number of seven digits, while 123456 is accepted in the test above. For
    // contact types the refused value is 0, at the lower end.
    const struct {
        const char* Classe;
        const char* Campo;
        QVariant Codigo;
        const char* Descricao;
        const char* Mensagem;
    } casos[] = {
        {"TnVyrDMContato", "CODIGOCONTATO", 1000000, "NOMECONTATO", "CODIGOCONTATO: Código contato inválido!"},
        {"TnVyrDMContatoTipo", "CODIGOTIPOCONTATO", 0, "DESCRTIPOCONTATO",
         "CODIGOTIPOCONTATO: Código do tipo contato inválido!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        TnClientDataSet& ds = *Abrir(c.Classe).nClientDataSet;
        ds.Append();
        ds.FieldByName(c.Campo).SetValue(c.Codigo);
        ds.FieldByName(c.Descricao).SetValue("X");
        // The whole text is compared, so both the field that takes the blame and the wording are
        // fixed by this test.
        EXPECT_EQ(Gravar(ds), c.Mensagem);
        // The refused row is still being inserted and has to be dropped before the dataset is
        // left.
        ds.Cancel();
    }
}

TEST_F(Contato, PhoneChosenInTheConsultPutsTheGridOnIt) {
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO) values (1, 'Ana')");
    Executar("insert into CONTATOFONE (CODIGOCONTATO, DDD, FONE, RAMAL) values (1, 11, 1111, 0), (1, 11, 2222, 3)");
    TnVyrDMContato& dm = Registro();
    TnClientDataSet& fones = *dm.Fones()->nClientDataSet;
    ASSERT_EQ(fones.RecordCount(), 2);
    // Before any choice the grid stands on the first phone, 1111, so the later move to 2222 cannot
    // be there by chance.
    EXPECT_EQ(fones.FieldByName("FONE").AsInteger(), 1111);
    // The map carries the contact's code and the three fields that tell one phone from another, as
    // a row of the consult holds them.
    dm.DepoisLocalizar({{"CODIGOCONTATO", 1}, {"DDD", 11}, {"FONE", 2222}, {"RAMAL", 3}});
    EXPECT_EQ(fones.FieldByName("FONE").AsInteger(), 2222);
    // A phone gone since, or a row without a phone, leaves the grid where it was.
    dm.DepoisLocalizar({{"CODIGOCONTATO", 1}, {"DDD", 11}, {"FONE", 9999}, {"RAMAL", 0}});
    dm.DepoisLocalizar({{"CODIGOCONTATO", 1}, {"DDD", {}}, {"FONE", {}}, {"RAMAL", {}}});
    // One check covers both calls above: had either of them moved the grid, to the first row for
    // instance, 2222 would no longer be current.
    EXPECT_EQ(fones.FieldByName("FONE").AsInteger(), 2222);
}

// ---------------------------------------------------------------- history
namespace {

// Adds two contacts and two contact types that differ in one point each: contact 1 has a company
// and contact 2 has none, type 1 charges and type 2 does not. The posting tests combine them.
class ContatoHistorico : public Contato {
protected:
    void SetUp() override {
        Contato::SetUp();
        Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA) values (1, 'Ana', 1), (2, 'Bia', null)");
        Executar("insert into CONTATOTIPO (CODIGOTIPOCONTATO, DESCRTIPOCONTATO, GERARAPONTCUSTO) values "
                 "(1, 'Consultoria', '1'), (2, 'Cortesia', '0')");
    }
    // Writes straight to the table, past the register's checks and its posting step. Rows meant
    // for a register's first reading must be inserted before it is opened. The default type 2 is
    // the one that charges nothing.
    void Historico(int contato, const QDateTime& quando, int tipo = 2) {
        ExecutarSQL("insert into CONTATOHISTORICO (CODIGOCONTATO, DATAHORACONTATO, CODIGOTIPOCONTATO, DETALHCONTATO) "
                    "values (:c, :d, :t, 'x')",
                    {contato, quando, tipo}, false);
    }
    // Year and seconds are dropped, so 14:35:20 reads as "14:35". As in Linhas, the walk ends past
    // the last row.
    static QStringList Momentos(TnClientDataSet& ds) {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName("DATAHORACONTATO").AsDateTime().toString(QStringLiteral("dd/MM HH:mm"));
        return r;
    }
};

}  // namespace

TEST_F(ContatoHistorico, DateFilterComparesTheDayOrTheTimeTyped) {
    Historico(1, QDateTime(QDate(2025, 3, 3), QTime(9, 0)));
    Historico(1, QDateTime(QDate(2025, 3, 3), QTime(14, 35, 20)));
    Historico(2, QDateTime(QDate(2025, 3, 4), QTime(14, 35)));
    auto& dm = Abrir<TnVyrDMContatoHistorico>("TnVyrDMContatoHistorico");
    TnClientDataSet& ds = *dm.nClientDataSet;
    // The precision typed decides the match. "03/03/2025" takes the whole day, 09:00 and 14:35:20
    // alike; "03/03/2025 14:35" takes that minute and so still finds 14:35:20; adding ":20"
    // compares the seconds too. Text that is no date filters nothing, and an empty field name
    // shows all three rows again.
    const struct {
        const char* Campo;
        const char* Texto;
        QStringList Esperado;
    } casos[] = {
        {"DATAHORACONTATO", "03/03/2025", {"03/03 09:00", "03/03 14:35"}},
        {"DATAHORACONTATO", "03/03/2025 14:35", {"03/03 14:35"}},
        {"DATAHORACONTATO", "03/03/2025 14:35:20", {"03/03 14:35"}},
        {"DATAHORACONTATO", "03/03/2025 14:36", {}},
        {"DATAHORACONTATO", "não é data", {"03/03 09:00", "03/03 14:35", "04/03 14:35"}},
        {"CODIGOCONTATO", "2", {"04/03 14:35"}},
        {"", "", {"03/03 09:00", "03/03 14:35", "04/03 14:35"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + " " + c.Texto);
        // Each call replaces the filter before it: the 14:36 case leaves no rows, yet the next one
        // lists three.
        dm.FiltrarCampo(c.Campo, c.Texto);
        EXPECT_EQ(Momentos(ds), c.Esperado);
    }
}

TEST_F(ContatoHistorico, AChargeableContactIsSavedAndOpensNothingWithoutWindows) {
    // These two checks give the test its meaning: the posting class is there to be opened, and no
    // handler is set to show it. Saving must then succeed without a posting.
    ASSERT_NE(nFindClass("TnVyrDMCustoEscritApont"), nullptr);
    ASSERT_FALSE(FMostrarCadastroModal);
    auto& dm = Abrir<TnVyrDMContatoHistorico>("TnVyrDMContatoHistorico");
    TnClientDataSet& ds = *dm.nClientDataSet;
    ds.Append();
    ds.FieldByName("CODIGOCONTATO").SetValue(1);
    ds.FieldByName("DATAHORACONTATO").SetValue(QDateTime(QDate(2025, 3, 3), QTime(14, 35)));
    ds.FieldByName("DURACAOCONTATO").SetValue(90);
    ds.FieldByName("CODIGOTIPOCONTATO").SetValue(1);
    ds.FieldByName("DETALHCONTATO").SetValue("<p>Reunião de fechamento</p>");
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Valor("CONTATOHISTORICO", "DURACAOCONTATO", "CODIGOCONTATO = 1").toInt(), 90);
    // A contact the consult of contacts does not hold is refused.
    ds.Append();
    ds.FieldByName("CODIGOCONTATO").SetValue(77);
    // Another time than the saved row's, so the refusal concerns contact 77 and not a repeated
    // moment.
    ds.FieldByName("DATAHORACONTATO").SetValue(QDateTime(QDate(2025, 3, 3), QTime(15, 0)));
    ds.FieldByName("CODIGOTIPOCONTATO").SetValue(2);
    ds.FieldByName("DETALHCONTATO").SetValue("x");
    EXPECT_TRUE(Gravar(ds).startsWith("CODIGOCONTATO:"));
    ds.Cancel();
}

// The posting register opened for a new contact of a chargeable type with a
// company, its new row preset with the contact's day and company.
TEST_F(ContatoHistorico, ANewChargeableContactOpensAPostingOfItsDayAndCompany) {
    QStringList abertos;
    // Stands in for the modal window. Each opening is noted as class, day and company, so the list
    // shows both how often a posting was opened and what it was given.
    FMostrarCadastroModal = [&](TnDMDataSet& posting, const std::function<void()>& preparar) {
        // Has to run before the fields are read: it brings the row into insertion and fills in the
        // day and company checked below.
        preparar();
        TnClientDataSet& p = *posting.nClientDataSet;
        abertos << QStringLiteral("%1 %2 %3").arg(posting.NomeClasse(),
                                                 p.FieldByName("DATACUSTO").AsDate().toString(Qt::ISODate),
                                                 p.FieldByName("CODIGOEMPRESA").AsString());
        EXPECT_EQ(p.State(), dsInsert);
        // The posting is reported as not confirmed, and the contact's own save must still answer
        // "ok".
        return false;
    };
    auto& dm = Abrir<TnVyrDMContatoHistorico>("TnVyrDMContatoHistorico");
    TnClientDataSet& ds = *dm.nClientDataSet;
    // Contact 1 with type 1 is the only pair having both a company and a charge, so it alone opens
    // a posting: 2025-03-03 for company 1.
    const struct {
        int Contato, Tipo;
        QStringList Abertos;
    } casos[] = {
        {1, 1, {"TnVyrDMCustoEscritApont 2025-03-03 1"}},
        {2, 1, {}},   // a contact without company
        {1, 2, {}},   // a type that charges nothing
    };
    int minuto = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(minuto);
        abertos.clear();
        ds.Append();
        ds.FieldByName("CODIGOCONTATO").SetValue(c.Contato);
        // The minute grows with each case, 14:35, 14:36 and 14:37, so contact 1 can be used twice
        // without repeating a moment.
        ds.FieldByName("DATAHORACONTATO").SetValue(QDateTime(QDate(2025, 3, 3), QTime(14, 35 + minuto++)));
        ds.FieldByName("CODIGOTIPOCONTATO").SetValue(c.Tipo);
        ds.FieldByName("DETALHCONTATO").SetValue("x");
        ASSERT_EQ(Gravar(ds), "ok");
        EXPECT_EQ(abertos, c.Abertos);
    }
    // Saving the first row again opens nothing.
    abertos.clear();
    // Finds the row of the first case by its minute, the one that did open a posting, so only the
    // change from inserting to editing can explain the silence.
    ASSERT_TRUE(ds.Locate("CODIGOCONTATO;DATAHORACONTATO", {1, QDateTime(QDate(2025, 3, 3), QTime(14, 35))}));
    ds.Edit();
    ds.FieldByName("DETALHCONTATO").SetValue("y");
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_TRUE(abertos.isEmpty());
    // The handler refers to this test's local list, so it must not outlive the test body.
    FMostrarCadastroModal = nullptr;
}

// ---------------------------------------------------------------- the list of other packages
TEST_F(Contato, ContactListOfOtherPackagesHoldsEveryContactByCode) {
    // Code 3 goes in before code 1, so finding 1 on the first row shows the ordering and not the
    // order of insertion.
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA) values (3, 'Caio', 1), (1, 'Ana', null)");
    TnPacotes pacotes;
    // /proc/self/exe links to the running program, which makes this Linux only: the package is
    // looked for in the test program's own directory, whatever the working directory is.
    pacotes.Abrir(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath(), "nVyrInquiry");
    ASSERT_TRUE(pacotes.Erros().isEmpty()) << pacotes.Erros().join('\n').toStdString();
    {
        // The inner block destroys the data module and the actions before the packages are closed,
        // since their code may belong to the package.
        std::unique_ptr<TnDM> dm = CriarDM("TnVyrDCContato");
        // Created by name and used through the general dataset class, as a package that does not
        // know the concrete type would do.
        auto* c = dynamic_cast<TnDMDataSet*>(dm.get());
        ASSERT_NE(c, nullptr);
        c->Abrir();
        TnClientDataSet& ds = *c->nClientDataSet;
        ASSERT_EQ(ds.RecordCount(), 2);
        EXPECT_EQ(ds.FieldByName("CODIGOCONTATO").AsInteger(), 1);
        ASSERT_TRUE(ds.Locate("CODIGOCONTATO", {3}));
        EXPECT_EQ(ds.FieldByName("NOMECONTATO").AsString(), "Caio");
        // The company is fetched with the list but kept out of sight.
        EXPECT_FALSE(ds.FieldByName("CODIGOEMPRESA").Visible);
        TnActionList acoes;
        c->Classe()->GerarPrincAction(acoes, {}, {npmFinanceiro});
        // An action is still generated for the financial module, but it asks for no menu entry.
        ASSERT_EQ(acoes.Count(), 1);
        EXPECT_FALSE(acoes[0].CriarMenu);
    }
    pacotes.FecharTodos();
}
