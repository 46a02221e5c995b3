/*
 * Draws a grid of month calendars and turns mouse and key input into a selected range of days. The
 * geometry rests on a month's index in the grid and a day's cell in the month: RetanguloDia goes
 * from a date to its rectangle and DiaEm from a point back to the date. Clicks, drags and keys end
 * in Selecionar, which sorts the two ends and emits SelecaoAlterada, while paging goes through
 * SetPrimeiroMes, which emits MesesAlterados. FPrimeiroMes holds the first day of a month, and the
 * month arithmetic counts on that.
 */
#include "nNavegadorDatas_U.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Six rows cover the worst case: 31 days starting on a Sunday fill cells 6 to 36, and cell 36 lies
// in the sixth row.
constexpr int Semanas = 6;
constexpr int MargemMes = 6;

QDate PrimeiroDoMes(const QDate& dia) { return QDate(dia.year(), dia.month(), 1); }

}   // namespace

TnNavegadorDatas::TnNavegadorDatas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    FInicio = FFim = FAncora = FFoco = QDate::currentDate();
    FPrimeiroMes = PrimeiroDoMes(FInicio);
}

void TnNavegadorDatas::SetLinhas(int linhas) {
    FLinhas = std::clamp(linhas, 1, 6);
    updateGeometry();
    update();
}

void TnNavegadorDatas::SetColunas(int colunas) {
    // Not below 1, because RetanguloMes divides by FColunas.
    FColunas = std::clamp(colunas, 1, 6);
    updateGeometry();
    update();
}

void TnNavegadorDatas::SetPrimeiroMes(const QDate& dia) {
    const QDate mes = PrimeiroDoMes(dia);
    // Another day of the month already in first place changes nothing and emits nothing.
    if (mes == FPrimeiroMes) return;
    FPrimeiroMes = mes;
    update();
    emit MesesAlterados(PrimeiroDia(), UltimoDia());
}

// With January first and three months shown, 1 April less one day gives 31 March.
QDate TnNavegadorDatas::UltimoDia() const { return FPrimeiroMes.addMonths(FLinhas * FColunas).addDays(-1); }

void TnNavegadorDatas::SetData(const QDate& dia) {
    if (!dia.isValid()) return;
    // Anchor and focus move too, so a later Shift+click or arrow key goes on from this day.
    // SelecaoAlterada is not emitted here, only MesesAlterados when Mostrar has to page.
    FAncora = FFoco = dia;
    Mostrar(dia);
    FInicio = FFim = dia;
    update();
}

// Pages the months so the day shows, the fewest months away.
void TnNavegadorDatas::Mostrar(const QDate& dia) {
    // An earlier day's month becomes the first shown, a later day's the last: with January to
    // March in sight, a day in May gives May less two months, so March to May.
    if (dia < PrimeiroDia()) SetPrimeiroMes(dia);
    else if (dia > UltimoDia()) SetPrimeiroMes(PrimeiroDoMes(dia).addMonths(1 - FLinhas * FColunas));
}

void TnNavegadorDatas::Selecionar(const QDate& inicio, const QDate& fim) {
    // The focus keeps the end that moved, before sorting: after a drag back from the 10th to the
    // 7th, Shift+Left goes on to the 6th.
    FFoco = fim;
    const QDate de = std::min(inicio, fim), ate = std::max(inicio, fim);
    // Mouse moves inside the same day come here again and again; they must not repeat the signal.
    if (de == FInicio && ate == FFim) return;
    FInicio = de;
    FFim = ate;
    update();
    emit SelecaoAlterada(FInicio, FFim);
}

int TnNavegadorDatas::LarguraDia() const { return fontMetrics().horizontalAdvance(QStringLiteral("000")) + 4; }
int TnNavegadorDatas::AlturaDia() const { return fontMetrics().height() + 3; }
QSize TnNavegadorDatas::TamanhoMes() const {
    // The two rows beyond the weeks hold the month's title and the weekday names.
    return QSize(7 * LarguraDia() + 2 * MargemMes, (Semanas + 2) * AlturaDia() + MargemMes);
}
QSize TnNavegadorDatas::sizeHint() const {
    return QSize(FColunas * TamanhoMes().width(), FLinhas * TamanhoMes().height());
}

QRect TnNavegadorDatas::RetanguloMes(int indice) const {
    const QSize t = TamanhoMes();
    // Months run along the rows: with three columns, index 4 is the second column of the second
    // row.
    return QRect(QPoint(indice % FColunas * t.width(), indice / FColunas * t.height()), t);
}

QDate TnNavegadorDatas::PrimeiraCelula(int indice) const {
    const QDate primeiro = FPrimeiroMes.addMonths(indice);
    // dayOfWeek is 1 for Monday to 7 for Sunday: a month starting on a Wednesday goes back two
    // days, into the month before.
    return primeiro.addDays(1 - primeiro.dayOfWeek());
}

// A month's own days only; the neighbours' are left blank.
QRect TnNavegadorDatas::RetanguloDia(const QDate& dia) const {
    if (dia < PrimeiroDia() || dia > UltimoDia()) return {};
    // The year's difference carries over December: from November to February is 12 + 2 - 11 = 3.
    const int indice = (dia.year() - FPrimeiroMes.year()) * 12 + dia.month() - FPrimeiroMes.month();
    const int celula = int(PrimeiraCelula(indice).daysTo(dia));
    const QRect mes = RetanguloMes(indice);
    // Cell 9 falls in column 2 of the second week, three rows below the month's top.
    return QRect(mes.left() + MargemMes + celula % 7 * LarguraDia(), mes.top() + (2 + celula / 7) * AlturaDia(),
                 LarguraDia(), AlturaDia());
}

QDate TnNavegadorDatas::DiaEm(const QPoint& ponto) const {
    const QSize t = TamanhoMes();
    const int coluna = ponto.x() / t.width(), linha = ponto.y() / t.height();
    // Integer division rounds towards zero, so a point just left of or above the widget would
    // count as column or row 0; hence the test of the signs.
    if (ponto.x() < 0 || ponto.y() < 0 || coluna >= FColunas || linha >= FLinhas) return {};
    const int indice = linha * FColunas + coluna;
    const QPoint p = ponto - RetanguloMes(indice).topLeft() - QPoint(MargemMes, 2 * AlturaDia());
    if (p.x() < 0 || p.y() < 0 || p.x() >= 7 * LarguraDia() || p.y() >= Semanas * AlturaDia()) return {};
    const QDate dia = PrimeiraCelula(indice).addDays(p.y() / AlturaDia() * 7 + p.x() / LarguraDia());
    // A cell of a neighbouring month gives an invalid date, in keeping with the blanks painted
    // there. Comparing months without the year is enough, as the 42 cells span far less than a
    // year.
    return dia.month() == FPrimeiroMes.addMonths(indice).month() ? dia : QDate();
}

// The arrows sit in the title of the first month (back) and of the last
// month of the first row (forward).
QRect TnNavegadorDatas::RetanguloSeta(bool proxima) const {
    const QRect mes = RetanguloMes(proxima ? FColunas - 1 : 0);
    const int lado = AlturaDia();
    return proxima ? QRect(mes.right() - MargemMes - lado, mes.top(), lado, lado)
                   : QRect(mes.left() + MargemMes, mes.top(), lado, lado);
}

void TnNavegadorDatas::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (e->button() != Qt::LeftButton) return;
    const QPoint ponto = e->position().toPoint();
    if (RetanguloSeta(false).contains(ponto)) return SetPrimeiroMes(FPrimeiroMes.addMonths(-1));
    if (RetanguloSeta(true).contains(ponto)) return SetPrimeiroMes(FPrimeiroMes.addMonths(1));
    const QDate dia = DiaEm(ponto);
    if (!dia.isValid()) return;
    // A plain click starts a new range; with Shift the old anchor stays, and the range runs from
    // it to the clicked day.
    if (!(e->modifiers() & Qt::ShiftModifier)) FAncora = dia;
    Selecionar(FAncora, dia);
}

void TnNavegadorDatas::mouseMoveEvent(QMouseEvent* e) {
    // A move event carries no button of its own, so the buttons held down are asked. Off the days,
    // the range stays as last dragged.
    if (!(e->buttons() & Qt::LeftButton)) return;
    const QDate dia = DiaEm(e->position().toPoint());
    if (dia.isValid()) Selecionar(FAncora, dia);
}

void TnNavegadorDatas::keyPressEvent(QKeyEvent* e) {
    int dias = 0, meses = 0;
    switch (e->key()) {
        case Qt::Key_Left: dias = -1; break;
        case Qt::Key_Right: dias = 1; break;
        case Qt::Key_Up: dias = -7; break;
        case Qt::Key_Down: dias = 7; break;
        case Qt::Key_PageUp: meses = -1; break;
        case Qt::Key_PageDown: meses = 1; break;
        default: return QWidget::keyPressEvent(e);
    }
    // addMonths keeps to the month's length: Page Down from 31 January lands on the last day of
    // February.
    const QDate dia = FFoco.addDays(dias).addMonths(meses);
    if (!(e->modifiers() & Qt::ShiftModifier)) FAncora = dia;
    // Paging comes first, so whoever receives SelecaoAlterada already finds the day among the
    // months shown.
    Mostrar(dia);
    Selecionar(FAncora, dia);
}

void TnNavegadorDatas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    for (int i = 0; i < FLinhas * FColunas; ++i) PintarMes(p, i);
}

void TnNavegadorDatas::PintarMes(QPainter& p, int indice) const {
    const QRect mes = RetanguloMes(indice);
    const QDate primeiro = FPrimeiroMes.addMonths(indice);
    const QRect titulo(mes.left(), mes.top(), mes.width(), AlturaDia());
    p.fillRect(titulo.adjusted(2, 1, -2, 0), palette().button());
    p.setPen(palette().buttonText().color());
    p.drawText(titulo, Qt::AlignCenter, QLocale().toString(primeiro, QStringLiteral("MMMM yyyy")));
    // The two tests match the months RetanguloSeta uses; with a single column, the first month
    // gets both arrows.
    if (indice == 0) p.drawText(RetanguloSeta(false), Qt::AlignCenter, QStringLiteral("◀"));
    if (indice == FColunas - 1) p.drawText(RetanguloSeta(true), Qt::AlignCenter, QStringLiteral("▶"));
    // Day names count from 1 for Monday, the same week start as PrimeiraCelula, so each name
    // stands over its days.
    for (int c = 0; c < 7; ++c)
        p.drawText(QRect(mes.left() + MargemMes + c * LarguraDia(), mes.top() + AlturaDia(), LarguraDia(), AlturaDia()),
                   Qt::AlignCenter, QLocale().dayName(c + 1, QLocale::NarrowFormat));
    for (QDate dia = primeiro; dia.month() == primeiro.month(); dia = dia.addDays(1)) {
        const QRect r = RetanguloDia(dia);
        const bool escolhido = dia >= FInicio && dia <= FFim;
        if (escolhido) p.fillRect(r, palette().highlight());
        // The selection's colour goes before the grey of Saturday and Sunday.
        p.setPen(escolhido ? palette().highlightedText().color()
                 : dia.dayOfWeek() > 5 ? Qt::gray : palette().text().color());
        p.drawText(r, Qt::AlignCenter, QString::number(dia.day()));
        if (dia == QDate::currentDate()) {
            p.setPen(QColor(0xC0, 0x30, 0x30));
            // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
            // it is shrunk to stay inside the cell.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}
