// Report "Filiais por Documento": each document type with the branches that must keep it.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r = nVyrRelatorioDocto(QStringLiteral("Filiais por Documento"), nvlPorTipo, {}, {});
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDoctoEstab, &Definicao)
