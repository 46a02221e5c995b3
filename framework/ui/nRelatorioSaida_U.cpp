/*
 * Sends a laid-out document to a PDF file or a printer, then reports what was printed through the
 * FDepoisImprimir hook. Both routes set A4 and the orientation before the painter begins, draw
 * page by page with DesenharPagina and call the hook only after the painter has ended.
 */
#include "nRelatorioSaida_U.h"

#include "nExcecao_U.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

QPageLayout::Orientation Orientacao(const TnDocumentoRelatorio& d) {
    return d.Orientacao == nopPaisagem ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Takes 0-based inclusive pages and reports them 1-based: 2 to 4 becomes three pages, 3 to 5. An
// empty document arrives with `ate` at -1 and counts zero pages.
TnImpressaoRelatorio Impressao(const TnDocumentoRelatorio& d, int de, int ate) {
    TnImpressaoRelatorio r;
    r.Paginas = d.PaginaCount() == 0 ? 0 : ate - de + 1;
    r.PaginaInicial = de + 1;
    r.PaginaFinal = ate + 1;
    r.ResumoPaginas = d.ResumoPaginas(de, ate);
    r.NomeRelatorio = d.Nome;
    r.Titulo = d.Titulo;
    r.TipoFormulario = d.TipoFormulario;
    r.Atividade = d.Atividade;
    r.Dono = d.Dono;
    return r;
}

void Avisar(const TnImpressaoRelatorio& impressao) {
    if (FDepoisImprimir) FDepoisImprimir(impressao);
}

// The pages in printing order: each copy whole when collated, else each page
// repeated; a driver that makes copies itself gets them once.
QList<int> Ordem(int de, int ate, int copias, bool agrupar) {
    QList<int> ordem;
    // For two pages and two copies, collated gives 0, 1, 0, 1 and otherwise 0, 0, 1, 1.
    if (agrupar) {
        for (int c = 0; c < copias; ++c)
            for (int i = de; i <= ate; ++i) ordem << i;
    } else {
        for (int i = de; i <= ate; ++i)
            for (int c = 0; c < copias; ++c) ordem << i;
    }
    return ordem;
}

}  // namespace

void nSalvarPdfRelatorio(const TnDocumentoRelatorio& documento, const QString& arquivo) {
    QPdfWriter pdf(arquivo);
    pdf.setTitle(documento.Titulo);
    pdf.setCreator(QStringLiteral("nVyr"));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), Orientacao(documento), QMarginsF()));
    QPainter p;
    if (!p.begin(&pdf)) throw EnErro(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
    for (int i = 0; i < documento.PaginaCount(); ++i) {
        // The painter already starts on a first page, so a new one is asked for only between
        // pages.
        if (i > 0) pdf.newPage();
        documento.DesenharPagina(p, i);
    }
    p.end();
    TnImpressaoRelatorio impressao = Impressao(documento, 0, documento.PaginaCount() - 1);
    impressao.Porta = QStringLiteral("PDF");
    impressao.Arquivo = arquivo;
    Avisar(impressao);
}

void nImprimirRelatorio(const TnDocumentoRelatorio& documento, QPrinter& impressora) {
    // Item positions count from the paper's corner, so the painter's origin must be there and not
    // at the printable area.
    impressora.setFullPage(true);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageOrientation(Orientacao(documento));
    const int ultima = documento.PaginaCount() - 1;
    const bool faixa = impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0;
    // The dialog's pages are 1-based and may pass the end: 3 to 20 of a 12-page document becomes 2
    // to 11. Without an end page the range runs to the last one.
    const int de = faixa ? qMin(impressora.fromPage() - 1, ultima) : 0;
    const int ate = faixa && impressora.toPage() > 0 ? qMin(impressora.toPage() - 1, ultima) : ultima;
    const int copias = qMax(1, impressora.copyCount());
    const bool driverCopia = impressora.supportsMultipleCopies();
    QPainter p;
    if (!p.begin(&impressora))
        throw EnErro(QStringLiteral("Não foi possível iniciar a impressão em %1.")
                         .arg(impressora.printerName().isEmpty() ? impressora.outputFileName() : impressora.printerName()));
    bool primeira = true;
    for (int i : Ordem(de, ate, driverCopia ? 1 : copias, impressora.collateCopies())) {
        if (!primeira) impressora.newPage();
        primeira = false;
        documento.DesenharPagina(p, i);
    }
    p.end();
    TnImpressaoRelatorio impressao = Impressao(documento, de, ate);
    impressao.NomeImpressora = impressora.printerName();
    impressao.Arquivo = impressora.outputFileName();
    impressao.Porta = impressao.Arquivo.isEmpty() ? impressao.NomeImpressora : QStringLiteral("FILE:");
    // Records the copies asked for, whether the driver or the loop above made them.
    impressao.Copias = copias;
    Avisar(impressao);
}
