// Report "Movimento de Tarefas por Tarefa": the movements of each task by company, in full.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioMovimentos(QStringLiteral("Movimento de Tarefas por Tarefa"), QStringLiteral("CODIGOTAREFA;CODIGOEMPRESA;CODIGOESTAB;DATATAREFA"), {ngmTarefa, ngmEmpresa}, {ncmFilial, ncmData, ncmSituacao, ncmResponsavel, ncmObservacao});
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefaMovimAnalporTrf, &Definicao)
