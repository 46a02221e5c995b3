// Report "Formas Contatos": the forms of contact.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Formas Contatos");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOFORMACONTATO");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Contatos");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Código", 0, 14, true}, {"Descrição", 20, 100}});
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("CODIGOFORMACONTATO", 0, 14).Direita())
                    .Com(nRotuloCampo("DESCRFORMACONTATO", 20, 100));
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Formas:"), 20, 40).Negrito())
                    .Com(nRotuloContagem(62, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRContatoForma, &Definicao)
