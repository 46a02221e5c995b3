// Report "Custos Fixos X Departamentos Escritório": each month's fixed costs
// by cost item, with the department of each row.
#include "costs/nVyrRelatorioCustos_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioCustos(QStringLiteral("Custos Fixos X Departamentos Escritório"),
                               {nVyrNivelCompetencia(), nVyrNivelCusto()}, nVyrNivelDepartamento(),
                               {{QStringLiteral("Seq."), QStringLiteral("SEQCUSTO"), {}},
                                {QStringLiteral("Valor"), QStringLiteral("VALORCUSTO"), QStringLiteral("#,##0.00"), true}},
                               QStringLiteral("SEQCUSTO"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRCustoEscritFixoDepartamento, &Definicao)
