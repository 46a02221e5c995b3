// Report "Demonstrativo por Empresa e Tarefa": each branch's tasks with the values of their extra fields.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioMovimentos(QStringLiteral("Demonstrativo por Empresa e Tarefa"), QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA;DATATAREFA"), {ngmEmpresaFilial, ngmTarefa}, {ncmData, ncmSituacao, ncmMovimento, ncmObservacao});
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDemonstrativoEmpresaPorTrf, &Definicao)
