// Handing tasks per establishment from one responsible user to another: from
// a user or from none, to a user or to none, narrowed by company and branch;
// unknown users refused and "Não" changing nothing.
#include "nDialogo_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"
#include "tasks/nVyrDPAtualizarUsuarioResp_U.h"

namespace {

// Moves responsibility for stored tasks from one user to another and checks which rows changed,
// what was asked and what was reported. The fixture seeds five rows over two branches, owned by
// user 1, user 2 or nobody; Processo creates the process with its two users, and Linhas shows the
// resulting owners. A scripted dialog set as the dialog service answers the confirmation and
// records the question. That service has to be in place before Executar gets as far as asking.
class AtualizarUsuarioResp : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        Semear();
    }
    void TearDown() override {
        // The scripted dialogs are local to the tests and are gone by now, so the service must not
        // keep pointing at one.
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    // Kept apart from SetUp so that a test can restore the same five rows between its cases.
    void Semear() {
        Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP) values "
                 "(1, 1, 2, 1), (1, 1, 3, 2), (1, 2, 2, null), (1, 2, 3, 1), (1, 2, 5, null)");
    }
    // "estab/task:user" of every row, "-" for none.
    QStringList Linhas() {
        QStringList r;
        auto ds = ExecutarSQL("select CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP from TAREFAESTAB "
                              "order by CODIGOESTAB, CODIGOTAREFA");
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const TnField& u = ds->FieldByName("CODIGOUSUARIORESP");
            r << QStringLiteral("%1/%2:%3").arg(ds->FieldByName("CODIGOESTAB").AsString(),
                                                ds->FieldByName("CODIGOTAREFA").AsString(),
                                                u.IsNull() ? QStringLiteral("-") : u.AsString());
        }
        return r;
    }
    // An empty user is left unset, which the process reads as nobody. Each call replaces the
    // previous process, so a reference from an earlier call must no longer be used.
    TnVyrDPAtualizarUsuarioResp& Processo(const char* origem, const char* destino) {
        FProcesso = CriarDM("TnVyrDPAtualizarUsuarioResp");
        auto* p = dynamic_cast<TnVyrDPAtualizarUsuarioResp*>(FProcesso.get());
        EXPECT_NE(p, nullptr);
        if (*origem) p->SetValues("pCodigoUsuarioOrigem", origem);
        if (*destino) p->SetValues("pCodigoUsuarioDestino", destino);
        return *p;
    }

    // Owns the process that the function above returns by reference.
    std::unique_ptr<TnDM> FProcesso;
};

}  // namespace

TEST_F(AtualizarUsuarioResp, HandsRowsOverFromAndToAUserOrNone) {
    // From user 1 to 2, rows 1/2 and 2/3 change, hence the count of 2. With no origin the change
    // falls on 2/2 and 2/5, the rows without an owner. Limiting the first case to branch 2 leaves
    // only 2/3 to change.
    const struct {
        const char* Caso;
        const char* Origem;
        const char* Destino;
        const char* Estab;
        int Contagem;
        QStringList Esperado;
    } casos[] = {
        {"de um usuário a outro", "1", "2", "", 2, {"1/2:2", "1/3:2", "2/2:-", "2/3:2", "2/5:-"}},
        {"sem responsável a um usuário", "", "1", "", 2, {"1/2:1", "1/3:2", "2/2:1", "2/3:1", "2/5:1"}},
        {"de um usuário a nenhum", "2", "", "", 1, {"1/2:1", "1/3:-", "2/2:-", "2/3:1", "2/5:-"}},
        // Nothing changes; the count shows the rows without a responsible user.
        {"nenhum a nenhum", "", "", "", 2, {"1/2:1", "1/3:2", "2/2:-", "2/3:1", "2/5:-"}},
        {"só a filial 2", "1", "2", "2", 1, {"1/2:1", "1/3:2", "2/2:-", "2/3:2", "2/5:-"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Cases change the owners, so each one starts again from the seeded rows.
        Executar("delete from TAREFAESTAB");
        Semear();
        TnDialogoRoteiro roteiro({"Sim"});
        // The dialog lives for one pass of the loop, so the service is pointed at the new one each
        // time.
        nDefinirServicoDialogo(&roteiro);
        TnVyrDPAtualizarUsuarioResp& p = Processo(c.Origem, c.Destino);
        p.SetValues("pCodigoEmpresa", "1");
        if (*c.Estab) p.SetValues("pCodigoEstab", c.Estab);
        p.Executar();
        EXPECT_EQ(Linhas(), c.Esperado);
        EXPECT_EQ(roteiro.Perguntas(), QStringList({nMensagem("nVyrSConfirmaTrocaUsuarioResp")}));
        // Stops the test here if a line is missing, because the checks below index the first two.
        ASSERT_EQ(p.Mensagem.Count(), 2);
        EXPECT_EQ(p.Mensagem.Linhas()[0].Texto, QStringLiteral("Registros Atualizados: %1").arg(c.Contagem));
        EXPECT_EQ(p.Mensagem.Linhas()[0].Tipo, 1);
        EXPECT_TRUE(p.Mensagem.Linhas()[1].Texto.startsWith("Operação concluída! Tempo decorrido: "));
    }
}

TEST_F(AtualizarUsuarioResp, UnknownUserRefusedOnItsItemBeforeAsking) {
    // The third case leaves the origin empty, which is valid, so the refusal must fall on the
    // destination.
    const struct {
        const char* Origem;
        const char* Destino;
        const char* Item;
        const char* Codigo;
    } casos[] = {{"7", "2", "pCodigoUsuarioOrigem", "7"}, {"1", "8", "pCodigoUsuarioDestino", "8"},
                 {"", "9", "pCodigoUsuarioDestino", "9"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Item);
        // A "Sim" is ready, so asking would not block the run; the empty list of questions below
        // then proves that the users are checked first.
        TnDialogoRoteiro roteiro({"Sim"});
        nDefinirServicoDialogo(&roteiro);
        TnVyrDPAtualizarUsuarioResp& p = Processo(c.Origem, c.Destino);
        try {
            p.Executar();
            ADD_FAILURE() << "aceito";
        } catch (const EnParam& e) {
            EXPECT_EQ(e.Item(), c.Item);
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Usuário %1 não cadastrado.").arg(c.Codigo));
        }
        EXPECT_TRUE(roteiro.Perguntas().isEmpty());
    }
    // Read after the three refusals without seeding again, so none of them may have touched a row.
    EXPECT_EQ(Linhas(), QStringList({"1/2:1", "1/3:2", "2/2:-", "2/3:1", "2/5:-"}));
}

TEST_F(AtualizarUsuarioResp, AnswerNoChangesNothing) {
    TnDialogoRoteiro roteiro({"Não"});
    nDefinirServicoDialogo(&roteiro);
    TnVyrDPAtualizarUsuarioResp& p = Processo("1", "2");
    p.Executar();
    EXPECT_EQ(roteiro.Perguntas().size(), 1);
    EXPECT_EQ(Linhas(), QStringList({"1/2:1", "1/3:2", "2/2:-", "2/3:1", "2/5:-"}));
    // After a "Não" there is neither a count nor a closing line, so the run does not look
    // finished.
    EXPECT_EQ(p.Mensagem.Count(), 0);
}

// The plan's own user and the movements already generated keep theirs.
TEST_F(AtualizarUsuarioResp, OnlyTasksPerEstablishmentChange) {
    // Gives the plan and a movement the same user 1 that is about to be replaced, so a process
    // that reached too far would show up.
    Executar("update TAREFA set CODIGOUSUARIORESP = 1 where CODIGOTAREFA = 2");
    Executar("insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, DATAMOVIM, "
             "CODIGOUSUARIO, ORIGEMDADO, CODIGOUSUARIORESP) values (1, 1, 2, '2025-01-10', '0', '2025-01-01', 1, 1, 1)");
    TnDialogoRoteiro roteiro({"Sim"});
    nDefinirServicoDialogo(&roteiro);
    // Company and branch are left empty, so neither narrows the change.
    Processo("1", "2").Executar();
    EXPECT_EQ(Valor("TAREFA", "CODIGOUSUARIORESP", "CODIGOTAREFA = 2").toInt(), 1);
    EXPECT_EQ(Valor("TAREFAMOVIM", "CODIGOUSUARIORESP", "CODIGOTAREFA = 2").toInt(), 1);
    // Confirms that the handover did take place; without it the two checks above would also pass
    // if nothing had run.
    EXPECT_EQ(Linhas().value(0), "1/2:2");
}

TEST_F(AtualizarUsuarioResp, MenuEntryAndParameters) {
    TnVyrDPAtualizarUsuarioResp& p = Processo("", "");
    QStringList nomes;
    for (int i = 0; i < p.npqPowerParam.GetCount(); ++i) nomes << p.npqPowerParam.GetParams(i).Nome;
    EXPECT_EQ(nomes, QStringList({"pCodigoUsuarioOrigem", "pCodigoUsuarioDestino", "pCodigoEmpresa", "pCodigoEstab"}));
    // Even the two users are optional, because an empty one stands for nobody.
    for (const QString& n : nomes) EXPECT_FALSE(p.EdRequiredField(n)) << n.toStdString();
    const TnItemMenu& menu = nFindClass("TnVyrDPAtualizarUsuarioResp")->Definicao().DefAdic.Menus.value(0);
    EXPECT_EQ(menu.Caption, "Atualizar Usuário Reponsável das Tarefas");
    EXPECT_EQ(menu.Category, "01 Cadastros\\05 -Tarefas");
    EXPECT_EQ(menu.Index, 30);
}
