// Report "Vencimentos por Documento": each document type with the due date of each branch's latest
// issued document.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r = nVyrRelatorioDocto(QStringLiteral("Vencimentos por Documento"), nvlPorTipo, QStringLiteral("DATAVCTODOCTO"),
                                       {
                                           {"Vencimento", "DATAVCTODOCTO", 22},
                                           {"Emissão", "DATAEMISSAODOCTO", 22},
                                           {"Protocolo", "NUMERODOCTO", 50},
                                           {"Situação", {}, 20, nVyrSituacaoVencimento},
                                       });
    r.Filtro = nVyrEmissaoVigente;
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDoctoEstabVenc, &Definicao)
