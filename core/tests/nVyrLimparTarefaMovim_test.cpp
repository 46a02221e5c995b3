// Clearing task movements of a date range: all of them or only those the
// generation wrote, narrowed by company, branch, task and classification;
// the question, the count line, and an inverted range refused before asking.
#include "nDialogo_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"
#include "tasks/nVyrDPLimparTarefaMovim_U.h"

namespace {

class LimparTarefaMovim : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        Semear();
    }
    // Generated (open and closed), typed, imported, and one outside January.
    void Semear() {
        // The fourth argument is the origin: 1 generated, 2 typed, 3 imported. The last is "0" for
        // open and "1" for closed. The row of 31 January sits on the range's end, which must be
        // included.
        Movimento(1, 2, "2025-01-10", 1, "0");
        Movimento(2, 2, "2025-01-10", 1, "1");
        Movimento(1, 3, "2025-01-15", 2, "0");
        Movimento(2, 5, "2025-01-31", 3, "0");
        Movimento(1, 2, "2025-02-10", 1, "0");
    }
    // The script was a local of the test body, so the pointer to it is dropped first.
    void TearDown() override {
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    void Movimento(int estab, int tarefa, const char* data, int origem, const char* situacao) {
        InserirMovimento({.Estab = estab, .Tarefa = tarefa, .Data = data, .Situacao = situacao, .Origem = origem});
    }
    // Prepares the run without starting it, so a test can add filters before Executar. Type "1"
    // clears every origin, "2" only generated movements. A second call replaces FProcesso, and the
    // reference returned earlier is then no longer valid.
    TnVyrDPLimparTarefaMovim& Processo(const char* inicio, const char* fim, const char* tipo = "1") {
        FProcesso = CriarDM("TnVyrDPLimparTarefaMovim");
        auto* p = dynamic_cast<TnVyrDPLimparTarefaMovim*>(FProcesso.get());
        EXPECT_NE(p, nullptr);
        p->SetValues("pDataInicial", inicio);
        p->SetValues("pDataFinal", fim);
        p->SetValues("pTipoLimpeza", tipo);
        return *p;
    }

    std::unique_ptr<TnDM> FProcesso;
};

// Branch, task and date of each seeded row, in the order Movimentos lists them.
const QStringList Todos = {"1/2/2025-01-10", "1/2/2025-02-10", "1/3/2025-01-15", "2/2/2025-01-10", "2/5/2025-01-31"};

}  // namespace

TEST_F(LimparTarefaMovim, DeletesAllOrOnlyGeneratedMovementsOfTheRange) {
    // Restam holds the rows that must survive. A null Parametro means no further filter. The
    // "tarefa" case reaches into February, so it removes three rows of task 2 and leaves two.
    const struct {
        const char* Caso;
        const char* Inicio;
        const char* Fim;
        const char* Tipo;
        const char* Parametro;
        const char* Valor;
        QStringList Restam;
    } casos[] = {
        // Closed, typed and imported alike.
        {"todas", "01/01/2025", "31/01/2025", "1", nullptr, nullptr, {"1/2/2025-02-10"}},
        // Only what the generation wrote, closed or not.
        {"geradas", "01/01/2025", "31/01/2025", "2", nullptr, nullptr,
         {"1/2/2025-02-10", "1/3/2025-01-15", "2/5/2025-01-31"}},
        {"um dia", "10/01/2025", "10/01/2025", "1", nullptr, nullptr,
         {"1/2/2025-02-10", "1/3/2025-01-15", "2/5/2025-01-31"}},
        {"classificação", "01/01/2025", "31/01/2025", "1", "pClassifTarefa", "'2.01'",
         {"1/2/2025-01-10", "1/2/2025-02-10", "1/3/2025-01-15", "2/2/2025-01-10"}},
        {"filial", "01/01/2025", "31/01/2025", "1", "pCodigoEstab1", "2",
         {"1/2/2025-01-10", "1/2/2025-02-10", "1/3/2025-01-15"}},
        {"tarefa", "01/01/2025", "28/02/2025", "1", "pCodigoTarefa", "2", {"1/3/2025-01-15", "2/5/2025-01-31"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // The previous case deleted rows, so each one starts again from the full five.
        Executar("delete from TAREFAMOVIM");
        Semear();
        TnDialogoRoteiro roteiro({"Sim"});
        nDefinirServicoDialogo(&roteiro);
        TnVyrDPLimparTarefaMovim& p = Processo(c.Inicio, c.Fim, c.Tipo);
        if (c.Parametro) p.SetValues(c.Parametro, c.Valor);
        p.Executar();
        EXPECT_EQ(Movimentos(), c.Restam);
        // The expected count follows from the survivors: "geradas" leaves 3 of 5, so 2 must be
        // reported.
        const int excluidos = Todos.size() - c.Restam.size();
        EXPECT_EQ(p.Excluidos(), excluidos);
        // The period is quoted in the message just as the dates were given. The first arg fills
        // %1, the second call fills %2 and %3 together.
        EXPECT_EQ(LinhasMensagem(p), QStringList({QStringLiteral("4 %1 Movimento(s) excluído(s) do período %2 - %3.")
                                              .arg(excluidos)
                                              .arg(c.Inicio, c.Fim),
                                          "1 Operação concluída! Tempo decorrido"}));
        // One question carries both texts, and it is asked once per run.
        EXPECT_EQ(roteiro.Perguntas(), QStringList({nMensagem("nVyrSAtencaoLimpaMovimento") + "\r\n" +
                                                    nMensagem("nVyrSDesejaExcluirMovimento")}));
    }
}

TEST_F(LimparTarefaMovim, NothingToDeleteIsToldWithoutTheTimeLine) {
    // "Sim" is scripted in case the question comes; whether it does is not checked here.
    TnDialogoRoteiro roteiro({"Sim"});
    nDefinirServicoDialogo(&roteiro);
    TnVyrDPLimparTarefaMovim& p = Processo("01/03/2025", "31/03/2025");
    p.Executar();
    EXPECT_EQ(LinhasMensagem(p), QStringList({"0 Não houve registros para exclusão! Informe os parâmetros de forma menos "
                                      "restritiva."}));
    EXPECT_EQ(Movimentos(), Todos);
}

TEST_F(LimparTarefaMovim, AnswerNoDeletesNothingAndWritesNothing) {
    TnDialogoRoteiro roteiro({"Não"});
    nDefinirServicoDialogo(&roteiro);
    TnVyrDPLimparTarefaMovim& p = Processo("01/01/2025", "31/01/2025");
    p.Executar();
    EXPECT_EQ(roteiro.Perguntas().size(), 1);
    EXPECT_EQ(Movimentos(), Todos);
    // Declining is silent, unlike a run that finds nothing, which leaves a message.
    EXPECT_EQ(p.Mensagem.Count(), 0);
}

// The range is checked before the question: nothing is asked that cannot be done.
TEST_F(LimparTarefaMovim, InvertedRangeRefusedOnTheEndDateBeforeAsking) {
    TnDialogoRoteiro roteiro({"Sim"});
    nDefinirServicoDialogo(&roteiro);
    TnVyrDPLimparTarefaMovim& p = Processo("31/01/2025", "01/01/2025");
    try {
        p.Executar();
        // FAIL returns from the test and throws nothing, so an accepted range cannot slip into the
        // catch.
        FAIL() << "aceito";
    } catch (const EnParam& e) {
        // The error names the parameter at fault, here the end date and not the start date.
        EXPECT_EQ(e.Item(), "pDataFinal");
        EXPECT_EQ(e.Mensagem(), nMensagem("nJupSValidarData"));
    }
    // An answer was ready, so an empty list shows that the check came before the question.
    EXPECT_TRUE(roteiro.Perguntas().isEmpty());
    EXPECT_EQ(Movimentos(), Todos);
}

TEST_F(LimparTarefaMovim, MenuEntryAndParameters) {
    TnVyrDPLimparTarefaMovim& p = Processo("01/01/2025", "31/01/2025");
    QStringList nomes;
    for (int i = 0; i < p.npqPowerParam.GetCount(); ++i) nomes << p.npqPowerParam.GetParams(i).Nome;
    // The comparison is exact, so adding, renaming or reordering a parameter fails here.
    EXPECT_EQ(nomes, QStringList({"pDataInicial", "pDataFinal", "pTipoLimpeza", "pCodigoEmpresa", "pCodigoEstab1",
                                  "pCodigoTarefa", "pClassifTarefa"}));
    EXPECT_EQ(p.Param("pTipoLimpeza").ValorPadrao, "1");
    // value(0) gives a default item if the class has no menu, so the checks below fail instead of
    // reading past the list.
    const TnItemMenu& menu = nFindClass("TnVyrDPLimparTarefaMovim")->Definicao().DefAdic.Menus.value(0);
    EXPECT_EQ(menu.Caption, "Limpar Movimento de Tarefas");
    EXPECT_EQ(menu.Category, "02 Movimentos\\05 Tarefas");
    EXPECT_EQ(menu.Index, 13);
    EXPECT_EQ(menu.ShortCutStr, "Shift+Ctrl+F3");
    EXPECT_EQ(menu.ImageIndex, 168);
}
