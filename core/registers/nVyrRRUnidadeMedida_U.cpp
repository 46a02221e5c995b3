// Report "Unidades de Medida": the units with their abbreviations.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Unidades de Medida");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOUNIDMED");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Almoxarifado");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Código", 0, 14, true}, {"Sigla", 20, 16}, {"Descrição", 40, 100}});
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("CODIGOUNIDMED", 0, 14).Direita())
                    .Com(nRotuloCampo("SIGLAUNIDMED", 20, 16))
                    .Com(nRotuloCampo("DESCRUNIDMED", 40, 100));
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Unidades:"), 20, 40).Negrito())
                    .Com(nRotuloContagem(62, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRUnidadeMedida, &Definicao)
