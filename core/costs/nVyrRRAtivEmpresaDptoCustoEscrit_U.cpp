// Report "Atividades X Empresas X Departamentos X Custos Escritório": the variable cost
// postings grouped by activity, company and department, one line per posting.
#include "costs/nVyrRelatorioCustos_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioCustos(QStringLiteral("Atividades X Empresas X Departamentos X Custos Escritório"),
                               {nVyrNivelAtividade(), nVyrNivelEmpresa(), nVyrNivelDepartamento()}, nVyrNivelCusto(),
                               nVyrValoresApontamento(), QStringLiteral("DATACUSTO;SEQAPONT"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRAtivEmpresaDptoCustoEscrit, &Definicao)
