// The module's main menu window: status bar period, agenda package refusal,
// tool bar, drop-downs, timer; and the default job registrations.
#include "nConfig_U.h"
#include "nDMSelecao_U.h"
#include "nDialogoJanela_U.h"
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nFrmSelecao_U.h"
#include "nJanelaPrincipal_U.h"
#include "nPacote_U.h"
#include "nTesteBanco.h"
#include "nVyrJobCadastro_U.h"
#include "nVyrSFuncoesAgenda_U.h"
#include "nVyrSMenu_U.h"
#include "nVyrSSplash_U.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QTest>
#include <QMenu>
#include <QSqlQuery>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <memory>

namespace {

// Fixture of the window tests below: a converted database with an administrator logged in, and at
// most one open window, held in FMenu. Abrir makes the window, so a test can first change the
// configuration or the selection that the window reads.
class VyrSMenu : public TnBancoTeste {
protected:
    // The order matters: the base class supplies FConexao, the conversion comes before the user is
    // stored, and the login needs that user. The active selection is released so that a period
    // left by an earlier test is not seen here.
    void SetUp() override {
        TnBancoTeste::SetUp();
        nLiberarSelecaoAtiva();
        nConverterBanco(*FConexao);
        nDMDireitoUsuario.CriarUsuario(*FConexao, 1, "ADMIN", "admin", true);
        nDMDireitoUsuario.Login(*FConexao, "ADMIN", "admin");
    }
    void TearDown() override {
        // The window goes first, while the connection still exists, because its timer may be
        // running. The agenda hook is cleared after it, since a test may have set it to a lambda
        // that refers to one of its own local variables.
        FMenu.reset();
        FOnPodeAvisarAgenda = nullptr;
        nConfig().LimparSobreposicoes();
        nLiberarSelecaoAtiva();
        TnBancoTeste::TearDown();
    }
    // The reference is good until FMenu is reset, which TearDown does at the latest. Inicializar
    // is a separate step after construction, and the package test below does without it.
    TnVyrSMenu& Abrir() {
        FMenu = std::make_unique<TnVyrSMenu>();
        FMenu->Inicializar();
        return *FMenu;
    }
    // The tool bar as captions; "-" for a separator.
    static QStringList Barra(const TnVyrSMenu& m) {
        QStringList r;
        for (QAction* a : m.nToolBarPrinc->actions()) {
            // Buttons put on the bar as widgets carry their caption on the button, not on the
            // action, so the widget case is tried before iconText.
            if (a->isSeparator()) r << "-";
            else if (auto* w = qobject_cast<QWidgetAction*>(a)) r << qobject_cast<QToolButton*>(w->defaultWidget())->text();
            else r << a->iconText();
        }
        return r;
    }
    // March 2025 typed into the period dialog when it shows, and confirmed.
    static void ResponderPeriodo(int* mostrados = nullptr) {
        // The answer is registered here and runs later, so call this before the trigger or key
        // press that opens the dialog. The counter is held by pointer and must still exist when
        // the dialog shows.
        nResponderDialogo("Confirmar", [mostrados](QDialog& d) {
            auto* f = qobject_cast<TnFrmSelecao*>(&d);
            ASSERT_NE(f, nullptr) << nTextoDialogo(d).toStdString();
            if (mostrados) ++*mostrados;
            for (int i = 0; i < 2; ++i) {
                f->Edit(i)->setFocus();
                f->Edit(i)->clear();
                // Only digits are typed, day and month first, and the field supplies the
                // separators: "01032025" comes back as 01/03/2025 in the status bar.
                QTest::keyClicks(f->Edit(i), i == 0 ? "01032025" : "31032025");
            }
        });
    }
    // Needs Abrir first, as it searches the tool bar of FMenu; gives nullptr when no button has
    // that object name.
    QToolButton* DropDown(const char* nome) { return FMenu->nToolBarPrinc->findChild<QToolButton*>(nome); }

    std::unique_ptr<TnVyrSMenu> FMenu;
};

}  // namespace

TEST_F(VyrSMenu, StatusBarShowsNoPeriodUntilOneIsConfirmed) {
    TnVyrSMenu& m = Abrir();
    EXPECT_EQ(m.windowTitle(), "Controle Brescial - Halvern");
    ASSERT_EQ(m.nStatusBar->Paineis(), 4);
    EXPECT_EQ(m.nStatusBar->Texto(3), "Período: Não Definido a Não Definido");
    // The cast brings both sides to the same base type, so the same object is compared through the
    // same base pointer.
    EXPECT_EQ(nJanelaPrincipal, static_cast<TnJanelaPrincipal*>(&m));

    TnDMSelecao* sel = nSelecaoAtiva();
    // The module's package is not loaded in this test, so the two limits of the period are created
    // by hand: the start is the "greater or equal" value, the end the "less or equal" one.
    sel->CriarParam("DATATAREFA_MAIORIGUAL");
    sel->CriarParam("DATATAREFA_MENORIGUAL");
    int mostrados = 0;
    ResponderPeriodo(&mostrados);
    m.actTnDMSelecao->trigger();
    EXPECT_EQ(mostrados, 1);
    EXPECT_EQ(m.nStatusBar->Texto(3), "Período: 01/03/2025 a 31/03/2025");

    // Only the end cleared: the start stays, the end reads as unset.
    sel->SetarValor("DATATAREFA_MENORIGUAL", QVariant());
    // The value was changed directly, without the dialog, so the window is told to write its
    // panels again from the selection.
    m.ConfigurarVisualMenu();
    EXPECT_EQ(m.nStatusBar->Texto(3), "Período: 01/03/2025 a Não Definido");

    // Destroying the window must also clear the global pointer, or later code would reach a dead
    // window.
    FMenu.reset();
    EXPECT_EQ(nJanelaPrincipal, nullptr);
}

TEST_F(VyrSMenu, PeriodActionHasItsCaptionImageAndShortcuts) {
    TnVyrSMenu& m = Abrir();
    EXPECT_EQ(m.actTnDMSelecao->text(), "Selecionar Período");
    EXPECT_EQ(m.actTnDMSelecao->toolTip(), "Selecionar Período de Movimentos");
    // The lists are compared in order, and the order counts in Qt too: the first entry is the
    // action's primary shortcut, the one shown in menus.
    const QList<QKeySequence> atalhos = {QKeySequence(Qt::Key_F8), QKeySequence("Ctrl+S"), QKeySequence(Qt::Key_F7)};
    EXPECT_EQ(m.actTnDMSelecao->shortcuts(), atalhos);
    auto* botao = m.nToolBarPrinc->findChild<QToolButton*>("ToolBtnnDMSelecao");
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), "Período");
}

TEST_F(VyrSMenu, AgendaPackageRefusedInAnyCaseOnlyWhenTheAgendaIsOff) {
    // Built without Inicializar: the answer comes from the configuration and the package name, so
    // no menu or tool bar is needed.
    TnVyrSMenu m;
    struct Caso {
        const char* Desligada;
        const char* Pacote;
        bool Pode;
    };
    // Both "1" and "Sim" count as switched off. The package name is compared whole and without
    // regard to case, so "nVyrPlanner2" still passes while "NVYRPLANNER" is refused.
    const Caso casos[] = {
        {"1", "nVyrPlanner", false}, {"Sim", "NVYRPLANNER", false}, {"1", "nvyrplanner", false},
        {"1", "nVyrCore", true},     {"1", "nVyrPlanner2", true},   {"0", "nVyrPlanner", true},
        {"0", "NVYRPLANNER", true},  {"0", "nVyrCore", true},
    };
    for (const Caso& c : casos) {
        nConfig().Sobrepor(TnConfig::SecaoConfiguracao, TnConfig::ChaveAgendaDesligada, c.Desligada);
        EXPECT_EQ(m.PodeAbrirPacote(c.Pacote), c.Pode) << c.Desligada << " " << c.Pacote;
    }
}

TEST_F(VyrSMenu, ResizeGivesPanelTwoTheRestMinusTwo) {
    TnVyrSMenu& m = Abrir();
    m.show();
    // The widths go down and then up, so panel two has to shrink as well as grow. With a bar 1000
    // wide it gets 1000 - 70 - 100 - 230 - 2 = 598.
    for (int largura : {1000, 640, 1400}) {
        m.resize(largura, 600);
        // Lets pending layout and resize events arrive before the widths are read.
        QCoreApplication::processEvents();
        const int barra = m.nStatusBar->width();
        EXPECT_EQ(m.nStatusBar->Largura(0), 70);
        EXPECT_EQ(m.nStatusBar->Largura(1), 100);
        EXPECT_EQ(m.nStatusBar->Largura(3), 230);
        EXPECT_EQ(m.nStatusBar->Largura(2), barra - 70 - 100 - 230 - 2) << largura;
    }
}

TEST_F(VyrSMenu, ToolBarEndsWithTheTenButtonsThenTheDropDowns) {
    TnVyrSMenu& m = Abrir();
    const QStringList barra = Barra(m);
    const QStringList fim = {"Consulta", "-", "Agenda", "Contatos", "Históricos", "-", "Tarefas", "Movimento",
                             "Gerador", "Baixar", "-", "Notas", "Requisições", "-", "Documentos", "-", "Custos"};
    // Guards the subtraction below: with a shorter bar the start position would be negative. Only
    // the last 17 entries are compared, so buttons may be added before them without breaking the
    // test.
    ASSERT_GE(barra.size(), fim.size());
    EXPECT_EQ(barra.mid(barra.size() - fim.size()), fim) << barra.join(",").toStdString();
    EXPECT_EQ(barra.value(0), "Período");
}

TEST_F(VyrSMenu, DropDownsAreMadeEvenWhenTheirActionsAreMissing) {
    TnVyrSMenu& m = Abrir();
    QToolButton* docto = DropDown("ToolBtnDocumentos");
    QToolButton* custo = DropDown("ToolBtnCustos");
    ASSERT_NE(docto, nullptr);
    ASSERT_NE(custo, nullptr);
    EXPECT_EQ(docto->menu(), m.nPopupMenuDocto);
    EXPECT_EQ(custo->menu(), m.nPopupMenuCusto);
    EXPECT_EQ(docto->popupMode(), QToolButton::InstantPopup);
    EXPECT_TRUE(m.nPopupMenuDocto->actions().isEmpty());
    EXPECT_TRUE(m.nPopupMenuCusto->actions().isEmpty());

    // With some of the actions there, only those appear, in their order.
    int executadas = 0;
    // TempoUso is added before CustoEscritFixo, yet the menu is expected to show them the other
    // way round: the order is the menu's own, not that of the action list.
    for (const char* nome : {"actTnVyrDMDoctoEmit", "actTnVyrDMTempoUso", "actTnVyrDMCustoEscritFixo"}) {
        TnAction& a = m.nActionList.Adicionar();
        a.Name = nome;
        a.Caption = QString(nome).mid(3);
        a.OnExecute = [&executadas](TnAction&) { ++executadas; };
    }
    // Second run on the same window. The exact lists expected below mean that it fills the
    // existing menus without leaving duplicates.
    m.ConfigurarVisualOutros();
    QStringList docs, custos;
    for (QAction* a : m.nPopupMenuDocto->actions()) docs << a->text();
    for (QAction* a : m.nPopupMenuCusto->actions()) custos << a->text();
    EXPECT_EQ(docs, QStringList({"TnVyrDMDoctoEmit"}));
    EXPECT_EQ(custos, QStringList({"TnVyrDMCustoEscritFixo", "TnVyrDMTempoUso"}));
    // The last entry is TnVyrDMTempoUso; triggering it must reach OnExecute of the action behind
    // it exactly once.
    m.nPopupMenuCusto->actions().constLast()->trigger();
    EXPECT_EQ(executadas, 1);
}

TEST_F(VyrSMenu, TimerRunsAtTheAgendaIntervalAndAsksTheAgendaHook) {
    TnVyrSMenu& m = Abrir();
    EXPECT_TRUE(m.nTimer->isActive());
    EXPECT_EQ(m.nTimer->interval(), PegarTempoAtualizaAgenda());
    EXPECT_TRUE(m.AvisarAgenda);
    int perguntas = 0;
    // Answering false refuses the notice, so the test counts the question without going on to a
    // warning.
    FOnPodeAvisarAgenda = [&perguntas] {
        ++perguntas;
        return false;
    };
    // The handler is called directly instead of waiting for the interval to pass.
    m.nTimerTimer();
    EXPECT_EQ(perguntas, 1);
}

// Uses no fixture, as the splash needs neither database nor login.
TEST(VyrSSplash, ListsNineCaptionsThisModuleAmongThem) {
    TnVyrSSplash s;
    const QStringList itens = s.GetListaSplashItens();
    EXPECT_EQ(itens.size(), 9);
    EXPECT_TRUE(itens.contains("Controle Brescial"));
    EXPECT_EQ(s.GetImagemFundo().size(), QSize(700, 467));
}

namespace {

// One line per job, fields joined by "|", sorted by code, so two states of the table can be
// compared as plain lists.
QStringList LinhasJob(TnDMConexao& c) {
    QSqlQuery q(c.Banco());
    EXPECT_TRUE(q.exec("SELECT CODIGOJOB, NOMEJOB, CLASSEJOB, INTERVALOMINUTOS, ATIVO FROM JOBCADASTRO ORDER BY CODIGOJOB"));
    QStringList r;
    while (q.next())
        r << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString()}
                 .join("|");
    return r;
}

}  // namespace

TEST_F(VyrSMenu, JobDefaultsAreInsertedOnceAndUserChangesKept) {
    ASSERT_TRUE(FDepoisConverter);
    const QStringList primeira = LinhasJob(*FConexao);   // the fixture converted once
    EXPECT_EQ(primeira.size(), TnVyrJobCadastro::JobsPadrao().size());
    nConverterBanco(*FConexao);
    EXPECT_EQ(LinhasJob(*FConexao), primeira);

    // Three changes with different fates at the next conversion: the interval of job 1 is kept,
    // its name is written back, and the deleted job 2 is inserted again.
    FConexao->ExecuteDirect("UPDATE JOBCADASTRO SET INTERVALOMINUTOS = 5, NOMEJOB = 'x' WHERE CODIGOJOB = 1");
    FConexao->ExecuteDirect("DELETE FROM JOBCADASTRO WHERE CODIGOJOB = 2");
    nConverterBanco(*FConexao);
    QStringList esperado = primeira;
    // Row 0 is job 1, thanks to the sort by code. The bars around 1440 tie the replacement to the
    // whole interval field.
    esperado[0].replace("|1440|", "|5|");   // the interval is the user's; the name the program's
    EXPECT_EQ(LinhasJob(*FConexao), esperado);
}

// As a new user sees it: the module's package loaded, the main window shown,
// F8 sets a period and the status bar follows; the picture goes to the build folder.
TEST_F(VyrSMenu, NewUserSetsAPeriodWithF8AndTheStatusBarFollows) {
    // Declared before anything that uses the package, and closed by hand at the end of the test.
    TnPacotes pacotes;
    ASSERT_TRUE(pacotes.Abrir(QFileInfo(NVYR_PROGRAMA).absolutePath(), "nVyrCore")) << pacotes.Erros().join('\n').toStdString();
    nConverterBanco(*FConexao);
    nLiberarSelecaoAtiva();   // the module's selection class is installed now
    TnVyrSMenu& m = Abrir();
    m.resize(1200, 720);
    m.show();
    // The F8 press below goes through Qt's shortcut handling, which needs a window that is really
    // shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    EXPECT_EQ(m.nStatusBar->Texto(3), "Período: Não Definido a Não Definido");
    EXPECT_EQ(nSelecaoAtiva()->nSelecao.Count(), 20);
    ResponderPeriodo();
    QTest::keyClick(&m, Qt::Key_F8);
    EXPECT_EQ(m.nStatusBar->Texto(3), "Período: 01/03/2025 a 31/03/2025");
    // The period was typed once, yet this other end date has it too: one confirmed period fills
    // more than the task dates.
    EXPECT_EQ(nSelecaoAtiva()->PegarValor("DATAUSO_MENORIGUAL").toDate(), QDate(2025, 3, 31));
    const QString arquivo = QStringLiteral(NVYR_BUILD_DIR) + "/nvyr-periodo-f8.png";
    ASSERT_TRUE(m.grab().save(arquivo));
    EXPECT_GT(QFileInfo(arquivo).size(), 10000);
    // The window and the selection go before the package is closed, because code of theirs may
    // live in the library that is unloaded.
    FMenu.reset();
    nLiberarSelecaoAtiva();
    pacotes.FecharTodos();
}
