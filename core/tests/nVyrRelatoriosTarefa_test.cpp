// The reports of the task registers: each one the registers list is
// registered and fits the data set it walks, and its bands say what an office
// expects of each row. The layout itself is the report engine's.
#include "nVyrTesteRelatorios.h"

namespace {

using RelatoriosTarefa = TnTesteRelatorios;

// The count guards against a report being dropped from a register's list: the plan lists one, the
// tasks per establishment three and the responsible users one, which makes 5.
TEST_F(RelatoriosTarefa, EveryListedReportFitsItsRegister) {
    EXPECT_EQ(VerificarRelatorios({"TnVyrDMTarefa", "TnVyrDMTarefaEstab", "TnVyrDMCfgEstabVyr"}), 5);
}

// The test plays the report engine's part: it sorts by the report's own order, walks the rows and
// renders each band itself, so the list reads like the printed page.
TEST_F(RelatoriosTarefa, PlanPrintsTitlesAboveTheirTasksAndCountsTasks) {
    SemearPlano();
    // Only task 5 gets a user, so only its line ends in "2 - bruno". The other lines show that an
    // empty value takes its separator with it.
    Executar("update TAREFA set CODIGOUSUARIORESP = 2 where CODIGOTAREFA = 5");
    TnClientDataSet& ds = *Abrir("TnVyrDMTarefa").nClientDataSet;
    const TnRelatorio r = nFindRelatorio("nVyrRRTarefa")->Criar();
    TnContextoLinha c(r, ds);
    ds.SetIndexFieldNames(r.Ordem);
    QStringList linhas;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        linhas << Linha(r.Detalhe, c);
        // 1.02 is the last task under title 1. The footer is rendered while the cursor is still on
        // that row, because the bands read the current record.
        if (ds.FieldByName("CLASSIFTAREFA").AsString() == "1.02") linhas << Linha(r.Grupos[0].Rodape, c);
    }
    // The summary counts titles apart from tasks: six rows give 2 titles and 4 tasks.
    linhas << Linha(r.Sumario, c);
    EXPECT_EQ(linhas, (QStringList{
                          "1 | Obrigações Fiscais",
                          "    1.01 | Apuração do ICMS | Mensal | 10 | Jan, Fev, Mar | Não alterar",
                          "    1.02 | Conferência de Notas | Semanal | 6 | Antecipar",
                          "Tarefas em Obrigações Fiscais: | 2",
                          "2 | Departamento Pessoal",
                          "    2.01 | Folha de Pagamento | Mensal | 5 | Todos | Postergar | 2 - bruno",
                          "    2.02 | Admissões do Ano | Indefinido",
                          "Total do plano: 2 título(s) e 4 tarefa(s)",
                      }));
}

TEST_F(RelatoriosTarefa, TasksPerEstablishmentNameCompanyEstablishmentTaskAndUser) {
    SemearPlano();
    // Plain SQL gets past the register's checks, which is the way to store a row for task 99,
    // absent from the plan. The 90 minutes must print as 01:30.
    Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP, PREVISAOHORA) "
             "values (1, 2, 5, 1, 90), (1, 1, 99, null, null)");
    TnClientDataSet& ds = *Abrir("TnVyrDMTarefaEstab").nClientDataSet;
    const struct {
        const char* Relatorio;
        const char* Cabecalho;
        const char* Detalhe;
    } casos[] = {
        {"nVyrRREstabTarefa", "Matriz / Filial: 2 - Filial Centro", "2.01 - Folha de Pagamento | 1 - ana | 01:30"},
        {"nVyrRRTarefaEstab", "Tarefa: 2.01 - Folha de Pagamento",
         "1 - Padaria Modelo | 2 - Filial Centro | 1 - ana | 01:30"},
        {"nVyrRREmpresaTarefaporUsuario", "Responsável: 1 - ana",
         "1 - Padaria Modelo / 2 - Filial Centro | 2.01 - Folha de Pagamento | 01:30"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Relatorio);
        const TnRelatorio r = nFindRelatorio(caso.Relatorio)->Criar();
        TnContextoLinha c(r, ds);
        // The cases share one data set, so each one finds its row again before rendering.
        ASSERT_TRUE(ds.Locate("CODIGOTAREFA", {5}));
        EXPECT_EQ(Linha(r.Grupos.last().Cabecalho, c), caso.Cabecalho);
        EXPECT_EQ(Linha(r.Detalhe, c), caso.Detalhe);
    }
    // A row whose task or user is gone still prints its codes.
    const TnRelatorio r = nFindRelatorio("nVyrRREmpresaTarefaporUsuario")->Criar();
    TnContextoLinha c(r, ds);
    ASSERT_TRUE(ds.Locate("CODIGOTAREFA", {99}));
    // An empty user prints a fixed text in the header. In the detail the unknown task shrinks to
    // its bare code, and the empty time leaves no column.
    EXPECT_EQ(Linha(r.Grupos.last().Cabecalho, c), "Responsável: (sem responsável)");
    EXPECT_EQ(Linha(r.Detalhe, c), "1 - Padaria Modelo / 1 - Matriz | 99");
}

TEST_F(RelatoriosTarefa, ResponsibleUserPerEstablishment) {
    Executar("insert into CFGESTABVYR (CODIGOEMPRESA, CODIGOESTAB, CODIGOUSUARIO) values (1, 1, 2)");
    TnClientDataSet& ds = *Abrir("TnVyrDMCfgEstabVyr").nClientDataSet;
    const TnRelatorio r = nFindRelatorio("nVyrRRUsuarioResponsavel")->Criar();
    TnContextoLinha c(r, ds);
    ds.First();
    EXPECT_EQ(Linha(r.Grupos[0].Cabecalho, c), "Empresa: 1 - Padaria Modelo");
    EXPECT_EQ(Linha(r.Detalhe, c), "1 - Matriz | 2 - bruno");
}

}  // namespace
