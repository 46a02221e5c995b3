/*
 * Lays out HTML or plain text at a fixed width and paints it slice by slice. The constructor does
 * the whole layout and records the bottom of each line; CorteMm then picks where a slice ends and
 * Desenhar paints that slice, both taking millimetres while the layout works in points.
 */
#include "nTextoRicoRelatorio_U.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

constexpr double PtPorMm = 72.0 / 25.4;

// Lays the text out as if a point were a pixel, the same on every device.
QPaintDevice& DispositivoPontos() {
    static QImage d = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int pontosPorMetro = qRound(72.0 / 0.0254);
        i.setDotsPerMeterX(pontosPorMetro);
        i.setDotsPerMeterY(pontosPorMetro);
        return i;
    }();
    return d;
}

}  // namespace

TnTextoRicoRelatorio::TnTextoRicoRelatorio(const QString& html, const QString& familia, double larguraMm)
    : FDoc(std::make_unique<QTextDocument>()), FLarguraPt(larguraMm * PtPorMm) {
    // Set before the font and the text so that they are measured at 72 dots an inch.
    FDoc->documentLayout()->setPaintDevice(&DispositivoPontos());
    QFont fonte(familia);
    fonte.setPointSizeF(10);
    FDoc->setDefaultFont(fonte);
    FDoc->setDocumentMargin(0);
    if (Qt::mightBeRichText(html)) FDoc->setHtml(html);
    else FDoc->setPlainText(html);
    FDoc->setTextWidth(FLarguraPt);
    for (QTextBlock b = FDoc->begin(); b.isValid(); b = b.next()) {
        const QRectF caixa = FDoc->documentLayout()->blockBoundingRect(b);
        const QTextLayout* l = b.layout();
        // A line's rectangle is relative to its block, so the block's top turns it into a document
        // position.
        for (int i = 0; l && i < l->lineCount(); ++i) FFinsDeLinha << caixa.top() + l->lineAt(i).rect().bottom();
    }
}

TnTextoRicoRelatorio::~TnTextoRicoRelatorio() = default;

double TnTextoRicoRelatorio::AlturaMm() const { return FDoc->size().height() / PtPorMm; }

double TnTextoRicoRelatorio::CorteMm(double inicioMm, double alturaMm) const {
    const double inicio = inicioMm * PtPorMm, fim = (inicioMm + alturaMm) * PtPorMm;
    if (fim >= FDoc->size().height()) return AlturaMm();
    double corte = -1;
    // The 0.01 keeps the line that ended the previous slice from matching again after rounding
    // between millimetres and points.
    for (const double b : FFinsDeLinha)
        if (b > inicio + 0.01 && b <= fim) corte = b;
    return corte < 0 ? inicioMm + alturaMm : corte / PtPorMm;
}

void TnTextoRicoRelatorio::Desenhar(QPainter& p, const QRectF& area, double inicioMm, double alturaMm) const {
    const double escala = area.width() / FLarguraPt;
    p.save();
    p.translate(area.topLeft());
    p.scale(escala, escala);
    const QRectF recorte(0, 0, FLarguraPt, alturaMm * PtPorMm);
    // Clipped before the shift by inicioMm, so the window stays on the slice while the text moves
    // under it.
    p.setClipRect(recorte);
    p.translate(0, -inicioMm * PtPorMm);
    QAbstractTextDocumentLayout::PaintContext c;
    c.clip = recorte.translated(0, inicioMm * PtPorMm);
    c.palette.setColor(QPalette::Text, Qt::black);
    FDoc->documentLayout()->draw(&p, c);
    p.restore();
}
