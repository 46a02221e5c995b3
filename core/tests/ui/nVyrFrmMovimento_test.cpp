// The task movement windows as an office uses them: the register showing one
// editor per extra field of the row's task and who changed the row last, and
// the bulk completion's check list, its keys, menu, "Movimento" dialog and
// closing question.
#include "nDialogoJanela_U.h"
#include "nDireitoUsuario_U.h"
#include "nEditorMarcar_U.h"
#include "nEditorPesquisa_U.h"
#include "nEditorPowerParam_U.h"
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nFraArvoreMensagem_U.h"
#include "nFraParametros_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmVisDataSet_U.h"
#include "nPowerParamObjeto_U.h"
#include "nVyrDPBaixarTarefas_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// Drives the task movement register and the bulk completion window by keyboard and menu, comparing
// the screen with the rows stored. FrmMovimento seeds the plan, grants the screens to a second
// user and gives task 2 two extra fields; FrmBaixar adds four movements and helpers that fill the
// parameters and read the check list as text. A bulk test calls Abrir, builds the list, changes
// ticks, and then writes or closes. Answers to dialogs are prepared before the action that opens
// them, because the action waits for the dialog. The function below lets GoogleTest print a
// QString as readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Base for both windows. A test inserts its movements first and then opens a window with
// AbrirForm, so that the rows are there when the dataset loads.
class FrmMovimento : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        // A user granted the two screens, as the administrator grants them.
        for (const char* tela : {"actTnVyrDMTarefaMovim", "actTnVyrDPBaixarTarefas"})
            nDMDireitoUsuario.DefinirDireito(*FConexao, 2, tela, true);
        // Signs in after the rights are stored. This name is the one the status panel must show
        // once a row is changed, against the "ana" of the seeded rows.
        FConexao->DefinirUsuario(2, "bruno", false);
        // Only task 2 gets extra fields; task 3 stays without them and serves as the opposite
        // case. Their values are kept in one column, each ended by a bar: 123 and ana become
        // "123|ana|".
        TnpqPowerParam campos;
        campos.Adicionar("pGuia", "Número da guia");
        campos.Adicionar("pObs", "Conferido por");
        ExecutarSQL("update TAREFA set CAMPOTAREFA = :c where CODIGOTAREFA = 2", {GravarObjeto(campos)}, false);
    }
    void TearDown() override {
        // The window is destroyed before the base class tears down, not later with the other
        // members.
        FForm.reset();
        TnTesteTarefas::TearDown();
    }
    // Inserts one movement with a fixed change stamp, 1 December 2024 at 08:30, which the status
    // panel tests expect to read back.
    void Movimento(int estab, int tarefa, const char* data, const char* situacao, const QVariant& valor = {},
                   const QVariant& responsavel = {}) {
        InserirMovimento({.Estab = estab, .Tarefa = tarefa, .Data = data, .Situacao = situacao, .Valor = valor,
                          .Responsavel = responsavel, .Alterado = QDateTime(QDate(2024, 12, 1), QTime(8, 30))});
    }
    // Finds a movement by branch, task and ISO date; the company is not part of the condition, so
    // a test must keep these three unique. A null column comes back as empty text.
    QString ColunaMovimento(const char* coluna, int estab, int tarefa, const char* data) {
        return Valor("TAREFAMOVIM", coluna,
                     QStringLiteral("CODIGOESTAB = %1 and CODIGOTAREFA = %2 and DATATAREFA = %3")
                         .arg(estab).arg(tarefa).arg(ValorParaSQL(QDate::fromString(data, Qt::ISODate), ftDate)))
            .toString();
    }
    QString ValorMovim(int estab, int tarefa, const char* data) {
        return ColunaMovimento("VALORMOVIM", estab, tarefa, data);
    }
    QString Situacao(int estab, int tarefa, const char* data) {
        return ColunaMovimento("SITUACTAREFA", estab, tarefa, data);
    }

    template <class F>
    F& AbrirForm(const char* classe) {
        F& f = AbrirJanela<F>(FForm, classe);
        // Shortcuts act on the active window's focus, as on a desktop.
        FForm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
        return f;
    }
    // Replaces what the widget holds and ends with the given key, Return unless told otherwise, so
    // that the value is validated. Line edits and date editors need different ways of being
    // emptied first.
    static void Digitar(QWidget* w, const QString& texto, Qt::Key fim = Qt::Key_Return) {
        ASSERT_NE(w, nullptr);
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        if (qobject_cast<QAbstractSpinBox*>(w)) {   // a date: emptied first
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
        }
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, fim);
    }

    std::unique_ptr<QWidget> FForm;
    TnVigiaDialogos FVigia{0};   // the messages the windows showed, closed as they come
};

// ---------------------------------------------------------------- the register
TnEditorPowerParam& Controle(TnFrmVisDataSet& f) {
    auto* e = qobject_cast<TnEditorPowerParam*>(f.Editor("VALORMOVIM"));
    EXPECT_NE(e, nullptr);
    EXPECT_NE(e->Valores(), nullptr);
    return *e;
}

// Gives null when the current task has no such field. The lookup is repeated on each call, so no
// pointer is kept while the row, and with it the set of fields, changes.
QWidget* CampoExtra(TnFrmVisDataSet& f, const char* nome) {
    TnEditor* e = Controle(f).Valores()->Editor(nome);
    return e ? e->Foco() : nullptr;
}

}  // namespace

TEST_F(FrmMovimento, OneEditorPerExtraFieldWritesTheRowsValuesWithTheirBars) {
    Movimento(1, 2, "2025-01-10", "0");
    // Holds a leftover value although its task has no extra fields: the control must stay empty
    // all the same.
    Movimento(1, 3, "2025-01-03", "0", "sobra|");
    auto& f = AbrirForm<TnFrmVisDataSet>("TnVyrDMTarefaMovim");
    TnEditorPowerParam& controle = Controle(f);
    EXPECT_EQ(controle.Valores()->Nomes(), QStringList({"pGuia", "pObs"}));
    EXPECT_TRUE(controle.Valores()->isVisible());
    EXPECT_EQ(controle.Valores()->Rotulo("pGuia")->text(), "Número da guia:");
    SalvarFigura(f, "nvyr-movimento-tarefas.png");
    // 123 in the first, the second left empty: each value keeps its bar.
    Digitar(CampoExtra(f, "pGuia"), "123");
    // Changing an inner field has to put the row itself in edit, or there would be nothing to
    // save.
    EXPECT_EQ(f.DataSet()->State(), dsEdit);
    CampoExtra(f, "pObs")->setFocus();
    QTest::keyClick(CampoExtra(f, "pObs"), Qt::Key_Return, Qt::ControlModifier);   // Gravar
    EXPECT_EQ(f.DataSet()->State(), dsBrowse) << FVigia.Textos().join("; ").toStdString();
    EXPECT_EQ(ValorMovim(1, 2, "2025-01-10"), "123||");
    // A value typed and not yet left is written by the post as well.
    CampoExtra(f, "pObs")->setFocus();
    // No Return or Tab follows: the save must fetch the text from the editor that still has the
    // focus.
    QTest::keyClicks(CampoExtra(f, "pObs"), "ana");
    f.Gravar();
    EXPECT_EQ(ValorMovim(1, 2, "2025-01-10"), "123|ana|");

    // A task without extra fields leaves the control empty.
    f.Proximo();
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOTAREFA").AsInteger(), 3);
    EXPECT_TRUE(Controle(f).Valores()->Nomes().isEmpty());
    // A new row's task shows that task's fields with its definition's values.
    f.Incluir();
    // A new row has no task yet, hence no fields; they appear once the task is entered just below.
    EXPECT_TRUE(Controle(f).Valores()->Nomes().isEmpty());
    auto* tarefa = qobject_cast<TnEditorPesquisa*>(f.Editor("CODIGOTAREFA"));
    ASSERT_NE(tarefa, nullptr);
    Digitar(tarefa->Edit(), "2");
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOTAREFA").AsInteger(), 2) << FVigia.Textos().join("; ").toStdString();
    EXPECT_EQ(Controle(f).Valores()->Nomes(), QStringList({"pGuia", "pObs"}));
    EXPECT_EQ(Controle(f).Valores()->Editor("pGuia")->Texto(), "");
    f.Cancelar();
    // Cancelling returns to the row of task 3, whose control is empty; one step back is task 2
    // with its saved values.
    EXPECT_TRUE(Controle(f).Valores()->Nomes().isEmpty());
    f.Anterior();
    EXPECT_EQ(Controle(f).Valores()->Editor("pGuia")->Texto(), "123");
    EXPECT_EQ(Controle(f).Valores()->Editor("pObs")->Texto(), "ana");
}

TEST_F(FrmMovimento, TheSecondStatusPanelShowsWhoChangedTheRowAndWhen) {
    Movimento(1, 3, "2025-01-03", "0");
    auto& f = AbrirForm<TnFrmVisDataSet>("TnVyrDMTarefaMovim");
    QLabel* painel = f.PainelStatus(1);
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->width(), 300);
    // The stamp and name given by the seed, before anyone touches the row.
    EXPECT_EQ(painel->text(), "Alterado por ana em 01/12/2024 08:30");
    f.Alterar();
    Digitar(f.Editor("OBSERVMOVIM")->Foco(), "conferido");
    ASSERT_TRUE(f.Gravar());
    // Compared up to the day, since the time of the save is not known beforehand.
    EXPECT_TRUE(painel->text().startsWith("Alterado por bruno em " + QDate::currentDate().toString("dd/MM/yyyy")))
        << painel->text().toStdString();
    f.Incluir();   // a new row takes the logged user at once
    EXPECT_TRUE(painel->text().startsWith("Alterado por bruno em ")) << painel->text().toStdString();
    f.Cancelar();
    SalvarFigura(f, "nvyr-movimento-status.png");
}

// ---------------------------------------------------------------- bulk completion
namespace {

// Adds three movements of task 2, one of them already closed and with values, and one of task 3
// that the task filter must keep out of the list.
class FrmBaixar : public FrmMovimento {
protected:
    void SetUp() override {
        FrmMovimento::SetUp();
        Movimento(1, 2, "2025-01-10", "0");
        Movimento(2, 2, "2025-01-10", "1", "antigo|x|");
        Movimento(1, 2, "2025-02-10", "0");
        Movimento(1, 3, "2025-01-03", "1");
    }
    // Fills the parameters but does not build the list; the test does that with a key of its
    // choice. January and February are covered, and "Não" in pAberta lets the closed movement in
    // beside the open ones.
    TnFrmPowerParam& Abrir() {
        auto& f = AbrirForm<TnFrmPowerParam>("TnVyrDPBaixarTarefas");
        Escrever(f, "pCodigoTarefa", "2");
        Escrever(f, "pData", "01012025");
        Escrever(f, "pDataFim", "28022025");
        EscolherParametro(f, "pAberta", "Não");
        EscolherParametro(f, "pOrdem", "Data");
        return f;
    }
    static void Escrever(TnFrmPowerParam& f, const char* nome, const QString& texto) {
        Digitar(f.Parametros()->Editor(nome)->Foco(), texto);
    }
    // Null when the parameter's editor is not a check list; Linhas then returns an empty list.
    static QListWidget* Lista(TnFrmPowerParam& f) {
        auto* e = qobject_cast<TnEditorMarcar*>(f.Parametros()->Editor("pTarefa"));
        return e ? e->Lista() : nullptr;
    }
    // Turns the list into text, a mark and the caption for each entry, so that ticks and order can
    // be compared in one go.
    static QStringList Linhas(TnFrmPowerParam& f) {
        QStringList r;
        QListWidget* l = Lista(f);
        for (int i = 0; l && i < l->count(); ++i)
            r << (l->item(i)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + l->item(i)->text();
        return r;
    }
    // The entry's check box toggled from the keyboard (the space bar).
    static void Clicar(TnFrmPowerParam& f, int linha) {
        QListWidget* l = Lista(f);
        l->setFocus();
        l->setCurrentRow(linha);
        QTest::keyClick(l, Qt::Key_Space);
    }
    // Triggers the item by its visible caption. Reaching the end of the loop means the menu lacks
    // it, which fails the test with the name looked for.
    static void Menu(TnFrmPowerParam& f, const char* item) {
        QMenu* m = f.MenuPopup("pTarefa");
        ASSERT_NE(m, nullptr);
        for (QAction* a : m->actions())
            if (a->text() == QString::fromUtf8(item)) return a->trigger();
        FAIL() << item;
    }
};

}  // namespace

TEST_F(FrmBaixar, BuildsTheListTicksEnableTheWriteAndF4WritesAndBuildsAgain) {
    TnFrmPowerParam& f = Abrir();
    EXPECT_FALSE(f.AcaoExecutar().Enabled);
    EXPECT_FALSE(f.BotaoExecutar()->isEnabled());
    EXPECT_EQ(f.BotaoExecutar()->toolTip(), "Gravar (F4)");
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(Linhas(f), QStringList({"[ ] 10/01/2025 - 0001 - Padaria Modelo  0001 - Matriz",
                                      "[x] 10/01/2025 - 0001 - Padaria Modelo  0002 - Filial Centro",
                                      "[ ] 10/02/2025 - 0001 - Padaria Modelo  0001 - Matriz"}));
    // Building the list changes nothing by itself, so there is still nothing to write: the closed
    // entry comes ticked because it is stored that way.
    EXPECT_FALSE(f.AcaoExecutar().Enabled);
    // The list takes the room the parameters leave.
    EXPECT_GT(Lista(f)->height(), 150);
    SalvarFigura(f, "nvyr-baixar-tarefas.png");

    Clicar(f, 1);   // reopened
    EXPECT_EQ(Linhas(f).value(1).left(4), "[ ] ");
    EXPECT_TRUE(f.AcaoExecutar().Enabled);
    EXPECT_TRUE(f.BotaoExecutar()->isEnabled());
    Clicar(f, 0);   // closed: its task asks for the extra fields
    QString titulo;
    // Prepared before F4, which opens the dialog and waits for it. Only the entry being closed
    // asks for its fields; the reopened one does not.
    nResponderDialogo("Confirmar", [&](QDialog& d) {
        titulo = d.windowTitle();
        auto* guia = d.findChild<TnEditor*>("pGuia");
        ASSERT_NE(guia, nullptr);
        QTest::keyClicks(guia->Foco(), "4711");
    });
    QTest::keyClick(Lista(f), Qt::Key_F4);
    EXPECT_EQ(titulo, "Movimento");
    EXPECT_EQ(Situacao(1, 2, "2025-01-10"), "1");
    // The second field was left empty in the dialog and still keeps its bar.
    EXPECT_EQ(ValorMovim(1, 2, "2025-01-10"), "4711||");
    EXPECT_EQ(Situacao(2, 2, "2025-01-10"), "0");
    // Reopening a movement also clears the values it had, here "antigo|x|".
    EXPECT_EQ(ValorMovim(2, 2, "2025-01-10"), "");
    // Built again from what was written; the count in the message tree.
    EXPECT_EQ(Linhas(f).value(0).left(4), "[x] ");
    EXPECT_EQ(Linhas(f).value(1).left(4), "[ ] ");
    // After the rebuild the ticks equal what is stored, so the write is off again.
    EXPECT_FALSE(f.AcaoExecutar().Enabled);
    ASSERT_TRUE(f.ArvoreMensagem()->isVisible());
    ASSERT_EQ(f.ArvoreMensagem()->Arvore()->topLevelItemCount(), 1);
    // Two movements were written, but the count covers the one closed and not the one reopened.
    EXPECT_EQ(f.ArvoreMensagem()->Arvore()->topLevelItem(0)->text(0), "Total de tarefas baixadas 1");
    SalvarFigura(f, "nvyr-baixar-tarefas-gravado.png");
}

TEST_F(FrmBaixar, MenuTicksAllOrNoneAndACancelledDialogLeavesTheMovement) {
    TnFrmPowerParam& f = Abrir();
    QTest::keyClick(&f, Qt::Key_F9);   // the build's second key
    ASSERT_EQ(Linhas(f).size(), 3);
    QStringList itens;
    for (QAction* a : f.MenuPopup("pTarefa")->actions()) itens << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(itens, QStringList({"Marcar Todos", "Desmarcar Todos", "-", "Executar", "Salvar Alterações"}));
    Menu(f, "Desmarcar Todos");
    EXPECT_EQ(Linhas(f).filter("[x]").size(), 0);
    Menu(f, "Marcar Todos");
    EXPECT_EQ(Linhas(f).filter("[ ]").size(), 0);
    // The two open movements now differ from what is stored, which is enough to enable the write.
    EXPECT_TRUE(f.AcaoExecutar().Enabled);
    // Two entries of a task with extra fields to close: both dialogs cancelled.
    nResponderDialogos({{"Cancelar", {}}, {"Cancelar", {}}});
    Menu(f, "Salvar Alterações");
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join("; ").toStdString();
    EXPECT_EQ(Situacao(1, 2, "2025-01-10"), "0");
    EXPECT_EQ(ValorMovim(1, 2, "2025-01-10"), "");
    EXPECT_EQ(Situacao(2, 2, "2025-01-10"), "1");
    EXPECT_EQ(ValorMovim(2, 2, "2025-01-10"), "antigo|x|");
    // The tick left is the movement of branch 2, closed from the start; the two cancelled ones
    // came back open.
    EXPECT_EQ(Linhas(f).filter("[x]").size(), 1);   // built again
    // A changed parameter empties the list and turns the write off.
    Menu(f, "Marcar Todos");
    Escrever(f, "pDataFim", "31012025");
    EXPECT_TRUE(Linhas(f).isEmpty());
    EXPECT_FALSE(f.AcaoExecutar().Enabled);
    // Leaving the order with Tab builds the list.
    QWidget* ordem = f.Parametros()->Editor("pOrdem")->Foco();
    ordem->setFocus();
    QTest::keyClick(ordem, Qt::Key_Tab);
    // With the end date now 31 January the February movement drops out: three entries become two.
    EXPECT_EQ(Linhas(f).size(), 2);
}

TEST_F(FrmBaixar, TheOrderBoxWidensForCompanyAndBranch) {
    TnFrmPowerParam& f = Abrir();
    // 58 and 73 pixels, or what the longest value needs in the font shown.
    QWidget* ordem = f.Parametros()->Editor("pOrdem");
    // The width by task is measured, not fixed, because it depends on the font; the later checks
    // compare against it.
    const int porTarefa = ordem->width();
    EXPECT_GE(porTarefa, 58);
    EXPECT_LT(porTarefa, 200);
    EscolherParametro(f, "pListar", "Empresa/Filial");
    EXPECT_GE(ordem->width(), 73);
    EXPECT_GT(ordem->width(), porTarefa);
    // The longest value must fit in the font in use, with something left for the frame and the
    // arrow.
    EXPECT_GT(ordem->width(), ordem->fontMetrics().horizontalAdvance("Descrição"));
    // The mode also decides which key is asked for: listing by company and branch turns the
    // company on and the task off.
    EXPECT_TRUE(f.Parametros()->Editor("pCodigoEmpresa")->isEnabled());
    EXPECT_FALSE(f.Parametros()->Editor("pCodigoTarefa")->isEnabled());
    const int porFilial = ordem->width();
    Escrever(f, "pCodigoEmpresa", "1");
    EXPECT_EQ(ordem->width(), porFilial);   // follows the mode, whatever else changes
    EscolherParametro(f, "pOrdem", "Descrição");
    EscolherParametro(f, "pListar", "Tarefa");
    // Back to the narrow width even though the longer value was chosen in the other mode.
    EXPECT_EQ(ordem->width(), porTarefa);
    EscolherParametro(f, "pListar", "Empresa/Filial");
    SalvarFigura(f, "nvyr-baixar-tarefas-filial.png");
}

TEST_F(FrmBaixar, ClosingWithTicksNotWrittenAsksYesNoOrCancel) {
    struct TnCaso {
        const char* Resposta;
        bool Fecha;
        const char* Situacao;   // of the entry reopened
    } casos[] = {{"Cancelar", false, "1"}, {"Não", true, "1"}, {"Sim", true, "0"}};
    for (const TnCaso& c : casos) {
        SCOPED_TRACE(c.Resposta);
        // Puts the movement back to closed, so that each answer starts from the same state
        // whatever the one before it wrote.
        ExecutarSQL("update TAREFAMOVIM set SITUACTAREFA = '1' where CODIGOESTAB = 2", {}, false);
        TnFrmPowerParam& f = Abrir();
        QTest::keyClick(&f, Qt::Key_F5);
        // Unticks the closed movement of branch 2. Reopening asks for no extra fields, so the
        // closing question is the only dialog to answer.
        Clicar(f, 1);
        QString pergunta, titulo;
        nResponderDialogo(c.Resposta, [&](QDialog& d) {
            pergunta = nTextoDialogo(d);
            titulo = d.windowTitle();
        });
        // close() tells whether the window accepted it: "Cancelar" keeps it open, the other two
        // let it go. The window is still read afterwards, since FForm owns it.
        EXPECT_EQ(f.close(), c.Fecha);
        EXPECT_EQ(pergunta, "Atualizações não foram gravadas. Deseja Gravar?");
        EXPECT_EQ(titulo, f.windowTitle());
        // Only "Sim" writes the reopening, so the status turns to 0 there and stays 1 for the
        // other two.
        EXPECT_EQ(Situacao(2, 2, "2025-01-10"), c.Situacao);
        EXPECT_EQ(f.isVisible(), !c.Fecha);
        // Yes wrote without building again: the list stands as it was.
        if (QString(c.Resposta) == "Sim") {
            EXPECT_EQ(Linhas(f).value(1).left(4), "[ ] ");
        }
    }
}

// Both windows as the menu opens them, at the size they take, for a look.
TEST_F(FrmBaixar, BothWindowsAsTheMenuOpensThem) {
    // Eighteen more days in January, alternating the branch and closing each third day: the 11th
    // goes open to branch 2, the 12th closed to branch 1.
    for (int dia = 11; dia <= 28; ++dia)
        Movimento(dia % 2 + 1, 2, QStringLiteral("2025-01-%1").arg(dia).toLatin1().constData(), dia % 3 ? "0" : "1");
    // Opened with ShowForm and held by a guarded pointer instead of FForm, so this test closes
    // both windows itself.
    QPointer<QWidget> registro = ShowForm("TnVyrDMTarefaMovim", nullptr, nefJanela);
    ASSERT_TRUE(registro);
    QCoreApplication::processEvents();
    EXPECT_EQ(qobject_cast<TnFrmVisDataSet*>(registro.data())->PainelStatus(1)->text(),
              "Alterado por ana em 01/12/2024 08:30");
    SalvarFigura(*registro, "nvyr-janela-movimento.png");
    registro->close();
    QPointer<QWidget> baixar = ShowForm("TnVyrDPBaixarTarefas", nullptr, nefJanela);
    ASSERT_TRUE(baixar);
    auto& f = *qobject_cast<TnFrmPowerParam*>(baixar.data());
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Escrever(f, "pCodigoTarefa", "2");
    Escrever(f, "pData", "01012025");
    Escrever(f, "pDataFim", "31012025");
    EscolherParametro(f, "pAberta", "Não");
    QTest::keyClick(&f, Qt::Key_F5);
    // The 18 days just inserted, plus the two movements of the 10th that the fixture put in the
    // same month.
    EXPECT_GE(Linhas(f).size(), 18);
    // The list must have room for at least eight entries at the size the window takes by itself.
    EXPECT_GE(Lista(f)->height(), 8 * Lista(f)->sizeHintForRow(0));
    SalvarFigura(f, "nvyr-janela-baixar.png");
    // No tick was changed, so closing asks nothing; the deferred deletions are then carried out
    // before the fixture is torn down.
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
