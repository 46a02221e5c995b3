// Report "Vencimentos por Documento": each document type with the due date of each branch's latest
// issued document.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioVencimentos(QStringLiteral("Vencimentos por Documento"), nvlPorTipo); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDoctoEstabVenc, &Definicao)
