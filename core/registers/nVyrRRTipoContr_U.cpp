// Report "Tipo Contratos Sociais": the contract types and their kind.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Tipo Contratos Sociais");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOTIPOCONTR");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Contratos Sociais");
    r.CabecalhoPagina =
        nVyrCabecalhoColunas({{"Código", 0, 14, true}, {"Descrição", 20, 100}, {"Tipo Contrato", 124, 40}});
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("CODIGOTIPOCONTR", 0, 14).Direita())
                    .Com(nRotuloCampo("DESCRTIPOCONTR", 20, 100))
                    .Com(nRotuloCampo("TIPOCONTR", 124, 40));
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Tipos:"), 20, 40).Negrito())
                    .Com(nRotuloContagem(62, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTipoContr, &Definicao)
