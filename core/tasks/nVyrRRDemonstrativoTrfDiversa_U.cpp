// Report "Demonstrativo de Tarefas Diversas": each task with the values its movements recorded in the extra fields.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioMovimentos(QStringLiteral("Demonstrativo de Tarefas Diversas"), QStringLiteral("CODIGOTAREFA;DATATAREFA;CODIGOEMPRESA;CODIGOESTAB"), {ngmTarefa}, {ncmEmpresaFilial, ncmData, ncmSituacao, ncmMovimento});
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDemonstrativoTrfDiversa, &Definicao)
