// Report "Requisição em Branco": each requisition's form to fill in by hand,
// printed on continuous paper (underscored lines).
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioReqBranco_U.h"

namespace {
TnRelatorio Definicao() { return nVyrRelatorioReqBranco(QStringLiteral("Requisição Almoxarifado"), false); }
}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRReqAlmoxBrancoCont, &Definicao)
