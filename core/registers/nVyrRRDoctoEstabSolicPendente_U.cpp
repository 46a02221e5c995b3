// Report "Solicitações Pendentes por Documento": each document type with the requests no issued
// document answers yet.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioSolicPendente(QStringLiteral("Solicitações Pendentes por Documento"), nvlPorTipo); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDoctoEstabSolicPendente, &Definicao)
