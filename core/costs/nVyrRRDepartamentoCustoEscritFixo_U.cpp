// Report "Departamentos X Custos Fixos Escritório": each month's fixed costs
// by the department that bears them, one line per cost item's row.
#include "costs/nVyrRelatorioCustos_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioCustos(QStringLiteral("Departamentos X Custos Fixos Escritório"),
                               {nVyrNivelCompetencia(), nVyrNivelDepartamento()}, nVyrNivelCusto(),
                               {{QStringLiteral("Seq."), QStringLiteral("SEQCUSTO"), {}},
                                {QStringLiteral("Valor"), QStringLiteral("VALORCUSTO"), QStringLiteral("#,##0.00"), true}},
                               QStringLiteral("SEQCUSTO"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDepartamentoCustoEscritFixo, &Definicao)
