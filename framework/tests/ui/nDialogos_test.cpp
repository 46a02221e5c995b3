// The window dialogs: message windows answered by their buttons and keys,
// the period selection dialog driven through the selection's flow, and the
// parameter configuration form.
#include "nDMSelecao_U.h"
#include "nDialogoJanela_U.h"
#include "nExcecao_U.h"
#include "nFraProgresso_U.h"
#include "nFrmCfgParam_U.h"
#include "nFrmProgresso_U.h"
#include "nFrmSelecao_U.h"
#include "nPowerParamObjeto_U.h"
#include "nProgresso_U.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Compares captions with each '&' taken out, so callers pass "Não" for a button whose text is
// "&Não". It answers null when nothing matches, and callers hand the result straight to
// mouseClick, so the caption has to exist in the dialog.
QPushButton* Botao(QDialog& d, const QString& caption) {
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text().remove('&') == caption) return b;
    return nullptr;
}

struct CasoMensagem {
    const char* nome;
    // Indexes into the button list {Sim, Não, Cancelar}, counted from zero: 1 makes Enter answer
    // "Não". In cancelar, 2 makes Esc answer "Cancelar" and -1 leaves Esc without an answer.
    int padrao;
    int cancelar;
    // Runs while the dialog is open and has to end it through a button or key, since MessageDlg
    // returns only after that.
    std::function<void(QDialog&)> responder;
    int esperado;
};

// Googletest finds this by the argument's namespace, so it must stay in the same namespace as the
// struct; otherwise failures would print the raw bytes of the case instead of its name.
void PrintTo(const CasoMensagem& c, std::ostream* os) { *os << c.nome; }

class MensagemJanela : public ::testing::TestWithParam<CasoMensagem> {};

}  // namespace

TEST_P(MensagemJanela, AnswersTheIndexOfTheButtonChosen) {
    const CasoMensagem& c = GetParam();
    TnDialogoJanela servico;
    QStringList ordem;
    QString texto;
    // Registered before MessageDlg, which blocks until it is answered. The empty caption leaves
    // the choice of button to the callback, so c.responder closes the dialog itself, after the
    // text and the button order have been read.
    nResponderDialogos({{"", [&](QDialog& d) {
                             texto = nTextoDialogo(d);
                             QList<QPushButton*> bs = d.findChildren<QPushButton*>();
                             // findChildren follows the object tree, not the screen, so sorting by
                             // x gives the order the user sees from left to right.
                             std::sort(bs.begin(), bs.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
                             for (auto* b : bs) ordem << b->text();
                             c.responder(d);
                         }}});
    EXPECT_EQ(servico.MessageDlg("Gravar os registros?", mtConfirmation, {"Sim", "Não", "Cancelar"}, c.padrao,
                                 c.cancelar),
              c.esperado);
    EXPECT_EQ(texto, "Gravar os registros?");
    // The order given, each with a key of its own.
    EXPECT_EQ(ordem, (QStringList{"&Sim", "&Não", "&Cancelar"}));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogos, MensagemJanela,
    ::testing::Values(
        CasoMensagem{"ClickNao", 0, 2, [](QDialog& d) { QTest::mouseClick(Botao(d, "Não"), Qt::LeftButton); }, 1},
        CasoMensagem{"EnterTakesTheDefault", 1, 2, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
        CasoMensagem{"EscTakesTheCancel", 0, 2, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2},
        CasoMensagem{"AcceleratorKey", 0, 2, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_C, Qt::AltModifier); }, 2},
        CasoMensagem{"EscWithoutCancelWaits", 0, -1,
                     [](QDialog& d) {
                         // With no cancel index neither Esc nor close() may end the dialog; it
                         // must still be there for the click on "Sim", which gives index 0.
                         // ASSERT_TRUE only leaves this lambda, not the test.
                         QTest::keyClick(&d, Qt::Key_Escape);
                         d.close();
                         ASSERT_TRUE(d.isVisible());
                         QTest::mouseClick(Botao(d, "Sim"), Qt::LeftButton);
                     },
                     0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Dialogos, TheServiceAnswersThroughTheFrameworkCallsAndAnswersInSequence) {
    QStringList textos;
    auto ler = [&](QDialog& d) { textos << nTextoDialogo(d); };
    // The entries are used up in order: the first dialog gets "Não" and the second "OK".
    // nMessageDlg called with the text alone answers 1 for "Não", so "Não" is the second of its
    // default buttons.
    nResponderDialogos({{"Não", ler}, {"OK", ler}});
    EXPECT_EQ(nMessageDlg("Excluir?"), 1);
    nShowMessage("Feito.");
    EXPECT_EQ(textos, (QStringList{"Excluir?", "Feito."}));
    EXPECT_TRUE(FMostrarDialogoSelecao);
}

// A run no form follows shows its progress in a window of its own, which goes with it.
TEST(Dialogos, AProgressOutsideAFormShowsInAWindowWhileItLives) {
    QWidget dono;
    dono.setWindowTitle("Cadastro");
    dono.show();
    // The owner has to be the active window before the progress is created; the progress window is
    // later expected to carry its title, "Cadastro".
    dono.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dono));
    auto progresso = CriarProgresso();
    // Searches the top-level widgets afresh on each call, so the same lambda shows that the window
    // was created and, at the end, that it is gone.
    auto janelas = [] {
        QList<TnFrmProgresso*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* j = qobject_cast<TnFrmProgresso*>(w)) r << j;
        return r;
    };
    ASSERT_EQ(janelas().size(), 1);
    TnFrmProgresso* janela = janelas().front();
    EXPECT_FALSE(janela->isVisible());   // nothing to show yet
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(0, 8, "Reestruturando...");
    // The steps add up, 2 and then 1, to the 3 read from the bar. The pause between them lets
    // IntervaloAviso run out, so that the second step takes the sum to the window.
    progresso->IncProgressoTotal(2);
    QThread::msleep(TnProgresso::IntervaloAviso + 20);   // steps reach the window on the progress's clock
    progresso->IncProgressoTotal(1);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->Progresso()->BotaoCancelar()->isVisible());
    EXPECT_EQ(janela->windowTitle(), "Cadastro");
    EXPECT_EQ(janela->Progresso()->Texto()->text(), "Reestruturando...");
    EXPECT_EQ(janela->Progresso()->BarraTotal()->value(), 3);
    janela->close();   // the user cannot close it while the run goes on
    EXPECT_TRUE(janela->isVisible());
    progresso.reset();
    // No event loop runs here, so a deletion left for later would not happen by itself; sending
    // the DeferredDelete events carries it out. From here on janela must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janelas().isEmpty());
}

// ---- period selection

namespace {

// A module selection in the usual style: one pair, an inverted period refused.
class TnSelecaoTeste : public TnDMSelecao {
public:
    // The order of creation gives the control indexes used everywhere below: 0 is the start of the
    // period and 1 its end.
    TnSelecaoTeste() {
        CriarParam("DATATAREFA_MAIORIGUAL", QDate(2025, 1, 1));
        CriarParam("DATATAREFA_MENORIGUAL", QDate(2025, 1, 31));
    }
    void FormCloseQuery(TnDialogoSelecao& d, bool& podeFechar) override {
        // A cancelled dialog is not judged, and a period with either end empty is accepted as
        // open, which is what lets a test confirm with no final date.
        if (!d.Confirmado() || d.TextoControle(0).isEmpty() || d.TextoControle(1).isEmpty()) return;
        const QDate inicio = QDate::fromString(d.TextoControle(0), "dd/MM/yyyy");
        const QDate fim = QDate::fromString(d.TextoControle(1), "dd/MM/yyyy");
        if (fim < inicio) {
            // The focus and podeFechar are set before the throw because nothing after it runs.
            // podeFechar is a reference, so the caller still sees false once the exception has
            // left this method.
            if (d.PodeFocar(0)) d.Focar(0);
            podeFechar = false;
            throw EnErro("Período inválido.");
        }
    }
};

// Takes the digits without separators: "01032025" becomes 01/03/2025 in the field. Empty digits
// leave the field cleared. The cast is unchecked, so this is only for dialogs that really are a
// TnFrmSelecao.
void Digitar(QDialog& d, int indice, const QString& digitos) {
    QLineEdit* e = static_cast<TnFrmSelecao&>(d).Edit(indice);
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, digitos);
}

class Selecao : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so every test starts from 1 to 31 January
    // 2025, whatever an earlier one confirmed.
    TnSelecaoTeste FSelecao;
};

}  // namespace

TEST_F(Selecao, ConfirmWritesTheTypedDatesAndAnEmptyOneIsNull) {
    QStringList rotulos;
    nResponderDialogo("Confirmar", [&](QDialog& d) {
        // Only labels tied to an edit through a buddy are field labels; without the test, any
        // other label in the dialog would enter the list as well.
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->buddy()) rotulos << l->text();
        EXPECT_EQ(static_cast<TnFrmSelecao&>(d).Edit(0)->text(), "01/01/2025");
        Digitar(d, 0, "01032025");
        Digitar(d, 1, "");
    });
    EXPECT_TRUE(FSelecao.Selecionar());
    EXPECT_EQ(rotulos, (QStringList{"Data inicial:", "Data final:"}));
    // The parameters were created as DATATAREFA and are read as DataTarefa, so the lookup must
    // ignore case. The cleared end has to come back as null, not keep 31 January.
    EXPECT_EQ(FSelecao.PegarValor("DataTarefa_MAIORIGUAL").toDate(), QDate(2025, 3, 1));
    EXPECT_TRUE(FSelecao.PegarValor("DataTarefa_MENORIGUAL").isNull());
}

TEST_F(Selecao, CancelKeepsTheValues) {
    // The typed 1 March must be dropped on cancel, so the start read afterwards is still 1
    // January.
    nResponderDialogo("Cancelar", [&](QDialog& d) { Digitar(d, 0, "01032025"); });
    EXPECT_FALSE(FSelecao.Selecionar());
    EXPECT_EQ(FSelecao.PegarValor("DATATAREFA_MAIORIGUAL").toDate(), QDate(2025, 1, 1));
    // Esc cancels as well.
    nResponderDialogos({{"", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }}});
    EXPECT_FALSE(FSelecao.Selecionar());
}

TEST_F(Selecao, ARefusalShowsTheDialogAgainWithTheMessageAndTheFocus) {
    QString recusa, textoFim;
    bool focoNoInicio = false;
    // A single call to Selecionar shows the dialog twice, hence two answers. The end 01/12/1999
    // lies before the start 01/01/2025 and is refused; 28/02/2025 is accepted and the same call
    // then returns true.
    nResponderDialogos({
        {"Confirmar", [](QDialog& d) { Digitar(d, 1, "01121999"); }},
        {"Confirmar",
         [&](QDialog& d) {
             auto& f = static_cast<TnFrmSelecao&>(d);
             // All three readings come before Digitar, which moves the focus and replaces the
             // text. A hidden refusal counts as none.
             recusa = f.Recusa()->isVisible() ? f.Recusa()->text() : QString();
             textoFim = f.Edit(1)->text();
             focoNoInicio = f.focusWidget() == f.Edit(0);
             Digitar(d, 1, "28022025");
         }},
    });
    EXPECT_TRUE(FSelecao.Selecionar());
    EXPECT_EQ(recusa, "Período inválido.");
    EXPECT_EQ(textoFim, "01/12/1999");   // as typed
    EXPECT_TRUE(focoNoInicio);
    EXPECT_EQ(FSelecao.PegarValor("DATATAREFA_MENORIGUAL").toDate(), QDate(2025, 2, 28));
}

// ---- parameter configuration form

namespace {

// A set with every kind the form offers and one it does not (a lookup).
void MontarConjunto(TnpqPowerParam& p) {
    p.Caption = "Campos extras";
    auto& texto = p.Adicionar("pTexto", "Protocolo", ntcEdit, ftString, true);
    texto.Tamanho = 20;
    texto.Hint = "Informe o protocolo";
    texto.SetValorPadrao("ABC");
    p.Adicionar("pValor", "Valor", ntcEdit, ftFMTBcd).Decimais = 2;
    p.Adicionar("pModo", "Modo", ntcComboBox, ftSmallint).NomesValores = {"Um=1", "Dois=2"};
    // The kind the form cannot offer. Its lookup names and its value "5" have no control of their
    // own, so they show whether the form carries through what it cannot edit.
    auto& link = p.Adicionar("pTarefa", "Tarefa", ntcLink, ftInteger);
    link.LinkLookupDataSetNome = "nVyrDCTarefa";
    link.LinkKeyFields = "CODIGOTAREFA";
    link.SetValue("5");
}

class CfgParam : public ::testing::Test {
protected:
    void SetUp() override {
        MontarConjunto(FOrigem);
        FForm.Carregar(FOrigem);
        FForm.show();
        FForm.activateWindow();
        // A failure here makes googletest skip the test body, so no test sends its keys to an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FForm));
    }
    void Selecionar(int linha) { FForm.Lista()->setCurrentRow(linha); }
    void Digitar(QLineEdit* e, const QString& texto) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
    }
    void DigitarLinhas(QPlainTextEdit* e, const QString& texto) {
        // keyClicks types characters, so each line break becomes a press of Return.
        // "Janeiro=1\nFevereiro=2\n" splits into three parts, the last one empty, and leaves a
        // blank line at the end. Nothing is cleared first.
        const QStringList linhas = texto.split('\n');
        for (int i = 0; i < linhas.size(); ++i) {
            if (i > 0) QTest::keyClick(e, Qt::Key_Return);
            QTest::keyClicks(e, linhas[i]);
        }
    }
    void EscolherTipo(const QString& tipo) {
        QComboBox* c = FForm.Tipo();
        const int alvo = c->findText(tipo);
        // The check stops an unknown kind from making the loop below run for ever. The arrows move
        // one entry at a time, so the form also passes through the kinds lying between the old and
        // the new one.
        ASSERT_GE(alvo, 0) << tipo.toStdString();
        while (c->currentIndex() != alvo) QTest::keyClick(c, c->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
    }

    // Stays as loaded, because the tests save into sets of their own; that makes it the reference
    // a saved set is compared with.
    TnpqPowerParam FOrigem;
    TnpqFormCfgParam FForm;
};

struct CasoRecusaCfg {
    const char* caso;
    const char* nome;
    const char* caption;
    const char* tipo;
    const char* valores;
    const char* mensagem;   // the start of the refusal
};

void PrintTo(const CasoRecusaCfg& c, std::ostream* os) { *os << c.caso; }

// Uses WithParamInterface and not TestWithParam because CfgParam already derives from
// testing::Test, and a second copy of that base would be ambiguous.
class CfgParamRecusa : public CfgParam, public ::testing::WithParamInterface<CasoRecusaCfg> {};

}  // namespace

TEST_F(CfgParam, LoadingAndSavingKeepsEveryPropertyAndValue) {
    EXPECT_EQ(FForm.Lista()->count(), 4);
    EXPECT_EQ(FForm.Lista()->item(0)->text(), "pTexto - Protocolo");
    Selecionar(3);
    EXPECT_EQ(FForm.Tipo()->currentText(), "Outro (mantido como está)");
    TnpqPowerParam destino;
    // The target starts with a parameter of its own, so equal texts after saving also prove that
    // Salvar replaces the contents and does not add to them.
    destino.Adicionar("pVelho", "Some");
    bool avisado = false;
    // Must survive the save without being called: Salvar fills the set silently and leaves the
    // owner's handler in place.
    destino.OnParamChange = [&](TnItemPowerParam&) { avisado = true; };
    FForm.Salvar(destino);
    EXPECT_EQ(GravarObjeto(destino), GravarObjeto(FOrigem));
    EXPECT_TRUE(destino.OnParamChange);
    EXPECT_FALSE(avisado);
}

TEST_F(CfgParam, EditsReachTheSavedSetInTheirOrder) {
    Selecionar(0);
    Digitar(FForm.Nome(), "pMeses");
    Digitar(FForm.Titulo(), "Meses");
    EscolherTipo("Lista de marcação");
    // A size means nothing for a list, so the control is disabled and the 20 loaded with pTexto is
    // saved as 0.
    EXPECT_FALSE(FForm.Tamanho()->isEnabled());
    EXPECT_TRUE(FForm.Valores()->isEnabled());
    DigitarLinhas(FForm.Valores(), "Janeiro=1\nFevereiro=2\n");
    QTest::mouseClick(FForm.Obrigatorio(), Qt::LeftButton);   // was required
    // Ctrl+Down twice: after pModo.
    for (int i = 0; i < 2; ++i) QTest::keyClick(FForm.Lista(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(FForm.Lista()->currentRow(), 2);
    // The new item goes to the end of the list, after pTarefa, although the current row is 2; the
    // order checked below depends on it.
    QTest::keyClick(FForm.Lista(), Qt::Key_Insert);
    EXPECT_EQ(FForm.focusWidget(), FForm.Nome());
    Digitar(FForm.Nome(), "pData");
    Digitar(FForm.Titulo(), "Data da entrega");
    EscolherTipo("Data");
    ASSERT_TRUE(FForm.Validar()) << FForm.Recusa()->text().toStdString();

    TnpqPowerParam r;
    FForm.Salvar(r);
    ASSERT_EQ(r.GetCount(), 5);
    QStringList nomes;
    for (int i = 0; i < r.GetCount(); ++i) nomes << r.GetParams(i).Nome;
    EXPECT_EQ(nomes, (QStringList{"pValor", "pModo", "pMeses", "pTarefa", "pData"}));
    const TnItemPowerParam& meses = r.Param("pMeses");
    EXPECT_EQ(meses.Caption, "Meses");
    EXPECT_EQ(meses.CtrlType, ntcCheckListBox);
    EXPECT_EQ(meses.NomesValores, (QStringList{"Janeiro=1", "Fevereiro=2"}));
    EXPECT_FALSE(meses.Obrigatorio);
    EXPECT_EQ(meses.Tamanho, 0);
    EXPECT_TRUE(meses.Valor().isEmpty());   // the text's value was not one of the list
    EXPECT_EQ(r.Param("pData").CtrlType, ntcActData);
    EXPECT_EQ(r.Param("pData").Tipo, ftDate);
    EXPECT_EQ(r.Param("pTarefa").LinkLookupDataSetNome, "nVyrDCTarefa");
    // The values the kinds take are the ones their parameters accept.
    r.SetValues("pMeses", "Fevereiro;Janeiro");
    // The names are turned into their values in the order given, "2;1", not in the order of the
    // list.
    EXPECT_EQ(r.GetValues("pMeses"), "2;1");
    r.SetValues("pData", "5/3/2025");
    EXPECT_EQ(r.GetValues("pData"), "05/03/2025");
}

TEST_F(CfgParam, DeletingAsksFirst) {
    QString pergunta;
    nResponderDialogos({{"Não", [&](QDialog& d) { pergunta = nTextoDialogo(d); }}, {"Sim", {}}});
    Selecionar(1);
    QTest::keyClick(FForm.Lista(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(FForm.Lista()->count(), 4);
    FForm.activateWindow();   // back from the question, as the window manager does
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FForm));
    QTest::keyClick(FForm.Lista(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(pergunta, "Confirma a exclusão do campo \"pValor\"?");
    ASSERT_EQ(FForm.Lista()->count(), 3);
    EXPECT_EQ(FForm.Itens().GetParams(1).Nome, "pModo");
    // With row 1 deleted, pModo moves up from index 2 to 1 and the selection stays at 1, so it now
    // stands on the following item.
    EXPECT_EQ(FForm.Lista()->currentRow(), 1);
}

TEST_P(CfgParamRecusa, ConfirmRefusesTheItemAndFocusesItsControl) {
    const CasoRecusaCfg& c = GetParam();
    FForm.Incluir();
    Digitar(FForm.Nome(), c.nome);
    Digitar(FForm.Titulo(), c.caption);
    EscolherTipo(c.tipo);
    DigitarLinhas(FForm.Valores(), c.valores);
    // The new item is at index 4, after the four loaded. Moving to row 0 first makes the check
    // mean something: the refusal itself has to bring the selection back to 4.
    Selecionar(0);
    FForm.accept();
    EXPECT_EQ(FForm.result(), 0);
    EXPECT_TRUE(FForm.isVisible());
    EXPECT_EQ(FForm.Lista()->currentRow(), 4);
    EXPECT_TRUE(FForm.Recusa()->text().startsWith(QString::fromUtf8(c.mensagem))) << FForm.Recusa()->text().toStdString();
    const QString m = QString::fromUtf8(c.mensagem);
    // The control is worked out from the words of the expected message: "título" means the title,
    // "lista" the values, anything else the name. A new case needs a message that fits this.
    QWidget* esperado = FForm.Nome();
    if (m.contains("título")) esperado = FForm.Titulo();
    else if (m.contains("lista")) esperado = FForm.Valores();
    EXPECT_EQ(FForm.focusWidget(), esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogos, CfgParamRecusa,
    ::testing::Values(CasoRecusaCfg{"SemNome", "", "Titulo", "Texto", "", "Informe o nome"},
                      CasoRecusaCfg{"SemP", "xCampo", "Titulo", "Texto", "", "O nome do campo deve começar com \"p\""},
                      CasoRecusaCfg{"SoP", "p", "Titulo", "Texto", "", "O nome do campo deve ter"},
                      CasoRecusaCfg{"Espaco", "pDois nomes", "Titulo", "Texto", "", "O nome do campo deve ter"},
                      CasoRecusaCfg{"Repetido", "pTEXTO", "Titulo", "Texto", "", "Já existe um campo"},
                      CasoRecusaCfg{"SemTitulo", "pNovo", " ", "Número", "", "Informe o título"},
                      CasoRecusaCfg{"ListaVazia", "pNovo", "Titulo", "Lista de valores", "", "Informe os valores da lista"},
                      CasoRecusaCfg{"LinhaSemValor", "pNovo", "Titulo", "Lista de valores", "Um=1\nDois", "Linha inválida na lista: \"Dois\""},
                      CasoRecusaCfg{"ValorRepetido", "pNovo", "Titulo", "Lista de marcação", "Um=1\nDois=1", "Valor repetido na lista: \"1\""}),
    [](const auto& info) { return std::string(info.param.caso); });
