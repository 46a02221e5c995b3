// Report "Resumo do Movimento de Tarefas": each task's movements in short, counted per task.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioMovimentos(QStringLiteral("Resumo do Movimento de Tarefas"), QStringLiteral("CODIGOTAREFA;CODIGOEMPRESA;CODIGOESTAB;DATATAREFA"), {ngmTarefa}, {ncmEmpresaFilial, ncmData, ncmSituacao});
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefaMovimResumo, &Definicao)
