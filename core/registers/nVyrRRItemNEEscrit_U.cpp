// Report "Item Nota Entrada Escritório": the items of each purchase note, with
// the unit bought, price, quantity and total, and the note's total.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Rows are grouped by note: a header names the note and its supplier, the detail prints one item,
// and the footer adds up the item totals.
TnRelatorio Definicao() {
    // The lambdas below copy this shared pointer, so the name lookup stays alive after this
    // function has returned and is shared by the header and detail labels.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Item Nota Entrada Escritório");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // The first three fields are the parts of the group's key, so the items of one note come
    // together. With another order a note could break into several groups, each with a partial
    // total.
    r.Ordem = QStringLiteral("CODIGOPESSOA;NUMERONE;SERIENE;CODIGOMATLESCRIT");
    r.TipoFormulario = QStringLiteral("Movimento");
    r.Atividade = QStringLiteral("Almoxarifado");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Material", 4, 70}, {"Unidade", 76, 20}, {"Valor Unitário", 98, 26, true},
                                              {"Quantidade", 126, 30, true}, {"Total", 158, 32, true}});
    TnGrupoRelatorio nota;
    nota.Nome = QStringLiteral("Nota");
    // Three fields identify a note, so the group is keyed by an expression instead of a single
    // Campo. Supplier 12, number 345 and series 1 give "12/345/1"; without the slashes, supplier 1
    // with number 2345 would give the same text.
    nota.Expressao = [](const TnContextoRelatorio& c) {
        return c.Valor(QStringLiteral("CODIGOPESSOA")).toString() + '/' + c.Valor(QStringLiteral("NUMERONE")).toString() +
               '/' + c.Valor(QStringLiteral("SERIENE")).toString();
    };
    nota.Cabecalho = nBanda(ntbCabecalhoGrupo, 6).Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            const QVariant p = c.Valor(QStringLiteral("CODIGOPESSOA"));
            // The three-argument arg fills all the markers in one pass, so a "%1" inside a
            // supplier's name stays as it is.
            return QStringLiteral("Nota %1 série %2, fornecedor %3")
                .arg(c.Valor(QStringLiteral("NUMERONE")).toString(), c.Valor(QStringLiteral("SERIENE")).toString().trimmed(),
                     nomes->Descricao(QStringLiteral("PESSOA"), QStringLiteral("CODIGOPESSOA"),
                                      QStringLiteral("NOMEPESSOA"), p));
        }, 0, 190).Negrito());
    // The sum has no NoRelatorio, unlike the totals of summary bands, so it covers this note only.
    // It takes the edges of the Total column, 158 and 32, to stand under the figures it adds.
    nota.Rodape = nBanda(ntbRodapeGrupo, 6)
                      .Com(nRotuloTexto(QStringLiteral("Total da nota:"), 126, 30))
                      .Com(nRotuloSoma("TOTALMATL", 158, 32).Formatar(QStringLiteral("#,##0.00")).Direita());
    r.Grupos = {nota};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao(
                        [nomes](const TnContextoRelatorio& c) {
                            return nomes->Material(c.Valor(QStringLiteral("CODIGOMATLESCRIT")));
                        },
                        4, 70))
                    .Com(nRotuloExpressao(
                        [nomes](const TnContextoRelatorio& c) {
                            // The unit is read from the item's own CODIGOUNIDMED, not through the
                            // material.
                            return nomes->Descricao(QStringLiteral("UNIDADEMEDIDA"), QStringLiteral("CODIGOUNIDMED"),
                                                    QStringLiteral("SIGLAUNIDMED"), c.Valor(QStringLiteral("CODIGOUNIDMED")));
                        },
                        76, 20))
                    .Com(nRotuloCampo("VALORUNITMATL", 98, 26).Formatar(QStringLiteral("#,##0.0000")).Direita())
                    .Com(nRotuloCampo("QTDEMATL", 126, 30).Formatar(QStringLiteral("#,##0.###")).Direita())
                    .Com(nRotuloCampo("TOTALMATL", 158, 32).Formatar(QStringLiteral("#,##0.00")).Direita());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRItemNEEscrit, &Definicao)
