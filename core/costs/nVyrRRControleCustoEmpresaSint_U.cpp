// Report "Apontamentos por Empresa - Sintético".
#include "costs/nVyrRelatorioControleModulo_U.h"
#include "nRegistroRelatorio_U.h"

namespace {
// Uses the same company layout as the analytic report, with the flag false for the synthetic form.
TnRelatorio Definicao() { return nVyrRelatorioControleModulo(QStringLiteral("Apontamentos por Empresa - Sintético"), nqcEmpresa, false); }
}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRControleCustoEmpresaSint, &Definicao)
