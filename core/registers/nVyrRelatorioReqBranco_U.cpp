/*
 * Lays out a requisition form to be filled in by hand, one page for each requisition. The group
 * header prints the number, date, user and department; the group footer, built by Linhas, carries
 * the blank lines and signatures. The detail band is empty, since the rows serve only to form the
 * groups.
 */
#include "nVyrRelatorioReqBranco_U.h"

#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

#include <QDate>

namespace {

// The footer's height and the place of the signatures follow from this count, so each line added
// makes the band 9 taller.
constexpr int LinhasEmBranco = 20;

constexpr double Linha = 9;

// The column headings, then the lines to fill in and the signatures.
TnBandaRelatorio Linhas(bool grafico) {
    // One more row than the blank lines, for the headings: 9 × 21 = 189. The band adds 20 below
    // it, 209 in all, and the signatures go from 197 to 202.
    const double fim = Linha * (LinhasEmBranco + 1);
    TnBandaRelatorio b = nBanda(ntbRodapeGrupo, fim + 20);
    b.Com(nRotuloTexto(QStringLiteral("Material"), 0, 110).Vertical(2, 5).Negrito())
        .Com(nRotuloTexto(QStringLiteral("Quantidade"), 112, 30).Vertical(2, 5).Negrito())
        .Com(nRotuloTexto(QStringLiteral("Visto"), 146, 44).Vertical(2, 5).Negrito());
    // Starting at 1 skips the heading row. The first line's text box goes from 11 to 16 and its
    // ruled version lies at 16, so both forms keep the same spacing; the last ones end at 187.
    for (int i = 1; i <= LinhasEmBranco; ++i) {
        if (grafico) b.Linhas.append({0, Linha * i + 7, 0, 0.3});
        else b.Com(nRotuloTexto(QString(95, QLatin1Char('_')), 0, 190).Vertical(Linha * i + 2, 5));
    }
    return b.Com(nRotuloTexto(QStringLiteral("Requisitante: ______________________    Almoxarifado: ______________________"),
                              0, 190)
                     .Vertical(fim + 8, 5));
}

}  // namespace

TnRelatorio nVyrRelatorioReqBranco(const QString& titulo, bool grafico) {
    // The header's lambda copies this pointer, so the names can still be looked up when the form
    // is printed.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = titulo;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("NUMEROREQEST");
    r.TipoFormulario = QStringLiteral("Formulário");
    r.Atividade = QStringLiteral("Almoxarifado");
    TnGrupoRelatorio req;
    req.Nome = QStringLiteral("Requisição");
    req.Campo = QStringLiteral("NUMEROREQEST");
    // Each requisition starts on its own page, since its footer alone takes 209 in height.
    req.NovaPagina = true;
    // Two text lines share this band of 14: the first from 1 to 6, the second from 7 to 12.
    req.Cabecalho = nBanda(ntbCabecalhoGrupo, 14)
                        .Com(nRotuloExpressao([](const TnContextoRelatorio& c) {
                                 // A requisition without a date prints an empty text after
                                 // "Data:", which leaves room to write it in.
                                 return QStringLiteral("Requisição Nº %1    Data: %2")
                                     .arg(c.Valor(QStringLiteral("NUMEROREQEST")).toString(),
                                          c.Valor(QStringLiteral("DATAREQ")).toDate().toString("dd/MM/yyyy"));
                             }, 0, 190).Vertical(1, 5).Negrito())
                        .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                                 return QStringLiteral("Usuário: %1    Departamento: %2")
                                     .arg(nomes->Descricao(QStringLiteral("USUARIO"), QStringLiteral("CODIGOUSUARIO"),
                                                           QStringLiteral("NOMEUSUARIO"),
                                                           c.Valor(QStringLiteral("CODIGOUSUARIO"))),
                                          nomes->Descricao(QStringLiteral("DEPARTAMENTOESCRIT"),
                                                           QStringLiteral("CODIGODPTOESCRIT"),
                                                           QStringLiteral("DESCRDPTOESCRIT"),
                                                           c.Valor(QStringLiteral("CODIGODPTOESCRIT"))));
                             }, 0, 190).Vertical(7, 5));
    // The grafico flag has effect only here, choosing ruled lines or underscores; the rest of the
    // form is the same for both reports.
    req.Rodape = Linhas(grafico);
    r.Grupos = {req};
    // With no height and no labels, the row adds nothing between the header and the form.
    r.Detalhe = nBanda(ntbDetalhe, 0);
    return r;
}
