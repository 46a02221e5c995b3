// Report "Tarefas por Filial": each company's establishments with the tasks
// assigned to them, counted and with their expected time per establishment.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Lays out two nested groups, company and then branch, with one detail line per assigned task.
TnRelatorio Definicao() {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Tarefas por Filial");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // The order starts with the fields of the two groups, outer one first, so that each branch's
    // rows stay together within its company.
    r.Ordem = QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA");
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Tarefas");
    nVyrColunas(r, 4, {{"Tarefa", 94, true}, {"Dia", 10, false, true}, {"Responsável", 50, true},
                       {"Previsão", 20, false, true}});
    // Both groups come from shared builders that take the same name lookup; only the branch
    // receives its footer here.
    TnGrupoRelatorio empresa = nVyrGrupoEmpresa(nomes);
    TnGrupoRelatorio filial = nVyrGrupoFilial(nomes);
    filial.Rodape = nBanda(ntbRodapeGrupo, 7)
                        .LinhaEmCima()
                        .Com(nRotuloTexto(QStringLiteral("Tarefas da filial:"), 0).NaColuna("Tarefa").Negrito())
                        .Com(nRotuloContagem(0).NaColuna("Dia").Negrito());
    // The hours total must be in the footer before filial is copied into r.Grupos on the next
    // statement.
    nVyrTotalHoras(filial.Rodape, netGrupo, -1, "Previsão");
    r.Grupos = {empresa, filial};
    // Company and branch are left out of the line, since the groups around it already stand for
    // them.
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Tarefa(c.Valor(QStringLiteral("CODIGOTAREFA")));
                         }, 0).NaColuna("Tarefa"))
                    .Com(nRotuloCampo("PERIODOTAREFADIA", 0).NaColuna("Dia"))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIORESP")));
                         }, 0).NaColuna("Responsável"))
                    .Com(nRotuloCampo("PREVISAOHORA", 0).NaColuna("Previsão").Direita());
    // Branches with 4 and 3 tasks show 4 and 3 in their footers and 7 here, because NoRelatorio
    // widens the count from the group to the report.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Total geral:"), 0).NaColuna("Tarefa").Negrito())
                    .Com(nRotuloContagem(0).NaColuna("Dia").NoRelatorio().Negrito());
    nVyrTotalHoras(r.Sumario, netRelatorio, -1, "Previsão");
    return r;
}

}  // namespace

// Registers the function rather than a finished report, so the definition is built when it is
// called.
N_REGISTRAR_RELATORIO(nVyrRREstabTarefa, &Definicao)
