/*
 * Runs the period selection against a scripted dialog instead of a window, and checks two rights
 * the module adds to the action list. The Selecao fixture gives each column of the active
 * selection the period of January 2020. Mostrar then installs a script as the global dialog hook
 * and calls Selecionar, which shows it again after a refusal. Results are read from the
 * parameters, the data model's variables and the main window's refresh count. Selection, variables
 * and window are reached through globals, so SetUp resets them and TearDown detaches them. The
 * rights test uses a database fixture of its own.
 */
#include "nDBXDataModel_U.h"
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nJanelaPrincipal_U.h"
#include "nMenuAcoes_U.h"
#include "nMensagens_U.h"
#include "nClientDataSet_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"
#include "tasks/nVyrDMSelecao_U.h"

#include <gtest/gtest.h>

namespace {

// Counts the refreshes of the main window: a confirmed selection must cause one and a cancelled
// one none.
struct TnJanelaTeste : TnJanelaPrincipal {
    int Vezes = 0;
    void ConfigurarVisualMenu() override { ++Vezes; }
};

// Types the two dates (or leaves them blank) and confirms or cancels; the
// refusals the dialog shows are kept.
struct TnDialogoRoteiro {
    struct Passo {
        QString Inicio, Fim;
        bool Confirmar = true;
    };
    QList<Passo> Passos;
    QStringList Recusas;
    QList<int> Focos;
    int Mostrados = 0;

    void operator()(TnEstadoDialogoSelecao& d) {
        // A refusal and the focus it sets are seen on the next showing, so both are recorded
        // before this step types anything.
        if (!d.Recusa().isEmpty()) Recusas << d.Recusa();
        Focos << d.Foco();
        ++Mostrados;
        if (Passos.isEmpty()) return;   // nothing to type: cancelled
        const Passo p = Passos.takeFirst();
        // Control 0 is the start date and control 1 the end date.
        d.DefinirTextoControle(0, p.Inicio);
        d.DefinirTextoControle(1, p.Fim);
        d.DefinirConfirmado(p.Confirmar);
    }
};

class Selecao : public ::testing::Test {
protected:
    void SetUp() override {
        // The old selection is released before nSelecaoAtiva() is asked for one below, so no test
        // inherits dates from the test before it.
        nLiberarSelecaoAtiva();
        nDMDBXDataModel().Limpar();
        nJanelaPrincipal = &FJanela;
        // The cast is unchecked; the first test verifies the real type with dynamic_cast.
        FSel = static_cast<TnVyrDMSelecao*>(nSelecaoAtiva());
        for (const QString& c : TnVyrDMSelecao::Colunas()) {
            FSel->SetarValor(c + "_MAIORIGUAL", QDate(2020, 1, 1));
            FSel->SetarValor(c + "_MENORIGUAL", QDate(2020, 1, 31));
        }
    }
    void TearDown() override {
        // The hook refers to a script local to the test body and the window pointer to a member of
        // this fixture, so neither may stay set.
        FMostrarDialogoSelecao = nullptr;
        nJanelaPrincipal = nullptr;
        nLiberarSelecaoAtiva();
    }
    bool Mostrar(TnDialogoRoteiro& r) {
        FMostrarDialogoSelecao = [&r](TnEstadoDialogoSelecao& d) { r(d); };
        return FSel->Selecionar();
    }
    TnJanelaTeste FJanela;
    TnVyrDMSelecao* FSel = nullptr;
};

}  // namespace

TEST_F(Selecao, InstalledForTheModuleWithTwentyParameters) {
    ASSERT_NE(dynamic_cast<TnVyrDMSelecao*>(nSelecaoAtiva()), nullptr);
    // Ten columns with a lower and an upper bound each, in the order of Colunas() with the lower
    // bound first.
    EXPECT_EQ(FSel->nSelecao.Count(), 20);
    EXPECT_EQ(FSel->nSelecao.Nome(0), "DATATAREFA_MAIORIGUAL");
    EXPECT_EQ(FSel->nSelecao.Nome(19), "DATAUSO_MENORIGUAL");
    // Names are found whatever their case.
    EXPECT_TRUE(FSel->nSelecao.Existe("DataReq_MenorIgual"));
}

TEST_F(Selecao, ConfirmCopiesThePairEverywhereAndWritesEightyVariables) {
    TnDialogoRoteiro r;
    r.Passos = {{"01/03/2025", "31/03/2025"}};
    ASSERT_TRUE(Mostrar(r));
    EXPECT_EQ(FSel->nSelecao.Count(), 20);
    for (const QString& c : TnVyrDMSelecao::Colunas()) {
        EXPECT_EQ(FSel->PegarValor(c + "_MAIORIGUAL").toDate(), QDate(2025, 3, 1)) << c.toStdString();
        EXPECT_EQ(FSel->PegarValor(c + "_MENORIGUAL").toDate(), QDate(2025, 3, 31)) << c.toStdString();
    }
    // Eighty is four variables for each of the twenty parameters. The lines below sample three of
    // the name forms, with dates written as day/month/year text.
    EXPECT_EQ(nDMDBXDataModel().Variaveis().size(), 80);
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("gDATAREQ_MENORIGUAL"), "31/03/2025");
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("pDATAUSO_MAIORIGUAL_Pad"), "01/03/2025");
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("gDATATAREFA_MAIORIGUALAtiva"), "01/03/2025");
    EXPECT_EQ(FSel->DataPeriodoAtivo(), "01/03/2025");
    EXPECT_EQ(FJanela.Vezes, 1);   // the status bar follows
}

TEST_F(Selecao, CancelKeepsAllTwentyAsTheyWere) {
    TnDialogoRoteiro r;
    // The dates are typed but not confirmed, so they must reach neither the parameters nor the
    // window.
    r.Passos = {{"01/03/2025", "31/03/2025", false}};
    EXPECT_FALSE(Mostrar(r));
    EXPECT_EQ(FSel->nSelecao.Count(), 20);
    EXPECT_EQ(FSel->PegarValor("DATAUSO_MENORIGUAL").toDate(), QDate(2020, 1, 31));
    EXPECT_EQ(FSel->PegarValor("DATATAREFA_MAIORIGUAL").toDate(), QDate(2020, 1, 1));
    EXPECT_EQ(FJanela.Vezes, 0);
}

TEST_F(Selecao, InvertedPeriodIsRefusedWithFocusOnTheStartEmptyEndCloses) {
    TnDialogoRoteiro r;
    // The first step is refused because it starts after it ends, which brings the dialog up again
    // for the second. That one has no end date and is accepted as an open period.
    r.Passos = {{"31/03/2025", "01/03/2025"}, {"01/03/2025", ""}};
    ASSERT_TRUE(Mostrar(r));
    EXPECT_EQ(r.Mostrados, 2);
    ASSERT_EQ(r.Recusas.size(), 1);
    EXPECT_EQ(r.Recusas[0], nMensagem("nVyrSPeriodoSelecaoInvalido"));
    // Entry 1 is the focus on the second showing, after the refusal.
    EXPECT_EQ(r.Focos.value(1), 0);
    EXPECT_EQ(FSel->PegarValor("DATAREQ_MAIORIGUAL").toDate(), QDate(2025, 3, 1));
    // A blank end is stored as null; the 31 January set at the start must not survive.
    EXPECT_TRUE(FSel->PegarValor("DATAREQ_MENORIGUAL").isNull());
}

TEST_F(Selecao, AFailureInsideTheDialogLosesNoHiddenParameter) {
    // The exception must pass through Selecionar to the caller and still leave the list whole,
    // with its January dates.
    FMostrarDialogoSelecao = [](TnEstadoDialogoSelecao&) { throw EnErro("falha da janela"); };
    EXPECT_THROW(FSel->Selecionar(), EnErro);
    EXPECT_EQ(FSel->nSelecao.Count(), 20);
    EXPECT_EQ(FSel->PegarValor("DATAUSO_MENORIGUAL").toDate(), QDate(2020, 1, 31));
}

TEST_F(Selecao, ConfirmingWithoutChangesKeepsEveryPair) {
    TnDialogoRoteiro r;
    r.Passos = {{"01/01/2020", "31/01/2020"}};
    ASSERT_TRUE(Mostrar(r));
    EXPECT_EQ(FSel->nSelecao.Count(), 20);
    // SetUp emptied the variables, so confirming writes all of them even when the dates typed are
    // those already held.
    EXPECT_EQ(nDMDBXDataModel().Variaveis().size(), 80);
}

namespace {
class Direitos : public TnBancoTeste {};
}

TEST_F(Direitos, TwoModuleRightsInNoMenuGrantableOnce) {
    TnActionList acoes;
    nMontarAcoes(acoes, TnPerModulos{npmVyr}, {});
    FOnGerarPrincActionMods(acoes, TnExecuteHandler{}, TnPerModulos{npmVyr});   // called again: no duplicates
    // Counted by walking the list, because FindAction returns a single action and would hide a
    // duplicate.
    int vistos = 0;
    for (int i = 0; i < acoes.Count(); ++i) {
        const TnAction& a = acoes[i];
        if (a.Name != "AlterarTempoUsoOutroUsuario" && a.Name != "DireitoPodeAgendarCompromisso") continue;
        ++vistos;
        EXPECT_FALSE(a.CriarMenu);
        EXPECT_TRUE(a.ControlaDireito);
    }
    EXPECT_EQ(vistos, 2);
    const TnAction* tempo = acoes.FindAction("AlterarTempoUsoOutroUsuario");
    EXPECT_EQ(tempo->Category, "02 Movimentos\\25 Custos e Produtividade\\Tempo Uso");
    EXPECT_EQ(tempo->Index, 10);
    EXPECT_EQ(tempo->Tag, 3);
    EXPECT_EQ(acoes.FindAction("DireitoPodeAgendarCompromisso")->Category, "50 Permissão Agenda Compromissos");

    nConverterBanco(*FConexao);
    // The catalogue is filled from the actions once the tables exist; a right has its row there
    // before it is granted to a user.
    nDMDireitoUsuario.AtualizarCatalogo(*FConexao, acoes);
    EXPECT_EQ(ExecutarSQL("select NOMEDIREITO from DIREITO where NOMEDIREITO in "
                          "('AlterarTempoUsoOutroUsuario', 'DireitoPodeAgendarCompromisso')")
                  ->RecordCount(),
              2);
    nDMDireitoUsuario.CriarUsuario(*FConexao, 2, "bia", "x1", false);
    nDMDireitoUsuario.Login(*FConexao, "bia", "x1");
    EXPECT_EQ(nDMDireitoUsuario.PegarDireito("DireitoPodeAgendarCompromisso"), nDireitoNegado);
    // The grant is seen in the session already logged in, without a new login.
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "DireitoPodeAgendarCompromisso", true);
    EXPECT_EQ(nDMDireitoUsuario.PegarDireito("DireitoPodeAgendarCompromisso"), 56);
}
