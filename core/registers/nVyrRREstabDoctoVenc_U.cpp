// Report "Vencimentos por Filial": each branch with the due date of its latest issued document of
// each type.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r = nVyrRelatorioDocto(QStringLiteral("Vencimentos por Filial"), nvlPorFilial, QStringLiteral("DATAVCTODOCTO"),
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

N_REGISTRAR_RELATORIO(nVyrRREstabDoctoVenc, &Definicao)
