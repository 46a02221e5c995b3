// Report "Requisição em Branco": each requisition's form to fill in by hand,
// printed on a graphic printer (ruled lines).
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioReqBranco_U.h"

namespace {
TnRelatorio Definicao() { return nVyrRelatorioReqBranco(QStringLiteral("Requisição Almoxarifado"), true); }
}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRReqAlmoxBrancoGraf, &Definicao)
