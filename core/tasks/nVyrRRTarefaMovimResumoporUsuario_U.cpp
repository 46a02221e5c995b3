// Report "Resumo do Movimento de Tarefas por Usuário": each responsible user's movements in short.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioMovimentos(QStringLiteral("Resumo do Movimento de Tarefas por Usuário"), QStringLiteral("CODIGOUSUARIORESP;DATATAREFA;CODIGOEMPRESA;CODIGOESTAB"), {ngmUsuario}, {ncmEmpresaFilial, ncmTarefa, ncmData, ncmSituacao});
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefaMovimResumoporUsuario, &Definicao)
