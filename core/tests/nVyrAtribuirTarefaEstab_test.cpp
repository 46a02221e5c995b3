// Assigning tasks to establishments in bulk: every analytic task of the plan
// to the selected branches, or one branch's rows copied to others; existing
// pairs kept, the responsible user each rule gives, the counts, and a refusal
// that is not an existing pair ending the run.
#include "nConexao_U.h"
#include "nDMPowerParam_U.h"
#include "nFDQuery_U.h"
#include "nVyrTesteTarefas.h"
#include "tasks/nVyrDPAtualizarTarefaEstab_U.h"
#include "tasks/nVyrDPTransportarTarefaEstab_U.h"

namespace {

// Runs the two bulk processes that fill TAREFAESTAB, one from the task plan and one from another
// branch's rows, and compares the whole table afterwards. Gerar and Duplicar set the parameters,
// execute and hand back the process, whose counts and messages the tests read; Linhas turns the
// rows into short text in key order, so a single comparison covers user, forecast and day. The
// seeded plan has titles 1 and 4 and analytic tasks 2, 3, 5 and 6, and the fixture adds a third
// branch. Pairs already stored lower the counts, so tests that loop over cases clear the rows
// between runs.
class AtribuirTarefaEstab : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        Executar("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (1, 3, 'Filial Norte')");
    }

    // With "1" the user comes from the plan or the branch's configuration, with "0" from
    // pCodigoUsuario. The typed user is set after the option because the option is what enables
    // that parameter.
    TnVyrDPAtualizarTarefaEstab& Gerar(const char* estabs, const char* usuarioPadrao = "1", const char* usuario = "") {
        auto& p = Processo<TnVyrDPAtualizarTarefaEstab>("TnVyrDPAtualizarTarefaEstab");
        p.SetValues("pCodigoEmpresa", "1");
        p.SetValues("pCodigoEstab1", estabs);
        p.SetValues("pUsuarioPadrao", usuarioPadrao);
        if (*usuario) p.SetValues("pCodigoUsuario", usuario);
        p.Executar();
        return p;
    }
    // Copies from branch 1 to branches 1 to 3 of the same company. The selection is "0" to keep
    // the origin's user, "1" for the destination's configured one and "2" for the typed one.
    TnVyrDPTransportarTarefaEstab& Duplicar(const char* selecao, const char* usuario = "") {
        auto& p = Processo<TnVyrDPTransportarTarefaEstab>("TnVyrDPTransportarTarefaEstab");
        p.SetValues("pSelecaoUsuario", selecao);
        if (*usuario) p.SetValues("pCodigoUsuario", usuario);
        p.SetValues("pCodigoEmpresaOrigem", "1");
        p.SetValues("pCodigoEstabOrigem", "1");
        p.SetValues("pCodigoEmpresaDestino", "1");
        p.SetValues("pCodigoEstabDestino", "1-3");
        p.Executar();
        return p;
    }
    // "estab/task:user:forecast:day" of every row, "-" for null, in key order.
    QStringList Linhas(const char* onde = "1 = 1") {
        QStringList r;
        auto ds = ExecutarSQL(QStringLiteral("select CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP, PREVISAOHORA, "
                                             "PERIODOTAREFADIA from TAREFAESTAB where %1 "
                                             "order by CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA")
                                  .arg(onde));
        // Holds the dataset by reference and reads its current row, so the loop below can use the
        // same function for each row.
        const auto texto = [&ds](const char* c) {
            const TnField& f = ds->FieldByName(c);
            return f.IsNull() ? QStringLiteral("-") : f.AsString();
        };
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1/%2:%3:%4:%5").arg(texto("CODIGOESTAB"), texto("CODIGOTAREFA"),
                                                     texto("CODIGOUSUARIORESP"), texto("PREVISAOHORA"),
                                                     texto("PERIODOTAREFADIA"));
        return r;
    }
    // The second branch refuses task 5.
    void RecusarTarefa5() {
        // The condition is written against the new row. Branch 1 can still receive task 5, which
        // lets a run get partway before it is refused.
        RecusarInsercao("TAREFAESTAB", "new.CODIGOTAREFA = 5 and new.CODIGOESTAB = 2", "tarefa bloqueada");
    }

};

}  // namespace

TEST_F(AtribuirTarefaEstab, GerarAssignsAnalyticTasksOnceAndASecondRunReportsZero) {
    // Two branches times four analytic tasks give the 8 rows and the count in the message.
    auto& p = Gerar("1-2");
    // Titles (tasks 1 and 4) get no rows; forecast and day stay empty.
    EXPECT_EQ(Linhas(), QStringList({"1/2:-:-:-", "1/3:-:-:-", "1/5:-:-:-", "1/6:-:-:-", "2/2:-:-:-", "2/3:-:-:-",
                                     "2/5:-:-:-", "2/6:-:-:-"}));
    // The expected text stops before the elapsed time, which differs from run to run.
    EXPECT_EQ(LinhasMensagem(p), QStringList({"4 Foi(ram) gerado(s) 8 relacionamento(s).",
                                         "1 Operação concluída! Tempo decorrido"}));

    // An existing pair keeps its user, forecast and day.
    Executar("update TAREFAESTAB set CODIGOUSUARIORESP = 2, PREVISAOHORA = 90, PERIODOTAREFADIA = 5 "
             "where CODIGOESTAB = 1 and CODIGOTAREFA = 2");
    // The plan now names user 1 for its tasks. Row 1/2 must still show user 2 afterwards, which
    // proves that existing pairs are not rewritten.
    Executar("update TAREFA set CODIGOUSUARIORESP = 1");
    auto& q = Gerar("1-3");
    EXPECT_EQ(q.Gerados(), 4);   // only the third branch was new
    EXPECT_EQ(Linhas("CODIGOESTAB = 1 and CODIGOTAREFA = 2"), QStringList({"1/2:2:90:5"}));
    auto& r = Gerar("1-3");
    // With the 12 possible pairs stored, the run succeeds and reports zero instead of failing on
    // the duplicates.
    EXPECT_EQ(r.Gerados(), 0);
    EXPECT_EQ(LinhasMensagem(r).value(0), "4 Foi(ram) gerado(s) 0 relacionamento(s).");
    EXPECT_EQ(Linhas().size(), 12);
}

TEST_F(AtribuirTarefaEstab, GerarNarrowsByCompanyBranchTaskAndClassification) {
    // A semicolon lists values and a hyphen gives a range. Tasks 2 and 5 over three branches make
    // 6, titles 1 and 4 make none, branch 3 alone makes 4, and companies 2 to 9 match nothing.
    const struct {
        const char* Parametro;
        const char* Valor;
        int Esperado;
    } casos[] = {
        {"pCodigoTarefa", "2;5", 6}, {"pCodigoTarefa", "1;4", 0}, {"pClassifTarefa", "'2.01'-'2.99'", 6},
        {"pCodigoEstab1", "3", 4}, {"pCodigoEmpresa", "2-9", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Parametro) + "=" + c.Valor);
        // Rows left by the previous case would be existing pairs and would lower the count.
        Executar("delete from TAREFAESTAB");
        auto& p = Processo<TnVyrDPAtualizarTarefaEstab>("TnVyrDPAtualizarTarefaEstab");
        p.SetValues("pCodigoEmpresa", "1");
        p.SetValues("pCodigoEstab1", "1-3");
        // Set last, so a case on the company or the branch replaces the general value given just
        // above.
        p.SetValues(c.Parametro, c.Valor);
        p.Executar();
        EXPECT_EQ(p.Gerados(), c.Esperado);
        // The table started empty, so the rows stored must equal the count the process reports.
        EXPECT_EQ(Linhas().size(), c.Esperado);
    }
}

// The plan's user first, then the branch's configured one; or the user typed.
TEST_F(AtribuirTarefaEstab, GerarResponsibleUserByRule) {
    // Task 2 has a user in the plan and task 3 has none, so the two rows of each branch show both
    // steps of the rule.
    Executar("update TAREFA set CODIGOUSUARIORESP = 2 where CODIGOTAREFA = 2");
    // Branch 1 has a configured user, branch 2 a configuration without one and branch 3 no
    // configuration. The last two must both end in an empty user.
    Executar("insert into CFGESTABVYR (CODIGOEMPRESA, CODIGOESTAB, CODIGOUSUARIO) values (1, 1, 1), (1, 2, null)");
    // In the first case 1/2 gets 2 from the plan although the branch is configured with 1, and 1/3
    // falls back to that 1. In the second the typed user 1 replaces even the plan's user of task
    // 2.
    const struct {
        const char* Caso;
        const char* UsuarioPadrao;
        const char* Usuario;
        QStringList Esperado;
    } casos[] = {
        {"configurado", "1", "",
         {"1/2:2:-:-", "1/3:1:-:-", "2/2:2:-:-", "2/3:-:-:-", "3/2:2:-:-", "3/3:-:-:-"}},
        {"escolhido", "0", "1",
         {"1/2:1:-:-", "1/3:1:-:-", "2/2:1:-:-", "2/3:1:-:-", "3/2:1:-:-", "3/3:1:-:-"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar("delete from TAREFAESTAB");
        auto& p = Processo<TnVyrDPAtualizarTarefaEstab>("TnVyrDPAtualizarTarefaEstab");
        p.SetValues("pCodigoEmpresa", "1");
        p.SetValues("pCodigoEstab1", "1-3");
        p.SetValues("pCodigoTarefa", "2-3");
        p.SetValues("pUsuarioPadrao", c.UsuarioPadrao);
        if (*c.Usuario) p.SetValues("pCodigoUsuario", c.Usuario);
        p.Executar();
        EXPECT_EQ(Linhas(), c.Esperado);
    }
}

TEST_F(AtribuirTarefaEstab, UserParameterEnabledAndRequiredOnlyWhenTyped) {
    auto& g = Processo<TnVyrDPAtualizarTarefaEstab>("TnVyrDPAtualizarTarefaEstab");
    // Checked before any parameter is set: the default option already leaves the user disabled and
    // optional.
    EXPECT_FALSE(g.EdEnabledField("pCodigoUsuario"));
    EXPECT_FALSE(g.EdRequiredField("pCodigoUsuario"));
    g.SetValues("pUsuarioPadrao", "0");
    EXPECT_TRUE(g.EdEnabledField("pCodigoUsuario"));
    EXPECT_TRUE(g.EdRequiredField("pCodigoUsuario"));
    // Company and branch are filled in so that the user is the one item left to be refused.
    g.SetValues("pCodigoEmpresa", "1");
    g.SetValues("pCodigoEstab1", "1");
    try {
        g.Executar();
        // FAIL returns from the test without throwing, so the handler below sees only what the
        // process raises.
        FAIL() << "aceito sem usuário";
    } catch (const EnParam& e) {
        EXPECT_EQ(e.Item(), "pCodigoUsuario");
    }
    // Going back to the other option must undo both states, not just the requirement.
    g.SetValues("pUsuarioPadrao", "1");
    EXPECT_FALSE(g.EdEnabledField("pCodigoUsuario"));
    EXPECT_FALSE(g.EdRequiredField("pCodigoUsuario"));

    auto& d = Processo<TnVyrDPTransportarTarefaEstab>("TnVyrDPTransportarTarefaEstab");
    EXPECT_FALSE(d.EdEnabledField("pCodigoUsuario"));
    for (const char* opcao : {"0", "1", "2"}) {
        SCOPED_TRACE(opcao);
        d.SetValues("pSelecaoUsuario", opcao);
        // QLatin1String compares the characters; comparing the two pointers would say nothing
        // about the text.
        const bool digitado = QLatin1String(opcao) == QLatin1String("2");
        EXPECT_EQ(d.EdEnabledField("pCodigoUsuario"), digitado);
        EXPECT_EQ(d.EdRequiredField("pCodigoUsuario"), digitado);
    }
}

// The destinations include the origin: its own rows are existing pairs.
TEST_F(AtribuirTarefaEstab, DuplicarCopiesTheOriginRowsWithTheUserOfEachOption) {
    // One row with user, forecast and day, one with none of them and one without a user, so the
    // copies show which columns travel and which are decided again.
    Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP, PREVISAOHORA, "
             "PERIODOTAREFADIA) values (1, 1, 2, 1, 90, 5), (1, 1, 3, null, null, null), (1, 1, 5, null, 30, 10)");
    // The plan names a user for task 3: it wins whatever the option.
    Executar("update TAREFA set CODIGOUSUARIORESP = 2 where CODIGOTAREFA = 3");
    // Only branch 2 has a configured user, and it differs from the origin's user 1.
    Executar("insert into CFGESTABVYR (CODIGOEMPRESA, CODIGOESTAB, CODIGOUSUARIO) values (1, 2, 2)");
    const QStringList origem = {"1/2:1:90:5", "1/3:-:-:-", "1/5:-:30:10"};
    // Forecast and day are copied under each option. Row 1/2 has user 1: "0" keeps it, "1" gives 2
    // in branch 2 and nothing in branch 3, with no return to the origin's user, and "2" gives the
    // typed 1. Task 3 shows the plan's 2 throughout, so here the plan beats a typed user, unlike
    // in Gerar.
    const struct {
        const char* Caso;
        const char* Selecao;
        const char* Usuario;
        QStringList Copias;
    } casos[] = {
        {"manter", "0", "", {"2/2:1:90:5", "2/3:2:-:-", "2/5:-:30:10", "3/2:1:90:5", "3/3:2:-:-", "3/5:-:30:10"}},
        // The third branch has no configuration: no responsible user.
        {"configurado", "1", "", {"2/2:2:90:5", "2/3:2:-:-", "2/5:2:30:10", "3/2:-:90:5", "3/3:2:-:-", "3/5:-:30:10"}},
        {"selecionar", "2", "1", {"2/2:1:90:5", "2/3:2:-:-", "2/5:1:30:10", "3/2:1:90:5", "3/3:2:-:-", "3/5:1:30:10"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Keeps the origin rows, which are the source of the next case.
        Executar("delete from TAREFAESTAB where CODIGOESTAB <> 1");
        auto& p = Duplicar(c.Selecao, c.Usuario);
        // Branch 1 sorts first, so its rows come before the copies and are shown to be unchanged.
        EXPECT_EQ(Linhas(), origem + c.Copias);
        // Three origin rows times two new branches; the origin's own three pairs are not counted.
        EXPECT_EQ(LinhasMensagem(p), QStringList({"4 Foi(ram) atualizado(s) 6 relacionamento(s).",
                                             "1 Operação concluída! Tempo decorrido"}));
    }
    // A second run finds every pair.
    EXPECT_EQ(Duplicar("0").Atualizados(), 0);
}

// Only a pair already there is passed over; any other refusal ends the run
// with its message, and what was written before stays.
TEST_F(AtribuirTarefaEstab, ARefusalThatIsNotAnExistingPairStopsTheRun) {
    // Already stored for branch 1, so the run has an existing pair to pass over before it meets
    // the refusal.
    Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP) values (1, 1, 5, 2)");
    RecusarTarefa5();
    try {
        Gerar("1-2");
        FAIL() << "aceito";
    } catch (const EnBanco& e) {
        EXPECT_TRUE(e.Mensagem().contains("tarefa bloqueada")) << e.Mensagem().toStdString();
        // This is the distinction the process relies on: a duplicate key is skipped, while other
        // errors go up to the caller.
        EXPECT_FALSE(ErroChaveDuplicada(e));
    }
    // Branch 1 is complete and its 1/5 keeps user 2. Branch 2 stops at task 5, so 2/6 was never
    // written although nothing forbids it.
    EXPECT_EQ(Linhas(), QStringList({"1/2:-:-:-", "1/3:-:-:-", "1/5:2:-:-", "1/6:-:-:-", "2/2:-:-:-", "2/3:-:-:-"}));

    // Clears the destination so that the copy writes 2/2 and 2/3 again before it is refused at
    // 2/5.
    Executar("delete from TAREFAESTAB where CODIGOESTAB = 2");
    EXPECT_THROW(Duplicar("0"), EnBanco);
    // Nothing for branch 3, which comes after the refusal in the run.
    EXPECT_EQ(Linhas("CODIGOESTAB <> 1"), QStringList({"2/2:-:-:-", "2/3:-:-:-"}));
}

// The database's refusals told apart: only a duplicate key is one, inside a
// transaction or not.
TEST_F(AtribuirTarefaEstab, DuplicateKeyRecognisedOnEitherEngine) {
    Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA) values (1, 1, 2)");
    // A repeated primary key and a repeated unique name both count as duplicates. The null in a
    // key column is refused for another reason and must not be taken for one.
    const struct {
        const char* Sql;
        bool Duplicada;
    } casos[] = {
        {"insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA) values (1, 1, 2)", true},
        {"insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (3, 'ana')", true},   // unique name
        {"insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA) values (1, 1, null)", false},
    };
    for (bool transacao : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.Sql) + (transacao ? " (transação)" : ""));
            // Each case has its own transaction, rolled back at the end, so a failed statement
            // cannot affect the next case.
            if (transacao) FConexao->StartTransaction();
            TnFDQuery q;
            q.SetSQL(c.Sql);
            try {
                FConexao->ExecutarProtegido([&q] { q.ExecSQL(); });
                // Unlike FAIL, this records the failure and goes on, so the rollback below still
                // runs.
                ADD_FAILURE() << "aceito";
            } catch (const EnBanco& e) {
                EXPECT_EQ(ErroChaveDuplicada(e), c.Duplicada) << e.Mensagem().toStdString();
            }
            if (transacao) FConexao->RollBack();
        }
    }
}

TEST_F(AtribuirTarefaEstab, MenuEntriesAndParameters) {
    const struct {
        const char* Classe;
        const char* Caption;
        int Index;
        QStringList Parametros;
    } casos[] = {
        {"TnVyrDPAtualizarTarefaEstab", "Gerar Tarefas por Filial", 21,
         {"pCodigoEmpresa", "pCodigoEstab1", "pCodigoTarefa", "pClassifTarefa", "pUsuarioPadrao", "pCodigoUsuario"}},
        {"TnVyrDPTransportarTarefaEstab", "Duplicar Tarefas por Filial", 22,
         {"pSelecaoUsuario", "pCodigoUsuario", "pCodigoEmpresaOrigem", "pCodigoEstabOrigem", "pCodigoEmpresaDestino",
          "pCodigoEstabDestino"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        // The common base type is enough here, since only the parameter list and the menu
        // definition are read.
        auto& p = Processo<TnDMPowerParam>(c.Classe);
        QStringList nomes;
        for (int i = 0; i < p.npqPowerParam.GetCount(); ++i) nomes << p.npqPowerParam.GetParams(i).Nome;
        // Compares the names in sequence, so a change in the order of the parameters fails as well
        // as a missing one.
        EXPECT_EQ(nomes, c.Parametros);
        EXPECT_EQ(p.npqPowerParam.Caption, c.Caption);
        const TnItemMenu& menu = nFindClass(c.Classe)->Definicao().DefAdic.Menus.value(0);
        EXPECT_EQ(menu.Caption, c.Caption);
        EXPECT_EQ(menu.Category, "01 Cadastros\\05 -Tarefas");
        EXPECT_EQ(menu.Index, c.Index);
        EXPECT_TRUE(menu.ShortCutStr.isEmpty());
    }
}
