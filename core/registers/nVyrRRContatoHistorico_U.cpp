// Report "Históricos Contatos": the contacts made, grouped by contact, with
// their durations as hours and the first line of each account.
#include "nDataUtil_U.h"
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

#include <QTextDocumentFragment>

namespace {

// A null duration prints blank, while a stored 0 still goes through the conversion, so "not
// recorded" and "zero minutes" stay distinct. The field holds minutes.
QString Duracao(const TnContextoRelatorio& c) {
    const QVariant v = c.Valor(QStringLiteral("DURACAOCONTATO"));
    return v.isNull() ? QString() : ConverteMinutoEmHoraStr(v.toLongLong());
}

// The account as plain text, on one line.
QString Detalhe(const TnContextoRelatorio& c) {
    const QString t = c.Valor(QStringLiteral("DETALHCONTATO")).toString();
    // Only text that looks like markup is parsed as HTML; plain text skips the parser, which would
    // drop its line breaks and could take a "<" for a tag.
    const QString texto = Qt::mightBeRichText(t) ? QTextDocumentFragment::fromHtml(t).toPlainText() : t;
    // Collapses each run of whitespace, line breaks included, into one space: "a", a line break
    // and "b" become "a b". The whole account is kept, not just its first line.
    return texto.simplified();
}

TnRelatorio Definicao() {
    // Each name lambda below copies this pointer, so they share one lookup object that lives as
    // long as the report definition does.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Históricos Contatos");
    r.Pagina.Orientacao = nopPaisagem;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // Sorting by contact first keeps each group in one piece; the date and time then put its rows
    // in order.
    r.Ordem = QStringLiteral("CODIGOCONTATO;DATAHORACONTATO");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Contatos");
    // Positions and widths are repeated in the detail band, so a column moved here must be moved
    // there too. The last one ends at 172 + 105 = 277, which needs the landscape page set above.
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Data Hora", 4, 30},
                                              {"Duração", 36, 16, true},
                                              {"Forma", 56, 40},
                                              {"Tipo", 98, 40},
                                              {"Usuário", 140, 30},
                                              {"Detalhe", 172, 105}});
    TnGrupoRelatorio contato;
    contato.Nome = QStringLiteral("Contato");
    contato.Campo = QStringLiteral("CODIGOCONTATO");
    contato.Cabecalho = nBanda(ntbCabecalhoGrupo, 6).Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            return QStringLiteral("Contato: ") + nomes->Contato(c.Valor(QStringLiteral("CODIGOCONTATO")));
        }, 0, 150).Negrito());
    // Counts the rows of the current contact only, set under the duration column (36, 16).
    contato.Rodape = nBanda(ntbRodapeGrupo, 6).Com(nRotuloTexto(QStringLiteral("Contatos feitos:"), 4, 40))
                         .Com(nRotuloContagem(36, 16).Direita());
    // The group is copied into the list, so its header and footer must be complete by this point.
    r.Grupos = {contato};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("DATAHORACONTATO", 4, 30).Formatar(QStringLiteral("dd/MM/yyyy HH:mm")))
                    .Com(nRotuloExpressao(Duracao, 36, 16).Direita())
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             // The row holds only the code; the table, its key and its description
                             // field tell the lookup what text to fetch. The type column does the
                             // same with its own table.
                             return nomes->Descricao(QStringLiteral("CONTATOFORMA"), QStringLiteral("CODIGOFORMACONTATO"),
                                                     QStringLiteral("DESCRFORMACONTATO"),
                                                     c.Valor(QStringLiteral("CODIGOFORMACONTATO")));
                         }, 56, 40))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Descricao(QStringLiteral("CONTATOTIPO"), QStringLiteral("CODIGOTIPOCONTATO"),
                                                     QStringLiteral("DESCRTIPOCONTATO"),
                                                     c.Valor(QStringLiteral("CODIGOTIPOCONTATO")));
                         }, 98, 40))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIO")));
                         }, 140, 30))
                    .Com(nRotuloExpressao(Detalhe, 172, 105));
    // NoRelatorio makes this count span the whole report, unlike the one in the group footer.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Total de contatos feitos:"), 4, 60).Negrito())
                    .Com(nRotuloContagem(66, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRContatoHistorico, &Definicao)
