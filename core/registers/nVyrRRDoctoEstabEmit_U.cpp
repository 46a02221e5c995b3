// Report "Documentos Emitidos por Documento": each document type with the documents issued for each
// branch.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioEmitidos(QStringLiteral("Documentos Emitidos por Documento"), nvlPorTipo); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDoctoEstabEmit, &Definicao)
