/*
 * Draws the finished pages of a report on a painter's device and sums up their pages by company.
 * Item areas are kept in millimetres; DesenharPagina scales them by the device's own resolution,
 * so the same page serves different devices. ImagemPagina uses it to turn a page into a picture.
 */
#include "nRelatorioDocumento_U.h"

#include "nTextoRicoRelatorio_U.h"

#include "nMensagens_U.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

namespace {

constexpr double MmPorPolegada = 25.4;

// Device pixels per millimetre, apart for each axis, since a device may differ in the two: at 254
// dpi the factor is 10.
struct TnEscala {
    double X;
    double Y;
    QRectF Converter(const QRectF& mm) const {
        return {mm.x() * X, mm.y() * Y, mm.width() * X, mm.height() * Y};
    }
};

TnEscala EscalaDe(const QPaintDevice& d) {
    return {d.logicalDpiX() / MmPorPolegada, d.logicalDpiY() / MmPorPolegada};
}

Qt::Alignment Alinhamento(TnAlinhamentoRotulo a) {
    switch (a) {
    case naDireita: return Qt::AlignRight;
    case naCentro: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

void DesenharTexto(QPainter& p, const QRectF& area, const QString& texto, TnAlinhamentoRotulo a) {
    // Numbers on the right are never cut: a wide total may run to the left.
    const QString mostrado =
        a == naDireita ? texto : QFontMetricsF(p.font(), p.device()).elidedText(texto, Qt::ElideRight, area.width());
    p.drawText(area, Alinhamento(a) | Qt::AlignVCenter | Qt::TextSingleLine, mostrado);
}

}  // namespace

// The size is in points, so the device's resolution decides the pixels. The column measuring takes
// its fonts from here as well, which keeps measured and drawn widths in step.
QFont nFonteRelatorio(const QString& familia, const TnFonteRelatorio& f) {
    QFont fonte(familia);
    fonte.setPointSizeF(f.Tamanho);
    fonte.setBold(f.Negrito);
    fonte.setItalic(f.Italico);
    return fonte;
}

QSizeF TnDocumentoRelatorio::TamanhoMm() const {
    TnPaginaRelatorio pagina;
    pagina.Orientacao = Orientacao;
    return {pagina.Largura(), pagina.Altura()};
}

QList<TnPaginasEmpresa> TnDocumentoRelatorio::ResumoPaginas(int de, int ate) const {
    QList<TnPaginasEmpresa> r;
    QHash<QString, qsizetype> posicao;
    // Finds the company's entry or appends one, so the list keeps the order of first appearance.
    // The reference holds only until the next append and is used at once.
    auto linha = [&](const QString& empresa) -> TnPaginasEmpresa& {
        auto it = posicao.constFind(empresa);
        if (it != posicao.constEnd()) return r[*it];
        posicao.insert(empresa, r.size());
        r.append({empresa, 0});
        return r.last();
    };
    // Indices start at 0 and ate is included; a negative or too large ate means the last page.
    if (ate < 0 || ate >= PaginaCount()) ate = PaginaCount() - 1;
    for (int i = qMax(de, 0); i <= ate; ++i) {
        ++linha(Paginas[i].Empresa).Paginas;
        // Companies merely listed on a page get an entry without being counted: pages of A, A and
        // B, with C listed on the last, give A 2, B 1 and C 0.
        for (const QString& e : Paginas[i].Empresas) linha(e);
    }
    return r;
}

void TnDocumentoRelatorio::DesenharPagina(QPainter& p, int indice) const {
    if (indice < 0 || indice >= PaginaCount()) return;
    const TnEscala escala = EscalaDe(*p.device());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Items are painted in list order, so a background has to come before the text it lies under.
    for (const TnItemPagina& item : Paginas[indice].Itens) {
        const QRectF area = escala.Converter(item.Area);
        switch (item.Tipo) {
        case TnItemPagina::ntiFundo:
            p.fillRect(area, QColor(232, 232, 232));
            break;
        case TnItemPagina::ntiLinha:
            p.fillRect(area, Qt::black);
            break;
        case TnItemPagina::ntiTextoRico:
            // The rich text is laid out by its width in millimetres but painted into the scaled
            // area; Inicio and the height also go in unscaled.
            TnTextoRicoRelatorio(item.Texto, FonteFamilia, item.Area.width())
                .Desenhar(p, area, item.Inicio, item.Area.height());
            break;
        case TnItemPagina::ntiTexto:
        case TnItemPagina::ntiPaginacao: {
            p.setFont(nFonteRelatorio(FonteFamilia, item.Fonte));
            p.setPen(Qt::black);
            const QString texto =
                item.Tipo == TnItemPagina::ntiTexto
                    ? item.Texto
                    : nFormatar(item.Texto, {QString::number(indice + 1), QString::number(PaginaCount())});
            DesenharTexto(p, area, texto, item.Alinhamento);
            break;
        }
        }
    }
    p.restore();
}

QImage TnDocumentoRelatorio::ImagemPagina(int indice, double dpi) const {
    const QSizeF mm = TamanhoMm();
    QImage imagem(qRound(mm.width() * dpi / MmPorPolegada), qRound(mm.height() * dpi / MmPorPolegada),
                  QImage::Format_RGB32);
    // The resolution must be set before the painter draws, as DesenharPagina takes its scale from
    // it: 100 dpi becomes 3937 dots per metre.
    const int pontosPorMetro = qRound(dpi / 0.0254);
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    // A new image's pixels are uninitialised. With an index out of range nothing more is drawn and
    // the page stays white.
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    DesenharPagina(p, indice);
    return imagem;
}
