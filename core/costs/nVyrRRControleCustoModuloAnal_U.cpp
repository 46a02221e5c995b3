// Report "Apontamentos por Módulo - Analítico".
#include "costs/nVyrRelatorioControleModulo_U.h"
#include "nRegistroRelatorio_U.h"

namespace {
// Here nqcModulo makes the module the leading level; true asks for the analytic form.
TnRelatorio Definicao() { return nVyrRelatorioControleModulo(QStringLiteral("Apontamentos por Módulo - Analítico"), nqcModulo, true); }
}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRControleCustoModuloAnal, &Definicao)
