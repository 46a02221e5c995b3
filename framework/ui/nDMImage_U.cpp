/*
 * Draws the program's icons, its mark and the splash background with QPainter, so no image files
 * are read. Icone looks an index up in a fixed table and wraps the entry, a figure with a colour
 * and perhaps a small sign, in an icon engine. When Qt asks for a size, the engine has Desenhar
 * scale the 32-unit grid to it, paint the figure and lay the sign over its corner. Nothing is
 * cached here, so each request is painted afresh. Figures set their own pen and brush, and those
 * that move the axes restore them, because the sign is painted next with the same painter.
 */
#include "nDMImage_U.h"

#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <map>

TnDMImage nDMImage;

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
constexpr qreal Grade = 32.0;

// A new figure also needs a case in Figura; without one its icon shows at most the sign.
enum TnFigura {
    fDocumento, fPasta, fCalendario, fRelogio, fPessoa, fLupa, fEngrenagem, fMoedas, fGrafico,
    fImpressora, fDisquete, fAtualizar, fAjuda, fGlobo, fSino, fPrimeiro, fAnterior, fProximo,
    fUltimo, fCima, fBaixo, fCaixa, fTarefas, fBalao, fCalculadora, fCasa, fMais, fXis, fCheck,
    fLapis, fLixeira, fFunil, fSair, fBanco, fArvore, fPlay, fStop, fTabela, fJanelas,
};

// A small sign in the lower right corner that tells related pictures apart.
enum TnSelo { sNenhum, sMais, sCheck, sXis, sSeta, sPlay, sInfo, sRelogio, sEngrenagem, sAtualizar, sLapis, sLupa };

// One table entry. The sign has a default, so an entry may give just figure and colour.
struct TnDesenho {
    TnFigura Figura;
    QRgb Cor;
    TnSelo Selo = sNenhum;
};

// Written as 0xAARRGGBB, with alpha ff for fully opaque.
constexpr QRgb Azul = 0xff2f6fbf, Verde = 0xff2e9d4f, Vermelho = 0xffd0433b, Laranja = 0xffe48a1c,
               Ouro = 0xffdcae1d, Roxo = 0xff7b4fb5, Ciano = 0xff1f95a3, Cinza = 0xff6b7785, Marrom = 0xffb07a3e;
const QColor Traco(0x4a, 0x54, 0x60);
const QColor Papel(0xfc, 0xfd, 0xfe);

// The table: image index to picture.
const std::map<int, TnDesenho>& Tabela() {
    // Built at the first call and then only read. Different indices may share a picture, as 23 and
    // 145 do. The numbers are what callers pass to Icone, so changing one changes the picture of
    // whoever uses it.
    static const std::map<int, TnDesenho> t{
        {0, {fDocumento, Cinza}},          {1, {fMais, Verde}},
        {2, {fLapis, Laranja}},            {3, {fLixeira, Vermelho}},
        {4, {fXis, Vermelho}},             {5, {fCalendario, Azul, sMais}},
        {6, {fPrimeiro, Azul}},            {7, {fCalculadora, Cinza}},
        {8, {fDisquete, Azul}},            {9, {fAnterior, Azul}},
        {10, {fProximo, Azul}},            {11, {fAtualizar, Verde}},
        {12, {fTabela, Azul}},             {13, {fUltimo, Azul}},
        {14, {fFunil, Laranja}},           {15, {fXis, Cinza}},
        {16, {fSair, Vermelho}},           {17, {fBanco, Azul, sAtualizar}},
        {18, {fBanco, Azul, sInfo}},       {19, {fArvore, Verde}},
        {20, {fPessoa, Azul, sSeta}},      {21, {fPlay, Verde}},
        {22, {fCheck, Verde}},             {23, {fLupa, Azul}},
        {24, {fDocumento, Roxo}},          {25, {fJanelas, Azul}},
        {36, {fAjuda, Azul}},              {50, {fImpressora, Cinza}},
        {76, {fRelogio, Azul, sMais}},     {77, {fCasa, Vermelho}},
        {91, {fCalendario, Verde}},        {97, {fPessoa, Azul}},
        {100, {fDocumento, Azul, sLupa}},  {101, {fEngrenagem, Cinza}},
        {121, {fMoedas, Ouro}},            {125, {fGlobo, Ciano}},
        {129, {fDocumento, Laranja, sLapis}}, {145, {fLupa, Azul}},
        {146, {fSino, Ouro}},              {153, {fCima, Azul}},
        {154, {fBaixo, Azul}},             {163, {fRelogio, Roxo, sPlay}},
        {165, {fTarefas, Azul}},           {166, {fTarefas, Azul, sCheck}},
        {167, {fTarefas, Azul, sPlay}},    {168, {fTarefas, Azul, sXis}},
        {169, {fTarefas, Laranja, sRelogio}}, {170, {fPasta, Ouro}},
        {171, {fDocumento, Azul, sSeta}},  {172, {fDocumento, Verde, sCheck}},
        {173, {fCalendario, Vermelho}},    {174, {fPessoa, Ciano}},
        {175, {fBalao, Ciano}},            {176, {fCaixa, Marrom}},
        {177, {fCaixa, Marrom, sSeta}},    {178, {fDocumento, Verde, sMais}},
        {179, {fMoedas, Ouro, sRelogio}},  {180, {fGrafico, Azul}},
        {181, {fRelogio, Verde}},          {182, {fLupa, Laranja}},
        {203, {fRelogio, Verde, sPlay}},   {204, {fStop, Vermelho}},
        {205, {fPlay, Verde}},             {217, {fMoedas, Verde}},
        {236, {fPlay, Verde, sEngrenagem}},
    };
    return t;
}

// The round caps reach half the pen width beyond each end of a line, which matters when placing
// strokes near the edge of the grid.
QPen Caneta(const QColor& c, qreal largura) { return QPen(c, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Angles run counter-clockwise from three o'clock, as in Qt's arcs. The sine is subtracted because
// y grows downwards: centre (16, 16), radius 10 and 90 degrees give (16, 6).
QPointF NoCirculo(QPointF centro, qreal raio, qreal graus) {
    const qreal a = qDegreesToRadians(graus);
    return {centro.x() + raio * qCos(a), centro.y() - raio * qSin(a)};
}

// The head of an arrow at the end of an arc run counter-clockwise (Qt's sense).
void PontaArco(QPainter& p, QPointF centro, qreal raio, qreal graus, qreal tamanho, const QColor& c) {
    const qreal a = qDegreesToRadians(graus);
    // Unit vector along the direction of travel, the derivative of the circle formula in
    // NoCirculo. At 90 degrees it is (-1, 0): at the top of the circle the arc runs to the left.
    const QPointF tangente(-qSin(a), -qCos(a));
    const QPointF radial(qCos(a), -qSin(a));
    const QPointF ponta = NoCirculo(centro, raio, graus);
    // The tip lies ahead of the arc's end by the given size, and the base reaches the same
    // distance to each side of the line, so the head is twice as wide as it is long.
    const QPolygonF cabeca{ponta + tangente * tamanho, ponta + radial * tamanho, ponta - radial * tamanho};
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(cabeca);
}

void Documento(QPainter& p, const QColor& c) {
    QPainterPath folha;
    folha.moveTo(7, 3);
    // The outline cuts the corner from (19, 3) to (25, 9); the triangle drawn later fills the
    // inner side of that cut as the folded paper.
    folha.lineTo(19, 3);
    folha.lineTo(25, 9);
    folha.lineTo(25, 29);
    folha.lineTo(7, 29);
    folha.closeSubpath();
    p.setPen(Caneta(Traco, 1.3));
    p.setBrush(Papel);
    p.drawPath(folha);
    p.setBrush(c.lighter(140));
    p.drawPolygon(QPolygonF{QPointF(19, 3), QPointF(19, 9), QPointF(25, 9)});
    p.setPen(Caneta(c, 1.8));
    // The last of the three text lines stops at 17.5 instead of 21.5, like the end of a paragraph.
    // The exact comparison is sound because y takes the literal value itself.
    for (qreal y : {14.0, 18.5, 23.0}) p.drawLine(QPointF(10.5, y), QPointF(y == 23.0 ? 17.5 : 21.5, y));
}

// Painted from back to front: back cover, sheet, front cover. The sheet runs from y 12 to 22 and
// the front starts at 14, so only its upper edge shows.
void Pasta(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c.darker(115));
    QPainterPath fundo;
    fundo.moveTo(3, 26);
    fundo.lineTo(3, 7);
    fundo.lineTo(11, 7);
    fundo.lineTo(14, 10);
    fundo.lineTo(28, 10);
    fundo.lineTo(28, 26);
    fundo.closeSubpath();
    p.drawPath(fundo);
    p.setBrush(Papel);
    p.drawRect(QRectF(6, 12, 20, 10));
    p.setBrush(c);
    p.drawPolygon(QPolygonF{QPointF(3, 27), QPointF(6, 14), QPointF(30, 14), QPointF(27, 27)});
}

void Calendario(QPainter& p, const QColor& c) {
    p.setPen(Caneta(Traco, 1.3));
    p.setBrush(Papel);
    p.drawRoundedRect(QRectF(4, 6, 24, 23), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath topo;
    topo.addRoundedRect(QRectF(4.6, 6.6, 22.8, 7), 2, 2);
    // The plain rectangle squares off the lower corners of the rounded band, so the header is
    // round only at the top. Joining the two shapes before painting avoids a double fill where
    // they overlap.
    topo.addRect(QRectF(4.6, 10.6, 22.8, 3));
    p.drawPath(topo.simplified());
    p.setBrush(Traco);
    for (qreal x : {9.5, 20.5}) p.drawRoundedRect(QRectF(x, 3, 2.5, 6), 1.2, 1.2);
    for (int linha = 0; linha < 3; ++linha)
        for (int coluna = 0; coluna < 4; ++coluna) {
            // One day is marked in the icon's colour: row 1, column 2, whose square starts at x =
            // 7.5 + 2 * 4.6 = 16.7 and y = 20.1.
            p.setBrush(linha == 1 && coluna == 2 ? c : QColor(0xb8, 0xc0, 0xca));
            p.drawRect(QRectF(7.5 + coluna * 4.6, 16 + linha * 4.1, 3, 2.8));
        }
}

void Relogio(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c, 3));
    p.setBrush(Papel);
    p.drawEllipse(QPointF(16, 16), 12, 12);
    p.setPen(Caneta(Traco, 1.2));
    // Steps of three hours at 30 degrees each give four marks, at 0, 90, 180 and 270 degrees.
    for (int h = 0; h < 12; h += 3) p.drawLine(NoCirculo({16, 16}, 9.5, h * 30), NoCirculo({16, 16}, 7.8, h * 30));
    p.setPen(Caneta(Traco, 2));
    p.drawLine(QPointF(16, 16), QPointF(16, 8.5));
    p.drawLine(QPointF(16, 16), QPointF(21.5, 18.5));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(16, 16), 1.6, 1.6);
}

void Pessoa(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    QPainterPath corpo;
    corpo.moveTo(4.5, 29);
    // The curve does not reach its control points: its highest point is 0.25 * 29 + 0.75 * 19.5,
    // about 21.9.
    corpo.cubicTo(4.5, 19.5, 27.5, 19.5, 27.5, 29);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.setBrush(c.lighter(125));
    p.drawEllipse(QPointF(16, 10.5), 6.2, 6.5);
}

void Lupa(QPainter& p, const QColor& c) {
    p.setPen(Caneta(Traco, 5));
    // The handle comes before the lens, so the ring covers the rounded end of this thick line.
    p.drawLine(QPointF(20.5, 20.5), QPointF(27.5, 27.5));
    p.setPen(Caneta(c, 3));
    QColor vidro = c.lighter(185);
    vidro.setAlpha(200);
    p.setBrush(vidro);
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.setPen(Caneta(QColor(255, 255, 255, 200), 1.6));
    // Qt counts arc angles in sixteenths of a degree, hence the factor 16. The highlight runs from
    // 100 to 170 degrees, the upper left of the glass.
    p.drawArc(QRectF(8, 8, 10, 10), 100 * 16, 70 * 16);
}

// The hole is painted, not cut out, so its colour has to match what lies behind. GlifoSelo passes
// the sign's own colour for that reason.
void Engrenagem(QPainter& p, const QColor& c, const QColor& furo = Papel) {
    QPolygonF roda;
    const int dentes = 8;
    for (int i = 0; i < dentes * 4; ++i) {
        // There are 32 points, 11.25 degrees apart. Of each four, two lie on the outer radius and
        // two on the inner one, which makes one tooth and one gap, eight times round.
        const qreal raio = (i % 4 == 0 || i % 4 == 1) ? 13.5 : 10.5;
        roda << NoCirculo({16, 16}, raio, i * 360.0 / (dentes * 4) + 5);
    }
    p.setPen(Caneta(c.darker(150), 1.1));
    p.setBrush(c);
    p.drawPolygon(roda);
    p.setBrush(furo);
    p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
}

void Moedas(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(160), 1.1));
    // The lowest coin is painted first, so each one above covers part of the one below.
    for (qreal y : {21.0, 15.5, 10.0}) {
        const QRectF topo(5, y - 3, 22, 7);
        p.setBrush(c.darker(112));
        QPainterPath lado;
        lado.moveTo(5, y + 0.5);
        lado.lineTo(5, y + 3.5);
        // The half turn from 180 degrees goes through the bottom of the ellipse to its right end.
        // Top and side use ellipses 3 units apart, which is the thickness of the coin.
        lado.arcTo(QRectF(5, y, 22, 7), 180, 180);
        lado.lineTo(27, y + 0.5);
        p.drawPath(lado);
        p.setBrush(c.lighter(115));
        p.drawEllipse(topo);
    }
    p.setPen(Caneta(c.darker(160), 1.5));
    p.drawLine(QPointF(16, 5.2), QPointF(16, 8.8));
}

void Grafico(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1));
    const qreal alturas[] = {9, 15, 21};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 1 ? c.lighter(125) : c);
        // Subtracting the height from 27 keeps the three bars on one base line: the middle one
        // starts at 27 - 15 = 12.
        p.drawRect(QRectF(6 + i * 7.5, 27 - alturas[i], 5.5, alturas[i]));
    }
    p.setPen(Caneta(Traco, 1.6));
    p.drawLine(QPointF(3.5, 27.5), QPointF(28.5, 27.5));
}

void Impressora(QPainter& p, const QColor& c) {
    // Sheet, body and printed page are painted in this order, so the body hides the lower part of
    // the sheet going in while the page comes out in front of it.
    p.setPen(Caneta(Traco, 1.2));
    p.setBrush(Papel);
    p.drawRect(QRectF(9, 3.5, 14, 9));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(3.5, 11, 25, 12), 2.5, 2.5);
    p.setBrush(Papel);
    p.drawRect(QRectF(9, 18.5, 14, 10));
    p.setPen(Caneta(c.lighter(130), 1.3));
    p.drawLine(QPointF(11.5, 22.5), QPointF(20.5, 22.5));
    p.drawLine(QPointF(11.5, 25.5), QPointF(18, 25.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5c, 0xd1, 0x6f));
    p.drawEllipse(QPointF(24.5, 14.5), 1.4, 1.4);
}

void Disquete(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    QPainterPath corpo;
    corpo.moveTo(4, 6);
    // The quadratic curves round three corners; the upper right one is left as a straight cut from
    // (24, 4) to (28, 8).
    corpo.quadTo(4, 4, 6, 4);
    corpo.lineTo(24, 4);
    corpo.lineTo(28, 8);
    corpo.lineTo(28, 26);
    corpo.quadTo(28, 28, 26, 28);
    corpo.lineTo(6, 28);
    corpo.quadTo(4, 28, 4, 26);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.setBrush(QColor(0xd9, 0xde, 0xe4));
    p.drawRect(QRectF(9.5, 4, 13, 8));
    p.setBrush(c.darker(130));
    p.drawRect(QRectF(17.5, 5.5, 3, 5));
    p.setBrush(Papel);
    p.drawRoundedRect(QRectF(8, 16.5, 16, 11.5), 1, 1);
}

void Atualizar(QPainter& p, const QColor& c) {
    const QRectF aro(6, 6, 20, 20);
    p.setPen(Caneta(c, 3.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(aro, 20 * 16, 140 * 16);
    p.drawArc(aro, 200 * 16, 140 * 16);
    // The arcs start at 20 and 200 degrees and span 140, so they end at 160 and 340, where the
    // heads sit. The radius 10 is half of the 20-unit box. Change arcs and heads together.
    PontaArco(p, {16, 16}, 10, 160, 4.6, c);
    PontaArco(p, {16, 16}, 10, 340, 4.6, c);
}

void Ajuda(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Set in pixels, which are grid units here because the painter is scaled. A point size would
    // depend on the screen's resolution and not keep its proportion to the circle.
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Papel);
    p.drawText(QRectF(3, 3, 26, 27), Qt::AlignCenter, QStringLiteral("?"));
}

void Globo(QPainter& p, const QColor& c) {
    QRadialGradient g(QPointF(12, 11), 16);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c);
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(Caneta(QColor(255, 255, 255, 210), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 5.5, 13);
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    // Six units from the centre the circle of radius 13 is about 11.5 wide to each side, so a line
    // from 5 to 27 just stays inside it.
    p.drawLine(QPointF(5, 10), QPointF(27, 10));
    p.drawLine(QPointF(5, 22), QPointF(27, 22));
}

void Sino(QPainter& p, const QColor& c) {
    QPainterPath sino;
    sino.moveTo(16, 4);
    sino.cubicTo(8, 4, 9.5, 15, 8, 20);
    sino.lineTo(4.5, 24.5);
    sino.lineTo(27.5, 24.5);
    sino.lineTo(24, 20);
    sino.cubicTo(22.5, 15, 24, 4, 16, 4);
    p.setPen(Caneta(c.darker(160), 1.2));
    p.setBrush(c);
    p.drawPath(sino);
    p.setBrush(c.darker(130));
    p.drawEllipse(QPointF(16, 27), 2.6, 2.6);
    p.drawEllipse(QPointF(16, 3.5), 1.6, 1.6);
}

// Navigation: a triangle, with a bar for the first and last rows.
void Navegar(QPainter& p, const QColor& c, bool esquerda, bool barra) {
    p.save();
    if (esquerda) {
        // Mirrors the drawing: a point at x lands on 32 - x. The bar at 23.5 to 27.5 thus moves to
        // 4.5 to 8.5, and one set of coordinates serves both directions.
        p.translate(Grade, 0);
        p.scale(-1, 1);
    }
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    // Without the bar the triangle starts two units further in, which brings it nearer to the
    // middle of the grid.
    const qreal x = barra ? 7 : 9;
    p.drawPolygon(QPolygonF{QPointF(x, 6), QPointF(x + 15, 16), QPointF(x, 26)});
    if (barra) p.drawRoundedRect(QRectF(23.5, 6, 4, 20), 1, 1);
    p.restore();
}

void SetaVertical(QPainter& p, const QColor& c, bool cima) {
    p.save();
    if (!cima) {
        // The same mirroring in height: y becomes 32 - y, so the upward arrow also serves as the
        // downward one.
        p.translate(0, Grade);
        p.scale(1, -1);
    }
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawPolygon(QPolygonF{QPointF(16, 3), QPointF(28, 15), QPointF(20.5, 15), QPointF(20.5, 29), QPointF(11.5, 29),
                            QPointF(11.5, 15), QPointF(4, 15)});
    p.restore();
}

void Caixa(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(160), 1.2));
    p.setBrush(c);
    p.drawRect(QRectF(5, 12, 22, 16));
    p.setBrush(c.lighter(120));
    p.drawPolygon(QPolygonF{QPointF(5, 12), QPointF(8, 5), QPointF(24, 5), QPointF(27, 12)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xdc, 0xb4));
    p.drawRect(QRectF(14, 12, 4, 16));
    p.drawPolygon(QPolygonF{QPointF(14, 12), QPointF(15, 5), QPointF(17, 5), QPointF(18, 12)});
}

void Tarefas(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(5.5, 5, 21, 25), 2.5, 2.5);
    p.setBrush(Papel);
    p.drawRect(QRectF(8.5, 8.5, 15, 19));
    p.setBrush(Traco);
    p.drawRoundedRect(QRectF(11.5, 3, 9, 5), 1.5, 1.5);
    for (qreal y : {13.0, 18.0, 23.0}) {
        // The ticks stay green whatever colour the icon has; that colour goes to the board alone.
        p.setPen(Caneta(QColor(0x2e, 0x9d, 0x4f), 1.6));
        p.drawPolyline(QPolygonF{QPointF(10, y), QPointF(11.5, y + 1.5), QPointF(14, y - 1.5)});
        p.setPen(Caneta(QColor(0x9a, 0xa4, 0xb0), 1.6));
        p.drawLine(QPointF(16, y), QPointF(21.5, y));
    }
}

void Balao(QPainter& p, const QColor& c) {
    QPainterPath balao;
    balao.addRoundedRect(QRectF(3, 5, 26, 18), 5, 5);
    QPainterPath rabo;
    rabo.addPolygon(QPolygonF{QPointF(8, 21), QPointF(7, 29), QPointF(16, 21)});
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    // United into one shape, so that the outline does not run between balloon and tail. The tail
    // starts at y 21, inside the balloon that ends at 23, so the two truly overlap.
    p.drawPath(balao.united(rabo));
    p.setPen(Qt::NoPen);
    p.setBrush(Papel);
    for (qreal x : {10.0, 16.0, 22.0}) p.drawEllipse(QPointF(x, 14), 1.9, 1.9);
}

void Calculadora(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(6.5, 3, 19, 26), 2.5, 2.5);
    p.setBrush(QColor(0xc8, 0xe6, 0xc9));
    p.drawRect(QRectF(9.5, 6, 13, 6));
    p.setPen(Qt::NoPen);
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < 3; ++k) {
            // The last key, lower right, is orange; the other eight have the paper colour.
            p.setBrush(k == 2 && l == 2 ? QColor(0xe4, 0x8a, 0x1c) : Papel);
            p.drawRoundedRect(QRectF(9.5 + k * 4.6, 14.5 + l * 4.5, 3.4, 3.2), 0.6, 0.6);
        }
}

void Casa(QPainter& p, const QColor& c) {
    p.setPen(Caneta(Traco, 1.2));
    p.setBrush(QColor(0xf3, 0xe9, 0xd6));
    p.drawRect(QRectF(7, 15, 18, 13.5));
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawPolygon(QPolygonF{QPointF(3, 16.5), QPointF(16, 4), QPointF(29, 16.5), QPointF(25.5, 16.5), QPointF(16, 8),
                            QPointF(6.5, 16.5)});
    p.setBrush(c.darker(120));
    p.drawRect(QRectF(13.5, 20, 5, 8.5));
}

void Mais(QPainter& p, const QColor& c) {
    QPainterPath cruz;
    cruz.addRoundedRect(QRectF(12.5, 4, 7, 24), 1.5, 1.5);
    cruz.addRoundedRect(QRectF(4, 12.5, 24, 7), 1.5, 1.5);
    p.setPen(Caneta(c.darker(150), 1.1));
    p.setBrush(c);
    // The bars cross in the middle. Painted as they are, the path's odd-even fill would leave that
    // crossing empty and draw outlines through it; simplified gives one clean cross.
    p.drawPath(cruz.simplified());
}

void Xis(QPainter& p, const QColor& c) {
    p.save();
    // Turns about the centre of the grid. The calls apply to a point in reverse order: centre
    // moved to the origin, turned by 45 degrees, moved back. Without them the cross would turn
    // about the corner and leave the grid.
    p.translate(16, 16);
    p.rotate(45);
    p.translate(-16, -16);
    Mais(p, c);
    p.restore();
}

void Check(QPainter& p, const QColor& c) {
    // The wide dark stroke lies under a narrower one on the same points, leaving a border of (7 -
    // 4.6) / 2 = 1.2 on each side.
    p.setPen(Caneta(c.darker(140), 7));
    p.drawPolyline(QPolygonF{QPointF(6, 17), QPointF(13, 24), QPointF(26, 9)});
    p.setPen(Caneta(c, 4.6));
    p.drawPolyline(QPolygonF{QPointF(6, 17), QPointF(13, 24), QPointF(26, 9)});
}

void Lapis(QPainter& p, const QColor& c) {
    p.save();
    // The pencil is drawn lying along the x axis with the centre of the grid as origin, from the
    // rubber at -14 to the tip at 13. Qt's positive angles turn clockwise on screen, so -45 raises
    // the tip to the upper right.
    p.translate(16, 16);
    p.rotate(-45);
    p.setPen(Caneta(Traco, 1.1));
    p.setBrush(QColor(0xf2, 0x9b, 0xab));
    p.drawRoundedRect(QRectF(-14, -3.8, 4, 7.6), 1, 1);
    p.setBrush(c);
    p.drawRect(QRectF(-10, -3.8, 16, 7.6));
    p.setBrush(QColor(0xf1, 0xd2, 0x9b));
    p.drawPolygon(QPolygonF{QPointF(6, -3.8), QPointF(13, 0), QPointF(6, 3.8)});
    p.setBrush(Traco);
    p.drawPolygon(QPolygonF{QPointF(11, -1.1), QPointF(13, 0), QPointF(11, 1.1)});
    p.restore();
}

void Lixeira(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawPolygon(QPolygonF{QPointF(8, 10), QPointF(24, 10), QPointF(22.5, 29), QPointF(9.5, 29)});
    p.drawRoundedRect(QRectF(6, 6.5, 20, 3.5), 1, 1);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12.5, 3.5, 7, 3), 1, 1);
    p.setPen(Caneta(c.lighter(150), 1.5));
    for (qreal x : {12.5, 16.0, 19.5}) p.drawLine(QPointF(x, 13.5), QPointF(x, 25.5));
}

void Funil(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawPolygon(QPolygonF{QPointF(4, 5), QPointF(28, 5), QPointF(19, 16), QPointF(19, 27.5), QPointF(13, 24),
                            QPointF(13, 16)});
}

void Sair(QPainter& p, const QColor& c) {
    p.setPen(Caneta(Traco, 1.2));
    p.setBrush(QColor(0xe6, 0xe9, 0xed));
    p.drawRect(QRectF(5, 3.5, 14, 25));
    p.setBrush(QColor(0x9a, 0x6a, 0x3a));
    p.drawPolygon(QPolygonF{QPointF(5, 3.5), QPointF(13, 6.5), QPointF(13, 31), QPointF(5, 28.5)});
    p.setPen(Caneta(c, 3.4));
    p.drawLine(QPointF(15.5, 16), QPointF(24, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{QPointF(23, 10), QPointF(30, 16), QPointF(23, 22)});
}

void Banco(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    QPainterPath corpo;
    corpo.moveTo(5, 8);
    corpo.lineTo(5, 24);
    // The body is left open at the top: filling closes the path by itself, but no line is stroked
    // there. The lid, painted last, covers that edge.
    corpo.arcTo(QRectF(5, 20, 22, 8), 180, 180);
    corpo.lineTo(27, 8);
    p.drawPath(corpo);
    p.setBrush(Qt::NoBrush);
    p.setPen(Caneta(c.lighter(150), 1.2));
    // Start and span of 180 degrees give the lower half of the ellipse, the front of each ring
    // round the cylinder.
    p.drawArc(QRectF(5, 10, 22, 8), 180 * 16, 180 * 16);
    p.drawArc(QRectF(5, 15, 22, 8), 180 * 16, 180 * 16);
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c.lighter(135));
    p.drawEllipse(QRectF(5, 4, 22, 8));
}

void Arvore(QPainter& p, const QColor& c) {
    p.setPen(Caneta(Traco, 1.4));
    // The connecting lines come first, so the boxes painted later cover their ends.
    p.drawLine(QPointF(8, 10), QPointF(8, 26));
    p.drawLine(QPointF(8, 17), QPointF(15, 17));
    p.drawLine(QPointF(8, 26), QPointF(15, 26));
    p.setPen(Caneta(c.darker(150), 1.1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(3, 3, 11, 8), 1.5, 1.5);
    p.setBrush(c.lighter(130));
    p.drawRoundedRect(QRectF(15, 13.5, 13, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(15, 22.5, 13, 7), 1.5, 1.5);
}

void Play(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawPolygon(QPolygonF{QPointF(8, 4.5), QPointF(27, 16), QPointF(8, 27.5)});
}

void Stop(QPainter& p, const QColor& c) {
    p.setPen(Caneta(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(6, 6, 20, 20), 3, 3);
}

void Tabela(QPainter& p, const QColor& c) {
    p.setPen(Caneta(Traco, 1.2));
    p.setBrush(Papel);
    p.drawRect(QRectF(3.5, 5.5, 25, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The heading is inset by 0.6, half the width of the outline, and so leaves the frame visible.
    // Janelas does the same with its title bars.
    p.drawRect(QRectF(4.1, 6.1, 23.8, 5));
    p.setPen(Caneta(QColor(0xa8, 0xb2, 0xbe), 1));
    for (qreal y : {16.0, 21.0}) p.drawLine(QPointF(4, y), QPointF(28, y));
    for (qreal x : {12.0, 20.0}) p.drawLine(QPointF(x, 11), QPointF(x, 26));
}

void Janelas(QPainter& p, const QColor& c) {
    // The second window is painted over the first, shifted by 8 units both ways.
    for (const QPointF& o : {QPointF(3, 4), QPointF(11, 12)}) {
        p.setPen(Caneta(Traco, 1.2));
        p.setBrush(Papel);
        p.drawRect(QRectF(o, QSizeF(18, 15)));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(o + QPointF(0.6, 0.6), QSizeF(16.8, 3.6)));
    }
}

// There is no default case, which lets a compiler point out an enumerator that was forgotten here.
// The four row arrows share one function, with flags for direction and bar.
void Figura(QPainter& p, TnFigura f, const QColor& c) {
    switch (f) {
    case fDocumento: return Documento(p, c);
    case fPasta: return Pasta(p, c);
    case fCalendario: return Calendario(p, c);
    case fRelogio: return Relogio(p, c);
    case fPessoa: return Pessoa(p, c);
    case fLupa: return Lupa(p, c);
    case fEngrenagem: return Engrenagem(p, c);
    case fMoedas: return Moedas(p, c);
    case fGrafico: return Grafico(p, c);
    case fImpressora: return Impressora(p, c);
    case fDisquete: return Disquete(p, c);
    case fAtualizar: return Atualizar(p, c);
    case fAjuda: return Ajuda(p, c);
    case fGlobo: return Globo(p, c);
    case fSino: return Sino(p, c);
    case fPrimeiro: return Navegar(p, c, true, true);
    case fAnterior: return Navegar(p, c, true, false);
    case fProximo: return Navegar(p, c, false, false);
    case fUltimo: return Navegar(p, c, false, true);
    case fCima: return SetaVertical(p, c, true);
    case fBaixo: return SetaVertical(p, c, false);
    case fCaixa: return Caixa(p, c);
    case fTarefas: return Tarefas(p, c);
    case fBalao: return Balao(p, c);
    case fCalculadora: return Calculadora(p, c);
    case fCasa: return Casa(p, c);
    case fMais: return Mais(p, c);
    case fXis: return Xis(p, c);
    case fCheck: return Check(p, c);
    case fLapis: return Lapis(p, c);
    case fLixeira: return Lixeira(p, c);
    case fFunil: return Funil(p, c);
    case fSair: return Sair(p, c);
    case fBanco: return Banco(p, c);
    case fArvore: return Arvore(p, c);
    case fPlay: return Play(p, c);
    case fStop: return Stop(p, c);
    case fTabela: return Tabela(p, c);
    case fJanelas: return Janelas(p, c);
    }
}

QColor CorSelo(TnSelo s) {
    switch (s) {
    case sXis: return QColor(Vermelho);
    case sSeta: case sInfo: case sLupa: return QColor(Azul);
    case sRelogio: case sEngrenagem: return QColor(0xff4f5b67);
    case sLapis: return QColor(Laranja);
    // Covers the plus, check, play and refresh signs. It also answers for sNenhum, for which Selo
    // returns before asking for a colour.
    default: return QColor(Verde);
    }
}

// The sign's white glyph, drawn in the sign's own 14-unit circle.
void GlifoSelo(QPainter& p, TnSelo s) {
    const QPen branco = Caneta(Papel, 1.8);
    p.setPen(branco);
    p.setBrush(Qt::NoBrush);
    switch (s) {
    case sNenhum: break;
    case sMais:
        p.drawLine(QPointF(7, 3.5), QPointF(7, 10.5));
        p.drawLine(QPointF(3.5, 7), QPointF(10.5, 7));
        break;
    case sCheck: p.drawPolyline(QPolygonF{QPointF(3.8, 7.2), QPointF(6.2, 9.6), QPointF(10.4, 4.6)}); break;
    case sXis:
        p.drawLine(QPointF(4.4, 4.4), QPointF(9.6, 9.6));
        p.drawLine(QPointF(9.6, 4.4), QPointF(4.4, 9.6));
        break;
    // One stroke: along the shaft to the tip, back along one barb, to the tip again and out along
    // the other.
    case sSeta: p.drawPolyline(QPolygonF{QPointF(3.5, 7), QPointF(10.5, 7), QPointF(7.8, 4.3), QPointF(10.5, 7),
                                         QPointF(7.8, 9.7)});
        break;
    case sPlay:
        p.setPen(Qt::NoPen);
        p.setBrush(Papel);
        p.drawPolygon(QPolygonF{QPointF(5, 3.5), QPointF(10.8, 7), QPointF(5, 10.5)});
        break;
    case sInfo:
        p.drawLine(QPointF(7, 6.2), QPointF(7, 10.6));
        // A point takes the shape of the pen, so the round cap makes it a dot 1.8 units wide.
        p.drawPoint(QPointF(7, 3.6));
        break;
    case sRelogio:
        p.setPen(Caneta(Papel, 1.3));
        p.drawEllipse(QPointF(7, 7), 4.2, 4.2);
        p.drawPolyline(QPolygonF{QPointF(7, 4.5), QPointF(7, 7), QPointF(9, 8)});
        break;
    case sEngrenagem:
        p.save();
        p.translate(1.4, 1.4);
        // Reuses the large gear at 11.2 / 32 = 0.35 of its size. Its centre falls on 1.4 + 16 *
        // 0.35 = 7, the middle of the sign.
        p.scale(11.2 / Grade, 11.2 / Grade);
        Engrenagem(p, Papel, CorSelo(sEngrenagem));
        p.restore();
        break;
    case sAtualizar:
        p.setPen(Caneta(Papel, 1.5));
        // Starts at 60 degrees and spans 270, leaving a gap on the right. The head sits at the
        // start of the arc, near (8.8, 4).
        p.drawArc(QRectF(3.5, 3.5, 7, 7), 60 * 16, 270 * 16);
        p.drawPolyline(QPolygonF{QPointF(8.2, 2.4), QPointF(9, 4.5), QPointF(6.9, 5.2)});
        break;
    case sLapis: p.drawLine(QPointF(4, 10), QPointF(10, 4)); break;
    case sLupa:
        p.setPen(Caneta(Papel, 1.4));
        p.drawEllipse(QPointF(6.2, 6.2), 2.8, 2.8);
        p.drawLine(QPointF(8.3, 8.3), QPointF(10.6, 10.6));
        break;
    }
}

void Selo(QPainter& p, TnSelo s) {
    if (s == sNenhum) return;
    p.save();
    // Puts the 14-unit circle between 17.5 and 31.5 both ways. From here on GlifoSelo can count
    // from the circle's own corner, and the light rim sets the sign off from the figure.
    p.translate(Grade - 14.5, Grade - 14.5);
    p.setPen(Caneta(Papel, 1.4));
    p.setBrush(CorSelo(s));
    p.drawEllipse(QRectF(0, 0, 14, 14));
    GlifoSelo(p, s);
    p.restore();
}

void Desenhar(QPainter& p, const TnDesenho& d, const QSizeF& tamanho) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The smaller side decides, so the picture is never stretched, and the rest is shared as
    // margin. A 48 x 32 area gives scale 1 and a shift of 8 units to the right.
    const qreal escala = std::min(tamanho.width(), tamanho.height()) / Grade;
    p.translate((tamanho.width() - Grade * escala) / 2, (tamanho.height() - Grade * escala) / 2);
    p.scale(escala, escala);
    Figura(p, d.Figura, QColor::fromRgba(d.Cor));
    // Comes after the figure because it has to lie on top of it.
    Selo(p, d.Selo);
    p.restore();
}

// Greyed and faded, as a disabled button shows its picture.
void Desabilitar(QImage& img) {
    for (int y = 0; y < img.height(); ++y) {
        // Reading the row as QRgb needs an image with 32 bits per pixel, and the plain ARGB32
        // format, since the colours written below are not multiplied by their alpha.
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(linha[x]).toRgb();
            const int cinza = qGray(c.rgb());
            // A quarter of the grey value on top of 160 squeezes the result into 160 to 223, so
            // black becomes 160 and white 223. Alpha falls to 55 percent: 255 gives 140, and
            // transparent pixels stay transparent.
            linha[x] = qRgba(160 + cinza / 4, 160 + cinza / 4, 160 + cinza / 4, qAlpha(linha[x]) * 55 / 100);
        }
    }
}

// Lets QIcon ask for whatever size it needs instead of scaling stored bitmaps. It holds just its
// own copy of the table entry.
class TnMotorIcone final : public QIconEngine {
public:
    explicit TnMotorIcone(const TnDesenho& d) : FDesenho(d) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        // Renders in device pixels: a 16 x 16 rectangle on a screen of ratio 2 is painted at 32 x
        // 32. Setting the ratio on the pixmap afterwards brings it back to 16 logical units
        // without loss of detail.
        QPixmap px = pixmap(r.size() * dpr, modo, estado);
        px.setDevicePixelRatio(dpr);
        p->drawPixmap(r, px);
    }
    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State) override {
        QImage img(tamanho, QImage::Format_ARGB32);
        // A new QImage has undefined content, so without this the area around the figure would
        // show garbage.
        img.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are changed or the image is
            // converted.
            QPainter p(&img);
            Desenhar(p, FDesenho, tamanho);
        }
        // Only the disabled state looks different; for the selected and active ones just the
        // storage format changes.
        if (modo == QIcon::Disabled) Desabilitar(img);
        else if (modo == QIcon::Selected || modo == QIcon::Active) img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return QPixmap::fromImage(img);
    }
    // A size is accepted as asked, since the drawing has no fixed resolution.
    QSize actualSize(const QSize& tamanho, QIcon::Mode, QIcon::State) override { return tamanho; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
    // QIcon calls this when a shared icon must get an engine of its own; the new object belongs to
    // the caller.
    QIconEngine* clone() const override { return new TnMotorIcone(FDesenho); }
    QString key() const override { return QStringLiteral("nDMImage"); }

private:
    TnDesenho FDesenho;
};

void PintarMarca(QPainter& p, qreal lado) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The mark uses the same 32-unit grid, scaled to the side asked for. The scaling adds to a
    // shift already set on the painter, which ImagemSplash relies on.
    p.scale(lado / Grade, lado / Grade);
    QLinearGradient g(0, 0, 0, Grade);
    g.setColorAt(0, QColor(0x3a, 0x8d, 0xe6));
    g.setColorAt(1, QColor(0x17, 0x4a, 0x96));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    p.setBrush(QColor(0x2b, 0xc4, 0xb4));
    p.drawRoundedRect(QRectF(19.5, 5.5, 7, 7), 2, 2);
    p.setBrush(Papel);
    p.drawRoundedRect(QRectF(7, 7.5, 4.6, 17), 1.4, 1.4);
    p.drawRoundedRect(QRectF(20.4, 14.5, 4.6, 10), 1.4, 1.4);
    p.drawRoundedRect(QRectF(7, 14, 18, 4.2), 1.4, 1.4);
    p.restore();
}

}  // namespace

QIcon TnDMImage::Icone(int indice) const {
    // A negative index means no picture and gives a null icon. An unknown index from 0 up gives a
    // grey document instead, so a gap in the table stays visible.
    if (indice < 0) return {};
    const auto& t = Tabela();
    const auto it = t.find(indice);
    // The icon takes ownership of the engine.
    return QIcon(new TnMotorIcone(it != t.end() ? it->second : TnDesenho{fDocumento, Cinza}));
}

bool TnDMImage::Tem(int indice) const { return Tabela().count(indice) > 0; }

QList<int> TnDMImage::Indices() const {
    QList<int> r;
    // The map is sorted by key, so the indices come out in ascending order.
    for (const auto& [indice, desenho] : Tabela()) r.append(indice);
    return r;
}

QPixmap TnDMImage::Marca(int lado) const {
    QPixmap px(lado, lado);
    // A new pixmap is not cleared, and the corners outside the rounded square must stay
    // transparent.
    px.fill(Qt::transparent);
    QPainter p(&px);
    PintarMarca(p, lado);
    return px;
}

QIcon TnDMImage::IconePrograma() const {
    QIcon icone;
    // Each size is painted on its own rather than scaled from a larger one, so the small ones keep
    // clean edges.
    for (int lado : {16, 24, 32, 48, 64, 128, 256}) icone.addPixmap(Marca(lado));
    return icone;
}

QPixmap TnDMImage::ImagemSplash(const QSize& tamanho) const {
    QPixmap px(tamanho);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = tamanho.width(), h = tamanho.height();
    QLinearGradient fundo(0, 0, w, h);
    fundo.setColorAt(0, QColor(0x0b, 0x25, 0x40));
    fundo.setColorAt(0.6, QColor(0x10, 0x45, 0x63));
    fundo.setColorAt(1, QColor(0x12, 0x6a, 0x74));
    // Opaque and over the whole area, so the pixmap needs no clearing first. The layers that
    // follow are translucent, except for the thin line and the mark.
    p.fillRect(px.rect(), fundo);
    // Soft rings on the right, under where the list of items stands.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 14 + i * 3), 1.2 + i * 0.6));
        // Both radii derive from the width, so the rings stay round whatever the proportions. At
        // 700 wide they grow from 112 to about 410, each a little thicker and less transparent
        // than the one before.
        p.drawEllipse(QPointF(w * 0.86, h * 0.18), w * (0.16 + i * 0.085), w * (0.16 + i * 0.085));
    }
    QRadialGradient brilho(QPointF(w * 0.15, h * 0.1), w * 0.55);
    brilho.setColorAt(0, QColor(255, 255, 255, 38));
    brilho.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(px.rect(), brilho);
    // A darker strip along the bottom with a 2-unit line on its upper edge. Its height is fixed:
    // at 467 high it starts at 409.
    p.fillRect(QRectF(0, h - 58, w, 58), QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, h - 58, w, 2), QColor(0x2b, 0xc4, 0xb4));
    // The shift is not undone, so the mark has to come last. It covers 40 to 124 both ways.
    p.translate(40, 40);
    PintarMarca(p, 84);
    return px;
}
