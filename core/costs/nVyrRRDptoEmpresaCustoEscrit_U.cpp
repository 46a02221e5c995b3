// Report "Departamentos X Empresas X Custos Escritório": the variable cost
// postings grouped by department and company, one line per posting.
#include "costs/nVyrRelatorioCustos_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioCustos(QStringLiteral("Departamentos X Empresas X Custos Escritório"),
                               {nVyrNivelDepartamento(), nVyrNivelEmpresa()}, nVyrNivelCusto(),
                               nVyrValoresApontamento(), QStringLiteral("DATACUSTO;SEQAPONT"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDptoEmpresaCustoEscrit, &Definicao)
