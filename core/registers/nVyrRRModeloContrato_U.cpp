// Report "Modelos Contratos": the contract models by code.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    // CODIGOMODCONTR serves both as the order and as the first column. Each column gives heading,
    // field, left edge and width, with true on the code as in the other code columns.
    return nVyrRelatorioLista(QStringLiteral("Modelos Contratos"), QStringLiteral("Contratos Sociais"),
                              QStringLiteral("CODIGOMODCONTR"),
                              {{"Código", "CODIGOMODCONTR", 0, 14, true}, {"Descrição", "DESCRMODCONTR", 20, 120}},
                              QStringLiteral("Modelos:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRModeloContrato, &Definicao)
