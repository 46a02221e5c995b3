// The program as an office starts it: ExecutarProjeto on a database made by
// `nvyr init`, logged in, the screens opened from its menu, every question
// answered in the program's own dialogs.
#include "nClientDataSet_U.h"
#include "nDialogoJanela_U.h"
#include "nEditorMarcar_U.h"
#include "nEditor_U.h"
#include "nExecutarProjeto_U.h"
#include "nFormularios_U.h"
#include "nFraParametros_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmSelecao_U.h"
#include "nFrmVisDataSet_U.h"
#include "nPacote_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"
#include "nVyrSMenu_U.h"
#include "nVyrSSplash_U.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QTimer>

// Lets gtest show the QString values of a failed comparison as quoted text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Back to the main window once a dialog closed, as the window manager does.
void Ativar(TnVyrSMenu& m) {
    // Activation is only a request to the window system, so the wait is needed before keys are
    // sent; otherwise they could arrive while the window has no focus.
    m.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m));
}

// Each test gets a database prepared by the real `nvyr init` and a few rows of its own. Rodar then
// runs the whole program on that database, while the fixture keeps its own connection to add rows
// and check the result.
class Programa : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        // Set before the process starts, because a child inherits the environment at that moment.
        // Neither command line carries the password, and the variable stays set until TearDown for
        // the program run by Rodar.
        qputenv("NVYR_PASSWORD", "segredo");
        QProcess init;
        init.start(NVYR_PROGRAMA, {"init", "--database", EnderecoBanco()});
        ASSERT_TRUE(init.waitForFinished(60000));
        ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();
        // The inserts need the tables that init creates. If init fails, the assertions above leave
        // SetUp before this point.
        Semear();
    }
    void TearDown() override {
        qunsetenv("NVYR_PASSWORD");
        // Done while the base fixture is still up, since its own TearDown comes last.
        nPacotes().FecharTodos();
        TnBancoTeste::TearDown();
    }
    void Executar(const char* sql) { FConexao->ExecuteDirect(QString::fromUtf8(sql)); }
    // A company with two branches, one task with its three movements of January.
    void Semear() {
        Executar("update OPCAOSISTEMA set MASCCLASSIFTAREFA = '9.99'");
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Padaria Modelo')");
        Executar("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (1, 1, 'Matriz'), "
                 "(1, 2, 'Filial Centro')");
        Executar("insert into TAREFA (CODIGOTAREFA, TIPOTAREFA, CLASSIFTAREFA, DESCRTAREFA, DESCRTAREFARESUM, "
                 "PERIODOTAREFA, PERIODOTAREFAMES, PERIODOTAREFADIA, VCTOSABDOMFER) values "
                 "(1, 1, '1', 'Obrigações Fiscais', 'Fiscais', 0, null, 0, 0), "
                 "(2, 2, '1.01', 'Apuração do ICMS', 'ICMS', 4, '1;2;3', 10, 0)");
        // Two movements fall on 10 January, one for each branch, with the second branch's already
        // at '1'; the third is on 10 February.
        const struct {
            int Estab;
            QDate Data;
            const char* Situacao;
        } linhas[] = {{1, {2025, 1, 10}, "0"}, {2, {2025, 1, 10}, "1"}, {1, {2025, 2, 10}, "0"}};
        for (const auto& l : linhas)
            ExecutarSQL("insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, "
                        "DATAMOVIM, CODIGOUSUARIO, ORIGEMDADO) values (1, :e, 2, :d, :s, :m, 1, 1)",
                        {l.Estab, l.Data, l.Situacao, QDateTime(QDate(2024, 12, 1), QTime(8, 0))}, false);
    }
    // The condition is pasted into the statement as it is; the default keeps the where clause
    // valid and counts all the rows.
    int Movimentos(const QString& condicao = "1 = 1") {
        return ExecutarSQL("select CODIGOTAREFA from TAREFAMOVIM where " + condicao)->RecordCount();
    }

    // The program's run with the test's script once its main window shows; its exit code.
    int Rodar(const std::function<void(TnVyrSMenu&)>& roteiro) {
        TnVyrSMenu* menu = nullptr;
        QTimer vigia;
        vigia.setInterval(20);
        // ExecutarProjeto does not return until the program ends, so the script has to run from
        // inside its event loop. The timer looks every 20 ms for the main window, which the
        // factory passed below stores in menu.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (!menu || !menu->isVisible()) return;
            // Stopped before the script runs: its waits and dialogs process events, and another
            // tick would start the script a second time.
            vigia.stop();
            Ativar(*menu);
            roteiro(*menu);
            // A refused close would leave the program running and the test hanging, so the event
            // loop is ended with code 1, which also fails the caller's check for 0.
            if (menu->close()) return;
            ADD_FAILURE() << "the main window did not close";
            QCoreApplication::exit(1);
        });
        vigia.start();
        const int r = ExecutarProjeto(
            "VYR - Halvern", [] { return new TnVyrSSplash; }, [&] { return menu = new TnVyrSMenu; }, nullptr, {},
            {"--database", EnderecoBanco(), "--user", "ADMIN"});
        // The global gets a borrowed pointer; FConexao keeps the ownership.
        nDMConexao = FConexao.get();   // the program closed its own
        return r;
    }

    TnVigiaDialogos FVigia;
};

// The screen the menu entry opens, as the program hosts it.
template <class F>
F* AbrirDoMenu(TnVyrSMenu& m, const char* acao) {
    // Found by object name, so menu entries and tool buttons work alike. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value; callers check for null.
    QAction* a = m.findChild<QAction*>(acao);
    EXPECT_NE(a, nullptr) << acao;
    if (!a) return nullptr;
    a->trigger();
    QMdiSubWindow* aba = m.nMdiArea->activeSubWindow();
    EXPECT_NE(aba, nullptr) << acao;
    // The cast gives null when the entry opened a screen of another type, so the caller's
    // assertion catches that too.
    return aba ? qobject_cast<F*>(aba->widget()) : nullptr;
}

void Digitar(QWidget* w, const QString& texto) {
    ASSERT_NE(w, nullptr);
    w->setFocus();
    // In a line edit the old text is selected first, so the typing replaces it instead of adding
    // to it.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    QTest::keyClicks(w, texto);
    QTest::keyClick(w, Qt::Key_Return);
}

}  // namespace

TEST_F(Programa, DeletesARowSetsThePeriodAndClosesTheBulkCompletionAskingInItsDialogs) {
    QString exclusao, gravar;
    int fechadas = -1;
    QStringList periodo;
    // An ASSERT inside the script leaves only the lambda; Rodar then still closes the window and
    // returns. The captured variables carry what was seen to the checks after the run.
    const int r = Rodar([&](TnVyrSMenu& m) {
        // The movement register: the first row deleted, "Sim" in the question.
        auto* registro = AbrirDoMenu<TnFrmVisDataSet>(m, "actTnVyrDMTarefaMovim");
        ASSERT_NE(registro, nullptr);
        ASSERT_EQ(registro->DataSet()->RecordCount(), 3);
        registro->SetarFocoPrimeiro();
        // The answer is arranged before the key is pressed, because a modal dialog holds up
        // keyClick until it is closed.
        nResponderDialogo("Sim", [&](QDialog& d) { exclusao = nTextoDialogo(d); });
        QTest::keyClick(registro->focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(exclusao, "Confirma a exclusão do registro?");
        EXPECT_EQ(Movimentos(), 2);
        EXPECT_EQ(registro->DataSet()->RecordCount(), 2);

        // F8: the period typed into the selection dialog.
        nResponderDialogo("Confirmar", [&](QDialog& d) {
            auto* f = qobject_cast<TnFrmSelecao*>(&d);
            ASSERT_NE(f, nullptr) << nTextoDialogo(d).toStdString();
            for (int i = 0; i < 2; ++i) {
                f->Edit(i)->setFocus();
                f->Edit(i)->clear();
                // Only the digits are typed; the field itself supplies the slashes, so 01012025
                // reads back as 01/01/2025.
                QTest::keyClicks(f->Edit(i), i == 0 ? "01012025" : "31012025");
                periodo << f->Edit(i)->text();
            }
        });
        Ativar(m);
        QTest::keyClick(&m, Qt::Key_F8);
        EXPECT_EQ(periodo, QStringList({"01/01/2025", "31/01/2025"}));
        EXPECT_EQ(m.nStatusBar->Texto(3), "Período: 01/01/2025 a 31/01/2025");

        // Bulk completion: the remaining movement of January ticked, the tab
        // closed before writing, "Sim" writes it.
        Ativar(m);
        auto* baixar = AbrirDoMenu<TnFrmPowerParam>(m, "actTnVyrDPBaixarTarefas");
        ASSERT_NE(baixar, nullptr);
        Digitar(baixar->Parametros()->Editor("pCodigoTarefa")->Foco(), "2");
        Digitar(baixar->Parametros()->Editor("pData")->Foco(), "01012025");
        Digitar(baixar->Parametros()->Editor("pDataFim")->Foco(), "28022025");
        // Counted here instead of written as a fixed number: it is 1 or 0, depending on whether
        // the row deleted above was the one already at '1'.
        fechadas = Movimentos("SITUACTAREFA = '1'");
        // F5 comes after the parameters and before the list is read, because the rows to tick
        // depend on them.
        QTest::keyClick(baixar, Qt::Key_F5);
        auto* lista = qobject_cast<TnEditorMarcar*>(baixar->Parametros()->Editor("pTarefa"))->Lista();
        ASSERT_GE(lista->count(), 1);
        lista->setFocus();
        lista->setCurrentRow(0);
        QTest::keyClick(lista, Qt::Key_Space);
        ASSERT_TRUE(baixar->AcaoExecutar().Enabled);
        auto* abas = m.nMdiArea->findChild<QTabBar*>();
        ASSERT_NE(abas, nullptr);
        // The register opened first is still there, so closing this tab must leave one.
        ASSERT_EQ(abas->count(), 2);
        QWidget* fechar = abas->tabButton(abas->currentIndex(), QTabBar::RightSide);
        ASSERT_NE(fechar, nullptr);
        nResponderDialogo("Sim", [&](QDialog& d) { gravar = nTextoDialogo(d); });
        QTest::mouseClick(fechar, Qt::LeftButton);
        // A widget released with deleteLater goes away when its deferred delete is processed, and
        // the script has not yet returned to the event loop. Sending those events now lets the tab
        // count below show the close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(gravar, "Atualizações não foram gravadas. Deseja Gravar?");
        EXPECT_EQ(abas->count(), 1);
    });
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join("; ").toStdString();
    // Read after the program has ended, so the tick is proved to be in the database and not merely
    // on the screen.
    EXPECT_EQ(Movimentos("SITUACTAREFA = '1'"), fechadas + 1) << "the ticked movement written at the close";
}

// The tool buttons of the warehouse open their registers, each with its items under it.
TEST_F(Programa, NotesAndRequisitionsToolButtonsOpenTheirRegisters) {
    QStringList abertos;
    const int r = Rodar([&](TnVyrSMenu& m) {
        for (const char* botao : {"ToolBtnnVyrDMNotaEntrEscrit", "ToolBtnnVyrDMReqEstAlmox"}) {
            auto* f = AbrirDoMenu<TnFrmVisDataSet>(m, botao);
            ASSERT_NE(f, nullptr) << botao;
            // Title and number of detail grids go into one string, so the comparison after the run
            // checks both, and a script that stopped early shows as a shorter list.
            abertos << f->windowTitle() + "|" + QString::number(f->Detalhes().size());
            Ativar(m);
        }
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(abertos, QStringList({"Notas Entrada Escritório|1", "Requisições Almoxarifado|1"}));
}
