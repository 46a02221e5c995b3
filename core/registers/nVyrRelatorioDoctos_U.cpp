/*
 * Builds the document reports from one common layout and holds the row filters they use.
 * nVyrRelatorioDocto sets order, columns, groups and totals; the three functions after it add
 * their own columns and, for pending requests and due dates, a filter. Those filters look in
 * DOCTOEMIT for another record that rules the row out, so they query the database and do not rely
 * on the rows listed.
 */
#include "registers/nVyrRelatorioDoctos_U.h"

#include "nRelatorioContexto_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

#include <QDate>

namespace {

const double LarguraRetrato = 190;

// Answers the name the group header does not give: the document type when listing by branch, the
// company when listing by type.
QString Nome(const TnVyrNomes& nomes, const TnContextoRelatorio& c, TnVyrListaDocto lista) {
    const QVariant empresa = c.Valor(QStringLiteral("CODIGOEMPRESA"));
    if (lista == nvlPorFilial) return nomes->TipoDocto(c.Valor(QStringLiteral("CODIGOTIPODOCTO")));
    return nomes->Empresa(empresa);
}

// The key of the row's own document, for the statements of the filters.
QString ChaveDocto(const TnContextoRelatorio& c) {
    // The filters append their own date test with " and ", so this must remain a plain chain of
    // equalities; an "or" in it would change what the added test applies to.
    return QStringLiteral("CODIGOEMPRESA = %1 and CODIGOESTAB = %2 and CODIGOTIPODOCTO = %3")
        .arg(ValorParaSQL(c.Valor(QStringLiteral("CODIGOEMPRESA")), ftSmallint),
             ValorParaSQL(c.Valor(QStringLiteral("CODIGOESTAB")), ftSmallint),
             ValorParaSQL(c.Valor(QStringLiteral("CODIGOTIPODOCTO")), ftSmallint));
}

}  // namespace

TnRelatorio nVyrRelatorioDocto(const QString& titulo, TnVyrListaDocto lista, const QString& ordem,
                               const QList<TnVyrColunaDocto>& colunas) {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = titulo;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    const bool porTipo = lista == nvlPorTipo;
    // The order starts with the keys the groups break on, so each group's rows come together.
    r.Ordem = porTipo ? QStringLiteral("CODIGOTIPODOCTO;CODIGOEMPRESA;CODIGOESTAB")
                      : QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO");
    // The extra fields only sort inside the groups. An empty ordem adds nothing, not even the
    // separator.
    if (!ordem.isEmpty()) r.Ordem += QLatin1Char(';') + ordem;
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Documentos");

    QList<TnVyrColuna> titulos;
    if (porTipo) titulos = {{"Empresa", 4, 60}, {"Matriz / Filial", 66, 45}};
    else titulos = {{"Documento", 4, 90}};
    // First free position after the name columns: 66 + 45 + 2 when listing by type, 4 + 90 + 2
    // when listing by branch.
    double x = porTipo ? 113 : 96;
    TnBandaRelatorio detalhe = nBanda(ntbDetalhe, 5);
    detalhe.Com(nRotuloExpressao([nomes, lista](const TnContextoRelatorio& c) { return Nome(nomes, c, lista); }, 4,
                                 porTipo ? 60 : 90));
    if (porTipo)
        detalhe.Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            return nomes->Estab(c.Valor(QStringLiteral("CODIGOEMPRESA")), c.Valor(QStringLiteral("CODIGOESTAB")));
        }, 66, 45));
    // Heading and label are made from the same x, so they cannot drift apart. An expression wins
    // over the field when a column has one.
    for (const TnVyrColunaDocto& col : colunas) {
        titulos << TnVyrColuna{col.Titulo, x, col.Largura};
        detalhe.Com(col.Expressao ? nRotuloExpressao(col.Expressao, x, col.Largura) : nRotuloCampo(col.Campo, x, col.Largura));
        x += col.Largura + 2;
    }
    // Here x includes the gap of 2 after the last column. Pending requests by type reach 113 + 24
    // + 20 + 72 = 229 and turn to landscape; a list without extra columns stays at 113 or 96 and
    // keeps portrait.
    if (x > LarguraRetrato) r.Pagina.Orientacao = nopPaisagem;
    r.CabecalhoPagina = nVyrCabecalhoColunas(titulos);
    r.Detalhe = detalhe;

    // The innermost group, by type or by branch, is the one that gets the footer with the count.
    TnGrupoRelatorio ultimo =
        porTipo ? nVyrGrupoSombreado(QStringLiteral("Documento"), QStringLiteral("CODIGOTIPODOCTO"),
                                     [nomes](const TnContextoRelatorio& c) {
                                         return QStringLiteral("Documento: ") +
                                                nomes->TipoDocto(c.Valor(QStringLiteral("CODIGOTIPODOCTO")));
                                     })
                : nVyrGrupoFilial(nomes);
    ultimo.Rodape = nBanda(ntbRodapeGrupo, 7)
                        .LinhaEmCima()
                        .Com(nRotuloTexto(porTipo ? QStringLiteral("Total do documento:")
                                                  : QStringLiteral("Total da filial:"), 4, 60).Negrito())
                        .Com(nRotuloContagem(66, 20).Negrito());
    // Listing by branch puts a company group outside the branch group. Listing by type has no such
    // group, because company and branch are columns there.
    r.Grupos = porTipo ? QList<TnGrupoRelatorio>{ultimo} : QList<TnGrupoRelatorio>{nVyrGrupoEmpresa(nomes), ultimo};
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Total geral:"), 4, 60).Negrito())
                    .Com(nRotuloContagem(66, 20).NoRelatorio().Negrito());
    return r;
}

TnRelatorio nVyrRelatorioSolicPendente(const QString& titulo, TnVyrListaDocto lista) {
    TnRelatorio r = nVyrRelatorioDocto(titulo, lista, QStringLiteral("DATASOLICDOCTO"),
                                       {{"Solicitação", "DATASOLICDOCTO", 22},
                                        {"Solicitado", "SOLICITADO", 18},
                                        {"Observação", "OBSERVSOLIC", 70}});
    // The filter drops the answered requests, so the counts in the footers and summary are meant
    // for pending ones only.
    r.Filtro = nVyrSolicitacaoPendente;
    return r;
}

TnRelatorio nVyrRelatorioEmitidos(const QString& titulo, TnVyrListaDocto lista) {
    // No filter is set here: each row of the register's data set may be listed, older documents
    // included.
    return nVyrRelatorioDocto(titulo, lista, QStringLiteral("DATAEMISSAODOCTO"),
                              {{"Emissão", "DATAEMISSAODOCTO", 22},
                               {"Solicitação", "DATASOLICDOCTO", 22},
                               {"Vencimento", "DATAVCTODOCTO", 22},
                               {"Protocolo", "NUMERODOCTO", 50}});
}

TnRelatorio nVyrRelatorioVencimentos(const QString& titulo, TnVyrListaDocto lista) {
    TnRelatorio r = nVyrRelatorioDocto(titulo, lista, QStringLiteral("DATAVCTODOCTO"),
                                       {{"Vencimento", "DATAVCTODOCTO", 22},
                                        {"Emissão", "DATAEMISSAODOCTO", 22},
                                        {"Protocolo", "NUMERODOCTO", 50},
                                        {"Situação", {}, 20, nVyrSituacaoVencimento}});
    // Only the latest document of each branch and type is kept, so one already replaced by a newer
    // issue does not show as overdue.
    r.Filtro = nVyrEmissaoVigente;
    return r;
}

bool nVyrSolicitacaoPendente(const TnContextoRelatorio& c) {
    const QVariant data = c.Valor(QStringLiteral("DATASOLICDOCTO"));
    // A row without a request date has nothing to be answered and is left out.
    if (data.isNull()) return false;
    // A request is answered when a document of the same company, branch and type carries the same
    // request date. One requested on 10 March stays pending if the only document issued answers a
    // request of 5 March.
    return !nDMSQLDataSet.PegarTemRegistro(QStringLiteral("DOCTOEMIT"), QStringLiteral("DATAEMISSAODOCTO"),
                                           ChaveDocto(c) + QStringLiteral(" and DATASOLICDOCTO = ") +
                                               ValorParaSQL(data, ftDate));
}

bool nVyrEmissaoVigente(const TnContextoRelatorio& c) {
    const QVariant data = c.Valor(QStringLiteral("DATAEMISSAODOCTO"));
    if (data.isNull()) return false;
    // The row is kept when no later issue exists. Of two documents issued in January 2020 and
    // January 2021, the first finds the second and is dropped, even if the second is not among the
    // rows listed. The test is strict, so a row does not rule itself out.
    return !nDMSQLDataSet.PegarTemRegistro(QStringLiteral("DOCTOEMIT"), QStringLiteral("DATAEMISSAODOCTO"),
                                           ChaveDocto(c) + QStringLiteral(" and DATAEMISSAODOCTO > ") +
                                               ValorParaSQL(data, ftDate));
}

QString nVyrSituacaoVencimento(const TnContextoRelatorio& c) {
    const QDate vencimento = c.Valor(QStringLiteral("DATAVCTODOCTO")).toDate();
    // A document without a due date gets an empty status. One that falls due today still counts as
    // "A vencer".
    if (!vencimento.isValid()) return {};
    return vencimento < QDate::currentDate() ? QStringLiteral("Vencido") : QStringLiteral("A vencer");
}
