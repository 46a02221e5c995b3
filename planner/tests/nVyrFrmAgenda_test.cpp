// The agenda windows as a user works them: the screen's views and date
// navigator kept per user, its search bar going to an appointment, the
// appointment menu concluding, reopening and labelling it, the editor
// booking several users and storing a recurrence, the reminder
// listing what is due, snoozing it and refusing an amount it cannot read, and
// the menu's warning timer kept off while the reminder or the editor is open.
// Pictures of the screen, the editor and the reminder stay in the build folder.
#include "nConfig_U.h"
#include "nDBXDataModel_U.h"
#include "nDMSelecao_U.h"
#include "nDialogoJanela_U.h"
#include "nDireitoUsuario_U.h"
#include "nEditorPesquisa_U.h"
#include "nFrmConGrid_U.h"
#include "nFrmMenuHalvern_U.h"
#include "nGradeDataSet_U.h"
#include "nIniModulo_U.h"
#include "nNavegadorDatas_U.h"
#include "nVyrDMAgendaUsuario_U.h"
#include "nVyrFMAgendaUsuario_U.h"
#include "nVyrFraConGrid_U.h"
#include "nVyrFraLocalizar_U.h"
#include "nVyrSFuncoesAgenda_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"
#include "ncxSchedulerEventEditor_U.h"
#include "ncxSchedulerEventReminder_U.h"
#include "ncxSchedulerRecurrenceEventEditor_U.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>

// GoogleTest finds this overload through QString's own namespace and uses it when an EXPECT on
// strings fails. The quotes make an empty text or a trailing blank visible in the message.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The text carries no offset, so it is read as local time, and Coluna writes dates in the same ISO
// form. A text that does not parse gives an invalid QDateTime rather than an error.
QDateTime Em(const char* texto) { return QDateTime::fromString(QString::fromLatin1(texto), Qt::ISODate); }

// Fixture shared by all the agenda tests. Each test fills the table through Inserir, and the INI
// file where needed, then opens the window and checks both what it shows and what it left in the
// database and the INI file. One window at a time is held in FForm, and user 1, ana, is the one
// working.
class FrmAgenda : public TnTesteTarefas {
protected:
    // The base SetUp runs first because the statements and FConexao used after it come from the
    // base. The user and the right are set before a test opens a window.
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (3, 'carla')");
        FConexao->DefinirUsuario(1, "ana", true);
        nDMDireitoUsuario.DefinirDireito(*FConexao, 1, actDireitoAgendaCompromisso(), true);
        nDMDBXDataModel().Limpar();
        // The view, the time scale and the navigator's months are kept in this file. Left over
        // from another test, they would replace the defaults that the first opening is checked
        // against.
        QFile::remove(CriarINIModuloCfg()->Caminho());
        // The program's message boxes, whatever a headless test left installed.
        FServicoAnterior = nServicoDialogo();
        // The previous service is saved first, so TearDown can put it back. FDialogos is handed
        // over by address and belongs to the fixture, so it must not stay installed after the
        // test.
        nDefinirServicoDialogo(&FDialogos);
    }
    // The window goes first, while the configuration, the dialog service and the data it was
    // opened with are still in place. The base TearDown comes last, mirroring SetUp.
    void TearDown() override {
        FForm.reset();
        nConfig().LimparSobreposicoes();
        nDefinirServicoDialogo(FServicoAnterior);
        nDMDBXDataModel().Limpar();
        TnTesteTarefas::TearDown();
    }
    // The fixed size makes the layout, and so the rectangles the tests click on, independent of a
    // stored or default size. The reference is good only while FForm holds the window: after
    // Fechar a test must take a new one.
    TnVyrFMAgendaUsuario& AbrirAgenda() {
        return AbrirJanela<TnVyrFMAgendaUsuario>(FForm, "TnVyrDMAgendaUsuario", {900, 600});
    }
    // Closing comes before destroying because the tests that read the INI file afterwards rely on
    // what the window stores on close. TearDown only destroys the window, so a test that checks
    // stored settings must call this itself.
    void Fechar() {
        FForm->close();
        FForm.reset();
    }
    // Books an appointment straight into the table, without the window knowing: an open window
    // shows it only after a refresh. User 1 is always the one who booked it. A rule makes it a
    // series, TIPOTAREFA 1, and no rule a plain appointment, 0. The label 536870912 is the value
    // the menu test treats as no label, and an explicit null for concluida stores a null.
    void Inserir(int seq, int destino, const QDateTime& inicio, const QDateTime& fim, const char* titulo,
                 const QVariant& concluida = "0", const QVariant& regra = {}) {
        ExecutarSQL("insert into AGENDAUSUARIO (CODIGOUSUARIOORIG, SEQAGENDA, CODIGOUSUARIODEST, TIPOTAREFA, "
                    "DATAHORAINICIO, DATAHORAFIM, TITULOTAREFA, INDICERECORRENCIATAREFA, INFORECORRENCIATAREFA, "
                    "LABELCOR, CONCLUIDA, OPCAOTAREFA) values (1, :s, :d, :t, :i, :f, :n, -1, :r, 536870912, :c, 0)",
                    {seq, destino, regra.isNull() ? 0 : 1, inicio, fim, QString::fromUtf8(titulo), regra, concluida},
                    false);
    }
    // Reads columns of one row back as text joined by slashes, such as "1/65535", or an empty text
    // when the row does not exist. The DATAHORA check looks at the whole column list, so one date
    // column makes every field be read as a date: ask for date columns and others in separate
    // calls.
    QString Coluna(const char* colunas, int seq) {
        auto ds = ExecutarSQL(QStringLiteral("select %1 from AGENDAUSUARIO where SEQAGENDA = :s").arg(QLatin1String(colunas)),
                              {seq});
        QStringList r;
        if (!ds->Eof())
            for (int i = 0; i < ds->FieldCount(); ++i)
                r << (QString(colunas).contains("DATAHORA") ? ds->Fields(i).AsDateTime().toString(Qt::ISODate)
                                                           : ds->Fields(i).AsString());
        return r.join('/');
    }
    // Reads from the section of user 1, the same user SetUp logs in, so it sees what the window
    // stored for ana.
    QString Ini(const char* chave) {
        return CriarINIModuloCfg()->Ler(PegarSectionUsuario(TnVyrFMAgendaUsuario::NomeComponente, 1),
                                        QString::fromLatin1(chave));
    }
    // Prepares the settings a window finds when it opens, so it has to run before AbrirAgenda. The
    // values reach the file only with the Gravar at the end.
    void GravarIni(const QList<QPair<const char*, const char*>>& valores) {
        auto ini = CriarINIModuloCfg();
        for (const auto& [chave, valor] : valores)
            ini->Escrever(PegarSectionUsuario(TnVyrFMAgendaUsuario::NomeComponente, 1), chave, valor);
        ini->Gravar();
    }
    // The menu a right-click on the appointment opens.
    static QMenu* MenuDe(TnVyrFMAgendaUsuario& f, qint64 seq, int indice = -1) {
        // The event is aimed at the middle of the appointment's rectangle, so the appointment must
        // be on display in the current view. For an occurrence of a series, indice is its place
        // counted from 0; -1 means a plain appointment. sendEvent returns only after the handler
        // has run, so the menu is already built on the next line.
        const QPoint p = f.cxScheduler->RetanguloEvento(seq, indice).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, f.cxScheduler->viewport()->mapToGlobal(p));
        QApplication::sendEvent(f.cxScheduler->viewport(), &e);
        return f.MenuEvento();
    }
    // A separator has no text and comes out as an empty string, which is how the expected lists
    // show where it stands.
    static QStringList Textos(const QMenu* m) {
        QStringList r;
        for (const QAction* a : m->actions()) r << a->text();
        return r;
    }
    // Gives null when the menu has no label submenu, as for a concluded appointment.
    static QMenu* Rotulos(QMenu* m) { return m->findChild<QMenu*>("MenuRotulo"); }
    // Triggering an action from code does not close its menu, so the menu is closed by hand. The
    // ASSERT leaves only this helper: the test that called it goes on after the failure.
    static void Escolher(QMenu* m, QAction* a) {
        ASSERT_NE(a, nullptr);
        a->trigger();
        m->close();
    }

    // TearDown empties this explicitly. Members are destroyed in reverse order, so left to itself
    // the window would outlive FDialogos and FVigia, declared below it.
    std::unique_ptr<QWidget> FForm;
    TnDialogoJanela FDialogos;
    TnServicoDialogo* FServicoAnterior = nullptr;
    // Collects the texts of the message boxes that came up. Tests compare them with the expected
    // message, or print them to show why an editor did not accept.
    TnVigiaDialogos FVigia{0};
};

// ---------------------------------------------------------------- the screen's views
TEST_F(FrmAgenda, TheViewChosenIsStoredOnCloseAndRestoredOnOpen) {
    // The window opens on the current day, so the appointment has to be today's to be on display
    // without moving the view.
    const QDate hoje = QDate::currentDate();
    Inserir(1, 1, QDateTime(hoje, QTime(10, 0)), QDateTime(hoje, QTime(11, 0)), "Reunião");
    {
        TnVyrFMAgendaUsuario& f = AbrirAgenda();
        // With no INI file the window starts in the day view, item 0, with a scale of 30 minutes.
        EXPECT_EQ(f.cxScheduler->Modo(), nmvaDia);
        EXPECT_TRUE(f.ItemVisao(0)->isChecked());
        EXPECT_EQ(f.cxScheduler->EscalaTempo(), 30);
        // The day's appointment is listed; clicking it names its user.
        ASSERT_EQ(f.cxScheduler->EventosDispostos(), 1);
        const QRect r = f.cxScheduler->RetanguloEvento(1);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(f.cxScheduler->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(f.nListBox->count(), 1);
        EXPECT_EQ(f.nListBox->item(0)->text(), "0001 - ana");
        Fechar();
    }
    // What is stored is the tag of the view's menu item, as text: 0 day, 1 week, 2 month, 3 work
    // week.
    EXPECT_EQ(Ini("TipoVisualizacao"), "0");
    {
        // The refresh shows what another user booked meanwhile, nothing selected.
        TnVyrFMAgendaUsuario& f = AbrirAgenda();
        // The appointment is selected first, so that the empty selection and user list checked
        // below are the work of the refresh and not just the state after opening.
        QTest::mouseClick(f.cxScheduler->viewport(), Qt::LeftButton, {}, f.cxScheduler->RetanguloEvento(1).center());
        Inserir(2, 1, QDateTime(hoje, QTime(14, 0)), QDateTime(hoje, QTime(15, 0)), "Visita");
        f.Acao("actAtualizar")->trigger();
        EXPECT_EQ(f.cxScheduler->EventosDispostos(), 2);
        EXPECT_TRUE(f.cxScheduler->Selecionados().isEmpty());
        EXPECT_EQ(f.nListBox->count(), 0);
        Fechar();
        ExecutarSQL("delete from AGENDAUSUARIO where SEQAGENDA = 2", {}, false);
    }
    struct Caso {
        int Tag;
        TnModoVisaoAgenda Modo;
    };
    // Each round opens with the view the round before stored, so every item is triggered from a
    // different view: day to week, week to month, month to work week. The second window in the
    // round then proves that the view comes from the file.
    for (const Caso& c : {Caso{1, nmvaSemana}, Caso{2, nmvaMes}, Caso{3, nmvaSemanaTrabalho}}) {
        SCOPED_TRACE(c.Tag);
        TnVyrFMAgendaUsuario& f = AbrirAgenda();
        f.ItemVisao(c.Tag)->trigger();
        EXPECT_EQ(f.cxScheduler->Modo(), c.Modo);
        Fechar();
        EXPECT_EQ(Ini("TipoVisualizacao"), QString::number(c.Tag));
        TnVyrFMAgendaUsuario& g = AbrirAgenda();
        EXPECT_EQ(g.cxScheduler->Modo(), c.Modo);
        EXPECT_TRUE(g.ItemVisao(c.Tag)->isChecked());
        Fechar();
    }
    // A view no item carries leaves the day view; the time scale comes back too.
    auto ini = CriarINIModuloCfg();
    // Written only after the last window has closed, since closing a window stores its own view
    // over this key.
    const QString secao = PegarSectionUsuario(TnVyrFMAgendaUsuario::NomeComponente, 1);
    ini->Escrever(secao, "TipoVisualizacao", "9");
    ini->Escrever(secao, "EscalaTempo", "15");
    ini->Gravar();
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    EXPECT_EQ(f.cxScheduler->Modo(), nmvaDia);
    EXPECT_EQ(f.cxScheduler->EscalaTempo(), 15);
}

// ---------------------------------------------------------------- the date navigator
TEST_F(FrmAgenda, TheNavigatorKeepsItsMonthsPerUserAndShowsTheDaysPicked) {
    const QDate hoje = QDate::currentDate();
    // Going through the first of the month keeps addMonths from shortening a day such as the 31st.
    // From 20 March 2027 this gives 1 March, 1 June, then 10 June.
    const QDate longe = QDate(hoje.year(), hoje.month(), 1).addMonths(3).addDays(9);   // past what is listed at first
    Inserir(1, 1, QDateTime(longe, QTime(10, 0)), QDateTime(longe, QTime(11, 0)), "Vistoria");
    // One row of two columns shows two months, so a day three months ahead is off the navigator
    // and has to be paged to.
    GravarIni({{"LinhaMeses", "1"}, {"ColunaMeses", "2"}});
    {
        TnVyrFMAgendaUsuario& f = AbrirAgenda();
        TnNavegadorDatas& n = *f.DateNavigator;
        EXPECT_EQ(n.Linhas(), 1);
        EXPECT_EQ(n.Colunas(), 2);
        EXPECT_EQ(n.Data(), hoje);
        // Paged to the appointment's month, its day picked: the view goes there and lists it.
        while (n.UltimoDia() < longe) QTest::mouseClick(&n, Qt::LeftButton, {}, n.RetanguloSeta(true).center());
        // A day has a rectangle to click only while its month is shown, which is why the paging
        // loop comes first. It stops as soon as the last day shown reaches the day wanted.
        QTest::mouseClick(&n, Qt::LeftButton, {}, n.RetanguloDia(longe).center());
        EXPECT_EQ(f.cxScheduler->Modo(), nmvaDia);
        EXPECT_EQ(f.cxScheduler->Dias(), QList<QDate>({longe}));
        EXPECT_EQ(f.cxScheduler->EventosDispostos(), 1);
        // A range of weekdays shows the work week, past a week the month.
        const QDate segunda = longe.addDays(1 - longe.dayOfWeek());
        // The Monday of that week: for Thursday 10 June 2027 it is 10 + 1 - 4, the 7th. As the day
        // is always a 10th, the Monday falls between the 4th and the 10th and the days clicked
        // below stay in the same month.
        QTest::mouseClick(&n, Qt::LeftButton, {}, n.RetanguloDia(segunda).center());
        // Monday to Wednesday is three weekdays, hence the work week. The next Shift-click reaches
        // nine days past the Monday, ten days in all, more than a week view can hold.
        QTest::mouseClick(&n, Qt::LeftButton, Qt::ShiftModifier, n.RetanguloDia(segunda.addDays(2)).center());
        EXPECT_EQ(f.cxScheduler->Modo(), nmvaSemanaTrabalho);
        EXPECT_TRUE(f.ItemVisao(3)->isChecked());
        QTest::mouseClick(&n, Qt::LeftButton, Qt::ShiftModifier, n.RetanguloDia(segunda.addDays(9)).center());
        EXPECT_EQ(f.cxScheduler->Modo(), nmvaMes);
        // The view's own moves keep the navigator's day.
        f.ItemVisao(0)->trigger();
        f.cxScheduler->setFocus();
        QTest::keyClick(f.cxScheduler, Qt::Key_Right);
        EXPECT_EQ(n.Data(), f.cxScheduler->Data());
        // Only the rows change, from 1 to 2, so the 2 read back for LinhaMeses can come only from
        // the window's close, while ColunaMeses keeps the 2 it was opened with.
        n.SetLinhas(2);
        Fechar();
    }
    EXPECT_EQ(Ini("LinhaMeses"), "2");
    EXPECT_EQ(Ini("ColunaMeses"), "2");
    // Rows and columns now differ from each other and from the last values, so a mix-up of the two
    // keys would show.
    GravarIni({{"LinhaMeses", "3"}, {"ColunaMeses", "1"}});
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    EXPECT_EQ(f.DateNavigator->Linhas(), 3);
    EXPECT_EQ(f.DateNavigator->Colunas(), 1);
}

// ---------------------------------------------------------------- the search bar
TEST_F(FrmAgenda, F11SearchesAContactsAppointmentAndGoesToIt) {
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO) values (12, 'Marta Souza'), (15, 'Pedro Alves')");
    const QDate hoje = QDate::currentDate();
    Inserir(1, 1, QDateTime(hoje, QTime(9, 0)), QDateTime(hoje, QTime(10, 0)), "Reunião de balanço");
    Inserir(2, 1, QDateTime(hoje, QTime(14, 0)), QDateTime(hoje, QTime(15, 0)), "Entrega da folha");
    // Inserir sets no contact, so the rows are tied here: row 1 gets 15 - 3 * 1 = 12 and row 2
    // gets 15 - 3 * 0 = 15.
    ExecutarSQL("update AGENDAUSUARIO set CODIGOCONTATO = 15 - 3 * (2 - SEQAGENDA)", {}, false);   // 12 and 15
    GravarIni({{"LinhaMeses", "2"}, {"ColunaMeses", "1"}});
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    f.activateWindow();
    // focusWidget gives null while no window of the program is active, so the focus check below
    // needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.cxScheduler->setFocus();
    QTest::keyClick(f.cxScheduler, Qt::Key_F11);
    TnVyrFraLocalizar* barra = f.Localizar();
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(f.ToolBtnLocalizar->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), barra->cxTextEdit1());
    // bottom() is the last pixel row inside the bar. A bar 40 pixels high at the top ends at 39,
    // and a scheduler starting at 40 passes, since 39 is less than 41.
    EXPECT_LT(barra->geometry().bottom(), f.cxScheduler->mapTo(&f, QPoint()).y() + 1) << "above the scheduler";
    SalvarFigura(f, "agenda_tela.png");

    barra->Controle(TnVyrFraLocalizar::nfContato)->SetTexto("15");
    // Return in the search text runs the search with the fields as filled in. Contact 15 belongs
    // to row 2 alone, so exactly one record must come back.
    QTest::keyClick(barra->cxTextEdit1(), Qt::Key_Return);
    TnVyrFraConGrid* resultado = barra->Resultado();
    ASSERT_NE(resultado, nullptr);
    ASSERT_TRUE(resultado->isVisible());
    ASSERT_EQ(barra->ClientDataSet().RecordCount(), 1);
    EXPECT_EQ(barra->ClientDataSet().FieldByName("NomeContato").AsString(), "Pedro Alves");
    SalvarFigura(f, "agenda_tela_localizar.png");
    // Ctrl+Return on the result row goes to the appointment: the result is hidden but not yet
    // destroyed, appointment 2 becomes the only one selected, and the user list follows the
    // selection.
    QTest::keyClick(resultado->nDBGrid(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(resultado->isVisible());
    const QList<TnEventoAgenda> escolhidos = f.cxScheduler->Selecionados();
    ASSERT_EQ(escolhidos.size(), 1);
    EXPECT_EQ(escolhidos.first().Id, 2);
    ASSERT_EQ(f.nListBox->count(), 1);
    EXPECT_EQ(f.nListBox->item(0)->text(), "0001 - ana");

    // F11 again: the bar and its result go, the scheduler stays.
    QTest::keyClick(barra->cxTextEdit1(), Qt::Key_F11);
    // The bar and the result grid can no longer be found from the window, so barra and resultado
    // must not be used after this point.
    EXPECT_EQ(f.Localizar(), nullptr);
    EXPECT_FALSE(f.ToolBtnLocalizar->isChecked());
    EXPECT_EQ(f.findChild<TnVyrFraConGrid*>(), nullptr);
    EXPECT_TRUE(f.cxScheduler->isVisible());
}

// ---------------------------------------------------------------- the appointment menu
TEST_F(FrmAgenda, TheMenuConcludesReopensAndLabelsTheAppointment) {
    const QDate hoje = QDate::currentDate();
    Inserir(1, 1, QDateTime(hoje, QTime(10, 0)), QDateTime(hoje, QTime(11, 0)), "Reunião");
    // The series starts yesterday, so occurrence 0 is yesterday's and occurrence 1 is today's, the
    // one the end of the test right-clicks. It is stored as concluded.
    Inserir(2, 1, QDateTime(hoje.addDays(-1), QTime(8, 0)), QDateTime(hoje.addDays(-1), QTime(8, 30)), "Ronda", "1",
            "FREQ=DAILY;COUNT=5");
    Inserir(3, 1, QDateTime(hoje, QTime(12, 0)), QDateTime(hoje, QTime(13, 0)), "Almoço");
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    QMenu* m = MenuDe(f, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Textos(m), QStringList({"&Abrir", "&Rótulo", "&Excluir", "", "Concluído"}));
    EXPECT_EQ(f.cxScheduler->Selecionados().size(), 1) << "the right-click selects";
    QAction* concluido = m->findChild<QAction*>("ControlConcluido");
    ASSERT_NE(concluido, nullptr);
    EXPECT_FALSE(concluido->isChecked());
    Escolher(m, concluido);
    // Concluding changes two columns together: CONCLUIDA becomes 1 and the label takes the value
    // 65535. Reopening below sets them back to 0 and to the value for no label.
    EXPECT_EQ(Coluna("CONCLUIDA, LABELCOR", 1), "1/65535");

    // Concluded: checked, and no label to choose.
    m = MenuDe(f, 1);
    // The action is looked up again in the menu of this right-click instead of reusing the pointer
    // found in the previous one.
    concluido = m->findChild<QAction*>("ControlConcluido");
    EXPECT_TRUE(concluido->isChecked());
    EXPECT_EQ(Rotulos(m), nullptr);
    Escolher(m, concluido);
    EXPECT_EQ(Coluna("CONCLUIDA, LABELCOR", 1), "0/536870912");

    m = MenuDe(f, 1);
    ASSERT_NE(Rotulos(m), nullptr);
    const QList<QAction*> rotulos = Rotulos(m)->actions();
    EXPECT_TRUE(rotulos.first()->isChecked()) << "no label yet";
    // Looked up by its text, so the test does not fix its place here; the check after the choice
    // then expects it as the second entry.
    const auto importante = std::find_if(rotulos.begin(), rotulos.end(), [](QAction* a) { return a->text() == "Importante"; });
    ASSERT_NE(importante, rotulos.end());
    Escolher(m, *importante);
    // The colour is stored as a decimal number, so the hexadecimal constant is formatted the same
    // way: 0x6A6AFF reads back as 6974207.
    EXPECT_EQ(Coluna("CONCLUIDA, LABELCOR", 1), QString("0/%1").arg(0x6A6AFF));
    m = MenuDe(f, 1);
    EXPECT_TRUE(Rotulos(m)->actions()[1]->isChecked());
    m->close();

    // Two selected: no "Concluído"; the label goes to both.
    QTest::mouseClick(f.cxScheduler->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      f.cxScheduler->RetanguloEvento(3).center());
    ASSERT_EQ(f.cxScheduler->Selecionados().size(), 2);
    // Right-clicking an appointment that is already selected keeps the whole selection, so the
    // label chosen next reaches rows 1 and 3.
    m = MenuDe(f, 3);
    EXPECT_EQ(Textos(m), QStringList({"&Rótulo", "&Excluir"}));
    Escolher(m, Rotulos(m)->actions()[3]);   // "Pessoal"
    EXPECT_EQ(Coluna("LABELCOR", 1), QString::number(0x77DD77));
    EXPECT_EQ(Coluna("LABELCOR", 3), QString::number(0x77DD77));

    // Today's occurrence of a concluded series is computed, and shows its series' conclusion.
    ASSERT_FALSE(f.cxScheduler->RetanguloEvento(2, 1).isEmpty());
    m = MenuDe(f, 2, 1);
    // nteOcorrencia marks an occurrence worked out from the rule, with no row of its own. Its
    // check mark therefore has to come from the CONCLUIDA of the series' row.
    EXPECT_EQ(f.cxScheduler->Selecionados().first().Tipo, nteOcorrencia);
    EXPECT_TRUE(m->findChild<QAction*>("ControlConcluido")->isChecked());
    m->close();
}

TEST_F(FrmAgenda, TheRealEstateEditionAddsItsLabelsOnceAndThePersonsContacts) {
    // Set before the window opens, because the edition decides what the menus and the editor
    // offer. TearDown clears the override for the next test.
    nConfig().Sobrepor(TnConfig::SecaoConfiguracao, TnConfig::ChaveProduto, QString::number(nProdutoImobiliario));
    const QDate hoje = QDate::currentDate();
    Inserir(1, 1, QDateTime(hoje, QTime(10, 0)), QDateTime(hoje, QTime(11, 0)), "Visita");
    nSelecaoAtiva()->CriarParam("CodigoEscrit", 7);
    // The second round opens a new window in the same process. Labels added again to a list that
    // outlives the window would then be counted twice.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        TnVyrFMAgendaUsuario& f = AbrirAgenda();
        QMenu* m = MenuDe(f, 1);
        ASSERT_NE(m, nullptr);
        const QStringList rotulos = Textos(Rotulos(m));
        EXPECT_EQ(rotulos.count("Visita Imóvel"), 1) << rotulos.join('|').toStdString();
        EXPECT_EQ(rotulos.count("Vencimentos"), 1);
        QAction* contato = m->findChild<QAction*>("ControlPessoaContato");
        ASSERT_NE(contato, nullptr);
        EXPECT_EQ(contato->text(), "Contato Pessoa");
        EXPECT_TRUE(contato->isEnabled());
        m->close();
        {
            TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {}, &f);
            // The edition's labels go at the end of the list, with this one next to last: in a
            // list of ten entries it would be at index 8.
            EXPECT_EQ(ed.cbRotulo->findText("Visita Imóvel"), ed.cbRotulo->count() - 2);
        }
        // The editor lives in the inner block so that it is gone before the window it was given is
        // destroyed here.
        Fechar();
    }
    // The search bar's office is the selection's, again whenever the property is left.
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    f.ActLocalizar->trigger();
    TnVyrFraLocalizar& barra = *f.Localizar();
    EXPECT_EQ(barra.Controle(TnVyrFraLocalizar::nfEscrit)->Texto(), "7");
    // Changing the selection alone is not what updates the bar. The focus is put into the property
    // field and taken out again, and leaving it makes the office read 9. Focus moves like this
    // only in an active window, hence the wait.
    nSelecaoAtiva()->SetarValor("CodigoEscrit", 9);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    barra.Controle(TnVyrFraLocalizar::nfImovel)->Foco()->setFocus();
    barra.cxTextEdit1()->setFocus();
    EXPECT_EQ(barra.Controle(TnVyrFraLocalizar::nfEscrit)->Texto(), "9");
}

// The real-estate module's persons: two owners, a tenant who is also an
// interested party, and a broker, each with contacts of their own.
void InserirPessoasImobiliario() {
    ExecutarSQL("insert into PESSOAFINANCEIRO (CODIGOPESSOAFIN, NOMEPESSOAFIN) values (40, 'Ana Lima'), "
                "(41, 'Bruno Reis'), (42, 'Clara Dias'), (43, 'Davi Melo')", {}, false);
    // No row here has group 3, so when the lookup for type 3 offers person 41 it can only have
    // come from INTERESSADO below.
    ExecutarSQL("insert into PESSOAGRUPO (CODIGOPESSOAFIN, TIPOGRUPOPESSOA) values (40, 1), (41, 2), (42, 1), (43, 5)",
                {}, false);
    ExecutarSQL("insert into INTERESSADO (CODIGOPESSOAFIN) values (41)", {}, false);
    ExecutarSQL("insert into PESSOACONTATO (CODIGOPESSOAFIN, SEQCONTATOPESSOA, NOMECONTATOPESSOA) values "
                "(40, 1, 'Rita'), (40, 2, 'João'), (41, 1, 'Sílvia')", {}, false);
}

TEST_F(FrmAgenda, ThePersonLookupOffersThePersonsOfTheTypeChosen) {
    nConfig().Sobrepor(TnConfig::SecaoConfiguracao, TnConfig::ChaveProduto, QString::number(nProdutoImobiliario));
    InserirPessoasImobiliario();
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {Em("2027-03-09T09:00:00"), Em("2027-03-09T10:00:00")}, &f);
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    ASSERT_NE(ed.FFraTipoPessoa, nullptr);
    auto* pessoa = qobject_cast<TnEditorPesquisa*>(ed.FFraCODIGOPESSOAFIN);
    ASSERT_NE(pessoa, nullptr);
    QStringList oferecidas;
    // Takes the place of the modal choice window: it notes the codes offered, leaves the data set
    // on the last one and answers true, or answers false when nothing was offered, so Pesquisar
    // reports that nothing was chosen.
    TnFrmConGrid::FExecutarEscolha = [&](TnFrmConGrid& c) {
        oferecidas.clear();
        TnClientDataSet& ds = *c.DataSet();
        for (ds.First(); !ds.Eof(); ds.Next()) oferecidas << ds.FieldByName("CODIGOPESSOAFIN").AsString();
        ds.Last();   // the last one offered is chosen
        return !oferecidas.isEmpty();
    };
    struct Caso {
        const char* tipo;
        QStringList pessoas;
    };
    const Caso casos[] = {
        {"3", {"41"}},                       // the interested parties
        {"1", {"40", "42"}},                 // the owners in PESSOAGRUPO
        {"4", {}},                           // a type nobody has
        {"", {"40", "41", "42", "43"}},      // no type: everybody
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ed.FFraTipoPessoa->SetTexto(c.tipo);
        // Emptied so that a code left by the previous case cannot pass for this case's choice.
        pessoa->SetTexto({});
        EXPECT_EQ(pessoa->Pesquisar(), !c.pessoas.isEmpty());
        EXPECT_EQ(oferecidas, c.pessoas);
        if (c.pessoas.isEmpty()) continue;
        EXPECT_EQ(pessoa->Texto(), c.pessoas.last());
        EXPECT_FALSE(pessoa->Descricao().isEmpty());
    }
    // The last case has no type, so all four are offered and the last, 43, is chosen.
    EXPECT_EQ(pessoa->Descricao(), "Davi Melo");
    // The hook is static and holds references to locals of this test, so it must be cleared before
    // they go. Only EXPECTs stand between setting and clearing it: an ASSERT there would return
    // early and skip this line.
    TnFrmConGrid::FExecutarEscolha = nullptr;
}

TEST_F(FrmAgenda, ContatoPessoaListsTheContactsOfTheAppointmentsPerson) {
    nConfig().Sobrepor(TnConfig::SecaoConfiguracao, TnConfig::ChaveProduto, QString::number(nProdutoImobiliario));
    InserirPessoasImobiliario();
    const QDate hoje = QDate::currentDate();
    Inserir(1, 1, QDateTime(hoje, QTime(10, 0)), QDateTime(hoje, QTime(11, 0)), "Visita");
    ExecutarSQL("update AGENDAUSUARIO set CODIGOPESSOAFIN = 40 where SEQAGENDA = 1", {}, false);
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    QMenu* m = MenuDe(f, 1);
    ASSERT_NE(m, nullptr);
    QAction* contato = m->findChild<QAction*>("ControlPessoaContato");
    ASSERT_NE(contato, nullptr);
    ASSERT_TRUE(contato->isEnabled());
    QStringList contatos;
    // Registered before the action is chosen, because the contact list opens modally and Escolher
    // returns only when it has closed. The callback reads the rows and closes the window, which
    // ends the wait.
    QuandoModal([&](TnFrmVisDataSet& consulta) {
        TnClientDataSet& ds = *consulta.DataSet();
        for (ds.First(); !ds.Eof(); ds.Next()) contatos << ds.FieldByName("NOMECONTATOPESSOA").AsString();
        consulta.close();
    });
    Escolher(m, contato);
    // Person 40's two contacts in the order of their sequence; Sílvia, who belongs to person 41,
    // stays out.
    EXPECT_EQ(contatos, QStringList({"Rita", "João"}));
}

// ---------------------------------------------------------------- the editor
TEST_F(FrmAgenda, TheEditorStoresTheRecurrenceChosenAndBooksEveryUserOfARange) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    {
        // A null event means a new appointment, and the pair of times is what it starts from. 9
        // March 2027 is a Tuesday, on which the weekday checks below depend.
        TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {Em("2027-03-09T09:00:00"), Em("2027-03-09T10:00:00")}, &f);
        ed.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
        EXPECT_EQ(ed.edUsuario->text(), "1");
        EXPECT_EQ(ed.lbNomeUsuario->text(), "ana");
        ed.edAssunto->setText("Reunião semanal");
        // A list of users books copies, and a series cannot be one of them.
        QTest::keyClicks(ed.edUsuario, ";3");
        EXPECT_FALSE(ed.btnRecorrencia->isEnabled());
        // Two backspaces take off the 3 and the semicolon, leaving the single user 1, with which a
        // recurrence is allowed again.
        QTest::keyClick(ed.edUsuario, Qt::Key_Backspace);
        QTest::keyClick(ed.edUsuario, Qt::Key_Backspace);
        EXPECT_TRUE(ed.btnRecorrencia->isEnabled());
        // Queued before EditarRecorrencia, which blocks while its dialog is open. The dialog's own
        // event loop then runs this step, finds the dialog and fills it in.
        QTimer::singleShot(0, &ed, [&] {
            auto* dlg = ed.findChild<TncxSchedulerRecurrenceEventEditor*>();
            ASSERT_NE(dlg, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
            EXPECT_TRUE(dlg->DiasSemana[1]->isChecked()) << "the start's weekday";
            // Button 1 of the frequency is weekly, and button 1 of the ending is the count.
            // Weekdays are counted from Monday as 0, so with Tuesday already checked a click on 3
            // adds Thursday, giving BYDAY=TU,TH.
            dlg->Frequencia->button(1)->click();
            dlg->DiasSemana[3]->click();
            dlg->Termino->button(1)->click();
            dlg->Contagem->setValue(5);
            SalvarFigura(*dlg, "agenda_recorrencia.png");
            dlg->accept();
        });
        // Accepting the dialog only puts the rule into the editor's Regra. The row is written by
        // the OK click below.
        ASSERT_TRUE(ed.EditarRecorrencia());
        EXPECT_EQ(ed.Regra, "FREQ=WEEKLY;BYDAY=TU,TH;COUNT=5");
        SalvarFigura(ed, "agenda_editor.png");
        ed.btnOk->click();
        EXPECT_EQ(ed.result(), QDialog::Accepted) << FVigia.Textos().join('|').toStdString();
    }
    auto ds = ExecutarSQL("select SEQAGENDA from AGENDAUSUARIO where TITULOTAREFA = 'Reunião semanal'");
    ASSERT_FALSE(ds->Eof());
    const int seq = ds->Fields(0).AsInteger();
    EXPECT_EQ(Coluna("CODIGOUSUARIODEST, INFORECORRENCIATAREFA, TIPOTAREFA, CONCLUIDA", seq),
              "1/FREQ=WEEKLY;BYDAY=TU,TH;COUNT=5/1/0");
    // Opened again, the series shows its rule and its fifth occurrence.
    f.Recarregar();
    const TnModeloAgenda modelo = f.Agenda().Modelo();
    const TnEventoAgenda* serie = modelo.Evento(seq);
    ASSERT_NE(serie, nullptr);
    // Occurrences count from 0, so 4 is the fifth and last: 9, 11, 16, 18 and 23 March, each at
    // the start's hour.
    EXPECT_EQ(modelo.Ocorrencia(*serie, 4)->Inicio, Em("2027-03-23T09:00:00"));
    TncxSchedulerEventEditor reaberto(f.Agenda(), serie, {}, &f);
    EXPECT_EQ(reaberto.Regra, "FREQ=WEEKLY;BYDAY=TU,TH;COUNT=5");
    EXPECT_EQ(reaberto.edAssunto->text(), "Reunião semanal");

    // 1..3 books the appointment for users 1, 2 and 3 in one group.
    TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {Em("2027-03-15T14:00:00"), Em("2027-03-15T15:00:00")}, &f);
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    QTest::keyClicks(ed.edAssunto, "Fechamento");
    // The field already holds user 1, so it is selected for the typing to replace it rather than
    // add to it.
    ed.edUsuario->selectAll();
    QTest::keyClicks(ed.edUsuario, "1..3");
    ed.btnOk->click();
    EXPECT_EQ(ed.result(), QDialog::Accepted) << FVigia.Textos().join('|').toStdString();
    // Once stored, the field keeps what is left of the range after its first user is taken off:
    // 1..3 becomes 2..3. All three still have a row, as the query below shows.
    EXPECT_EQ(ed.edUsuario->text(), "2..3");
    auto grupo = ExecutarSQL("select CODIGOUSUARIODEST, MULTIPLA from AGENDAUSUARIO where TITULOTAREFA = 'Fechamento' "
                             "order by CODIGOUSUARIODEST");
    QStringList usuarios, grupos;
    for (grupo->First(); !grupo->Eof(); grupo->Next()) usuarios << grupo->Fields(0).AsString(), grupos << grupo->Fields(1).AsString();
    EXPECT_EQ(usuarios, QStringList({"1", "2", "3"}));
    // Three rows with the same MULTIPLA leave one value after the duplicates go, which is what
    // makes them one group.
    grupos.removeDuplicates();
    EXPECT_EQ(grupos.size(), 1);
    // The variable lives in the shared data module and would outlast the editor, so it has to be
    // empty again once the booking is done.
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("gInclusionCodigoUsuarioDest"), "");
}

TEST_F(FrmAgenda, TheEditorRefusesAnEmptyUserAndStoresNothing) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {Em("2027-03-09T09:00:00"), Em("2027-03-09T10:00:00")}, &f);
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    // The field starts with the logged-in user, so it has to be emptied by hand. The refusal must
    // show exactly one message, keep the editor from being accepted and leave the table without a
    // row.
    ed.edUsuario->clear();
    ed.btnOk->click();
    EXPECT_NE(ed.result(), QDialog::Accepted);
    EXPECT_EQ(FVigia.Textos(), QStringList({"Informe o usuário."}));
    auto ds = ExecutarSQL("select count(*) from AGENDAUSUARIO");
    EXPECT_EQ(ds->Fields(0).AsInteger(), 0);
}

// ---------------------------------------------------------------- the reminder
class FrmLembrete : public FrmAgenda {
protected:
    // The rows are laid around the fixed moment 10 March 2027 10:00. Due are 10, 11, which spans a
    // month's end, 16, whose conclusion is null, and the first three occurrences of series 15.
    // Left out are 12, concluded, 13, which starts at 15:00, and 14, booked for user 3.
    void SetUp() override {
        FrmAgenda::SetUp();
        Inserir(10, 1, Em("2027-03-10T08:00:00"), Em("2027-03-10T09:00:00"), "Balanço #2 da padaria");
        Inserir(11, 1, Em("2027-02-28T22:00:00"), Em("2027-03-01T02:00:00"), "Inventário da virada");
        Inserir(12, 1, Em("2027-03-10T07:00:00"), Em("2027-03-10T07:30:00"), "Já entregue", "1");
        Inserir(13, 1, Em("2027-03-10T15:00:00"), Em("2027-03-10T16:00:00"), "Mais tarde");
        Inserir(14, 3, Em("2027-03-10T08:00:00"), Em("2027-03-10T09:00:00"), "Da Carla");
        Inserir(15, 1, Em("2027-03-08T07:00:00"), Em("2027-03-08T07:30:00"), "Ronda", "0", "FREQ=DAILY;COUNT=5");
        Inserir(16, 1, Em("2027-03-09T11:00:00"), Em("2027-03-09T12:00:00"), "Sem conclusão", QVariant());
    }
    std::unique_ptr<TncxSchedulerEventReminder> Lembrete(TnVyrFMAgendaUsuario& f) {
        auto l = std::make_unique<TncxSchedulerEventReminder>(f.Agenda(), &f);
        // The clock is replaced before the list is built, since the list depends on the time it
        // reads. The result is then the same on whatever day the test runs.
        l->Agora = [] { return Em("2027-03-10T10:00:00"); };
        l->CriarListEventos();
        return l;
    }
    static QStringList Titulos(const TncxSchedulerEventReminder& l) {
        QStringList r;
        for (int i = 0; i < l.cxMCListBox1->topLevelItemCount(); ++i) r << l.cxMCListBox1->topLevelItem(i)->text(0);
        return r;
    }
    // Selects exactly one row. Occurrences of a series share its Id, so inicio tells them apart;
    // without it the first match is taken. If no row fits, a failure is recorded and the test goes
    // on. In this fixture the function hides the base's Escolher for menus.
    static void Escolher(TncxSchedulerEventReminder& l, qint64 id, const QDateTime& inicio = {}) {
        for (int i = 0; i < l.Linhas(); ++i)
            if (l.Evento(i).Id == id && (!inicio.isValid() || l.Evento(i).Inicio == inicio)) {
                QTreeWidgetItem* item = l.cxMCListBox1->topLevelItem(i);
                l.cxMCListBox1->clearSelection();
                l.cxMCListBox1->setCurrentItem(item);
                item->setSelected(true);
                return;
            }
        ADD_FAILURE() << "no row " << id;
    }
};

TEST_F(FrmLembrete, ListsWhatIsDueOpenAndStartedWhateverTheMonthAndTheTitle) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    // In order of start: 28 February 22:00, 8 March 07:00, 9 March 07:00, 9 March 11:00, 10 March
    // 07:00 and 10 March 08:00. The occurrences of 11 and 12 March are still to come.
    auto l = Lembrete(f);
    // By start: the month-spanning one, the series' due occurrences, a null conclusion.
    EXPECT_EQ(Titulos(*l), QStringList({"Inventário da virada", "Ronda", "Ronda", "Sem conclusão", "Ronda",
                                        "Balanço #2 da padaria"}));
    l->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l.get()));
    // With no row chosen there is nothing to snooze, so the button is off and the label asks for a
    // choice.
    EXPECT_FALSE(l->cxButton4->isEnabled());
    EXPECT_EQ(l->LblInfo->text(), "Selecione um compromisso...");
    Escolher(*l, 10);
    EXPECT_TRUE(l->cxButton4->isEnabled());
    EXPECT_EQ(l->LblTitulo->text(), "Balanço #2 da padaria");
    EXPECT_EQ(l->LblInfo->text(), "Horário Início: Quarta-Feira, 10 de Março de 2027 08:00");
    SalvarFigura(*l, "agenda_lembrete.png");
}

TEST_F(FrmLembrete, SnoozesByTheAmountTypedAndRefusesOneItCannotRead) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    auto l = Lembrete(f);
    l->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l.get()));
    Escolher(*l, 10);
    l->cxComboBox->setCurrentText("2 horas");
    l->cxButton4->click();
    // The amount is added to the appointment's own start, not to the clock: 08:00 plus two hours
    // is 10:00, where the clock would have given 12:00. The end moves equally, so the hour's
    // length is kept.
    EXPECT_EQ(Coluna("DATAHORAINICIO, DATAHORAFIM", 10), "2027-03-10T10:00:00/2027-03-10T11:00:00");
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join('|').toStdString();
    // The row at the same place is chosen again.
    EXPECT_EQ(l->cxMCListBox1->selectedItems().size(), 1);
    // A start of 10:00 equals the clock, and that still counts as due, so the appointment stays in
    // the list, last of six, at index 5.
    EXPECT_EQ(l->cxMCListBox1->indexOfTopLevelItem(l->cxMCListBox1->currentItem()), 5);

    Escolher(*l, 10);
    // The amount needs a blank between number and unit. Without it the message quotes the text as
    // typed and the start in the table stays as it was.
    l->cxComboBox->setCurrentText("2horas");
    l->cxButton4->click();
    EXPECT_EQ(FVigia.Textos(), QStringList({"Valor '2horas' é inválido para remarcar compromisso(s)."}));
    EXPECT_EQ(Coluna("DATAHORAINICIO", 10), "2027-03-10T10:00:00");

    // An occurrence snoozed is stored as one of its own; the series stays.
    Escolher(*l, 15, Em("2027-03-08T07:00:00"));
    l->cxComboBox->setCurrentText("1 semana");
    l->cxButton4->click();
    auto ds = ExecutarSQL("select TIPOTAREFA, SEQAGENDAPAI, INDICERECORRENCIATAREFA, DATAHORAINICIO from AGENDAUSUARIO "
                          "where SEQAGENDAPAI = 15");
    ASSERT_FALSE(ds->Eof());
    // The snoozed occurrence gets a row of its own that points to series 15, with index 0 for the
    // first occurrence, moved from 8 to 15 March. The series' row is not touched.
    EXPECT_EQ(ds->Fields(0).AsInteger(), nteOcorrenciaGravada);
    EXPECT_EQ(ds->Fields(2).AsInteger(), 0);
    EXPECT_EQ(ds->Fields(3).AsDateTime(), Em("2027-03-15T07:00:00"));
    EXPECT_EQ(Coluna("DATAHORAINICIO", 15), "2027-03-08T07:00:00");
    // Three were listed before. The moved one is not due until 15 March and the series no longer
    // gives it on the 8th, which leaves those of the 9th and the 10th.
    EXPECT_EQ(Titulos(*l).count("Ronda"), 2);
}

TEST_F(FrmLembrete, TheMenuTimerStaysOffUntilTheLastOfReminderAndEditorCloses) {
    TnFrmMenuHalvern menu;
    // The menu is made the main one and its timer started before any window opens, so that there
    // is a running timer for the windows to hold off.
    menu.TornarPrincipal();
    menu.nTimer->start();
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    auto l = Lembrete(f);
    bool editado = false;
    // The hook opens the editor while the reminder is still on screen, so two windows hold the
    // timer off at once. The editor is closed within the hook, before the click on the button
    // returns.
    l->AbrirEditor = [&](const TnEventoAgenda& e) {
        TncxSchedulerEventEditor ed(f.Agenda(), &e, {}, l.get());
        ed.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ed));
        EXPECT_FALSE(menu.nTimer->isActive());
        ed.reject();
        editado = true;
    };
    l->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l.get()));
    EXPECT_FALSE(menu.nTimer->isActive());
    Escolher(*l, 10);
    l->cxButton3->click();
    EXPECT_TRUE(editado);
    EXPECT_FALSE(menu.nTimer->isActive()) << "the reminder is still open";
    QTest::keyClick(l.get(), Qt::Key_Escape);
    EXPECT_TRUE(menu.nTimer->isActive());
    // Pauses are counted, and the timer comes back only when the count returns to 0. A window that
    // did not give its pause back would show here.
    EXPECT_EQ(TnPausaTimerMenu::Pausas(), 0);
}

// Counts the times a window is shown or activated.
class TnContaExibicoes : public QObject {
public:
    int Vezes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // Both events count because a window may come up again either by being shown or by taking
        // the focus. Returning false lets the event go on to the window, which is only being
        // watched.
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) ++Vezes;
        return false;
    }
};

// The reminder stays on top as the connection says, set before it is shown:
// rebuilding its list neither makes a new window nor shows or activates it
// again. Opening an item makes it a normal window for good.
TEST_F(FrmLembrete, StaysOnTopAsTheConnectionSaysWithoutComingUpAgainOnARefresh) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    const auto noTopo = [](const QWidget& w) { return bool(w.windowFlags() & Qt::WindowStaysOnTopHint); };
    for (const bool ligado : {false, true}) {
        SCOPED_TRACE(ligado);
        // The setting goes in before the reminder is created, since each reminder takes it up as
        // it is built. The loop ends on true, so the reminder made after it is one that stays on
        // top.
        nDMConexao->SetAvisosNoTopo(ligado);
        EXPECT_EQ(noTopo(*Lembrete(f)), ligado);
    }
    auto l = Lembrete(f);
    l->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l.get()));
    // In Qt, changing the flags of a window already shown hides it and may replace its native
    // window. The handle and the event count together reveal a refresh that sets the flags again.
    const QWindow* janela = l->windowHandle();
    TnContaExibicoes exibicoes;
    // Installed after the first showing, so only later ones are counted and the expected number is
    // 0.
    l->installEventFilter(&exibicoes);
    l->UpdateEventFromReminder();
    Escolher(*l, 10);
    l->cxButton4->click();   // snoozed, the list rebuilt
    // Nothing was typed into the amount, so the snooze uses the one the box starts with, five
    // minutes: 08:00 becomes 08:05.
    EXPECT_EQ(Coluna("DATAHORAINICIO", 10), "2027-03-10T08:05:00");
    EXPECT_TRUE(noTopo(*l));
    EXPECT_EQ(l->windowHandle(), janela);
    EXPECT_EQ(exibicoes.Vezes, 0);
    bool aberto = false;
    l->AbrirEditor = [&](const TnEventoAgenda&) { aberto = true; };
    Escolher(*l, 10);
    l->cxButton3->click();
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(noTopo(*l));
    // Dropping the flag hides a shown window, so it must have been shown again for this to hold.
    EXPECT_TRUE(l->isVisible());
    l->UpdateEventFromReminder();
    EXPECT_FALSE(noTopo(*l));
}

// An editor marked 1 runs the timer's step as it closes, once the timer is
// back on: not while another window (the reminder) still holds it off.
TEST_F(FrmLembrete, AnEditorMarkedOneShowsTheDueWarningsAtOnceWhenItCloses) {
    TnFrmMenuHalvern menu;
    menu.TornarPrincipal();
    menu.nTimer->start();
    menu.AvisarAgenda = true;
    int avisos = 0;
    // Counts the notices in place of showing them. It is set back to 0 at the start of each case.
    menu.OnAvisoAgenda = [&] { ++avisos; };
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    struct Caso {
        int Tag;
        bool OutraJanela;
        int Avisos;
    };
    // Only mark 1 with no other window holding the timer gives a notice. The third case has the
    // same mark with the timer held elsewhere, and marks 0 and 2 give none at all.
    for (const Caso& c : {Caso{0, false, 0}, Caso{1, false, 1}, Caso{1, true, 0}, Caso{2, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "Tag " << c.Tag << (c.OutraJanela ? ", the reminder open" : ""));
        avisos = 0;
        std::optional<TnPausaTimerMenu> outra;
        // A bare pause plays the part of the open reminder. The optional lets it begin before the
        // editor and end later, at a chosen point.
        if (c.OutraJanela) outra.emplace();
        {
            TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {Em("2027-03-09T09:00:00"), Em("2027-03-09T10:00:00")}, &f);
            ed.Tag = c.Tag;
            ed.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed));
            EXPECT_FALSE(menu.nTimer->isActive());
            // Rejecting only hides the editor. The pause ends and the notice comes when the editor
            // is destroyed at the end of the block, so the counts are checked on both sides of it.
            ed.reject();
            EXPECT_EQ(avisos, 0) << "not before the editor goes";
        }
        EXPECT_EQ(avisos, c.Avisos);
        // With the other pause still held, the editor's end must not bring the timer back; without
        // one, it must.
        EXPECT_EQ(menu.nTimer->isActive(), !c.OutraJanela);
        outra.reset();
        EXPECT_TRUE(menu.nTimer->isActive());
        EXPECT_EQ(avisos, c.Avisos) << "the timer coming back on later shows nothing by itself";
    }
}

}  // namespace
