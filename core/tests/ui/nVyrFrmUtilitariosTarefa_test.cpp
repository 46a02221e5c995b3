// The task utilities as the menu opens them: each window's caption and
// editors, the user editor following its option, the current mask shown
// read-only; a picture of each is left in the build folder.
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nFraParametros_U.h"
#include "nFrmPowerParam_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

// Opens each task utility in its parameter window and checks the caption, the order of the
// parameters, the labels and which editors are enabled. Abrir shows the window for a class name
// and waits until it is active, since the tests type into it. FForm watches that window without
// owning it and turns null once it is destroyed. A test that opens several must get rid of one
// before opening the next, and queued deletions are flushed by hand because no event loop is
// running to do it.
class FrmUtilitariosTarefa : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
    }
    // Hides the base fixture's Abrir, which opens a register: in these tests the name opens a
    // window.
    TnFrmPowerParam& Abrir(const char* classe) {
        FForm = ShowForm(classe, nullptr, nefJanela);
        auto* f = qobject_cast<TnFrmPowerParam*>(FForm.data());
        EXPECT_NE(f, nullptr) << classe;
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return *f;
    }
    void TearDown() override {
        // FForm is already null when the test destroyed its window itself, so there is nothing to
        // close then.
        if (FForm) FForm->close();
        // Carries out deletions left by deleteLater now, so that the window is gone before the
        // base TearDown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TnTesteTarefas::TearDown();
    }
    // Asks the widget that takes the keyboard, not the editor around it. A missing editor is
    // reported as a failure and counts as disabled.
    static bool Habilitado(TnFrmPowerParam& f, const char* nome) {
        TnEditor* e = f.Parametros()->Editor(nome);
        EXPECT_NE(e, nullptr) << nome;
        return e && e->Foco()->isEnabled();
    }

    QPointer<QWidget> FForm;
};

}  // namespace

TEST_F(FrmUtilitariosTarefa, EachWindowShowsItsParametersInOrder) {
    const struct {
        const char* Classe;
        const char* Caption;
        QStringList Itens;
    } casos[] = {
        {"TnVyrDPAtualizarTarefaEstab", "Gerar Tarefas por Filial",
         {"pCodigoEmpresa", "pCodigoEstab1", "pCodigoTarefa", "pClassifTarefa", "pUsuarioPadrao", "pCodigoUsuario"}},
        {"TnVyrDPTransportarTarefaEstab", "Duplicar Tarefas por Filial",
         {"pSelecaoUsuario", "pCodigoUsuario", "pCodigoEmpresaOrigem", "pCodigoEstabOrigem", "pCodigoEmpresaDestino",
          "pCodigoEstabDestino"}},
        {"TnVyrDPLimparTarefaMovim", "Limpar Movimento de Tarefas",
         {"pDataInicial", "pDataFinal", "pTipoLimpeza", "pCodigoEmpresa", "pCodigoEstab1", "pCodigoTarefa",
          "pClassifTarefa"}},
        {"TnVyrDPAtualizarUsuarioResp", "Atualizar Usuário Reponsável das Tarefas",
         {"pCodigoUsuarioOrigem", "pCodigoUsuarioDestino", "pCodigoEmpresa", "pCodigoEstab"}},
        {"TnVyrDPAlterarClassifTarefa", "Alterar Estrutura das Tarefas", {"pNewMasc", "pMascAtual"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        TnFrmPowerParam& f = Abrir(c.Classe);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.Caption));
        // The lists are compared in order, so moving a parameter fails the case just as removing
        // one does.
        EXPECT_EQ(f.Parametros()->Nomes(), c.Itens);
        // Dropping the first seven characters, "TnVyrDP", gives names such as
        // nvyr-AtualizarTarefaEstab.png.
        SalvarFigura(f, QStringLiteral("nvyr-%1.png").arg(QString::fromLatin1(c.Classe).mid(7)));
        // The window must go before the next one opens, because Abrir overwrites FForm and this
        // one could no longer be reached.
        FForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Usuário" is asked for only where the option says the user is chosen.
TEST_F(FrmUtilitariosTarefa, TheUserEditorFollowsItsOption) {
    // For each option there is at least one choice that closes the user editor and one that opens
    // it, so both directions are covered.
    const struct {
        const char* Classe;
        const char* Opcao;
        const char* Escolha;
        bool Habilitado;
    } casos[] = {
        {"TnVyrDPAtualizarTarefaEstab", "pUsuarioPadrao", "Sim", false},
        {"TnVyrDPAtualizarTarefaEstab", "pUsuarioPadrao", "Não", true},
        {"TnVyrDPTransportarTarefaEstab", "pSelecaoUsuario", "Manter Usuário", false},
        {"TnVyrDPTransportarTarefaEstab", "pSelecaoUsuario", "Usuário Configurado (Responsável)", false},
        {"TnVyrDPTransportarTarefaEstab", "pSelecaoUsuario", "Selecionar Usuário", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Classe) + " " + c.Escolha);
        TnFrmPowerParam& f = Abrir(c.Classe);
        EscolherParametro(f, c.Opcao, QString::fromUtf8(c.Escolha));
        // Tab leaves the option's editor, so that the choice is taken up before the user editor is
        // checked.
        QTest::keyClick(f.Parametros()->Editor(c.Opcao)->Foco(), Qt::Key_Tab);
        EXPECT_EQ(Habilitado(f, "pCodigoUsuario"), c.Habilitado);
        // The parameter must be required exactly when its editor is open; otherwise the user could
        // be asked for a value that cannot be typed.
        EXPECT_EQ(f.Processo()->Param("pCodigoUsuario").Obrigatorio, c.Habilitado);
        // The delete also turns FForm null, so TearDown does not try to close it.
        delete FForm.data();   // not closed: closing would ask about the value chosen
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrmUtilitariosTarefa, TheCurrentMaskIsShownReadOnly) {
    TnFrmPowerParam& f = Abrir("TnVyrDPAlterarClassifTarefa");
    // The mask comes from the system options and is the same one the classification editor lays
    // codes out by.
    EXPECT_EQ(f.Parametros()->Editor("pMascAtual")->Texto(), "9.99.999");
    EXPECT_FALSE(Habilitado(f, "pMascAtual"));
    EXPECT_TRUE(Habilitado(f, "pNewMasc"));
}

// Every chooser of the generation says what it chooses; the required ones carry the mark.
TEST_F(FrmUtilitariosTarefa, TheGenerationLabelsEveryChooser) {
    TnFrmPowerParam& f = Abrir("TnVyrDPGerarTarefaMovim");
    QStringList rotulos;
    // The labels hold rich text, so they are reduced to plain text before comparing; the required
    // mark then reads as "*".
    for (const QString& nome : f.Parametros()->Nomes())
        rotulos << QTextDocumentFragment::fromHtml(f.Parametros()->Rotulo(nome)->text()).toPlainText();
    // Joined into one string, the labels are checked for text, order and mark at once. The period
    // and the three dates are required; company, branch, task and classification are not.
    EXPECT_EQ(rotulos.join(" | ").toStdString(),
              "Período: * | Data Inicial: * | Data Final: * | Data Tarefas Indefinidas: * | Empresa: | "
              "Matriz / Filial: | Tarefa: | Classificação:");
    SalvarFigura(f, "nvyr-GerarTarefaMovim.png");
}
