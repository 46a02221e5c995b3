// Report "Modelos Contratos": the contract models by code.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Modelos Contratos");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOMODCONTR");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Contratos Sociais");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Código", 0, 14, true}, {"Descrição", 20, 120}});
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("CODIGOMODCONTR", 0, 14).Direita())
                    .Com(nRotuloCampo("DESCRMODCONTR", 20, 120));
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Modelos:"), 20, 40).Negrito())
                    .Com(nRotuloContagem(62, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRModeloContrato, &Definicao)
