// Report "Solicitações Pendentes por Documento": each document type with the requests no issued
// document answers yet.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r = nVyrRelatorioDocto(QStringLiteral("Solicitações Pendentes por Documento"), nvlPorTipo, QStringLiteral("DATASOLICDOCTO"),
                                       {
                                           {"Solicitação", "DATASOLICDOCTO", 22},
                                           {"Solicitado", "SOLICITADO", 18},
                                           {"Observação", "OBSERVSOLIC", 70},
                                       });
    r.Filtro = nVyrSolicitacaoPendente;
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDoctoEstabSolicPendente, &Definicao)
