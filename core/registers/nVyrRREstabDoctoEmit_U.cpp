// Report "Documentos Emitidos por Filial": each branch with the documents issued for it.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioEmitidos(QStringLiteral("Documentos Emitidos por Filial"), nvlPorFilial); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRREstabDoctoEmit, &Definicao)
