// Report "Documentos Emitidos por Documento": each document type with the documents issued for each
// branch.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r = nVyrRelatorioDocto(QStringLiteral("Documentos Emitidos por Documento"), nvlPorTipo, QStringLiteral("DATAEMISSAODOCTO"),
                                       {
                                           {"Emissão", "DATAEMISSAODOCTO", 22},
                                           {"Solicitação", "DATASOLICDOCTO", 22},
                                           {"Vencimento", "DATAVCTODOCTO", 22},
                                           {"Protocolo", "NUMERODOCTO", 50},
                                       });
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDoctoEstabEmit, &Definicao)
