// Report "Movimento de Tarefas por Empresa": the movements of each company and branch, in full.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioMovimentos(QStringLiteral("Movimento de Tarefas por Empresa"), QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;DATATAREFA;CODIGOTAREFA"), {ngmEmpresaFilial}, {ncmTarefa, ncmData, ncmSituacao, ncmResponsavel, ncmObservacao});
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefaMovimAnalporEmp, &Definicao)
