// Report "Solicitações Pendentes por Filial": each branch with its requests no issued document
// answers yet.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioSolicPendente(QStringLiteral("Solicitações Pendentes por Filial"), nvlPorFilial); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRREstabDoctoSolicPendente, &Definicao)
