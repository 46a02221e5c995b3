// Report "Departamentos X Custos Escritório": each department with the share
// of each cost item it bears.
#include "costs/nVyrRelatorioRateio_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioRateio(QStringLiteral("Departamentos X Custos Escritório"), true); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDepartamentoCustoEscrit, &Definicao)
