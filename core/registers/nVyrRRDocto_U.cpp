// Report "Tipos de Documentos": each type with its days to issue, its days of
// validity and the page where it is requested.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// The definition has no groups, so the types come out as one flat list in CODIGOTIPODOCTO order.
TnRelatorio Definicao() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Tipos de Documentos");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOTIPODOCTO");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Documentos");
    // Each heading repeats the left edge and width of its field in the detail band, and the true
    // flag goes with the fields set to Direita. Dias Validade is 118, 22 in both, so a change to
    // one must be made in the other or the heading drifts off its values.
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Código", 4, 14, true},
                                              {"Descrição", 22, 70},
                                              {"Dias Emissão", 94, 22, true},
                                              {"Dias Validade", 118, 22, true},
                                              {"Página Internet", 144, 0}});
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("CODIGOTIPODOCTO", 4, 14).Direita())
                    .Com(nRotuloCampo("DESCRTIPODOCTO", 22, 70))
                    .Com(nRotuloCampo("DIASEMISSAODOCTO", 94, 22).Direita())
                    .Com(nRotuloCampo("DIASVALIDADE", 118, 22).Direita())
                    .Com(nRotuloCampo("PAGINAINTERNET", 144, 0));
    // NoRelatorio makes the count cover the whole report, the scope a summary band needs.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Tipos de documentos:"), 4, 60).Negrito())
                    .Com(nRotuloContagem(66, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRDocto, &Definicao)
