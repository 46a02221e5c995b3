// Report "Tipos Contatos": the contact types and whether they open a cost
// posting.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Tipos Contatos");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOTIPOCONTATO");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Contatos");
    r.CabecalhoPagina =
        nVyrCabecalhoColunas({{"Código", 0, 14, true}, {"Descrição", 20, 100}, {"Gerar Apontamento", 124, 40}});
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("CODIGOTIPOCONTATO", 0, 14).Direita())
                    .Com(nRotuloCampo("DESCRTIPOCONTATO", 20, 100))
                    .Com(nRotuloCampo("GERARAPONTCUSTO", 124, 40));
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Tipos:"), 20, 40).Negrito())
                    .Com(nRotuloContagem(62, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRContatoTipo, &Definicao)
