// The users' agenda through its register as the menu opens it: numbering and
// group codes of shared bookings, what a change or delete reaches, the rights,
// the overlap check, the warning, recurrence and concluding, the user selection.
#include "nConfig_U.h"
#include "nDBXDataModel_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nVyrDMAgendaUsuario_U.h"
#include "nVyrDPUsuario_U.h"
#include "nVyrSFuncoesAgenda_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// Text that is not an ISO date gives an invalid QDateTime without failing the test, so a typing
// slip shows up later as an odd result.
QDateTime Em(const char* texto) { return QDateTime::fromString(QString::fromLatin1(texto), Qt::ISODate); }

class Agenda : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The gap at 6 lets a list name a user who does not exist, and the full names are what the
        // overlap question is expected to show.
        Executar("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, NOMEUSUARIOCOMPL) values "
                 "(3, 'carla', 'Carla Dias'), (5, 'edu', 'Eduardo Lima'), (7, 'gil', null), (8, 'hugo', 'Hugo Reis')");
        // The variables kept here outlive a register and steer what it lists, so they are cleared
        // before and after a test; a leftover gListarCompromisso would change the next test's
        // rows.
        nDMDBXDataModel().Limpar();
        Logar(1, true);
        Responder({});
    }
    void TearDown() override {
        // The dialog service holds a plain pointer to the script owned by this fixture, so it is
        // detached before the fixture goes away.
        nDefinirServicoDialogo(nullptr);
        nDMDBXDataModel().Limpar();
        TnTesteTarefas::TearDown();
    }
    // The user logged in; without the agenda right unless said.
    void Logar(int usuario, bool direito = false) {
        FConexao->DefinirUsuario(usuario, QStringLiteral("u%1").arg(usuario), false);
        // Written at each login, also when false, so Logar(2) after Logar(2, true) takes the right
        // away again.
        nDMDireitoUsuario.DefinirDireito(*FConexao, usuario, actDireitoAgendaCompromisso(), direito);
    }
    // Starts a new script with an empty record of questions: Perguntas covers what was asked since
    // the last call. An empty list means no question is expected.
    void Responder(const QStringList& respostas) {
        FRoteiro = std::make_unique<TnDialogoRoteiro>(respostas);
        nDefinirServicoDialogo(FRoteiro.get());
    }
    const QStringList& Perguntas() const { return FRoteiro->Perguntas(); }
    TnVyrDMAgendaUsuario& Registro() {
        // Closes the registers opened earlier, so a reference returned by a previous call must not
        // be used after this one.
        FAbertos.clear();
        return Abrir<TnVyrDMAgendaUsuario>("TnVyrDMAgendaUsuario");
    }

    // The defaults describe a one-hour appointment on a Wednesday with a null destination. Two
    // bookings left at the default time for the same user overlap and bring up the question, so
    // tests change the date or the user where that is unwanted.
    struct TnNovo {
        QVariant Destino = {};
        const char* Inicio = "2027-03-10T09:00:00";
        const char* Fim = "2027-03-10T10:00:00";
        const char* Titulo = "Reunião";
        QString Extras = {};
        QVariant Regra = {};
    };
    // An appointment through the register; "ok" or the refusal.
    QString Agendar(TnVyrDMAgendaUsuario& r, const TnNovo& n) {
        TnClientDataSet& ds = *r.nClientDataSet;
        ds.Append();
        ds.FieldByName("CODIGOUSUARIODEST").SetValue(n.Destino);
        ds.FieldByName("DATAHORAINICIO").SetValue(Em(n.Inicio));
        ds.FieldByName("DATAHORAFIM").SetValue(Em(n.Fim));
        ds.FieldByName("TITULOTAREFA").SetValue(QString::fromUtf8(n.Titulo));
        ds.FieldByName("INFORECORRENCIATAREFA").SetValue(n.Regra);
        // The further recipients do not travel in the dataset but in this variable, which the
        // register reads while posting and leaves empty afterwards. It is therefore set for each
        // booking, even when there are none.
        nDMDBXDataModel().SetExternalVar("gInclusionCodigoUsuarioDest", n.Extras);
        const QString resultado = Gravar(ds);
        // A refused post leaves the dataset in insert state; cancelling brings it back to browse
        // so the next call can append.
        if (ds.State() != dsBrowse) ds.Cancel();
        return resultado;
    }
    // A row straight into the table.
    void Inserir(int origem, int seq, int destino, const char* inicio, const char* fim, const QVariant& concluida = "0",
                 const QVariant& multipla = {}, const QVariant& regra = {}, const QVariant& pai = {}, int indice = -1,
                 int tipo = 0) {
        // Goes around the register, so no number is assigned, no right is checked and no overlap
        // is asked about. That lets a test seed rows of other authors and rows that already clash.
        // An index of -1 marks a row that is no occurrence, and a null group code a single
        // booking.
        ExecutarSQL("insert into AGENDAUSUARIO (CODIGOUSUARIOORIG, SEQAGENDA, CODIGOUSUARIODEST, SEQAGENDAPAI, "
                    "TIPOTAREFA, DATAHORAINICIO, DATAHORAFIM, TITULOTAREFA, INDICERECORRENCIATAREFA, "
                    "INFORECORRENCIATAREFA, LABELCOR, CONCLUIDA, MULTIPLA) values "
                    "(:o, :s, :d, :p, :t, :i, :f, 'semeado', :x, :r, 536870912, :c, :m)",
                    {origem, seq, destino, pai, tipo, Em(inicio), Em(fim), indice, regra, concluida, multipla}, false);
    }
    // "orig/seq/dest/group/title/concluded" of every row, in key order.
    QStringList Linhas(const char* colunas = "TITULOTAREFA, CONCLUIDA") {
        QStringList r;
        // The key order makes first() and last() predictable. A null prints as nothing, so a
        // single booking shows two slashes in a row, as in "1/45/1//Sozinho/0".
        auto ds = ExecutarSQL(QStringLiteral("select CODIGOUSUARIOORIG, SEQAGENDA, CODIGOUSUARIODEST, MULTIPLA, %1 "
                                             "from AGENDAUSUARIO order by CODIGOUSUARIOORIG, SEQAGENDA")
                                  .arg(QString::fromLatin1(colunas)));
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList l;
            for (int i = 0; i < ds->FieldCount(); ++i) l << ds->Fields(i).AsString();
            r << l.join('/');
        }
        return r;
    }
    bool Localizar(TnVyrDMAgendaUsuario& r, int origem, int seq) {
        // Moves the cursor to the row, which the edit or delete that follows relies on. It answers
        // false also when the row exists in the table but is not listed under the current
        // selection.
        return r.nClientDataSet->Locate("CODIGOUSUARIOORIG;SEQAGENDA", {origem, seq});
    }
    QString Alterar(TnVyrDMAgendaUsuario& r, int origem, int seq, const char* campo, const QVariant& valor) {
        // An EXPECT, since the fatal ASSERT forms cannot be used in a function that returns a
        // value; the sequence number is printed to tell which row was not listed.
        EXPECT_TRUE(Localizar(r, origem, seq)) << seq;
        TnClientDataSet& ds = *r.nClientDataSet;
        ds.Edit();
        ds.FieldByName(campo).SetValue(valor);
        const QString resultado = Gravar(ds);
        if (ds.State() != dsBrowse) ds.Cancel();
        return resultado;
    }
    QString Mover(TnVyrDMAgendaUsuario& r, int origem, int seq, const char* inicio, const char* fim) {
        EXPECT_TRUE(Localizar(r, origem, seq)) << seq;
        TnClientDataSet& ds = *r.nClientDataSet;
        ds.Edit();
        // Both ends change in one post, so the overlap check sees the new period as a whole and
        // not a half-moved one.
        ds.FieldByName("DATAHORAINICIO").SetValue(Em(inicio));
        ds.FieldByName("DATAHORAFIM").SetValue(Em(fim));
        const QString resultado = Gravar(ds);
        if (ds.State() != dsBrowse) ds.Cancel();
        return resultado;
    }
    QString Apagar(TnVyrDMAgendaUsuario& r, int origem, int seq) {
        EXPECT_TRUE(Localizar(r, origem, seq)) << seq;
        return Excluir(*r.nClientDataSet);
    }
    // The form a refusal takes when it belongs to no field; one tied to a field starts with the
    // field's name instead.
    static QString Erro(const char* id) { return "erro: " + nMensagem(id); }

    std::unique_ptr<TnDialogoRoteiro> FRoteiro;
};

// ---------------------------------------------------------------- booking for several users
TEST_F(Agenda, ABookingForSeveralUsersNumbersEachCopyAndSharesTheGroupCode) {
    // A row of another author with a high number: the first new row is then expected to be 41,
    // because numbers run over the whole table and not per author.
    Inserir(2, 40, 2, "2027-01-01T08:00:00", "2027-01-01T09:00:00");
    nDMDBXDataModel().SetExternalVar("gListarCompromisso", "1");
    TnVyrDMAgendaUsuario& r = Registro();
    // 6 and 99 name no user: no copy for them.
    EXPECT_EQ(Agendar(r, {.Destino = 3, .Extras = "5;6;7..8;99"}), "ok");
    // The group code is the author in five digits followed by the number of the first copy in ten:
    // 00001 and 0000000041. The destination comes first, then the list in its order, with 7..8
    // spread into 7 and 8.
    EXPECT_EQ(Linhas(), QStringList({"1/41/3/000010000000041/Reunião/0", "1/42/5/000010000000041/Reunião/0",
                                     "1/43/7/000010000000041/Reunião/0", "1/44/8/000010000000041/Reunião/0",
                                     "2/40/2//semeado/0"}));
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("gInclusionCodigoUsuarioDest"), "");

    // Without a destination it lands in the author's agenda; without extras it is single.
    EXPECT_EQ(Agendar(r, {.Titulo = "Sozinho"}), "ok");
    EXPECT_EQ(Linhas().last(), "2/40/2//semeado/0");
    EXPECT_TRUE(Linhas().contains("1/45/1//Sozinho/0"));
    // A destination that names no user is refused.
    EXPECT_TRUE(Agendar(r, {.Destino = 99}).startsWith("CODIGOUSUARIODEST:"));
    // A list that does not parse is refused, naming the field.
    EXPECT_TRUE(Agendar(r, {.Destino = 3, .Extras = "5;x"}).startsWith("CODIGOUSUARIODEST:"));
}

TEST_F(Agenda, ASingleAppointmentEditedWithExtraUsersBecomesAGroupWithFreshNumbersOnce) {
    Inserir(1, 10, 3, "2027-03-10T14:00:00", "2027-03-10T15:00:00");
    Inserir(1, 11, 5, "2027-03-11T14:00:00", "2027-03-11T15:00:00");   // number 11 is taken
    // Row 10 belongs to user 3, so that user's agenda has to be selected for the edit to find it.
    nDMDBXDataModel().SetExternalVar("gListarCompromisso", "1");
    nDMDBXDataModel().SetExternalVar("gCodigoUsuarioDest", "3");
    TnVyrDMAgendaUsuario& r = Registro();
    nDMDBXDataModel().SetExternalVar("gInclusionCodigoUsuarioDest", "8");
    EXPECT_EQ(Alterar(r, 1, 10, "TITULOTAREFA", "Grupo"), "ok");
    // The edited row keeps number 10 and gives it to the group code; the copy for user 8 gets 12,
    // the first number after those in use.
    EXPECT_EQ(Linhas(), QStringList({"1/10/3/000010000000010/Grupo/0", "1/11/5//semeado/0",
                                     "1/12/8/000010000000010/Grupo/0"}));
    // An edit of a row of a group makes no copies.
    nDMDBXDataModel().SetExternalVar("gInclusionCodigoUsuarioDest", "7");
    EXPECT_EQ(Alterar(r, 1, 10, "TITULOTAREFA", "De novo"), "ok");
    // Row 10 already carries a group code, so user 7 from the list gets no copy and the count
    // stays at three.
    EXPECT_EQ(Linhas().size(), 3);
}

TEST_F(Agenda, AVetoedPostLeavesNoDestinationListForTheNext) {
    TnVyrDMAgendaUsuario& r = Registro();
    // The rule is what stops this post, after the list of recipients has been set.
    EXPECT_TRUE(Agendar(r, {.Destino = 3, .Extras = "5", .Regra = "FREQ=NUNCA"}).startsWith("INFORECORRENCIATAREFA:"));
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("gInclusionCodigoUsuarioDest"), "");
    EXPECT_EQ(Agendar(r, {.Destino = 3}), "ok");
    // Had the list survived the refusal, user 5 would have a row as well. The number 1 shows that
    // the refused post used none up.
    EXPECT_EQ(Linhas(), QStringList({"1/1/3//Reunião/0"}));
}

// ---------------------------------------------------------------- what a change or delete reaches
class AgendaGrupo : public Agenda {
protected:
    // One booking by user 1 for users 3, 5 and 7 as rows 20 to 22, an occurrence of series 21 as
    // row 23 and an unrelated row 30. The tests below tell by these numbers how far a change or
    // delete reaches.
    void SetUp() override {
        Agenda::SetUp();
        const QString g = TnVyrDMAgendaUsuario::CodigoGrupo(1, 20);
        for (const auto& [seq, dest] : {std::pair{20, 3}, {21, 5}, {22, 7}})
            Inserir(1, seq, dest, "2027-03-10T09:00:00", "2027-03-10T10:00:00", "0", g);
        // A stored occurrence carrying the group code, and a single row.
        Inserir(1, 23, 5, "2027-03-12T09:00:00", "2027-03-12T10:00:00", "0", g, {}, 21, 2, nteOcorrenciaGravada);
        Inserir(1, 30, 3, "2027-03-10T11:00:00", "2027-03-10T12:00:00");
        nDMDBXDataModel().SetExternalVar("gListarCompromisso", "1");
    }
    TnVyrDMAgendaUsuario& De(int usuario) {
        // The selected user is set before the register opens, so the listing starts as that user's
        // agenda. Like Registro, it ends the life of registers opened before.
        nDMDBXDataModel().SetExternalVar("gCodigoUsuarioDest", QString::number(usuario));
        return Registro();
    }
};

TEST_F(AgendaGrupo, TheOriginsChangeReachesTheSameRoleRowsOfTheBookingNullsIncluded) {
    // Filled in for all rows, so that clearing it through row 21 shows which rows a null reaches.
    ExecutarSQL("update AGENDAUSUARIO set LOCALIZACAOTAREFA = 'Sala 2'", {}, false);
    TnVyrDMAgendaUsuario& r = De(5);
    EXPECT_EQ(Alterar(r, 1, 21, "TITULOTAREFA", "Novo título"), "ok");
    EXPECT_EQ(Alterar(r, 1, 21, "LOCALIZACAOTAREFA", QVariant()), "ok");
    EXPECT_EQ(Alterar(r, 1, 21, "DATAHORAINICIO", Em("2027-03-10T08:30:00")), "ok");
    EXPECT_EQ(Alterar(r, 1, 21, "INFORECORRENCIATAREFA", "FREQ=DAILY;COUNT=3"), "ok");
    // Title, place and start travel to rows 20 and 22, while the recurrence rule stays on row 21
    // alone. Row 30 is outside the group and keeps everything.
    EXPECT_EQ(Linhas("TITULOTAREFA, LOCALIZACAOTAREFA, TIPOTAREFA, INFORECORRENCIATAREFA"),
              QStringList({"1/20/3/000010000000020/Novo título//0/", "1/21/5/000010000000020/Novo título//0/FREQ=DAILY;COUNT=3",
                           "1/22/7/000010000000020/Novo título//0/",
                           // the stored occurrence keeps its own type, start and place
                           "1/23/5/000010000000020/semeado/Sala 2/4/", "1/30/3//semeado/Sala 2/0/"}));
    const auto comInicio = [](const char* inicio) {
        return ExecutarSQL("select SEQAGENDA from AGENDAUSUARIO where DATAHORAINICIO = :i order by SEQAGENDA",
                           QVariantList{Em(inicio)})
            ->RecordCount();
    };
    // Rows 20, 21 and 22 have moved to 08:30; the occurrence, row 23, is still found at its own
    // start.
    EXPECT_EQ(comInicio("2027-03-10T08:30:00"), 3);
    EXPECT_EQ(comInicio("2027-03-12T09:00:00"), 1);
}

TEST_F(AgendaGrupo, ARecipientChangesAndDeletesOnlyHisOwnCopyAndNeverAnotherUsers) {
    // User 5 received row 21 but did not author the booking, and logs in without the agenda right.
    Logar(5);
    TnVyrDMAgendaUsuario& r = De(5);
    EXPECT_EQ(Alterar(r, 1, 21, "TITULOTAREFA", "Só meu"), "ok");
    EXPECT_EQ(Linhas().first(), "1/20/3/000010000000020/semeado/0");
    EXPECT_EQ(Apagar(r, 1, 21), "ok");
    EXPECT_EQ(Linhas().size(), 3) << "rows 20, 22 and 30 stay; the occurrence of series 21 went with it";

    // User 7 has a copy in the same booking, row 22, but that gives no say over user 3's copy.
    Logar(7);
    TnVyrDMAgendaUsuario& outro = De(3);   // 7 looks at 3's agenda
    // A concluded appointment is no way around the check.
    EXPECT_EQ(Alterar(outro, 1, 20, "CONCLUIDA", "1"), Erro("nVyrSAgendaAlterarOutroUsuario"));
    EXPECT_EQ(Apagar(outro, 1, 20), Erro("nVyrSAgendaExcluirOutroUsuario"));
}

TEST_F(AgendaGrupo, TheOriginsDeleteTakesTheWholeBookingAndItsSeriesOccurrences) {
    TnVyrDMAgendaUsuario& r = De(7);
    EXPECT_EQ(Apagar(r, 1, 22), "ok");
    // Row 22 was deleted, yet 20 and 21 go as fellow copies and 23 goes too, although its series
    // is 21 and not the deleted row.
    EXPECT_EQ(Linhas(), QStringList({"1/30/3//semeado/0"}));
}

TEST_F(AgendaGrupo, BookingForAnotherUserTakesTheAgendaRight) {
    Logar(2);
    TnVyrDMAgendaUsuario& r = Registro();
    const QString recusa = "CODIGOUSUARIODEST: " + nMensagem("nVyrSAgendaSemDireito");
    EXPECT_EQ(Agendar(r, {.Destino = 3}), recusa);
    // Booking for oneself does not cover the extra recipients: user 3 in the list is enough for
    // the refusal.
    EXPECT_EQ(Agendar(r, {.Destino = 2, .Extras = "3"}), recusa);
    EXPECT_EQ(Agendar(r, {.Destino = 2}), "ok");
    // The register stays open, so the right must be looked up when posting and not remembered from
    // the opening.
    Logar(2, true);
    // Another month, because user 3 is already booked at the default time and the overlap question
    // has no scripted answer.
    EXPECT_EQ(Agendar(r, {.Destino = 3, .Inicio = "2027-04-01T09:00:00", .Fim = "2027-04-01T10:00:00"}), "ok");
}

// ---------------------------------------------------------------- whose agenda is listed
TEST_F(AgendaGrupo, TheSelectionChoosesWhoseAppointmentsAreListed) {
    Inserir(2, 50, 5, "2027-03-10T16:00:00", "2027-03-10T17:00:00");
    Inserir(5, 51, 1, "2027-03-10T16:00:00", "2027-03-10T17:00:00");
    // Listing "1" gives what the selected user received from anyone; "2" narrows it to what the
    // logged user sent, so of 21, 23 and 50 only 50, sent by 2, remains. Selecting oneself lifts
    // that narrowing: user 1 sees 51, sent by 5. "01" is read as the number 1, and an empty
    // selection falls back to the logged user.
    const struct {
        const char* Caso;
        int Logado;
        const char* Listar;
        const char* Usuario;
        QStringList Seqs;
    } casos[] = {
        {"Todos, usuário 5", 2, "1", "5", {"21", "23", "50"}},
        {"Somente Enviados, usuário 5, por 2", 2, "2", "5", {"50"}},
        {"Somente Enviados, o próprio usuário", 1, "2", "01", {"51"}},
        {"sem seleção", 1, "", "", {"51"}},
        {"código que não é número: usuário 0", 1, "1", "x", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Logar(c.Logado, true);
        nDMDBXDataModel().SetExternalVar("gListarCompromisso", c.Listar);
        nDMDBXDataModel().SetExternalVar("gCodigoUsuarioDest", c.Usuario);
        // Opened anew for each case, after the login and the variables are in place.
        TnClientDataSet& ds = *Registro().nClientDataSet;
        QStringList seqs;
        for (ds.First(); !ds.Eof(); ds.Next()) seqs << ds.FieldByName("SEQAGENDA").AsString();
        EXPECT_EQ(seqs, c.Seqs);
    }
}

TEST_F(AgendaGrupo, WithASelectionTheListingKeepsThePeriodAndEverySeries) {
    Inserir(1, 60, 1, "2027-03-09T22:00:00", "2027-03-10T01:00:00");   // runs into the period
    Inserir(1, 61, 1, "2027-03-11T09:00:00", "2027-03-11T10:00:00");   // after it
    // Starts in January, long before the period, but without an end, so it can still have
    // occurrences inside it.
    Inserir(1, 62, 1, "2027-01-04T09:00:00", "2027-01-04T10:00:00", "0", {}, "FREQ=WEEKLY");
    nDMDBXDataModel().SetExternalVar("gListarCompromisso", "");
    nSelecaoAtiva();
    TnVyrDMAgendaUsuario& r = Registro();
    const auto seqs = [&r] {
        QStringList l;
        for (r.nClientDataSet->First(); !r.nClientDataSet->Eof(); r.nClientDataSet->Next())
            l << r.nClientDataSet->FieldByName("SEQAGENDA").AsString();
        return l;
    };
    EXPECT_EQ(seqs(), QStringList({"62"})) << "until a period is given, the series alone";
    r.DefinirPeriodo(QDate(2027, 3, 10), QDate(2027, 3, 11));
    // The second date is exclusive: row 61 on the 11th is left out. Row 60 begins on the 9th but
    // ends at 01:00 on the 10th, and overlapping the period is enough.
    EXPECT_EQ(seqs(), QStringList({"60", "62"}));
}

TEST_F(AgendaGrupo, ImportModeListsEveryRowWithADestination) {
    Logar(2);
    // Created without opening, since import mode has to be set before Abrir runs the query.
    std::unique_ptr<TnDM> dm = CriarDM("TnVyrDMAgendaUsuario");
    auto* r = dynamic_cast<TnVyrDMAgendaUsuario*>(dm.get());
    ASSERT_NE(r, nullptr);
    r->SetImportando(true);
    r->Abrir();
    // The five rows of the fixture, none of which user 2 sent or received, so the usual filter by
    // user is off.
    EXPECT_EQ(r->nClientDataSet->RecordCount(), 5);
}

TEST_F(AgendaGrupo, TheUserSelectionSetsTheVariablesAndTheOpenAgendaListsAgain) {
    Logar(2, true);
    Inserir(2, 50, 5, "2027-03-10T16:00:00", "2027-03-10T17:00:00");
    nDMDBXDataModel().SetExternalVar("gListarCompromisso", "");
    TnVyrDMAgendaUsuario& r = Registro();
    // Nothing is selected, so the register shows user 2's own agenda, which is empty.
    EXPECT_EQ(r.nClientDataSet->RecordCount(), 0);
    auto& p = Processo<TnVyrDPUsuario>("TnVyrDPUsuario");
    p.SetValues("pListar", "2");
    p.SetValues("pUsuarioDest", "5");
    p.Executar();
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("gListarCompromisso"), "2");
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("gCodigoUsuarioDest"), "5");
    // The same register object goes from 0 rows to 1 without being reopened: the process makes it
    // list again. Row 50 is the one that 2 sent to 5.
    EXPECT_EQ(r.nClientDataSet->RecordCount(), 1);
    p.SetValues("pListar", "1");
    p.Executar();
    // Now also rows 21 and 23, which user 5 received from user 1.
    EXPECT_EQ(r.nClientDataSet->RecordCount(), 3);
    p.SetValues("pUsuarioDest", "");
    EXPECT_THROW(p.Executar(), EnParam);
}

TEST_F(Agenda, TheUserSelectionRunsHeadless) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    // The parameters of the test above, passed as name=value; an exit code of 0 means the process
    // ran to its end.
    const TnSaida s = RodarNvyr({"TnVyrDPUsuario", "pListar=1", "pUsuarioDest=5"});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString();
}

// ---------------------------------------------------------------- overlaps
TEST_F(Agenda, OverlapsAskNamingTheUserAndTouchingOrConcludedOnesDoNot) {
    // Two periods overlap when each starts before the other ends. 10:00-11:00 does not meet
    // 09:00-10:00, as 10:00 is not before 10:00, while 09:30-10:30 does. A concluded appointment
    // is passed over, and a null counts as not concluded.
    const struct {
        const char* Caso;
        const char* Inicio;
        const char* Fim;
        QVariant Existente;   // CONCLUIDA of the 09:00-10:00 appointment
        bool Pergunta;
    } casos[] = {
        {"encostado depois", "2027-03-10T10:00:00", "2027-03-10T11:00:00", "0", false},
        {"encostado antes", "2027-03-10T08:00:00", "2027-03-10T09:00:00", "0", false},
        {"dentro", "2027-03-10T09:15:00", "2027-03-10T09:45:00", "0", true},
        {"o mesmo", "2027-03-10T09:00:00", "2027-03-10T10:00:00", "0", true},
        {"em volta", "2027-03-10T08:00:00", "2027-03-10T11:00:00", "0", true},
        {"meio a meio", "2027-03-10T09:30:00", "2027-03-10T10:30:00", "0", true},
        {"contra um concluído", "2027-03-10T09:30:00", "2027-03-10T10:30:00", "1", false},
        {"contra conclusão nula", "2027-03-10T09:30:00", "2027-03-10T10:30:00", QVariant(), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar("delete from AGENDAUSUARIO");
        // Authored by user 2 while user 1 books: what counts is whose agenda it lands in, not who
        // wrote it.
        Inserir(2, 1, 3, "2027-03-10T09:00:00", "2027-03-10T10:00:00", c.Existente);
        // Scripted for the cases without a question too, so an unexpected question shows in the
        // count of Perguntas.
        Responder({"Cancelar"});
        const QString r = Agendar(Registro(), {.Destino = 3, .Inicio = c.Inicio, .Fim = c.Fim});
        EXPECT_EQ(Perguntas().size(), c.Pergunta ? 1 : 0);
        // Declining leaves the existing row alone; with no question asked, the new row joins it.
        EXPECT_EQ(Linhas().size(), c.Pergunta ? 1 : 2) << r.toStdString();
        if (c.Pergunta) {
            EXPECT_EQ(Perguntas().value(0), nMensagem("nVyrSAgendaConflito", "Carla Dias"));
        }
    }
    // Accepting the overlap saves the booking, so the check is a question and not a ban. The
    // existing row is the one from the last case.
    Responder({"OK"});
    EXPECT_EQ(Agendar(Registro(), {.Destino = 3, .Inicio = "2027-03-10T09:30:00", .Fim = "2027-03-10T10:30:00"}),
              "ok");
    EXPECT_EQ(Linhas().size(), 2);
}

TEST_F(Agenda, OverlapsCountEditsCopiesAndRecurringOccurrences) {
    Inserir(2, 1, 3, "2027-03-10T09:00:00", "2027-03-10T10:00:00");
    Inserir(1, 2, 3, "2027-03-10T14:00:00", "2027-03-10T15:00:00");
    // Begins on 1 March, so 10 March is its tenth occurrence, index 9, though the table has no row
    // for that day.
    Inserir(2, 3, 5, "2027-03-01T09:00:00", "2027-03-01T10:00:00", "0", {}, "FREQ=DAILY;COUNT=30");
    nDMDBXDataModel().SetExternalVar("gListarCompromisso", "1");
    nDMDBXDataModel().SetExternalVar("gCodigoUsuarioDest", "3");
    TnVyrDMAgendaUsuario& r = Registro();

    // Moving row 2 onto row 1: its stored period does not overlap the new one, the other row does.
    Responder({"Cancelar"});
    // Declining on an edit raises the abort, whose message comes back as the result.
    EXPECT_EQ(Mover(r, 1, 2, "2027-03-10T09:30:00", "2027-03-10T10:30:00"), "erro: " + EnAbort().Mensagem());
    EXPECT_EQ(Perguntas().size(), 1);
    // Moving within its own period asks nothing.
    Responder({});
    EXPECT_EQ(Alterar(r, 1, 2, "DATAHORAFIM", Em("2027-03-10T14:30:00")), "ok");

    // The copy for user 5 meets the tenth occurrence of 5's daily series: declined, that copy only is dropped.
    Responder({"Cancelar"});
    EXPECT_EQ(Agendar(r, {.Destino = 8, .Inicio = "2027-03-10T09:30:00", .Fim = "2027-03-10T10:30:00",
                          .Titulo = "Cópias", .Extras = "5;7"}),
              "ok");
    // A single question for three recipients: users 8 and 7 have nothing at that time.
    EXPECT_EQ(Perguntas(), QStringList({nMensagem("nVyrSAgendaConflito", "Eduardo Lima")}));
    QStringList destinos;
    // Filters by title, as the seeded rows are in the table as well; the third part of a line is
    // the destination.
    for (const QString& l : Linhas())
        if (l.contains("Cópias")) destinos << l.section('/', 2, 2);
    EXPECT_EQ(destinos, QStringList({"8", "7"}));
    // A stored occurrence does not meet its own computed self.
    EXPECT_TRUE(TnVyrDMAgendaUsuario::VerificaEventos(5, Em("2027-03-10T09:00:00"), Em("2027-03-10T10:00:00"), 0, 3, 9));
}

// ---------------------------------------------------------------- the warning
TEST_F(Agenda, TheWarningHookIsSetWhileARegisterExistsAndAsksTheLoggedUsersAgenda) {
    Inserir(2, 1, 1, "2027-03-10T09:00:00", "2027-03-10T11:00:00");
    // Concluded, and the only one running at 08:00, so the answer for that hour depends on leaving
    // concluded rows out.
    Inserir(1, 2, 1, "2027-03-09T22:00:00", "2027-03-10T09:30:00", "1");
    {
        TnVyrDMAgendaUsuario& r = Registro();
        ASSERT_TRUE(static_cast<bool>(FOnPodeAvisarAgenda));
        EXPECT_TRUE(r.PodeAvisarAgenda(Em("2027-03-10T10:00:00")));
        EXPECT_FALSE(r.PodeAvisarAgenda(Em("2027-03-10T08:00:00")));
        // The register is the same; the answer changes because the logged user is read at the time
        // of the call.
        Logar(3);
        EXPECT_FALSE(r.PodeAvisarAgenda(Em("2027-03-10T10:00:00")));
    }
    FAbertos.clear();
    // The hook has to be emptied with the register, or a later call would reach an object that no
    // longer exists.
    EXPECT_FALSE(static_cast<bool>(FOnPodeAvisarAgenda));
}

// ---------------------------------------------------------------- recurrence and concluding
class AgendaSerie : public Agenda {
protected:
    const TnEventoAgenda* Visto(const TnModeloAgenda& m, qint64 id, int indice, const char* de, const char* ate) {
        for (const TnEventoAgenda& e : m.EventosVisiveis(Em(de), Em(ate)))
            if ((e.Id == id || e.IdPai == id) && e.IndiceRecorrencia == indice) {
                // The list lives only as long as the loop, so the event is copied and the pointer
                // refers to the copy. The next call overwrites it.
                FVisto = e;
                return &FVisto;
            }
        return nullptr;
    }
    // "index:start:concluded" of each occurrence of series 10 from 2027-03-01 to 2027-03-08.
    QStringList Ocorrencias(TnVyrDMAgendaUsuario& r) {
        // Reads the table again first, so rows written by the step under test are in the model.
        r.AtualizarDados();
        QStringList l;
        const TnModeloAgenda m = r.Modelo();
        // The series record itself has no parent and is left out. The third part of each text is
        // the type: 2 for an occurrence computed from the rule, 4 for one stored as a row.
        for (const TnEventoAgenda& e : m.EventosVisiveis(Em("2027-03-01T00:00:00"), Em("2027-03-08T00:00:00")))
            if (e.IdPai == 10)
                l << QStringLiteral("%1:%2:%3:%4").arg(e.IndiceRecorrencia).arg(e.Inicio.toString("dd HH:mm"))
                         .arg(e.Tipo).arg(e.Campo("CONCLUIDA").toString());
        return l;
    }
    TnEventoAgenda FVisto;
};

TEST_F(AgendaSerie, ARuleIsStoredNormalisedAndOneTooLongIsRefused) {
    TnVyrDMAgendaUsuario& r = Registro();
    EXPECT_EQ(Agendar(r, {.Regra = "rrule:freq=weekly;byday=mo,we;count=4"}), "ok");
    // The prefix is dropped and the rest is put in upper case, with the parts in the order they
    // were given.
    EXPECT_EQ(Linhas("INFORECORRENCIATAREFA"), QStringList({"1/1/1//FREQ=WEEKLY;BYDAY=MO,WE;COUNT=4"}));
    // This rule is 71 characters long, over the limit of 60 that the message must name.
    const QString refusa = Agendar(r, {.Inicio = "2027-04-01T09:00:00", .Fim = "2027-04-01T10:00:00",
                                       .Regra = "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA,SU;INTERVAL=2;UNTIL=20271231T235959"});
    EXPECT_TRUE(refusa.startsWith("INFORECORRENCIATAREFA:") && refusa.contains("60")) << refusa.toStdString();
    // A weekly series on two days from a Wednesday start shows on those days only.
    const TnModeloAgenda m = r.Modelo();
    QStringList dias;
    for (const TnEventoAgenda& e : m.EventosVisiveis(Em("2027-03-01T00:00:00"), Em("2027-04-01T00:00:00")))
        dias << e.Inicio.toString("dd");
    // The 10th is a Wednesday; Monday the 8th lies before the start and does not count, so the
    // four occurrences end on Monday the 22nd.
    EXPECT_EQ(dias, QStringList({"10", "15", "17", "22"}));
}

TEST_F(AgendaSerie, ConcludingAndReopeningASingleAppointment) {
    Inserir(1, 5, 1, "2027-03-02T09:00:00", "2027-03-02T10:00:00");
    TnVyrDMAgendaUsuario& r = Registro();
    // Kept in a variable because Evento returns a pointer into the model.
    const TnModeloAgenda m = r.Modelo();
    r.ConcluirCompromisso(*m.Evento(5));
    EXPECT_EQ(Linhas("CONCLUIDA, LABELCOR"), QStringList({"1/5/1//1/65535"}));
    // Takes a new model, since the one above still holds the appointment as it was before it was
    // concluded.
    r.ReiniciarCompromisso(*r.Modelo().Evento(5));
    // The colour goes back together with the flag, to the value the row was seeded with.
    EXPECT_EQ(Linhas("CONCLUIDA, LABELCOR"), QStringList({"1/5/1//0/536870912"}));
    EXPECT_TRUE(Perguntas().isEmpty());
}

TEST_F(AgendaSerie, ConcludingOneOccurrenceStoresItAndLeavesTheSeriesOpen) {
    Inserir(1, 10, 1, "2027-03-01T09:00:00", "2027-03-01T10:00:00", "0", {}, "FREQ=DAILY;COUNT=5");
    TnVyrDMAgendaUsuario& r = Registro();
    // Indexes count from 0, so the third occurrence of a daily series from 1 March is index 2 on 3
    // March.
    const TnEventoAgenda* terceira = Visto(r.Modelo(), 10, 2, "2027-03-03T00:00:00", "2027-03-04T00:00:00");
    ASSERT_NE(terceira, nullptr);
    Responder({"Ocorrência"});
    r.ConcluirCompromisso(*terceira);
    EXPECT_EQ(Perguntas(), QStringList({nMensagem("nVyrSAgendaRecorrenteConcluir")}));
    EXPECT_EQ(Ocorrencias(r), QStringList({"0:01 09:00:2:0", "1:02 09:00:2:0", "2:03 09:00:4:1", "3:04 09:00:2:0",
                                           "4:05 09:00:2:0"}));
    // The new row points to series 10 with index 2 and carries the conclusion; the series record
    // keeps index -1 and stays open.
    EXPECT_EQ(Linhas("SEQAGENDAPAI, TIPOTAREFA, INDICERECORRENCIATAREFA, CONCLUIDA, LABELCOR"),
              QStringList({"1/10/1///0/-1/0/536870912", "1/11/1//10/4/2/1/65535"}));
    // Reopening it rewrites that record; no new one.
    Responder({"Ocorrência"});
    // Looked up again, because the occurrence is now the stored row 11, and that is the record to
    // rewrite.
    r.ReiniciarCompromisso(*Visto(r.Modelo(), 10, 2, "2027-03-03T00:00:00", "2027-03-04T00:00:00"));
    EXPECT_EQ(Linhas("TIPOTAREFA, CONCLUIDA").size(), 2);
    EXPECT_EQ(Linhas("TIPOTAREFA, CONCLUIDA").last(), "1/11/1//4/0");
}

TEST_F(AgendaSerie, ConcludingTheSeriesMarksItAndEveryStoredOccurrence) {
    Inserir(1, 10, 1, "2027-03-01T09:00:00", "2027-03-01T10:00:00", "0", {}, "FREQ=DAILY");
    // Moved to 15:00, which makes the stored occurrence easy to tell from the computed ones at
    // 09:00.
    Inserir(1, 11, 1, "2027-03-02T15:00:00", "2027-03-02T16:00:00", "0", {}, {}, 10, 1, nteOcorrenciaGravada);
    TnVyrDMAgendaUsuario& r = Registro();
    Responder({"Série"});
    r.ConcluirCompromisso(*Visto(r.Modelo(), 10, 3, "2027-03-04T00:00:00", "2027-03-05T00:00:00"));
    // The computed occurrences take the flag from the series record, so the whole series shows as
    // concluded with no rows added. The stored one has a flag of its own and has to be set
    // separately.
    EXPECT_EQ(Ocorrencias(r), QStringList({"0:01 09:00:2:1", "1:02 15:00:4:1", "2:03 09:00:2:1", "3:04 09:00:2:1",
                                           "4:05 09:00:2:1", "5:06 09:00:2:1", "6:07 09:00:2:1"}));
    EXPECT_EQ(Linhas("CONCLUIDA").size(), 2);
}

TEST_F(AgendaSerie, ConcludingTheSeriesReachesStoredOccurrencesOutsideTheListedPeriod) {
    Inserir(1, 10, 1, "2027-03-01T09:00:00", "2027-03-01T10:00:00", "0", {}, "FREQ=DAILY");
    Inserir(1, 11, 1, "2027-03-02T15:00:00", "2027-03-02T16:00:00", "0", {}, {}, 10, 1, nteOcorrenciaGravada);
    nSelecaoAtiva();
    TnVyrDMAgendaUsuario& r = Registro();
    r.DefinirPeriodo(QDate(2027, 3, 20), QDate(2027, 3, 21));
    // Makes sure the occurrence is not in the listing; otherwise the test would not prove that the
    // change reaches beyond the listed rows.
    ASSERT_FALSE(Localizar(r, 1, 11));
    // Index 19 is 1 March plus 19 days, the one day listed. The last argument is the value of the
    // flag: 1 concludes and 0 reopens.
    r.ConcluirSerie(*Visto(r.Modelo(), 10, 19, "2027-03-20T00:00:00", "2027-03-21T00:00:00"), 1);
    EXPECT_EQ(Linhas("CONCLUIDA, LABELCOR"), QStringList({"1/10/1//1/65535", "1/11/1//1/65535"}));
    Logar(3);
    // User 3 neither wrote nor received the series, so reopening is refused, and the stored
    // occurrence must stay concluded.
    EXPECT_THROW(r.ConcluirSerie(*Visto(r.Modelo(), 10, 19, "2027-03-20T00:00:00", "2027-03-21T00:00:00"), 0),
                 EnErro);
    EXPECT_EQ(Linhas("CONCLUIDA").last(), "1/11/1//1");
}

TEST_F(AgendaSerie, ConcludingTheSeriesUpToAnOccurrenceStoresTheEarlierOnesOnly) {
    Inserir(1, 10, 1, "2027-03-01T09:00:00", "2027-03-01T10:00:00", "0", {}, "FREQ=DAILY;COUNT=6");
    Inserir(1, 11, 1, "2027-03-02T15:00:00", "2027-03-02T16:00:00", "0", {}, {}, 10, 1, nteOcorrenciaGravada);
    TnVyrDMAgendaUsuario& r = Registro();
    Responder({"Série até essa Ocorrência"});
    r.ConcluirCompromisso(*Visto(r.Modelo(), 10, 2, "2027-03-03T00:00:00", "2027-03-04T00:00:00"));
    // Indexes 0 and 2 turn from computed into stored, index 1 keeps its row and its 15:00, and
    // those from index 3 on stay computed and open.
    EXPECT_EQ(Ocorrencias(r), QStringList({"0:01 09:00:4:1", "1:02 15:00:4:1", "2:03 09:00:4:1", "3:04 09:00:2:0",
                                           "4:05 09:00:2:0", "5:06 09:00:2:0"}));
    // Marking that record would conclude the later occurrences too, as they take their flag from
    // it.
    EXPECT_EQ(Linhas("CONCLUIDA").first(), "1/10/1//0") << "the series record stays open";
}

// ---------------------------------------------------------------- edition columns
class AgendaEdicao : public AgendaGrupo {
protected:
    void TearDown() override {
        // The override sits in the shared configuration and would carry the edition over into the
        // following tests.
        nConfig().LimparSobreposicoes();
        AgendaGrupo::TearDown();
    }
    void Edicao(int codigo) {
        // To be called before the register opens, as the edition decides which columns it gets.
        nConfig().Sobrepor(TnConfig::SecaoConfiguracao, TnConfig::ChaveProduto, QString::number(codigo));
    }
};

TEST_F(AgendaEdicao, EachEditionListsAndSavesItsOwnColumns) {
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO) values (9, 'Ana Souza')");
    struct Caso {
        int Edicao;
        bool Contato, Colunas;
    };
    // An edition other than 0 and 2 keeps the contact besides the edition columns.
    for (const Caso& c : {Caso{0, true, false}, Caso{2, false, true}, Caso{1, true, true}}) {
        SCOPED_TRACE(c.Edicao);
        // Restores the row on each pass, as the one before changed CODIGOIMOVEL. Plain SQL fills
        // the columns whatever edition is set.
        ExecutarSQL("update AGENDAUSUARIO set CODIGOCONTATO = 9, TIPOGRUPOPESSOA = 1, CODIGOPESSOAFIN = 40, "
                    "CODIGOESCRIT = 2, CODIGOIMOVEL = 77 where SEQAGENDA = 30",
                    {}, false);
        Edicao(c.Edicao);
        TnVyrDMAgendaUsuario& r = De(3);
        TnClientDataSet& ds = *r.nClientDataSet;
        ASSERT_TRUE(Localizar(r, 1, 30));
        EXPECT_EQ(ds.FindField("CODIGOCONTATO") != nullptr, c.Contato);
        if (c.Contato) {
            EXPECT_EQ(ds.FieldByName("CODIGOCONTATO").AsInteger(), 9);
        }
        for (const char* n : {"TIPOGRUPOPESSOA", "CODIGOPESSOAFIN", "CODIGOESCRIT", "CODIGOIMOVEL"})
            EXPECT_EQ(ds.FindField(n) != nullptr, c.Colunas) << n;
        // Edition 0 lacks the columns that the rest of the loop reads and writes.
        if (!c.Colunas) continue;
        const TnField& tipo = ds.FieldByName("TIPOGRUPOPESSOA");
        EXPECT_EQ(tipo.DisplayLabel, "Tipo Pessoa");
        EXPECT_EQ(tipo.Definicao.NomesValores, GetNomesValoresTipoPessoa());
        EXPECT_EQ(tipo.Definicao.TipoControle, ntcComboBox);
        EXPECT_FALSE(ds.FieldByName("CODIGOESCRIT").Visible);
        EXPECT_TRUE(ds.FieldByName("CODIGOIMOVEL").Visible);
        EXPECT_EQ(ds.FieldByName("CODIGOPESSOAFIN").DisplayLabel, "Pessoa");
        EXPECT_EQ(QStringList({tipo.AsString(), ds.FieldByName("CODIGOPESSOAFIN").AsString(),
                               ds.FieldByName("CODIGOESCRIT").AsString(), ds.FieldByName("CODIGOIMOVEL").AsString()}),
                  QStringList({"1", "40", "2", "77"}));
        // Gives 102 for edition 2 and 101 for edition 1, so neither the stored 77 nor the value of
        // the other pass can be mistaken for a successful save.
        const int imovel = 100 + c.Edicao;
        EXPECT_EQ(Alterar(r, 1, 30, "CODIGOIMOVEL", imovel), "ok");
        // The contact is still 9 under edition 2, which does not list that column: saving leaves
        // unlisted columns as they are.
        EXPECT_EQ(Linhas("CODIGOCONTATO, CODIGOIMOVEL").last(), QString("1/30/3//9/%1").arg(imovel));
        // A new appointment stores them as typed.
        ds.Append();
        ds.FieldByName("DATAHORAINICIO").SetValue(Em("2027-04-01T09:00:00"));
        ds.FieldByName("DATAHORAFIM").SetValue(Em("2027-04-01T10:00:00"));
        ds.FieldByName("TIPOGRUPOPESSOA").SetValue(nTipoPessoaInteressado);
        ds.FieldByName("CODIGOPESSOAFIN").SetValue(41);
        EXPECT_EQ(Gravar(ds), "ok");
        // Number 31 follows 30, and without a destination the row goes to user 1. The person type
        // is stored as its number, 3.
        EXPECT_EQ(Linhas("TIPOGRUPOPESSOA, CODIGOPESSOAFIN").last(), QString("1/31/1//3/41"));
        // Removed so that row 30 is the last one again and the next pass also gets number 31.
        ExecutarSQL("delete from AGENDAUSUARIO where SEQAGENDA = 31", {}, false);
    }
}

TEST_F(AgendaEdicao, AGroupChangeCarriesTheEditionColumnsToTheOtherUsersRows) {
    Edicao(2);
    TnVyrDMAgendaUsuario& r = De(5);
    EXPECT_EQ(Alterar(r, 1, 21, "CODIGOIMOVEL", 77), "ok");
    EXPECT_EQ(Alterar(r, 1, 21, "TIPOGRUPOPESSOA", 2), "ok");
    // Both columns reach rows 20 and 22 from the edit of 21, while the stored occurrence 23 and
    // the single row 30 stay empty.
    EXPECT_EQ(Linhas("TIPOGRUPOPESSOA, CODIGOIMOVEL"),
              QStringList({"1/20/3/000010000000020/2/77", "1/21/5/000010000000020/2/77",
                           "1/22/7/000010000000020/2/77", "1/23/5/000010000000020//", "1/30/3///"}));
}

}  // namespace
