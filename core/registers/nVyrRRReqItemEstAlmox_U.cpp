// Report "Requisição Item Estoque": the items of each requisition, with the
// client and value of those billed.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Items are grouped under a header for each requisition. There is no group footer or summary, so
// no totals are printed.
TnRelatorio Definicao() {
    // Copied by the material and client lambdas, which run after this function has returned and
    // need the lookup still alive.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Requisição Item Estoque");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // NUMEROREQEST must stay first because the group below breaks on it; otherwise one requisition
    // could appear under several headers. SEQREQITEM comes last and settles the order when a
    // requisition lists the same material more than once.
    r.Ordem = QStringLiteral("NUMEROREQEST;CODIGOMATLESCRIT;SEQREQITEM");
    r.TipoFormulario = QStringLiteral("Movimento");
    r.Atividade = QStringLiteral("Almoxarifado");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Material", 4, 66}, {"Seq.", 72, 10, true}, {"Quantidade", 84, 26, true},
                                              {"Cliente", 114, 46}, {"Valor Unitário", 160, 30, true}});
    TnGrupoRelatorio req;
    req.Nome = QStringLiteral("Requisição");
    // One field is enough to identify a requisition, so Campo is used here instead of a key
    // expression.
    req.Campo = QStringLiteral("NUMEROREQEST");
    req.Cabecalho = nBanda(ntbCabecalhoGrupo, 6).Com(
        nRotuloExpressao([](const TnContextoRelatorio& c) {
            return QStringLiteral("Requisição ") + c.Valor(QStringLiteral("NUMEROREQEST")).toString();
        }, 0, 190).Negrito());
    r.Grupos = {req};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao(
                        [nomes](const TnContextoRelatorio& c) {
                            // The row carries the material's code only; the printed text comes
                            // from the shared lookup.
                            return nomes->Material(c.Valor(QStringLiteral("CODIGOMATLESCRIT")));
                        },
                        4, 66))
                    .Com(nRotuloCampo("SEQREQITEM", 72, 10).Direita())
                    .Com(nRotuloCampo("QTDEMATL", 84, 26).Formatar(QStringLiteral("#,##0.###")).Direita())
                    .Com(nRotuloExpressao(
                        [nomes](const TnContextoRelatorio& c) {
                            const QVariant cliente = c.Valor(QStringLiteral("CODIGOCLIENTE"));
                            // An item without a client leaves the column blank, and the lookup is
                            // not called with a null code. The unit value beside it is a plain
                            // field and does not depend on this test.
                            if (cliente.isNull()) return QString();
                            return nomes->Descricao(QStringLiteral("CLIENTE"), QStringLiteral("CODIGOCLIENTE"),
                                                    QStringLiteral("RAZAOSOCIALCLIENTE"), cliente);
                        },
                        114, 46))
                    .Com(nRotuloCampo("VALORUNITSERVVARIAVEL", 160, 30).Formatar(QStringLiteral("#,##0.00")).Direita());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRReqItemEstAlmox, &Definicao)
