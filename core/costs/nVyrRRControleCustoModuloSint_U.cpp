// Report "Apontamentos por Módulo - Sintético".
#include "costs/nVyrRelatorioControleModulo_U.h"
#include "nRegistroRelatorio_U.h"

namespace {
// Grouped by module through nqcModulo, with false choosing the synthetic form of the layout.
TnRelatorio Definicao() { return nVyrRelatorioControleModulo(QStringLiteral("Apontamentos por Módulo - Sintético"), nqcModulo, false); }
}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRControleCustoModuloSint, &Definicao)
