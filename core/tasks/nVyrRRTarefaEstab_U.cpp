// Report "Filiais por Tarefa": each task with the establishments it is
// assigned to, counted and with its expected time in all.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Turns the branch listing around: the task is the group, and each detail line is one branch that
// has it.
TnRelatorio Definicao() {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Filiais por Tarefa");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // CODIGOTAREFA leads because the group breaks on it; company and branch only order the lines
    // inside a task.
    r.Ordem = QStringLiteral("CODIGOTAREFA;CODIGOEMPRESA;CODIGOESTAB");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Tarefas");
    // The names must match those given to NaColuna in the detail, footer and summary bands.
    nVyrColunas(r, 4, {{"Empresa", 54, true}, {"Matriz / Filial", 43, true}, {"Dia", 10, false, true},
                       {"Responsável", 43, true}, {"Previsão", 20, false, true}});
    // The builder takes the header text as a function, so the task's name is looked up for each
    // group as it is printed.
    TnGrupoRelatorio tarefa = nVyrGrupoSombreado(QStringLiteral("Tarefa"), QStringLiteral("CODIGOTAREFA"),
                                                 [nomes](const TnContextoRelatorio& c) {
                                                     return QStringLiteral("Tarefa: ") +
                                                            nomes->Tarefa(c.Valor(QStringLiteral("CODIGOTAREFA")));
                                                 });
    // The count is one per detail line, so it gives the number of branches of the task; it sits
    // under "Dia" because the label takes the first column.
    tarefa.Rodape = nBanda(ntbRodapeGrupo, 7)
                        .LinhaEmCima()
                        .Com(nRotuloTexto(QStringLiteral("Filiais da tarefa:"), 0).NaColuna("Empresa").Negrito())
                        .Com(nRotuloContagem(0).NaColuna("Dia").Negrito());
    // Called while tarefa is still the local object, since r.Grupos receives a copy of it.
    nVyrTotalHoras(tarefa.Rodape, netGrupo, -1, "Previsão");
    r.Grupos = {tarefa};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA")));
                         }, 0).NaColuna("Empresa"))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             // Needs both codes: branch 1 of company 1 and branch 1 of company 2
                             // are different branches.
                             return nomes->Estab(c.Valor(QStringLiteral("CODIGOEMPRESA")),
                                                 c.Valor(QStringLiteral("CODIGOESTAB")));
                         }, 0).NaColuna("Matriz / Filial"))
                    .Com(nRotuloCampo("PERIODOTAREFADIA", 0).NaColuna("Dia"))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIORESP")));
                         }, 0).NaColuna("Responsável"))
                    .Com(nRotuloCampo("PREVISAOHORA", 0).NaColuna("Previsão").Direita());
    // Counts assignments, not distinct branches: a branch that has two tasks is counted twice in
    // the grand total.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Total geral:"), 0).NaColuna("Empresa").Negrito())
                    .Com(nRotuloContagem(0).NaColuna("Dia").NoRelatorio().Negrito());
    // Uses netRelatorio where the footer uses netGrupo, so the hours are summed over all tasks
    // instead of restarting at each one.
    nVyrTotalHoras(r.Sumario, netRelatorio, -1, "Previsão");
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefaEstab, &Definicao)
