// The process form: typed parameters, refusals on their editors, items the
// process enables and disables, the run with its messages and progress, its
// tabs, tool buttons and closing question; and the parameter dialog.
#include "nClientDataSet_U.h"
#include "nDMPowerParamGrid_U.h"
#include "nDMPowerParamTab_U.h"
#include "nDMPowerParam_U.h"
#include "nDMSelecao_U.h"
#include "nDialogoJanela_U.h"
#include "nFrmProgresso_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFraArvoreMensagem_U.h"
#include "nFraListaMensagem_U.h"
#include "nFraParametros_U.h"
#include "nFraProgresso_U.h"
#include "nFrmPowerParam_U.h"
#include "nMensagens_U.h"
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QThread>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// Gives null when the form has no editor of that name. Digitar and Escolher turn that into a
// failed assertion; tests that use the result directly count on the item being there.
QWidget* Foco(TnFrmPowerParam& f, const QString& nome) {
    TnEditor* e = f.Parametros()->Editor(nome);
    return e ? e->Foco() : nullptr;
}

// Types into the item's editor and ends with Enter, as the user would.
void Digitar(TnFrmPowerParam& f, const QString& nome, const QString& texto) {
    // ASSERT_NE leaves only this helper, so after a failure here the calling test still goes on to
    // its next step.
    QWidget* w = Foco(f, nome);
    ASSERT_NE(w, nullptr) << nome.toStdString();
    w->setFocus();
    // Selecting first makes the keys replace what a line edit held. With an empty texto no key is
    // sent and the old text stays, so a test that wants an empty field has to delete its content
    // itself.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    QTest::keyClicks(w, texto);
    QTest::keyClick(w, Qt::Key_Return);
}

// Picks the entry with the arrow keys instead of setting the index, so the combo box changes as it
// would under a user's hands and passes through the entries in between.
void Escolher(TnFrmPowerParam& f, const QString& nome, const QString& texto) {
    auto* c = qobject_cast<QComboBox*>(Foco(f, nome));
    ASSERT_NE(c, nullptr) << nome.toStdString();
    const int alvo = c->findText(texto);
    ASSERT_GE(alvo, 0) << texto.toStdString();
    c->setFocus();
    // An index of -1 means nothing is chosen yet. Down leads to the first entry, and the loop then
    // compares indexes to go on: from 0 to 2 it presses Down twice.
    if (c->currentIndex() < 0) QTest::keyClick(c, Qt::Key_Down);
    while (c->currentIndex() != alvo) QTest::keyClick(c, c->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
}

// Required items carry the register form's mark: a red asterisk after the colon.
bool Marcado(QLabel* l) { return l && l->text().endsWith(": <span style=\"color:#c0392b\">*</span>"); }
// Drops the markup so that a label compares as it is read: a required "Quantidade" gives
// "Quantidade: *", the span around the asterisk gone.
QString TextoVisivel(QLabel* l) { return QTextDocumentFragment::fromHtml(l->text()).toPlainText(); }

// Holds one form and the process behind it. Tests on the saving process keep it in FProcesso; the
// others use a local process, which is destroyed when the test body ends, before TearDown frees
// the form. Those rely on the form letting go of a process freed first, as
// AProcessFreedFirstClosesItsForm checks.
class FormProcesso : public TnBancoTeste {
protected:
    void SetUp() override { TnBancoTeste::SetUp(); }
    void TearDown() override {
        // The order matters: the form goes while its process still exists, then the process, and
        // the packages close only when the objects created after opening them are gone.
        FForm.reset();
        FProcesso.reset();
        FPacotes.FecharTodos();
            TnBancoTeste::TearDown();
    }
    // The form shown and active, so that its keys reach it.
    TnFrmPowerParam& Abrir(TnDMPowerParam* p) {
        // The new form is built before reset deletes the previous one, so a second call in the
        // same test leaves earlier form references dangling. The process passed in stays the
        // caller's.
        FForm.reset(nCriarFormProcesso(p));
        FForm->show();
        FForm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
        return *FForm;
    }
    TnFrmPowerParam& AbrirGravar() {
        // The package is opened before CriarDM asks for the process by its class name. A failure
        // prints the package errors, and the test carries on to fail where the process is needed.
        EXPECT_TRUE(FPacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTeste")) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        FProcesso = CriarDM("TnTesteDPGravar");
        return Abrir(qobject_cast<TnDMPowerParam*>(FProcesso.get()));
    }
    int Gravados() { return ExecutarSQL("select CODIGO from TESTEJOB")->RecordCount(); }

    TnVigiaDialogos FVigia{0};   // an unexpected question is noted and closed instead of waiting
    TnPacotes FPacotes;
    std::unique_ptr<TnDM> FProcesso;
    std::unique_ptr<TnFrmPowerParam> FForm;
};

// A process made of what a test gives it.
class TnProcessoTeste : public TnDMPowerParamTab {
public:
    // Left empty, a run does only what the base class does. Whatever it throws leaves through
    // Executar to the form, which is how the tests bring about errors, aborts and cancellations.
    std::function<void(TnProcessoTeste&)> Passo;
    void Executar() override {
        TnDMPowerParam::Executar();
        if (Passo) Passo(*this);
    }
};

}  // namespace

TEST_F(FormProcesso, TypedParametersRunTheProcessAndItsMessagesShow) {
    TnFrmPowerParam& f = AbrirGravar();
    EXPECT_EQ(f.windowTitle(), "Gravar");
    QStringList rotulos;
    // Only the first two items are required, so only their labels end in an asterisk once the
    // markup is removed.
    for (const char* n : {"pInicio", "pQuantidade", "pData", "pModo"}) rotulos << TextoVisivel(f.Parametros()->Rotulo(n));
    EXPECT_EQ(rotulos, (QStringList{"Código Inicial: *", "Quantidade: *", "Data:", "Modo:"}));
    EXPECT_TRUE(Marcado(f.Parametros()->Rotulo("pQuantidade")));
    EXPECT_FALSE(Marcado(f.Parametros()->Rotulo("pData")));
    EXPECT_EQ(f.focusWidget(), Foco(f, "pInicio"));

    Digitar(f, "pInicio", "10");
    Digitar(f, "pQuantidade", "3");
    // Only digits are typed. The date editor supplies the separators, so 15032024 is stored as
    // 15/03/2024.
    Digitar(f, "pData", "15032024");
    Escolher(f, "pModo", "Dois");
    auto& p = *qobject_cast<TnDMPowerParam*>(FProcesso.get());
    EXPECT_EQ(p.GetValues("pData"), "15/03/2024");
    // The parameter holds the value behind the chosen entry, not its caption: "Dois" is stored as
    // "2".
    EXPECT_EQ(p.GetValues("pModo"), "2");

    QString pergunta;
    // The answer is arranged before the key is pressed, because the run stops at its question
    // until the dialog closes. The callback reads the text while the dialog still exists.
    nResponderDialogo("Sim", [&](QDialog& d) { pergunta = nTextoDialogo(d); });
    QTest::keyClick(f.focusWidget(), Qt::Key_F10);
    EXPECT_EQ(pergunta, "Gravar os registros?");
    auto ds = ExecutarSQL("select CODIGO, DATA, MODO from TESTEJOB order by CODIGO");
    // Three rows come from pQuantidade. Ordered by CODIGO, the dataset stands on the lowest one,
    // whose code is the 10 typed into pInicio.
    ASSERT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 10);
    EXPECT_EQ(ds->FieldByName("DATA").AsDate(), QDate(2024, 3, 15));
    EXPECT_EQ(ds->FieldByName("MODO").AsInteger(), 2);

    QListWidget* lista = f.Mensagem()->Lista();
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), "Registros gravados: 3");
    // Besides its text, each of these two lines carries a number under UserRole: 4 for the count
    // of rows and 1 for the closing line.
    EXPECT_EQ(lista->item(0)->data(Qt::UserRole).toInt(), 4);
    EXPECT_EQ(lista->item(1)->data(Qt::UserRole).toInt(), 1);
    // With no line selected, the copy takes the whole list, one message per line. Once a line is
    // selected, as below, only that one is taken.
    f.Mensagem()->Copiar();
    EXPECT_EQ(QApplication::clipboard()->text(), "Registros gravados: 3\nOperação concluída!");
    lista->item(1)->setSelected(true);
    EXPECT_EQ(f.Mensagem()->TextoCopia(), "Operação concluída!");
    EXPECT_FALSE(f.Progresso()->isVisible());   // the run freed its progress

    // "Não" ends the next run quietly; Ctrl+Enter runs it as well. (The
    // offscreen platform gives the form back no activation after a dialog.)
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    bool perguntou = false;
    nResponderDialogo("Não", [&](QDialog&) { perguntou = true; });
    QTest::keyClick(f.focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(perguntou);
    // The count is still the 3 of the first run: a "Não" ends the run before it writes a row, and
    // it is not shown as a refusal either.
    EXPECT_EQ(Gravados(), 3);
    EXPECT_FALSE(f.Parametros()->Recusa()->isVisible());
}

// Values typed and not run yet go only when the user says so; untouched,
// put back as they were or used by a run, the form closes without a word.
TEST_F(FormProcesso, ClosingWithTypedValuesAsksBeforeLosingThem) {
    // Called for the open package and the converted database. The form it opens is replaced in the
    // first pass of the loop.
    AbrirGravar();
    // Each case gives the steps to take on a fresh form, the answer to the question if one is due,
    // and what close() must return.
    const struct {
        const char* Nome;
        std::function<void(TnFrmPowerParam&)> Passos;
        const char* Resposta;   // nullptr: no question
        bool Fecha;
    } casos[] = {
        {"untouched", [](TnFrmPowerParam&) {}, nullptr, true},
        {"typed, kept", [](TnFrmPowerParam& f) { Digitar(f, "pInicio", "10"); }, "Não", false},
        {"typed, dropped", [](TnFrmPowerParam& f) { Escolher(f, "pModo", "Dois"); }, "Sim", true},
        {"put back",
         [](TnFrmPowerParam& f) {
             Digitar(f, "pInicio", "10");
             // Enter has already stored 10, so the field is emptied and confirmed again. The
             // parameters are then equal to those the form opened with, and closing has nothing to
             // ask about.
             QTest::keyClick(Foco(f, "pInicio"), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(Foco(f, "pInicio"), Qt::Key_Delete);
             QTest::keyClick(Foco(f, "pInicio"), Qt::Key_Return);
         },
         nullptr, true},
        {"used by a run",
         [](TnFrmPowerParam& f) {
             Digitar(f, "pInicio", "10");
             Digitar(f, "pQuantidade", "1");
             // This answers the process's own question about saving, not the one on closing. The
             // run uses up the typed values, so the close that follows is silent.
             nResponderDialogo("Sim");
             QTest::keyClick(f.focusWidget(), Qt::Key_F10);
         },
         nullptr, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The form goes before FProcesso is replaced, since it still works on the old process. A
        // new pair for each case keeps typed values from carrying over.
        FForm.reset();
        FProcesso = CriarDM("TnTesteDPGravar");
        TnFrmPowerParam& f = Abrir(qobject_cast<TnDMPowerParam*>(FProcesso.get()));
        c.Passos(f);
        QString pergunta, titulo;
        // An answer is arranged only where a question is due. In the other cases a dialog would be
        // noted by FVigia and fail the check after the loop.
        if (c.Resposta) {
            nResponderDialogo(c.Resposta, [&](QDialog& d) {
                pergunta = nTextoDialogo(d);
                titulo = d.windowTitle();
            });
        }
        EXPECT_EQ(f.close(), c.Fecha);
        EXPECT_EQ(f.isVisible(), !c.Fecha);
        if (!c.Resposta) continue;
        EXPECT_EQ(pergunta.toStdString(), "Os valores digitados serão perdidos. Deseja fechar assim mesmo?");
        EXPECT_EQ(titulo.toStdString(), "Gravar");
    }
    EXPECT_TRUE(FVigia.Textos().isEmpty());   // no question where none was answered
    // Of the five cases only "used by a run" executes the process, with a quantity of 1, so a
    // single row is in the table.
    EXPECT_EQ(Gravados(), 1);
}

TEST_F(FormProcesso, RefusalsShowOnTheParameterWithTheFocusThere) {
    TnFrmPowerParam& f = AbrirGravar();
    // The first two fields are the texts to type; item names the parameter expected to receive
    // both the message and the focus.
    struct Caso {
        const char* inicio;
        const char* quantidade;
        const char* item;
        QString mensagem;
    };
    // The first two cases leave one required item empty. The third fills both, so it passes that
    // check and is stopped by the limit, 101 being one above 100.
    const Caso casos[] = {
        {"10", "", "pQuantidade", "Informe \"Quantidade\"."},
        {"", "2", "pInicio", "Informe \"Código Inicial\"."},
        {"1", "101", "pQuantidade", "No máximo 100."},   // refused by the process's own rule
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        // The same form serves all the cases, so both fields are emptied by hand: Digitar with an
        // empty text would leave the previous case's value in place.
        for (const char* n : {"pInicio", "pQuantidade"}) {
            Foco(f, n)->setFocus();
            QTest::keyClick(Foco(f, n), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Foco(f, n), Qt::Key_Delete);
        }
        Digitar(f, "pInicio", c.inicio);
        Digitar(f, "pQuantidade", c.quantidade);
        // Moves the focus to an item that is not under test. Otherwise the last check could pass
        // just because typing had ended on the refused item.
        Foco(f, "pData")->setFocus();
        QTest::mouseClick(f.BotaoExecutar(), Qt::LeftButton);
        EXPECT_TRUE(f.Parametros()->Recusa()->isVisible());
        EXPECT_EQ(f.Parametros()->Recusa()->text(), c.mensagem);
        EXPECT_EQ(f.focusWidget(), Foco(f, c.item));
    }
    EXPECT_TRUE(FVigia.Textos().isEmpty());   // refused before the process asks
    EXPECT_EQ(Gravados(), 0);
}

TEST_F(FormProcesso, AValueTheItemRefusesStaysTypedWithItsMessage) {
    TnFrmPowerParam& f = AbrirGravar();
    // Eleven digits, more than a 32-bit integer can hold (2147483647). Enter tries to store the
    // value, so the refusal comes without a run.
    Digitar(f, "pInicio", "99999999999");
    EXPECT_TRUE(f.Parametros()->Recusa()->isVisible());
    EXPECT_TRUE(f.Parametros()->Recusa()->text().contains("Código Inicial")) << f.Parametros()->Recusa()->text().toStdString();
    EXPECT_EQ(f.focusWidget(), Foco(f, "pInicio"));
    // The refused text is kept as typed, so the user can correct it instead of starting again.
    EXPECT_EQ(qobject_cast<QLineEdit*>(Foco(f, "pInicio"))->text(), "99999999999");
    // Corrected, it is written and the refusal goes.
    Foco(f, "pInicio")->setFocus();
    QTest::keyClick(Foco(f, "pInicio"), Qt::Key_A, Qt::ControlModifier);
    Digitar(f, "pInicio", "7");
    EXPECT_FALSE(f.Parametros()->Recusa()->isVisible());
    EXPECT_EQ(qobject_cast<TnDMPowerParam*>(FProcesso.get())->GetValues("pInicio"), "7");
}

TEST_F(FormProcesso, ItemsTheProcessDisablesAndRelabelsFollowAtOnce) {
    TnProcessoTeste p;
    p.npqPowerParam.Caption = "Baixar";
    // Adicionar returns the new item, so its list can be set at once. An entry reads
    // "caption=value": choosing "Empresa" stores 1. The last argument makes the item required.
    p.npqPowerParam.Adicionar("pListar", "Baixar por", ntcComboBox, ftSmallint, true).NomesValores = {"Tarefa=0",
                                                                                                    "Empresa=1"};
    p.npqPowerParam.Adicionar("pCodigoTarefa", "Tarefa", ntcEdit, ftInteger, true);
    p.npqPowerParam.Adicionar("pOrdem", "Ordenação", ntcComboBox, ftSmallint).NomesValores = {"Código=1", "Nome=2"};
    // The handler is called for whichever item changed, so it leaves at once unless that is
    // pListar. It then alters other items, and the form has to show this without being reopened.
    p.npqPowerParam.OnParamChange = [&p](TnItemPowerParam& item) {
        if (item.Nome != "pListar") return;
        const bool tarefa = item.Valor() == "0";
        p.EdEnabledField("pCodigoTarefa", tarefa);
        p.EdRequiredField("pCodigoTarefa", tarefa);
        // The whole list is replaced while its combo box is on screen. The second entry keeps the
        // value 2 under another caption.
        p.Param("pOrdem").NomesValores = {"Código=1", tarefa ? "Nome=2" : "Descrição=2"};
    };
    int execucoes = 0;
    // Counts the runs that got past the parameter checks; a refused run never reaches this step.
    p.Passo = [&](TnProcessoTeste&) { ++execucoes; };
    TnFrmPowerParam& f = Abrir(&p);

    Escolher(f, "pListar", "Empresa");
    EXPECT_FALSE(f.Parametros()->Editor("pCodigoTarefa")->isEnabled());
    EXPECT_FALSE(f.Parametros()->Rotulo("pCodigoTarefa")->isEnabled());
    EXPECT_FALSE(Marcado(f.Parametros()->Rotulo("pCodigoTarefa")));
    EXPECT_EQ(qobject_cast<QComboBox*>(Foco(f, "pOrdem"))->itemText(1), "Descrição");
    QTest::mouseClick(f.BotaoExecutar(), Qt::LeftButton);
    EXPECT_EQ(execucoes, 1);   // a disabled item is not required

    Escolher(f, "pListar", "Tarefa");
    EXPECT_TRUE(f.Parametros()->Editor("pCodigoTarefa")->isEnabled());
    EXPECT_TRUE(Marcado(f.Parametros()->Rotulo("pCodigoTarefa")));
    EXPECT_EQ(qobject_cast<QComboBox*>(Foco(f, "pOrdem"))->itemText(1), "Nome");
    QTest::mouseClick(f.BotaoExecutar(), Qt::LeftButton);
    // Back on "Tarefa", pCodigoTarefa is required again and still empty, so the run is refused
    // before Passo. The count stays at 1 and the focus goes to the missing item.
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(f.focusWidget(), Foco(f, "pCodigoTarefa"));
}

TEST_F(FormProcesso, ARunShowsItsProgressInsideTheFormAndValuesItSets) {
    TnProcessoTeste p;
    p.npqPowerParam.Adicionar("pTotal", "Total", ntcEdit, ftInteger);
    p.npqPowerParam.Adicionar("pCusto", "Custo", ntcEdit, ftFMTBcd).Decimais = 2;
    // Filled in during the run, because the progress is hidden again by the time Executar returns.
    // The -1 in antes tells a bar read at 0 from one never read.
    bool visivel = false, parcial = false, cancelar = false;
    int maximo = 0, valor = 0, antes = -1;
    QString texto;
    p.Passo = [&](TnProcessoTeste& s) {
        // The progress lives in this local and is released when the step returns, which takes it
        // off the form.
        auto progresso = s.CriarProgresso();
        progresso->MostrarMultiplo();
        progresso->ConfigurarProgressoTotal(0, 4, "Gerando...");
        progresso->ConfigurarProgressoParcial(0, 2);
        // The argument is not the size of the step: after two calls with 0 the total bar stands at
        // 2.
        progresso->IncProgressoTotal(0);
        // Steps reach the bars on a clock, not one by one.
        antes = FForm->Progresso()->BarraTotal()->value();
        // Waits a little longer than the notice interval, so the next step is due to be shown. The
        // bar then jumps from 0 to 2, both steps at once.
        QThread::msleep(TnProgresso::IntervaloAviso + 20);
        progresso->IncProgressoTotal(0);
        visivel = FForm->Progresso()->isVisible();
        cancelar = FForm->Progresso()->BotaoCancelar()->isVisible() && FForm->Progresso()->BotaoCancelar()->isEnabled();
        parcial = FForm->Progresso()->BarraParcial()->isVisible();
        maximo = FForm->Progresso()->BarraTotal()->maximum();
        valor = FForm->Progresso()->BarraTotal()->value();
        texto = FForm->Progresso()->Texto()->text();
        s.SetValues("pTotal", "2");
        // The text uses a decimal comma. With two decimals set on the item, its editor shows 12,5
        // as "12,50".
        s.Param("pCusto").SetAsString("12,5");
    };
    TnFrmPowerParam& f = Abrir(&p);
    EXPECT_TRUE(f.Executar());
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(parcial);
    EXPECT_EQ(maximo, 4);
    EXPECT_EQ(antes, 0);
    EXPECT_EQ(valor, 2);
    EXPECT_TRUE(cancelar);
    EXPECT_EQ(texto, "Gerando...");
    EXPECT_FALSE(f.Progresso()->isVisible());
    // The form follows progress only while it runs; then the program's window again.
    ASSERT_TRUE(FApresentarProgresso.target<void (*)(TnProgresso&)>());
    EXPECT_EQ(*FApresentarProgresso.target<void (*)(TnProgresso&)>(), &TnFrmProgresso::Apresentar);
    // Values the run set show in their editors.
    EXPECT_EQ(qobject_cast<QLineEdit*>(Foco(f, "pTotal"))->text(), "2");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Foco(f, "pCusto"))->text(), "12,50");
}

TEST_F(FormProcesso, CancelBesideTheProgressEndsTheRunAtItsNextStep) {
    TnProcessoTeste p;
    int passos = 0;
    // Lets the same step serve both runs: the first clicks Cancel, the second goes through to the
    // end.
    bool clicar = true;
    p.Passo = [&](TnProcessoTeste& s) {
        // Empties the list at the start of the run, so the second run's closing line does not
        // stand below the first run's cancellation.
        s.Mensagem.Limpar();
        auto progresso = s.CriarProgresso();
        progresso->MostrarSimples();
        progresso->ConfigurarProgressoTotal(0, 5, "Gravando...");
        for (int i = 1; i <= 5; ++i) {
            progresso->IncProgressoTotal();
            ++passos;
            // The click only asks for the end. The second step is already counted; the third
            // IncProgressoTotal then throws before ++passos, which leaves the count at 2 and skips
            // the closing message.
            if (i == 2 && clicar) QTest::mouseClick(FForm->Progresso()->BotaoCancelar(), Qt::LeftButton);
        }
        s.Mensagem.Adicionar(1, "Operação concluída!");
    };
    TnFrmPowerParam& f = Abrir(&p);
    EXPECT_FALSE(f.Executar());   // quietly: no question, no error window
    EXPECT_EQ(passos, 2);
    QListWidget* lista = f.Mensagem()->Lista();
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), nMensagem("nFwSOperacaoCancelada"));
    EXPECT_FALSE(f.Progresso()->isVisible());
    // A cancelled run must give the button back, or the user could not start another.
    EXPECT_TRUE(f.BotaoExecutar()->isEnabled());

    // The next run has a Cancel button of its own and runs to the end.
    clicar = false;
    passos = 0;
    EXPECT_TRUE(f.Executar());
    EXPECT_EQ(passos, 5);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "Operação concluída!");
}

TEST_F(FormProcesso, OtherErrorsGoToAMessageWindowAndAnAbortIsQuiet) {
    TnProcessoTeste p;
    bool abortar = false;
    p.Passo = [&](TnProcessoTeste&) {
        // Abort throws, so the error below is not reached when abortar is set.
        if (abortar) Abort();
        throw EnErro("Falhou a gravação.");
    };
    TnFrmPowerParam& f = Abrir(&p);
    QString mensagem;
    nResponderDialogo("OK", [&](QDialog& d) { mensagem = nTextoDialogo(d); });
    EXPECT_FALSE(f.Executar());
    EXPECT_EQ(mensagem, "Falhou a gravação.");
    // This error names no parameter, so it goes to a window; one raised as EnParam is shown in the
    // refusal label instead.
    EXPECT_FALSE(f.Parametros()->Recusa()->isVisible());

    abortar = true;
    EXPECT_FALSE(f.Executar());
    EXPECT_TRUE(FVigia.Textos().isEmpty());
    EXPECT_TRUE(f.BotaoExecutar()->isEnabled());
}

TEST_F(FormProcesso, TabsOfTheProcessBecomePagesAfterTheParameters) {
    TnProcessoTeste p;
    // This tab exists before the form does, while Passo adds another during the run. Both ways
    // must end in a page.
    p.CriarTab("Resultado");
    p.Passo = [](TnProcessoTeste& s) { s.CriarTab("Resumo"); };
    TnFrmPowerParam& f = Abrir(&p);
    ASSERT_NE(f.Abas(), nullptr);
    ASSERT_EQ(f.Abas()->count(), 2);
    EXPECT_EQ(f.Abas()->tabText(0), "Parâmetros");
    EXPECT_EQ(f.Abas()->widget(0), f.Parametros());
    EXPECT_EQ(f.Abas()->tabText(1), "Resultado");
    // The process counts its tabs from 0 and the form's first page is the parameters, so tab 0 is
    // page 1.
    EXPECT_EQ(p.Tab(0).Pagina, f.Abas()->widget(1));
    EXPECT_TRUE(f.Executar());
    ASSERT_EQ(f.Abas()->count(), 3);
    EXPECT_EQ(f.Abas()->tabText(2), "Resumo");
    // The form is freed while the process lives on, so the process must be left with no pointer to
    // a page and no callback into the form.
    FForm.reset();
    EXPECT_EQ(p.Tab(1).Pagina, nullptr);   // the pages went with the form
    EXPECT_FALSE(p.OnCriarTab);
    // A process without tabs has none.
    TnDMPowerParam simples;
    EXPECT_EQ(Abrir(&simples).Abas(), nullptr);
}

TEST_F(FormProcesso, TheResultGridShowsTheRowsOfTheRun) {
    struct TnProcessoGrade : TnDMPowerParamGrid {
        void Executar() override {
            TnDMPowerParam::Executar();
            // Closed before the new command is set, so a second run loads its own rows instead of
            // adding to those on show. The query is made of constants and needs no table.
            nClientDataSet->Close();
            nClientDataSet->CommandText = "select 1 as CODIGO, 'Papelaria' as NOME union all select 2, 'Limpeza'";
            nClientDataSet->Open();
        }
    } p;
    TnFrmPowerParam& f = Abrir(&p);
    ASSERT_NE(f.Grade(), nullptr);
    EXPECT_EQ(f.Grade()->model()->rowCount(), 0);
    EXPECT_TRUE(f.Executar());
    ASSERT_EQ(f.Grade()->model()->rowCount(), 2);
    // Row and column both count from 0, so this is NOME in the second row.
    EXPECT_EQ(f.Grade()->model()->index(1, 1).data().toString(), "Limpeza");
    EXPECT_TRUE(f.Executar());   // a second run shows its rows in place of the first's
    EXPECT_EQ(f.Grade()->model()->rowCount(), 2);
    TnProcessoTeste semGrade;
    EXPECT_EQ(Abrir(&semGrade).Grade(), nullptr);
}

TEST_F(FormProcesso, ClosingWithChangesNotSavedAsks) {
    TnProcessoTeste p;
    TnFrmPowerParam& f = Abrir(&p);
    p.SetTemAlteracao(true);
    QString pergunta;
    nResponderDialogo("Não", [&](QDialog& d) { pergunta = nTextoDialogo(d); });
    // Escape takes the same path as closing the window: the question appears, and "Não" keeps the
    // form open.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(pergunta, "Existem alterações não gravadas. Deseja sair assim mesmo?");
    nResponderDialogo("Sim");
    EXPECT_TRUE(f.close());
    // Without changes it closes without a question.
    p.SetTemAlteracao(false);
    // Closing only hides the form, which FForm still owns, so the same one can be shown and closed
    // again.
    f.show();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(FVigia.Textos().isEmpty());
}

TEST_F(FormProcesso, ToolButtonsAndTheExecuteActionRunThroughTheForm) {
    TnProcessoTeste p;
    p.npqPowerParam.Adicionar("pCodigo", "Código", ntcEdit, ftInteger);
    TnFrmPowerParam& f = Abrir(&p);
    QString lido;
    // The action's name comes from the caption: "act" in front and the space turned into an
    // underscore. The form keeps the action, and the returned reference is that same object.
    TnAction& a = f.CriarToolButton("Detalhe Tarefa", "Configuração de campos extras", 129, [&](TnAction&) {
        lido = p.GetValues("pCodigo");
        // Naming the parameter in the exception makes the form show the message as a refusal on
        // the parameters, as it does for a failed run.
        throw EnParam("pCodigo", "Código sem detalhe.");
    }, "F6");
    EXPECT_EQ(a.Name, "actDetalhe_Tarefa");
    EXPECT_EQ(f.Acoes().FindAction("actDetalhe_Tarefa"), &a);
    // value(0) gives null on an empty toolbar, which the assertion below catches.
    QAction* botao = f.findChild<QToolBar*>()->actions().value(0);
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), "Detalhe Tarefa");
    EXPECT_TRUE(f.findChild<QToolBar*>()->isVisible());

    // The button's step sees what was typed and not yet confirmed.
    Foco(f, "pCodigo")->setFocus();
    QTest::keyClicks(Foco(f, "pCodigo"), "12");
    // No Enter was pressed after "12". The shortcut has to store the pending text before the
    // button's step reads the parameter.
    QTest::keyClick(Foco(f, "pCodigo"), Qt::Key_F6);
    EXPECT_EQ(lido, "12");
    EXPECT_EQ(f.Parametros()->Recusa()->text(), "Código sem detalhe.");

    // A process may take over the execute action.
    int gravacoes = 0;
    f.AcaoExecutar().Caption = "Gravar";
    f.AcaoExecutar().ShortCut = "F4";
    // A handler set here takes the place of the run, so F4 reaches the counter and not the
    // process's Executar.
    f.AcaoExecutar().OnExecute = [&](TnAction&) { ++gravacoes; };
    // Brings the changed action to the button and its shortcut. It is called again after Enabled
    // is cleared, and from then on F4 does nothing and the count stays at 1.
    f.AtualizarControles();
    EXPECT_EQ(f.BotaoExecutar()->text(), "&Gravar");
    QTest::keyClick(f.focusWidget(), Qt::Key_F4);
    EXPECT_EQ(gravacoes, 1);
    f.AcaoExecutar().Enabled = false;
    f.AtualizarControles();
    EXPECT_FALSE(f.BotaoExecutar()->isEnabled());
    QTest::keyClick(f.focusWidget(), Qt::Key_F4);
    EXPECT_EQ(gravacoes, 1);
}

TEST_F(FormProcesso, AProcessFreedFirstClosesItsForm) {
    // Held by pointer so that it can be freed in the middle of the test, with the form still
    // there.
    auto p = std::make_unique<TnProcessoTeste>();
    // Added before the form exists; the form must pick up messages already waiting when it opens.
    p->Mensagem.Adicionar(0, "Aviso");
    TnFrmPowerParam& f = Abrir(p.get());
    EXPECT_EQ(f.Mensagem()->Lista()->count(), 1);
    p.reset();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Processo(), nullptr);
    EXPECT_FALSE(f.Executar());
}

TEST_F(FormProcesso, TheParameterDialogStoresTheValuesOnlyWhenConfirmed) {
    TnpqPowerParam campos;
    campos.Adicionar("pProtocolo", "Protocolo", ntcEdit, ftString).SetValorPadrao("A1");
    campos.Adicionar("pEntrega", "Entrega", ntcActData, ftDate);
    int avisos = 0;
    campos.OnParamChange = [&](TnItemPowerParam&) { ++avisos; };
    // Ends with Tab, so the value is confirmed by leaving the editor while the dialog stays open
    // for its button to be answered.
    auto digitar = [](QDialog& d, const QString& texto) {
        auto* e = d.findChild<TnFraParametros*>()->Editor("pProtocolo")->Foco();
        e->setFocus();
        qobject_cast<QLineEdit*>(e)->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    };
    QString titulo;
    QSize tamanho;
    nResponderDialogo("Cancelar", [&](QDialog& d) {
        titulo = d.windowTitle();
        tamanho = d.size();
        digitar(d, "B2");
    });
    EXPECT_FALSE(nEditarParametros(campos, "Movimento"));
    EXPECT_EQ(titulo, "Movimento");
    EXPECT_EQ(tamanho, QSize(730, 250));
    // The dialog had taken B2 and dropped it. The caller's parameters keep A1 and no change is
    // announced, so the edits do not reach them before confirmation.
    EXPECT_EQ(campos.GetValues("pProtocolo"), "A1");
    EXPECT_EQ(avisos, 0);

    nResponderDialogo("Confirmar", [&](QDialog& d) { digitar(d, "C3"); });
    EXPECT_TRUE(nEditarParametros(campos, "Movimento"));
    EXPECT_EQ(campos.GetValues("pProtocolo"), "C3");
    EXPECT_EQ(campos.GetValues("pEntrega"), "");
    // One notice for pProtocolo, which went from A1 to C3. The untouched pEntrega stays empty and
    // announces nothing.
    EXPECT_EQ(avisos, 1);
}

TEST_F(FormProcesso, TheProcessConfiguresItsFormAndAnswersItsClose) {
    struct TnProcessoForm : TnDMPowerParam {
        int Configurado = 0, Esquecido = 0;
        bool Fechar = false;
        // Called once while the form is being set up, late enough for the execute action to be
        // found and altered.
        void DepoisConfigurar(TnFormulario& form) override {
            ++Configurado;
            TnAction* a = form.Acoes().FindAction("actExecutar");
            a->ShortCut = "F4";
            a->SecondaryShortCuts = {"F9"};
            a->Hint = "Gravar";
            a->OnExecute = [this](TnAction&) {
                // MsgTree returns the node it adds; passing it as the third argument puts the next
                // two messages below it.
                TnNoMensagem* total = MsgTree(5, "Total 2");
                MsgTree(4, "primeiro", total);
                MsgTree(4, "segundo", total);
            };
        }
        void DoFormDestroy() override { ++Esquecido; }
        // Asked when the form is closing; false keeps it open without any dialog.
        bool PodeFechar() override { return Fechar; }
    } p;
    p.npqPowerParam.Caption = "Processo de teste";
    p.SetMsgTreeExibir(true);
    TnFrmPowerParam& f = Abrir(&p);
    EXPECT_EQ(p.Configurado, 1);
    EXPECT_EQ(p.Form(), &f);
    // The tooltip is the hint followed by the main shortcut and the secondary ones.
    EXPECT_EQ(f.BotaoExecutar()->toolTip(), "Gravar (F4, F9)");
    EXPECT_TRUE(f.ArvoreMensagem()->isVisible());
    EXPECT_FALSE(f.Mensagem()->isVisible());   // the list shows once it has lines
    QTest::keyClick(&f, Qt::Key_F9);
    QTreeWidget* arvore = f.ArvoreMensagem()->Arvore();
    ASSERT_EQ(arvore->topLevelItemCount(), 1);
    EXPECT_EQ(arvore->topLevelItem(0)->text(0), "Total 2");
    ASSERT_EQ(arvore->topLevelItem(0)->childCount(), 2);
    EXPECT_TRUE(arvore->topLevelItem(0)->isExpanded());
    // Textos lists the tree from the top, with two spaces in front of a child.
    EXPECT_EQ(p.ArvoreMensagem.Textos(), QStringList({"Total 2", "  primeiro", "  segundo"}));
    EXPECT_FALSE(f.close());   // the process keeps it open
    EXPECT_TRUE(f.isVisible());
    p.Fechar = true;
    EXPECT_TRUE(f.close());
    // Frees the form while p still exists, so the process can be seen to be told once and to hold
    // no form afterwards.
    FForm.reset();
    EXPECT_EQ(p.Esquecido, 1);
    EXPECT_EQ(p.Form(), nullptr);
}
