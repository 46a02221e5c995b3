// Report "Empresas X Departamentos X Custos Escritório": the variable cost
// postings grouped by company and department, one line per posting.
#include "costs/nVyrRelatorioCustos_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioCustos(QStringLiteral("Empresas X Departamentos X Custos Escritório"),
                               {nVyrNivelEmpresa(), nVyrNivelDepartamento()}, nVyrNivelCusto(),
                               nVyrValoresApontamento(), QStringLiteral("DATACUSTO;SEQAPONT"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRREmpresaDptoCustoEscrit, &Definicao)
