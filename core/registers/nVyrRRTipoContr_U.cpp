// Report "Tipo Contratos Sociais": the contract types and their kind.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    // All three columns are plain fields with no expression, so TIPOCONTR is handed over as the
    // row holds it, not turned into a description here. The rows follow CODIGOTIPOCONTR.
    return nVyrRelatorioLista(QStringLiteral("Tipo Contratos Sociais"), QStringLiteral("Contratos Sociais"),
                              QStringLiteral("CODIGOTIPOCONTR"),
                              {{"Código", "CODIGOTIPOCONTR", 0, 14, true},
                               {"Descrição", "DESCRTIPOCONTR", 20, 100},
                               {"Tipo Contrato", "TIPOCONTR", 124, 40}},
                              QStringLiteral("Tipos:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTipoContr, &Definicao)
