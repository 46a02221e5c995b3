// Report "Movimento de Tarefas por Usuário e Tarefa": each user's movements by task.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioMovimentos(QStringLiteral("Movimento de Tarefas por Usuário e Tarefa"), QStringLiteral("CODIGOUSUARIORESP;CODIGOTAREFA;DATATAREFA"), {ngmUsuario, ngmTarefa}, {ncmEmpresaFilial, ncmData, ncmSituacao, ncmObservacao});
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefaMovimAnalporTrfUsuario, &Definicao)
