// Report "Custos Escritório X Empresas X Departamentos": the variable cost
// postings grouped by cost item and company, one line per posting.
#include "costs/nVyrRelatorioCustos_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioCustos(QStringLiteral("Custos Escritório X Empresas X Departamentos"),
                               {nVyrNivelCusto(), nVyrNivelEmpresa()}, nVyrNivelDepartamento(),
                               nVyrValoresApontamento(), QStringLiteral("DATACUSTO;SEQAPONT"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRCustoEscritEmpresaDpto, &Definicao)
