// Report "Custos X Departamentos Escritório": each cost item with its split
// over the departments.
#include "costs/nVyrRelatorioRateio_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioRateio(QStringLiteral("Custos X Departamentos Escritório"), false); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRCustoEscritDepartamento, &Definicao)
