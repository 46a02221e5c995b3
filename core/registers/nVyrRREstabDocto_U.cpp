// Report "Documentos por Filial": each company's branches with the document types they must keep.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r = nVyrRelatorioDocto(QStringLiteral("Documentos por Filial"), nvlPorFilial, {}, {});
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRREstabDocto, &Definicao)
