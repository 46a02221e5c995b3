// Report "Movimento de Tarefas por Usuário e Empresa": each user's movements by company and branch.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioMovimentos(QStringLiteral("Movimento de Tarefas por Usuário e Empresa"), QStringLiteral("CODIGOUSUARIORESP;CODIGOEMPRESA;CODIGOESTAB;DATATAREFA"), {ngmUsuario, ngmEmpresaFilial}, {ncmTarefa, ncmData, ncmSituacao, ncmObservacao});
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefaMovimAnalporEmpUsuario, &Definicao)
