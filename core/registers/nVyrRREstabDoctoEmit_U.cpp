// Report "Documentos Emitidos por Filial": each branch with the documents issued for it.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r = nVyrRelatorioDocto(QStringLiteral("Documentos Emitidos por Filial"), nvlPorFilial, QStringLiteral("DATAEMISSAODOCTO"),
                                       {
                                           {"Emissão", "DATAEMISSAODOCTO", 22},
                                           {"Solicitação", "DATASOLICDOCTO", 22},
                                           {"Vencimento", "DATAVCTODOCTO", 22},
                                           {"Protocolo", "NUMERODOCTO", 50},
                                       });
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRREstabDoctoEmit, &Definicao)
