// Report "Apontamentos por Empresa - Analítico".
#include "costs/nVyrRelatorioControleModulo_U.h"
#include "nRegistroRelatorio_U.h"

namespace {
// Takes the shared layout by company, with the flag that selects the analytic form set to true.
TnRelatorio Definicao() { return nVyrRelatorioControleModulo(QStringLiteral("Apontamentos por Empresa - Analítico"), nqcEmpresa, true); }
}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRControleCustoEmpresaAnal, &Definicao)
