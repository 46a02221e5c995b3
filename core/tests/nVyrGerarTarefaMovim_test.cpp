// Generating task movements from the plan: dates per establishment with its
// holidays, replacement of generated and imported rows, typed rows kept, the
// counts in the message list, the date modes, and the command line.
#include "nDMPowerParam_U.h"
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nPowerParamObjeto_U.h"
#include "nVyrTesteTarefas.h"
#include "tasks/nVyrDPGerarTarefaMovim_U.h"

#include <QRegularExpression>

namespace {

class GerarTarefaMovim : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        FConexao->DefinirUsuario(1, "ana", false);
        // Task 2 keeps two extra fields; branch 2 has the holiday table, the
        // head office none.
        TnpqPowerParam campos;
        campos.Adicionar("pGuia", "Guia").SetValue("123");
        campos.Adicionar("pObs", "Obs");
        ExecutarSQL("update TAREFA set CAMPOTAREFA = :c where CODIGOTAREFA = 2", {GravarObjeto(campos)}, false);
        Executar("insert into TABELAFERIADO (CODIGOTABFERIADO, DESCRTABELAFERIADO) values (1, 'Municipal')");
        Executar("insert into FERIADO (CODIGOTABFERIADO, DATAFERIADO) values (1, '2025-01-06'), (1, '2025-01-10')");
        Executar("update ESTAB set CODIGOTABFERIADO = 1 where CODIGOESTAB = 2");
        Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP, PERIODOTAREFADIA) "
                 "values (1, 1, 2, null, null), (1, 1, 3, 2, null), (1, 1, 6, null, null), "
                 "(1, 2, 2, 1, null), (1, 2, 3, null, null), (1, 2, 5, null, null)");
    }

    TnVyrDPGerarTarefaMovim& Processo() {
        FProcesso = CriarDM("TnVyrDPGerarTarefaMovim");
        auto* p = dynamic_cast<TnVyrDPGerarTarefaMovim*>(FProcesso.get());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    TnVyrDPGerarTarefaMovim& Gerar(const QString& periodo, const QString& inicio, const QString& fim,
                                   const QString& indefinido = {}) {
        TnVyrDPGerarTarefaMovim& p = Processo();
        p.SetValues("pPeriodo", periodo);
        p.SetValues("pDataInicial", inicio);
        p.SetValues("pDataFinal", fim);
        if (!indefinido.isEmpty()) p.SetValues("pDataIndefinido", indefinido);
        p.Executar();
        return p;
    }
    void Movimento(int estab, int tarefa, const char* data, int origem, const char* obs) {
        InserirMovimento({.Estab = estab, .Tarefa = tarefa, .Data = data, .Situacao = "1", .Origem = origem,
                          .Usuario = 2, .Observacao = obs});
    }

    // A trigger on task 5's movements before evento: refusing them, or
    // dropping them without a word.
    void GatilhoTarefa5(const char* evento, bool descartar = false) {
        if (EhPostgreSQL()) {
            FConexao->ExecuteDirect(QStringLiteral("create or replace function gatilho_tarefa5() returns trigger as $$ "
                                                   "begin if new.CODIGOTAREFA = 5 then %1; end if; return new; end $$ "
                                                   "language plpgsql")
                                        .arg(descartar ? "return null" : "raise exception 'tarefa bloqueada'"));
            FConexao->ExecuteDirect(QStringLiteral("create trigger gatilho5 before %1 on TAREFAMOVIM for each row "
                                                   "execute function gatilho_tarefa5()")
                                        .arg(evento));
        } else {
            FConexao->ExecuteDirect(QStringLiteral("create trigger gatilho5 before %1 on TAREFAMOVIM "
                                                   "when new.CODIGOTAREFA = 5 begin select raise(%2); end")
                                        .arg(evento, descartar ? "ignore" : "abort, 'tarefa bloqueada'"));
        }
    }
    void SemGatilho() { Executar(EhPostgreSQL() ? "drop trigger gatilho5 on TAREFAMOVIM" : "drop trigger gatilho5"); }
    TnSaida RodarGeracao() {
        return RodarNvyr({"TnVyrDPGerarTarefaMovim", "pPeriodo=1;4", "pDataInicial=01/01/2025", "pDataFinal=31/01/2025"});
    }

    std::unique_ptr<TnDM> FProcesso;
};

const QStringList Janeiro = {
    "1/2/2025-01-10", "1/3/2025-01-03", "1/3/2025-01-10", "1/3/2025-01-17", "1/3/2025-01-24", "1/3/2025-01-31",
    // The branch's holiday on the 10th moves its Friday to the 9th; the 5th is
    // a Sunday, the Monday after it a holiday: the 7th.
    "2/2/2025-01-10", "2/3/2025-01-03", "2/3/2025-01-09", "2/3/2025-01-17", "2/3/2025-01-24", "2/3/2025-01-31",
    "2/5/2025-01-07"};

}  // namespace

TEST_F(GerarTarefaMovim, GeneratesReplacesGeneratedAndImportedKeepsTyped) {
    Movimento(1, 3, "2025-01-17", 2, "digitado");
    Movimento(1, 3, "2025-01-24", 3, "importado");
    TnVyrDPGerarTarefaMovim& p = Gerar("Semanal;Mensal", "01/01/2025", "31/01/2025");
    EXPECT_EQ(Movimentos(), Janeiro);
    EXPECT_EQ(LinhasMensagem(p), QStringList({"4 Foi(ram) gerado(s) 11 movimento(s).", "4 Foi(ram) atualizado(s) 1 movimento(s).",
                                      "1 Operação concluída! Tempo decorrido"}));
    EXPECT_TRUE(p.Mensagem.Linhas().last().Texto.contains(QRegularExpression(": \\d\\d:\\d\\d:\\d\\d$")));

    // The typed row is untouched; the imported one became a generated open movement.
    const QString digitado = "CODIGOESTAB = 1 and CODIGOTAREFA = 3 and DATATAREFA = " + ValorParaSQL(QDate(2025, 1, 17), ftDate);
    EXPECT_EQ(Valor("TAREFAMOVIM", "ORIGEMDADO, OBSERVMOVIM, SITUACTAREFA", digitado).toList(),
              QVariantList({2, "digitado", "1"}));
    const QString importado = "CODIGOESTAB = 1 and CODIGOTAREFA = 3 and DATATAREFA = " + ValorParaSQL(QDate(2025, 1, 24), ftDate);
    const QVariantList novo = Valor("TAREFAMOVIM", "ORIGEMDADO, SITUACTAREFA, CODIGOUSUARIO, CODIGOUSUARIORESP", importado).toList();
    EXPECT_EQ(novo, QVariantList({1, "0", 1, 2}));
    // Extra fields as the task defines them; the responsible user of the assignment.
    EXPECT_EQ(Valor("TAREFAMOVIM", "VALORMOVIM", "CODIGOESTAB = 2 and CODIGOTAREFA = 2").toString(), "123||");
    EXPECT_EQ(Valor("TAREFAMOVIM", "CODIGOUSUARIORESP", "CODIGOESTAB = 2 and CODIGOTAREFA = 2").toInt(), 1);
    EXPECT_TRUE(Valor("TAREFAMOVIM", "CODIGOUSUARIORESP", "CODIGOESTAB = 1 and CODIGOTAREFA = 2").isNull());
    EXPECT_EQ(Valor("TAREFAMOVIM", "VALORMOVIM", "CODIGOESTAB = 1 and CODIGOTAREFA = 3").toString(), "");

    // The second run replaces everything but the typed row.
    TnVyrDPGerarTarefaMovim& q = Gerar("1;4", "01/01/2025", "31/01/2025");
    EXPECT_EQ(Movimentos(), Janeiro);
    EXPECT_EQ(q.Gerados(), 0);
    EXPECT_EQ(q.Atualizados(), 12);
    EXPECT_EQ(LinhasMensagem(q).mid(0, 2), QStringList({"4 Foi(ram) gerado(s) 0 movimento(s).",
                                                "4 Foi(ram) atualizado(s) 12 movimento(s)."}));
    EXPECT_EQ(Valor("TAREFAMOVIM", "OBSERVMOVIM", digitado).toString(), "digitado");
}

TEST_F(GerarTarefaMovim, SelectionNarrowsEstablishmentsTasksAndClassifications) {
    const struct {
        const char* Parametro;
        const char* Valor;
        int Esperado;
    } casos[] = {
        {"pCodigoEstab1", "2", 7}, {"pCodigoTarefa", "2;5", 3}, {"pClassifTarefa", "'1.02'", 10},
        {"pCodigoEmpresa", "2-9", 0}, {"pCodigoEmpresa", "1", 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Parametro);
        Executar("delete from TAREFAMOVIM");
        TnVyrDPGerarTarefaMovim& p = Processo();
        p.SetValues("pPeriodo", "1;4");
        p.SetValues("pDataInicial", "01/01/2025");
        p.SetValues("pDataFinal", "31/01/2025");
        p.SetValues(c.Parametro, c.Valor);
        p.Executar();
        EXPECT_EQ(p.Gerados(), c.Esperado);
        EXPECT_EQ(Movimentos().size(), c.Esperado);
    }
}

TEST_F(GerarTarefaMovim, OnlyIndefinidoDisablesTheRangeAndUsesItsDate) {
    TnVyrDPGerarTarefaMovim& p = Processo();
    p.SetValues("pPeriodo", "Indefinido");
    EXPECT_FALSE(p.EdEnabledField("pDataInicial"));
    EXPECT_FALSE(p.EdRequiredField("pDataFinal"));
    EXPECT_TRUE(p.EdEnabledField("pDataIndefinido"));
    EXPECT_TRUE(p.EdRequiredField("pDataIndefinido"));
    p.SetValues("pDataIndefinido", "15/03/2025");
    p.Executar();
    EXPECT_EQ(Movimentos(), QStringList({"1/6/2025-03-15"}));
    EXPECT_EQ(p.Gerados(), 1);

    // Any other period brings the range back; Indefinido unticked drops its date.
    p.SetValues("pPeriodo", "0;4");
    EXPECT_TRUE(p.EdEnabledField("pDataInicial"));
    EXPECT_TRUE(p.EdRequiredField("pDataFinal"));
    p.SetValues("pPeriodo", "4");
    EXPECT_FALSE(p.EdEnabledField("pDataIndefinido"));
    EXPECT_FALSE(p.EdRequiredField("pDataIndefinido"));
}

TEST_F(GerarTarefaMovim, InvertedRangeIsRefusedBeforeAnythingIsWritten) {
    TnVyrDPGerarTarefaMovim& p = Processo();
    p.SetValues("pPeriodo", "1;4");
    p.SetValues("pDataInicial", "31/01/2025");
    p.SetValues("pDataFinal", "01/01/2025");
    try {
        p.Executar();
        FAIL() << "aceito";
    } catch (const EnParam& e) {
        EXPECT_EQ(e.Item(), "pDataInicial");
        EXPECT_EQ(e.Mensagem(), nMensagem("nJupSValidarData"));
    }
    EXPECT_TRUE(Movimentos().isEmpty());
    EXPECT_EQ(p.Mensagem.Count(), 0);
}

// A refusal that is not an existing row is told and counted, and the run goes on.
TEST_F(GerarTarefaMovim, InsertRefusedForAnotherReasonIsReported) {
    GatilhoTarefa5("insert");
    TnVyrDPGerarTarefaMovim& p = Gerar("1;4", "01/01/2025", "31/01/2025");
    EXPECT_EQ(p.Gerados(), 12);
    EXPECT_EQ(p.Recusados(), 1);
    const QStringList linhas = LinhasMensagem(p);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_TRUE(linhas[0].startsWith("0 Movimento não gravado (empresa 1, filial 2, tarefa 5, data 07/01/2025)"))
        << linhas[0].toStdString();
    EXPECT_EQ(linhas[3], "0 Foi(ram) recusado(s) 1 movimento(s).");
}

// Counted from the rows written: an insert a trigger drops is not generated.
TEST_F(GerarTarefaMovim, InsertDroppedByATriggerIsNotCounted) {
    GatilhoTarefa5("insert", true);
    TnVyrDPGerarTarefaMovim& p = Gerar("1;4", "01/01/2025", "31/01/2025");
    EXPECT_EQ(p.Gerados(), 12);
    EXPECT_EQ(p.Recusados(), 0);
    QStringList semTarefa5 = Janeiro;
    semTarefa5.removeAll("2/5/2025-01-07");
    EXPECT_EQ(Movimentos(), semTarefa5);
}

// A failure ends the run, but the batches written before it are committed,
// whole or part-filled, and no transaction is left open.
TEST_F(GerarTarefaMovim, FailureKeepsWhatWasWrittenBeforeIt) {
    const struct {
        const char* Caso;
        int Lote;
        bool Banco;   // the database refuses a replacement; else a task's extra fields do not load
    } casos[] = {{"conversao, lote 1", 1, false}, {"conversao, lote 5", 5, false}, {"conversao, lote 1000", 1000, false},
                 {"banco, lote 5", 5, true}, {"banco, lote 1000", 1000, true}};
    QStringList antes = Janeiro;
    antes.removeAll("2/5/2025-01-07");   // task 5 of the branch comes last
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar("delete from TAREFAMOVIM");
        Executar("update TAREFA set CAMPOTAREFA = null where CODIGOTAREFA = 5");
        if (c.Banco) {
            Gerar("1;4", "01/01/2025", "31/01/2025");
            Executar("update TAREFAMOVIM set ORIGEMDADO = 3, OBSERVMOVIM = 'importado'");
            GatilhoTarefa5("update");
        } else {
            Executar("update TAREFA set CAMPOTAREFA = 'não é um conjunto' where CODIGOTAREFA = 5");
        }
        TnVyrDPGerarTarefaMovim& p = Processo();
        p.MovimentosPorLote = c.Lote;
        p.SetValues("pPeriodo", "1;4");
        p.SetValues("pDataInicial", "01/01/2025");
        p.SetValues("pDataFinal", "31/01/2025");
        if (c.Banco)
            EXPECT_THROW(p.Executar(), EnBanco);
        else
            EXPECT_THROW(p.Executar(), EnErro);
        EXPECT_FALSE(FConexao->InTransaction());
        EXPECT_EQ(p.Mensagem.Count(), 0);

        // Seen from another connection: committed.
        std::unique_ptr<TnDMConexao> outra = NovaConexao();
        auto novos = ExecutarSQL("select count(*) as N from TAREFAMOVIM where ORIGEMDADO = 1 and OBSERVMOVIM = ''",
                                 QVariantMap(), outra.get());
        EXPECT_EQ(novos->FieldByName("N").AsInteger(), 12);
        if (c.Banco) {
            EXPECT_EQ(Valor("TAREFAMOVIM", "ORIGEMDADO", "CODIGOTAREFA = 5").toInt(), 3);
            EXPECT_EQ(Movimentos(), Janeiro);
            SemGatilho();
        } else {
            EXPECT_EQ(Movimentos(), antes);
        }
    }
}

TEST_F(GerarTarefaMovim, ACancelEndsTheRunAtTheNextTaskKeepingWhatWasWritten) {
    // Cancel pressed as soon as the run shows its progress.
    FApresentarProgresso = [](TnProgresso& progresso) {
        progresso.OnMudou = [&progresso](const TnProgresso& x) {
            if (x.BarraTotal().Total > 0) progresso.Cancelar();
        };
    };
    TnVyrDPGerarTarefaMovim& p = Processo();
    p.SetValues("pPeriodo", "1;4");
    p.SetValues("pDataInicial", "01/01/2025");
    p.SetValues("pDataFinal", "31/01/2025");
    EXPECT_THROW(p.ExecutarProtegido(), EnCancelado);
    FApresentarProgresso = nullptr;
    EXPECT_FALSE(FConexao->InTransaction());
    // The head office's first task was written before the next step saw the request.
    std::unique_ptr<TnDMConexao> outra = NovaConexao();
    EXPECT_EQ(ExecutarSQL("select count(*) as N from TAREFAMOVIM", QVariantMap(), outra.get())->FieldByName("N").AsInteger(), 1);
    EXPECT_EQ(Movimentos(), QStringList{"1/2/2025-01-10"});
    EXPECT_EQ(p.Mensagem.Textos(), QStringList{nMensagem("nFwSOperacaoCancelada")});
}

TEST_F(GerarTarefaMovim, MenuEntryAndParameters) {
    TnVyrDPGerarTarefaMovim& p = Processo();
    QStringList nomes;
    for (int i = 0; i < p.npqPowerParam.GetCount(); ++i) nomes << p.npqPowerParam.GetParams(i).Nome;
    EXPECT_EQ(nomes, QStringList({"pPeriodo", "pDataInicial", "pDataFinal", "pDataIndefinido", "pCodigoEmpresa",
                                  "pCodigoEstab1", "pCodigoTarefa", "pClassifTarefa"}));
    EXPECT_EQ(p.npqPowerParam.Caption, "Gerar Movimento de Tarefas");
    const TnItemMenu& menu = nFindClass("TnVyrDPGerarTarefaMovim")->Definicao().DefAdic.Menus.value(0);
    EXPECT_EQ(menu.Category, "02 Movimentos\\05 Tarefas");
    EXPECT_EQ(menu.ShortCutStr, "Shift+Ctrl+F5");
    EXPECT_EQ(menu.Index, 11);
    EXPECT_EQ(nFindClass("TnVyrDPGerarTarefaMovim")->PegarTipoObjeto(), ntoProcesso);
}

TEST_F(GerarTarefaMovim, RunsFromTheCommandLine) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    TnSaida s = RodarGeracao();
    ASSERT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    ASSERT_EQ(s.Linhas.size(), 3) << s.Linhas.join('\n').toStdString();
    EXPECT_EQ(s.Linhas[0], "Foi(ram) gerado(s) 13 movimento(s).");
    EXPECT_EQ(s.Linhas[1], "Foi(ram) atualizado(s) 0 movimento(s).");
    EXPECT_TRUE(s.Linhas[2].startsWith("Operação concluída! Tempo decorrido: "));
    EXPECT_EQ(Movimentos(), Janeiro);
    EXPECT_EQ(Valor("TAREFAMOVIM", "CODIGOUSUARIO", "CODIGOTAREFA = 5").toInt(), 9);

    // A refused row: the message list still tells the counts, the exit code the refusal.
    Executar("delete from TAREFAMOVIM");
    GatilhoTarefa5("insert");
    s = RodarGeracao();
    EXPECT_EQ(s.Codigo, 1);
    EXPECT_TRUE(s.Linhas.value(0).startsWith("Movimento não gravado (empresa 1, filial 2, tarefa 5, data 07/01/2025): "));
    EXPECT_EQ(s.Linhas.filter("Foi(ram)"), QStringList({"Foi(ram) gerado(s) 12 movimento(s).",
                                                        "Foi(ram) atualizado(s) 0 movimento(s).",
                                                        "Foi(ram) recusado(s) 1 movimento(s)."}));
    EXPECT_EQ(s.Erro.trimmed(), "A execução terminou com 1 registro(s) recusado(s).");
}

// Another program holds the write lock through the whole run: the run fails
// with the lock's message, counts no row refused and writes nothing.
TEST_F(GerarTarefaMovim, DatabaseLockedByAnotherProgramFailsTheRun) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    std::unique_ptr<TnDMConexao> outra = NovaConexao();
    outra->StartTransaction();   // on SQLite this takes the write lock
    if (EhPostgreSQL()) outra->ExecuteDirect("lock table TAREFAMOVIM in exclusive mode");
    // PostgreSQL waits for a lock as long as the server lets it: here one second.
    qputenv("PGOPTIONS", "-c lock_timeout=1000");
    const TnSaida s = RodarGeracao();
    qunsetenv("PGOPTIONS");
    outra->RollBack();
    EXPECT_EQ(s.Codigo, 1);
    EXPECT_TRUE(s.Erro.startsWith("O banco de dados está bloqueado por outra conexão: ")) << s.Erro.toStdString();
    EXPECT_TRUE(s.Linhas.filter("recusado").isEmpty() && s.Linhas.filter("não gravado").isEmpty())
        << s.Linhas.join('\n').toStdString();
    EXPECT_TRUE(Movimentos().isEmpty());
}
