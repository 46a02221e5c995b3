/*
 * Shows an agenda as a day, a week or a month grid and turns mouse and keys into requests. Listar
 * asks the model for the events of the days shown, Dispor turns them into items with a day, a lane
 * and, for timed events, pixel positions, and Retangulo turns an item into a rectangle for
 * painting and hit testing alike. Items point into the event list, so a new list needs a new
 * layout. Dragging works on a copy of the event and ends in a signal, and the model is not changed
 * here. The month view keeps painted bars and shaped lines between paints.
 */
#include "nVisaoAgenda_U.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

namespace {

constexpr int LarguraEscala = 56;
constexpr int AlturaTitulo = 22;
constexpr int AlturaFaixaDiaInteiro = 20;
constexpr int MinutosDia = 24 * 60;
constexpr int SemanasMes = 6;
constexpr int AlturaNumeroDia = 18;   // the day's number atop a month cell
constexpr int AlturaLinhaMes = 18;
constexpr int Borda = 4;              // the grip of an event's start or finish

int MinutoDoDia(const QDateTime& t) { return t.time().msecsSinceStartOfDay() / 60000; }

// The last day an event covers: a finish at midnight ends the day before.
QDate UltimoDia(const TnEventoAgenda& ev) {
    // A finish at 00:00 on the 12th of an event begun on the 10th gives the 11th; an event that
    // starts and ends at the same midnight stays on its own day.
    const QDate fim = ev.Fim.date();
    return (MinutoDoDia(ev.Fim) == 0 && fim > ev.Inicio.date()) ? fim.addDays(-1) : fim;
}

// A timed event of 24 hours or more joins the all-day row instead of filling whole columns of the
// grid.
bool NaFaixaDiaInteiro(const TnEventoAgenda& ev) {
    return ev.DiaInteiro || ev.Inicio.secsTo(ev.Fim) >= 24 * 3600;
}

// Qt numbers Monday 1 and Sunday 7, so a Wednesday goes back two days, a Sunday six and a Monday
// none.
QDate Segunda(const QDate& dia) { return dia.addDays(1 - dia.dayOfWeek()); }

}   // namespace

// Paints what it is given as a widget paints, for the view's kept bars.
class TnPintorBarras : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> Pintar;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (Pintar) Pintar(p);
    }
};

namespace {

// The one-pixel border just inside a rectangle, as four fills: what a thin
// pen's outline covers, at a fraction of the stroker's cost.
void Contorno(QPainter& p, const QRect& r, const QColor& cor) {
    if (r.width() < 3 || r.height() < 3) return p.fillRect(r, cor);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), cor);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), cor);
    // The sides skip the corner pixels already filled: a 10 by 6 rectangle gets two rows of 10 and
    // two columns of 4.
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), cor);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), cor);
}

}   // namespace

TnVisaoAgenda::TnVisaoAgenda(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events arrive only while a button is down and the edge cursors would
    // not show on hover.
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(AlturaLinha());
    // Painting and hit testing read the scroll bar's value themselves, so a scroll just repaints
    // the viewport; its contents are not shifted.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    FInicioMes = Segunda(QDate(FData.year(), FData.month(), 1));
    RolarParaHora(FHoraInicio);
}

void TnVisaoAgenda::SetModelo(const TnModeloAgenda* modelo) {
    FModelo = modelo;
    Recarregar();
}

void TnVisaoAgenda::SetModo(TnModoVisaoAgenda modo) {
    FModo = modo;
    setVerticalScrollBarPolicy(Mes() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Returns the month view to the month of the current day, whatever week the wheel had left at
    // the top.
    FInicioMes = Segunda(QDate(FData.year(), FData.month(), 1));
    Recarregar();
}

// Emits no DataAlterada; callers that move the day for the user emit it themselves, as the page
// keys do.
void TnVisaoAgenda::SetData(const QDate& data) {
    FData = data;
    FInicioMes = Segunda(QDate(data.year(), data.month(), 1));
    Recarregar();
}

// A move of the current day by keys or wheel: the month view turns only when
// the day leaves the six weeks it shows.
void TnVisaoAgenda::IrPara(const QDate& data) {
    if (!data.isValid() || data == FData) return;
    // Taken before FData changes, since outside the month view the days shown follow it; the
    // comparison below then decides between a reload and a plain repaint.
    const QList<QDate> antes = Dias();
    FData = data;
    if (Mes() && !antes.contains(data)) FInicioMes = Segunda(QDate(data.year(), data.month(), 1));
    if (Dias() != antes) Recarregar();
    else viewport()->update();
    emit DataAlterada(FData);
}

void TnVisaoAgenda::SetEscalaTempo(int minutos) {
    // The minute at the top of the view, taken with the old scale so that the view can return to
    // the same time under the new one.
    const int topo = verticalScrollBar()->value() * FEscala / AlturaLinha();
    FEscala = std::clamp(minutos, 5, 60);
    // Timed items hold pixel positions that depend on the scale, so they are laid out again; the
    // events listed stay the same.
    Dispor();
    AjustarRolagem();
    verticalScrollBar()->setValue(YMinuto(topo));
    viewport()->update();
}

void TnVisaoAgenda::SetExpediente(int horaInicio, int horaFim) {
    FHoraInicio = std::clamp(horaInicio, 0, 23);
    FHoraFim = std::clamp(horaFim, FHoraInicio + 1, 24);
    viewport()->update();
}

void TnVisaoAgenda::RolarParaHora(int hora) {
    AjustarRolagem();
    verticalScrollBar()->setValue(YMinuto(hora * 60));
}

QList<QDate> TnVisaoAgenda::Dias() const {
    if (FModo == nmvaDia) return {FData};
    const QDate primeiro = Mes() ? FInicioMes : Segunda(FData);
    const int n = Mes() ? SemanasMes * 7 : FModo == nmvaSemanaTrabalho ? 5 : 7;
    QList<QDate> dias;
    for (int i = 0; i < n; ++i) dias << primeiro.addDays(i);
    return dias;
}

void TnVisaoAgenda::Recarregar() {
    // The order matters: the layout reads the list, and the scroll range depends on the height of
    // the all-day row, which the layout decides.
    Listar();
    Dispor();
    AjustarRolagem();
    viewport()->update();
}

// Only the days shown are asked of the model and laid out, so a busy month
// costs no more than the days on screen.
void TnVisaoAgenda::Listar() {
    FItens.clear();
    FEventos.clear();
    if (!FModelo) return;
    const QList<QDate> dias = Dias();
    FEventos = FModelo->EventosVisiveis(dias.first().startOfDay(), dias.last().addDays(1).startOfDay());
}

// The items point into the listing.
void TnVisaoAgenda::Dispor() {
    FItens.clear();
    if (FEventos.isEmpty()) return;
    if (Mes()) return DisporMes();
    const QList<QDate> dias = Dias();
    const QDate primeiro = dias.first(), ultimo = dias.last();
    QList<TnItem> diaInteiro;
    QList<QList<TnItem>> porDia(dias.size());
    for (const TnEventoAgenda& ev : std::as_const(FEventos)) {
        if (NaFaixaDiaInteiro(ev)) {
            TnItem item{&ev};
            item.DiaInteiro = true;
            // Both ends are clipped to the days shown: from the previous Friday to Wednesday, in a
            // week from Monday, gives Dia 0 and Dias 3.
            item.Dia = int(primeiro.daysTo(std::max(primeiro, ev.Inicio.date())));
            item.Dias = int(primeiro.daysTo(std::min(ultimo, UltimoDia(ev)))) - item.Dia + 1;
            if (item.Dias > 0) diaInteiro << item;
            continue;
        }
        // A timed event gets a piece on each day it touches: 22:00 to 02:00 becomes 22:00 to 24:00
        // and then 00:00 to 02:00.
        for (int d = 0; d < dias.size(); ++d) {
            const QDate dia = dias[d];
            if (dia < ev.Inicio.date() || dia > ev.Fim.date()) continue;
            const int de = dia == ev.Inicio.date() ? MinutoDoDia(ev.Inicio) : 0;
            const int ate = dia == ev.Fim.date() ? MinutoDoDia(ev.Fim) : MinutosDia;
            // Drops the empty piece left on the next day by a finish at midnight, but keeps an
            // event of no duration on its own day.
            if (ate <= de && !(ate == de && dia == ev.Inicio.date())) continue;
            TnItem item{&ev};
            item.Dia = d;
            item.Topo = YMinuto(de);
            // At least one row tall, so that short events can be seen and gripped. The overlap
            // test uses this height: at a 30-minute scale, 09:00 to 09:10 and an event at 09:15
            // sit side by side.
            item.Base = std::max(YMinuto(ate), item.Topo + AlturaLinha());
            porDia[d] << item;
        }
    }
    DisporDiaInteiro(diaInteiro);
    for (int d = 0; d < porDia.size(); ++d) DisporDia(d, porDia[d]);
}

// Overlapping events share the day's width: each takes the first free lane,
// and every event of a group of overlaps is as wide as the group's lanes allow.
void TnVisaoAgenda::DisporDia(int, QList<TnItem>& doDia) {
    // Lanes are handed out in order of start; a stable sort keeps the listing's order for equal
    // starts.
    std::stable_sort(doDia.begin(), doDia.end(), [](const TnItem& a, const TnItem& b) { return a.Topo < b.Topo; });
    int inicioGrupo = 0, baseGrupo = 0;
    QList<int> basesFaixas;
    // The number of lanes is known only when the group ends, so it is written back into its items
    // then.
    const auto fecharGrupo = [&](int fim) {
        for (int i = inicioGrupo; i < fim; ++i) doDia[i].Faixas = int(basesFaixas.size());
        basesFaixas.clear();
        inicioGrupo = fim;
    };
    for (int i = 0; i < doDia.size(); ++i) {
        TnItem& item = doDia[i];
        // A group ends when an event starts at or below the lowest bottom so far. With 9 to 11, 10
        // to 12 and 11 to 13, the third reuses lane 0, the group has two lanes and each event
        // takes half the width; one starting at 13 opens a new group.
        if (i > inicioGrupo && item.Topo >= baseGrupo) fecharGrupo(i);
        if (i == inicioGrupo) baseGrupo = 0;
        const auto livre = std::find_if(basesFaixas.begin(), basesFaixas.end(), [&](int b) { return b <= item.Topo; });
        item.Faixa = int(livre - basesFaixas.begin());
        if (livre == basesFaixas.end()) basesFaixas << item.Base;
        else *livre = item.Base;
        baseGrupo = std::max(baseGrupo, item.Base);
    }
    fecharGrupo(int(doDia.size()));
    FItens << doDia;
}

void TnVisaoAgenda::DisporDiaInteiro(QList<TnItem>& itens) {
    // With the starts in order, a lane is free once its first free column is at or before the
    // item's day. A bar on days 0 to 2 leaves column 3 as its lane's first free one, so a bar from
    // day 2 has to take another lane.
    std::stable_sort(itens.begin(), itens.end(), [](const TnItem& a, const TnItem& b) { return a.Dia < b.Dia; });
    QList<int> fimFaixas;   // first free column of each lane
    for (TnItem& item : itens) {
        const auto livre = std::find_if(fimFaixas.begin(), fimFaixas.end(), [&](int f) { return f <= item.Dia; });
        item.Faixa = int(livre - fimFaixas.begin());
        if (livre == fimFaixas.end()) fimFaixas << item.Dia + item.Dias;
        else *livre = item.Dia + item.Dias;
    }
    FItens << itens;
}

// Each week of the month view is a row of lanes: events of several days as
// bars first (longest first), then the day's own events by start; each takes
// the first lane free over all its days. One sort orders the six weeks.
void TnVisaoAgenda::DisporMes() {
    const int total = SemanasMes * 7;
    FItens.reserve(FEventos.size() + FEventos.size() / 4);
    for (const TnEventoAgenda& ev : std::as_const(FEventos)) {
        // Each local date and time read once: every reading converts the zone.
        const QDate inicio = ev.Inicio.date(), fim = ev.Fim.date();
        const QTime horaInicio = ev.Inicio.time(), horaFim = ev.Fim.time();
        const QDate ultimo = horaFim == QTime(0, 0) && fim > inicio ? fim.addDays(-1) : std::max(inicio, fim);
        // True for 24 hours or more: 22:00 to 22:00 the next day passes, to 21:00 does not. It
        // matters for a piece of one cell, since longer ones become bars anyway.
        const bool dias = ev.DiaInteiro || (fim > inicio.addDays(1)) || (fim > inicio && horaFim >= horaInicio);
        const int de = std::max(0, int(FInicioMes.daysTo(inicio)));
        const int ate = std::min(total - 1, int(FInicioMes.daysTo(ultimo)));
        // One piece per week row: days 5 to 8 give a piece of 2 days at 5 and another of 2 at 7.
        for (int d = de; d <= ate; d = (d / 7 + 1) * 7) {
            TnItem item{&ev};
            item.Dia = d;
            item.Dias = std::min(ate, (d / 7) * 7 + 6) - d + 1;
            item.DiaInteiro = dias || ate > de;
            item.Topo = horaInicio.msecsSinceStartOfDay() / 60000;   // the order within a day
            FItens << item;
        }
    }
    // The week comes first because lanes are dealt out week by week; bars come before timed events
    // so that they choose their lanes first.
    std::stable_sort(FItens.begin(), FItens.end(), [](const TnItem& a, const TnItem& b) {
        if (a.Dia / 7 != b.Dia / 7) return a.Dia < b.Dia;
        if (a.DiaInteiro != b.DiaInteiro) return a.DiaInteiro;
        if (a.Dia != b.Dia) return a.Dia < b.Dia;
        return a.DiaInteiro ? a.Dias > b.Dias : a.Topo < b.Topo;
    });
    std::vector<quint8> faixas;   // the week's columns each lane has taken
    int semana = -1;
    for (TnItem& item : FItens) {
        if (item.Dia / 7 != semana) {
            semana = item.Dia / 7;
            faixas.clear();
        }
        // One bit for each weekday covered: 3 days from Wednesday give 7 shifted by 2, or 28. A
        // lane is free when it shares no bit with this, and the seven columns fit the quint8.
        const quint8 colunas = quint8(((1u << item.Dias) - 1) << (item.Dia % 7));
        const auto livre = std::find_if(faixas.begin(), faixas.end(), [&](quint8 f) { return !(f & colunas); });
        item.Faixa = int(livre - faixas.begin());
        if (livre == faixas.end()) faixas.push_back(colunas);
        else *livre |= colunas;
    }
}

// At least one lane, so the all-day row is there to click on when it holds no event.
int TnVisaoAgenda::FaixasDiaInteiro() const {
    int n = 1;
    for (const TnItem& item : FItens)
        if (item.DiaInteiro) n = std::max(n, item.Faixa + 1);
    return n;
}

int TnVisaoAgenda::Margem() const { return Mes() ? 0 : LarguraEscala; }
int TnVisaoAgenda::AlturaGrade() const { return YMinuto(MinutosDia); }
int TnVisaoAgenda::TopoGrade() const {
    return Mes() ? AlturaTitulo : AlturaTitulo + FaixasDiaInteiro() * AlturaFaixaDiaInteiro + 4;
}
// A viewport 622 pixels high gives weeks of 100, and FaixasMes then finds room for (100 - 18 - 2)
// / 18 = 4 lanes. The floor of 1 here keeps HorarioEm from dividing by zero.
int TnVisaoAgenda::AlturaSemana() const { return std::max(1, (viewport()->height() - AlturaTitulo) / SemanasMes); }
int TnVisaoAgenda::FaixasMes() const { return std::max(0, (AlturaSemana() - AlturaNumeroDia - 2) / AlturaLinhaMes); }
int TnVisaoAgenda::LarguraColuna() const {
    const int colunas = Mes() ? 7 : int(Dias().size());
    return std::max(1, (viewport()->width() - Margem()) / colunas);
}
int TnVisaoAgenda::XColuna(int dia) const { return Margem() + (Mes() ? dia % 7 : dia) * LarguraColuna(); }
// With rows of 20 pixels and a scale of 30 minutes, minute 90 lies at 60. Multiplying before
// dividing keeps positions inside a row.
int TnVisaoAgenda::YMinuto(int minutos) const { return minutos * AlturaLinha() / FEscala; }

void TnVisaoAgenda::AjustarRolagem() {
    const int visivel = std::max(0, viewport()->height() - TopoGrade());
    verticalScrollBar()->setRange(0, Mes() ? 0 : std::max(0, AlturaGrade() - visivel));
    verticalScrollBar()->setPageStep(visivel);
}

// Nothing is laid out again: columns, and the weeks of a month, are worked out in Retangulo from
// the current size.
void TnVisaoAgenda::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    AjustarRolagem();
}

QRect TnVisaoAgenda::Retangulo(const TnItem& item) const {
    const int w = LarguraColuna();
    if (Mes()) {
        // No room for this lane: the empty rectangle keeps the item out of painting and hit tests,
        // and PintarMais counts it.
        if (item.Faixa >= FaixasMes()) return {};
        return QRect(XColuna(item.Dia) + 2,
                     TopoGrade() + item.Dia / 7 * AlturaSemana() + AlturaNumeroDia + item.Faixa * AlturaLinhaMes,
                     item.Dias * w - 4, AlturaLinhaMes - 2);
    }
    if (item.DiaInteiro)
        return QRect(XColuna(item.Dia) + 1, AlturaTitulo + 2 + item.Faixa * AlturaFaixaDiaInteiro,
                     item.Dias * w - 2, AlturaFaixaDiaInteiro - 2);
    // Faixas was set by DisporDia when the group closed and is at least 1 there.
    const int largura = w / item.Faixas;
    const QRect r(XColuna(item.Dia) + item.Faixa * largura + 1, TopoGrade() + item.Topo - verticalScrollBar()->value(),
                  largura - 2, item.Base - item.Topo);
    // Cuts off what has scrolled under the titles and the all-day row.
    return r.intersected(QRect(0, TopoGrade(), viewport()->width(), viewport()->height()));
}

QRect TnVisaoAgenda::RetanguloEvento(qint64 id, int indice) const {
    for (const TnItem& item : FItens)
        if (item.Evento->Id == id && item.Evento->IndiceRecorrencia == indice) return Retangulo(item);
    return {};
}

QRect TnVisaoAgenda::RetanguloDia(const QDate& dia) const {
    const int d = int(FInicioMes.daysTo(dia));
    if (!Mes() || d < 0 || d >= SemanasMes * 7) return {};
    return QRect(XColuna(d), TopoGrade() + d / 7 * AlturaSemana(), LarguraColuna(), AlturaSemana());
}

const TnVisaoAgenda::TnItem* TnVisaoAgenda::ItemEm(const QPoint& ponto) const {
    // Later items are painted over earlier ones, so the search runs backwards to find the one on
    // top.
    for (auto it = FItens.crbegin(); it != FItens.crend(); ++it)
        if (Retangulo(*it).contains(ponto)) return &*it;
    return nullptr;
}

const TnEventoAgenda* TnVisaoAgenda::EventoEm(const QPoint& ponto) const {
    const TnItem* item = ItemEm(ponto);
    return item ? item->Evento : nullptr;
}

QDateTime TnVisaoAgenda::HorarioEm(const QPoint& ponto, bool* diaInteiro) const {
    // Checked apart because integer division truncates toward zero: a point 6 pixels left of the
    // margin would otherwise count as column 0.
    const int coluna = ponto.x() < Margem() ? -1 : (ponto.x() - Margem()) / LarguraColuna();
    const int colunas = Mes() ? 7 : int(Dias().size());
    // Off the grid the result is invalid and diaInteiro is left unwritten, so callers start it at
    // false.
    if (coluna < 0 || coluna >= colunas || ponto.y() < AlturaTitulo) return {};
    if (Mes()) {
        const int semana = (ponto.y() - TopoGrade()) / AlturaSemana();
        if (semana >= SemanasMes) return {};
        if (diaInteiro) *diaInteiro = true;
        return FInicioMes.addDays(semana * 7 + coluna).startOfDay();
    }
    const QDate dia = Dias()[coluna];
    const bool todoDia = ponto.y() < TopoGrade();
    if (diaInteiro) *diaInteiro = todoDia;
    if (todoDia) return dia.startOfDay();
    const int linha = (ponto.y() - TopoGrade() + verticalScrollBar()->value()) / AlturaLinha();
    // A point below the last row counts as the last slot: at a 30-minute scale the latest answer
    // is 23:30.
    return QDateTime(dia, QTime(0, 0).addSecs(std::min(linha * FEscala, MinutosDia - FEscala) * 60));
}

// Where a period lands: slot runs per day on the time grid, or bands of
// whole days (the all-day row, a month week's cells).
QList<QRect> TnVisaoAgenda::RetangulosPeriodo(const TnPeriodoAgenda& periodo, bool barra) const {
    QList<QRect> r;
    if (!periodo.Valido()) return r;
    const QList<QDate> dias = Dias();
    // Fim is exclusive: a period ending at midnight must not claim the day it opens.
    const QDate ultimoDia = periodo.Fim.addSecs(-1).date();
    const int w = LarguraColuna();
    for (int d = 0; d < dias.size(); ++d) {
        const QDate dia = dias[d];
        if (dia < periodo.Inicio.date() || dia > ultimoDia) continue;
        if (Mes()) {
            const int fimSemana = std::min(int(dias.size()) - 1, d / 7 * 7 + 6);
            const int ate = std::min(fimSemana, int(dias.first().daysTo(ultimoDia)));
            r << QRect(XColuna(d) + 1, TopoGrade() + d / 7 * AlturaSemana() + 1, (ate - d + 1) * w - 2, AlturaSemana() - 2);
            // The band already covers the days up to ate; the loop goes on with the next week.
            d = ate;
        } else if (barra) {
            const int ate = std::min(int(dias.size()) - 1, int(dias.first().daysTo(ultimoDia)));
            r << QRect(XColuna(d) + 1, AlturaTitulo + 1, (ate - d + 1) * w - 2, TopoGrade() - AlturaTitulo - 4);
            break;
        } else {
            const int de = dia == periodo.Inicio.date() ? MinutoDoDia(periodo.Inicio) : 0;
            const int ate = dia == periodo.Fim.date() ? MinutoDoDia(periodo.Fim) : MinutosDia;
            const int topo = TopoGrade() - verticalScrollBar()->value();
            r << QRect(XColuna(d) + 1, topo + YMinuto(de), w - 2, YMinuto(ate) - YMinuto(de))
                     .intersected(QRect(0, TopoGrade(), viewport()->width(), viewport()->height()));
        }
    }
    return r;
}

bool TnVisaoAgenda::Selecionado(const TnEventoAgenda& ev) const {
    // Selection is kept by id and recurrence index, not by pointer, so it outlives a reload of the
    // events.
    return FSelecao.contains(qMakePair(ev.Id, ev.IndiceRecorrencia));
}

QList<TnEventoAgenda> TnVisaoAgenda::Selecionados() const {
    QList<TnEventoAgenda> r;
    // Goes through the items, so a selected event outside the days listed is left out, and one
    // with several pieces appears once.
    for (const TnItem& item : FItens)
        if (Selecionado(*item.Evento) && std::none_of(r.cbegin(), r.cend(), [&](const TnEventoAgenda& e) {
                return e.Id == item.Evento->Id && e.IndiceRecorrencia == item.Evento->IndiceRecorrencia;
            }))
            r << *item.Evento;
    return r;
}

QList<TnEventoAgenda> TnVisaoAgenda::EventosMostrados() const {
    QList<TnEventoAgenda> r;
    QSet<QPair<qint64, int>> vistos;
    for (const TnItem& item : FItens)
        if (!vistos.contains({item.Evento->Id, item.Evento->IndiceRecorrencia})) {
            vistos.insert({item.Evento->Id, item.Evento->IndiceRecorrencia});
            r << *item.Evento;
        }
    return r;
}

bool TnVisaoAgenda::SelecionarEvento(qint64 id, const QDateTime& inicio, const QDateTime& fim) {
    const auto it = std::find_if(FItens.cbegin(), FItens.cend(), [&](const TnItem& item) {
        return item.Evento->Id == id && item.Evento->Inicio == inicio && item.Evento->Fim == fim;
    });
    if (it == FItens.cend()) return false;
    const TnEventoAgenda ev = *it->Evento;
    Selecionar(&ev, false);
    return true;
}

void TnVisaoAgenda::LimparSelecao() {
    if (FSelecao.isEmpty()) return;
    FSelecao.clear();
    viewport()->update();
    emit SelecaoAlterada();
}

void TnVisaoAgenda::Selecionar(const TnEventoAgenda* ev, bool somar) {
    const auto antes = FSelecao;
    // With somar a second choice of the same event takes it out again; a null ev without somar
    // clears the selection.
    if (!somar) FSelecao.clear();
    if (ev) {
        const auto chave = qMakePair(ev->Id, ev->IndiceRecorrencia);
        if (somar && FSelecao.contains(chave)) FSelecao.removeAll(chave);
        else if (!FSelecao.contains(chave)) FSelecao << chave;
    }
    // No signal when nothing changed, so clicking the sole selected event again is silent.
    if (FSelecao == antes) return;
    viewport()->update();
    emit SelecaoAlterada();
}

// The label colour as the agenda stores it (blue, green, red from the high
// byte down); the default value and anything past 24 bits mean no label.
QColor TnVisaoAgenda::CorDoLabel(qint64 corLabel) {
    if (corLabel < 0 || corLabel > 0xFFFFFF) return QColor(0xE8, 0xEF, 0xFB);
    return QColor(int(corLabel & 0xFF), int((corLabel >> 8) & 0xFF), int((corLabel >> 16) & 0xFF));
}

// ---------------------------------------------------------------- mouse
// A timed event on the time grid is gripped by its top or bottom edge, a bar
// of days by its left or right edge; anywhere else it moves.
TnVisaoAgenda::TnArrasto TnVisaoAgenda::ZonaDoItem(const TnItem& item, const QPoint& ponto) const {
    const QRect r = Retangulo(item);
    const bool barra = Mes() || item.DiaInteiro;
    const int de = barra ? r.left() : r.top(), ate = barra ? r.right() : r.bottom();
    const int p = barra ? ponto.x() : ponto.y();
    // A piece cut by the start of a week, or of the day on the grid, has no grip there, since the
    // event does not begin at that edge.
    const bool comeca = barra ? item.Evento->Inicio.date() >= Dias()[item.Dia] : item.Evento->Inicio >= Dias()[item.Dia].startOfDay();
    const bool termina = barra ? UltimoDia(*item.Evento) <= Dias()[item.Dia + item.Dias - 1]
                               : item.Evento->Fim <= Dias()[item.Dia].addDays(1).startOfDay();
    if (comeca && p - de < Borda) return naInicio;
    if (termina && ate - p < Borda) return naFim;
    return naMover;
}

void TnVisaoAgenda::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (e->button() != Qt::LeftButton) return;
    const QPoint ponto = e->position().toPoint();
    const TnItem* item = ItemEm(ponto);
    const bool somar = e->modifiers() & Qt::ControlModifier;
    FArrasto = {};
    FArrasto.Ponto = ponto;
    bool todoDia = false;
    // The slot pressed is what a move is measured from, not the event's own start.
    FArrasto.Ancora = HorarioEm(ponto, &todoDia);
    Selecionar(item ? item->Evento : nullptr, somar);
    if (item) {
        FPeriodo = {};
        if (!somar) {
            FArrasto.Tipo = ZonaDoItem(*item, ponto);
            // Copied, so that the drag does not depend on the listing, which a reload replaces.
            FArrasto.Evento = *item->Evento;
            FArrasto.Barra = Mes() || item->DiaInteiro;
        }
    } else if (FArrasto.Ancora.isValid()) {
        FArrasto.Tipo = naCriar;
        FArrasto.Barra = todoDia;
        // The slot pressed is already a period, so Enter can create an event there without a drag.
        FPeriodo = {FArrasto.Ancora, todoDia ? FArrasto.Ancora.addDays(1) : FArrasto.Ancora.addSecs(FEscala * 60), todoDia};
        IrPara(FArrasto.Ancora.date());
    }
    viewport()->update();
}

void TnVisaoAgenda::mouseMoveEvent(QMouseEvent* e) {
    const QPoint ponto = e->position().toPoint();
    // With no drag under way the move just picks the cursor for the edge below it.
    if (!(e->buttons() & Qt::LeftButton) || FArrasto.Tipo == naNenhum) {
        const TnItem* item = ItemEm(ponto);
        const TnArrasto zona = item ? ZonaDoItem(*item, ponto) : naNenhum;
        const bool barra = item && (Mes() || item->DiaInteiro);
        viewport()->setCursor(zona == naInicio || zona == naFim ? (barra ? Qt::SizeHorCursor : Qt::SizeVerCursor)
                                                                : Qt::ArrowCursor);
        return;
    }
    // A press that moves less than the system's drag distance stays a click; once Ativo, the drag
    // follows smaller moves too.
    if (!FArrasto.Ativo && (ponto - FArrasto.Ponto).manhattanLength() < QApplication::startDragDistance()) return;
    FArrasto.Ativo = true;
    Arrastar(ponto);
}

// The period the drag gives so far: whole days for bars and day cells, time
// slots on the grid; a point off the grid keeps the last period.
void TnVisaoAgenda::Arrastar(const QPoint& ponto) {
    bool todoDia = false;
    const QDateTime aqui = HorarioEm(ponto, &todoDia);
    // A timed drag that strays into the all-day row is ignored as well, as it has no time of day
    // to give.
    if (!aqui.isValid() || (!FArrasto.Barra && todoDia)) return;
    const TnEventoAgenda& ev = FArrasto.Evento;
    const QDateTime& ancora = FArrasto.Ancora;
    const qint64 passo = FArrasto.Barra ? 24 * 3600 : FEscala * 60;
    TnPeriodoAgenda& p = FArrasto.Periodo;
    switch (FArrasto.Tipo) {
        case naCriar:
            // Runs from the earlier slot's start to the later slot's end in either direction:
            // pressed at 10:00 and dragged up to 09:00 at 30 minutes gives 09:00 to 10:30.
            p = {std::min(ancora, aqui), std::max(ancora, aqui).addSecs(passo), FArrasto.Barra};
            FPeriodo = p;
            break;
        case naMover: {
            // The shift between slots is added to the real times: from the 09:30 slot to the 11:00
            // one, an event of 09:10 to 10:10 moves to 10:40 to 11:40.
            const qint64 delta = FArrasto.Barra ? ancora.date().daysTo(aqui.date()) * 24 * 3600 : ancora.secsTo(aqui);
            p = {ev.Inicio.addSecs(delta), ev.Fim.addSecs(delta), ev.DiaInteiro};
            break;
        }
        case naInicio: {
            QDateTime inicio = FArrasto.Barra ? QDateTime(aqui.date(), ev.Inicio.time()) : aqui;
            if (FArrasto.Barra) inicio = std::min(inicio, QDateTime(UltimoDia(ev), ev.Inicio.time()));
            // The start stops one step before the finish: at a 30-minute scale, 09:00 to 10:00
            // with its start dragged down to 11:00 gives 09:30. An event shorter than a step goes
            // no later than its present start.
            p = {std::min(inicio, ev.Fim.addSecs(-std::min(passo, ev.Inicio.secsTo(ev.Fim)))), ev.Fim, ev.DiaInteiro};
            break;
        }
        case naFim: {
            // An event that ends at midnight keeps doing so: a bar dropped on the 12th then ends
            // at 00:00 on the 13th, and so still covers the 12th.
            const bool meiaNoite = MinutoDoDia(ev.Fim) == 0;
            QDateTime fim = !FArrasto.Barra ? aqui.addSecs(passo)
                            : meiaNoite     ? aqui.date().addDays(1).startOfDay()
                                            : QDateTime(aqui.date(), ev.Fim.time());
            // Dragged to or before the start, the finish falls back to its old value for a bar
            // with a finish time of its own, and to one step after the start otherwise.
            if (fim <= ev.Inicio) fim = FArrasto.Barra && !meiaNoite ? ev.Fim : ev.Inicio.addSecs(passo);
            p = {ev.Inicio, fim, ev.DiaInteiro};
            break;
        }
        case naNenhum: return;
    }
    viewport()->update();
}

void TnVisaoAgenda::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (FArrasto.Ativo) Arrastar(e->position().toPoint());
    TerminarArrasto();
}

// The drag's outcome goes out as a signal; the view itself shows the model
// as it is until the model's owner reloads it.
void TnVisaoAgenda::TerminarArrasto() {
    const TnEstadoArrasto a = FArrasto;
    // Cleared before the signals, so that a slot that reloads or repaints the view finds no drag
    // in progress.
    FArrasto = {};
    viewport()->update();
    if (!a.Ativo || !a.Periodo.Valido()) return;
    const TnPeriodoAgenda& p = a.Periodo;
    switch (a.Tipo) {
        case naCriar: emit NovoEventoPedido(p.Inicio, p.Fim, p.DiaInteiro); break;
        case naMover:
            // A move keeps the duration, so comparing the starts is enough.
            if (p.Inicio != a.Evento.Inicio) emit EventoMovido(a.Evento, p.Inicio, p.Fim);
            break;
        case naInicio:
        case naFim:
            if (p.Inicio != a.Evento.Inicio || p.Fim != a.Evento.Fim) emit EventoRedimensionado(a.Evento, p.Inicio, p.Fim);
            break;
        case naNenhum: break;
    }
}

void TnVisaoAgenda::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Qt sends the release of the second click after this event; with the drag cleared it emits
    // nothing.
    FArrasto = {};
    const QPoint ponto = e->position().toPoint();
    if (const TnEventoAgenda* ev = EventoEm(ponto)) {
        const TnEventoAgenda copia = *ev;   // the handler may reload the view
        emit EventoAberto(copia);
        return;
    }
    bool todoDia = false;
    const QDateTime inicio = HorarioEm(ponto, &todoDia);
    if (inicio.isValid()) emit NovoEventoPedido(inicio, todoDia ? inicio.addDays(1) : inicio.addSecs(FEscala * 60), todoDia);
}

// ---------------------------------------------------------------- keys and wheel
void TnVisaoAgenda::keyPressEvent(QKeyEvent* e) {
    // In the week views the left and right keys turn a whole week.
    const int passo = FModo == nmvaDia || Mes() ? 1 : 7;
    switch (e->key()) {
        case Qt::Key_Left: return IrPara(FData.addDays(-passo));
        case Qt::Key_Right: return IrPara(FData.addDays(passo));
        case Qt::Key_Up:
            if (Mes()) return IrPara(FData.addDays(-7));
            // Outside the month view the up and down keys reach the base class below, which
            // scrolls.
            break;
        case Qt::Key_Down:
            if (Mes()) return IrPara(FData.addDays(7));
            break;
        case Qt::Key_PageUp:
            if (!Mes()) break;
            // QDate cuts the day to the month's length: 31 March goes to the last day of February.
            SetData(FData.addMonths(-1));
            emit DataAlterada(FData);
            return;
        case Qt::Key_PageDown:
            if (!Mes()) break;
            SetData(FData.addMonths(1));
            emit DataAlterada(FData);
            return;
        case Qt::Key_Delete:
            if (!FSelecao.isEmpty()) emit ExclusaoPedida(Selecionados());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QList<TnEventoAgenda> sel = Selecionados();
            if (sel.size() == 1) emit EventoAberto(sel.first());
            else if (sel.isEmpty() && FPeriodo.Valido())
                emit NovoEventoPedido(FPeriodo.Inicio, FPeriodo.Fim, FPeriodo.DiaInteiro);
            return;
        }
        case Qt::Key_Escape:
            if (FArrasto.Tipo != naNenhum) {
                FArrasto = {};
                viewport()->update();
            } else {
                LimparSelecao();
            }
            return;
        default: break;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

// The month view scrolls a week a notch.
void TnVisaoAgenda::wheelEvent(QWheelEvent* e) {
    if (!Mes()) return QAbstractScrollArea::wheelEvent(e);
    // 120 units are one notch, and turning the wheel up goes back in time. The current day moves
    // with the grid and keeps its place in it.
    const int notches = e->angleDelta().y() / 120;
    if (notches == 0) return;
    FInicioMes = FInicioMes.addDays(-7 * notches);
    FData = FData.addDays(-7 * notches);
    Recarregar();
    emit DataAlterada(FData);
}

// ---------------------------------------------------------------- painting
void TnVisaoAgenda::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        // Both caches hold text shaped with the old font.
        FLinhasMes.clear();
        FBarras.clear();
    }
    QAbstractScrollArea::changeEvent(e);
}

void TnVisaoAgenda::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    p.fillRect(e->rect(), palette().base());
    if (Mes()) {
        PintarMes(p);
    } else {
        PintarEscala(p);
        PintarTitulos(p);
    }
    const QColor periodo = palette().highlight().color().lighter(170);
    // While an event is being moved or resized the marked period is hidden and PintarArrasto shows
    // the target instead.
    if (FArrasto.Tipo == naNenhum || FArrasto.Tipo == naCriar)
        for (const QRect& r : RetangulosPeriodo(FPeriodo, FPeriodo.DiaInteiro)) p.fillRect(r, periodo);
    if (Mes()) {
        PintarItensMes(p, e->rect());
        PintarMais(p);
    } else {
        for (const TnItem& item : FItens) {
            const QRect r = Retangulo(item);
            if (!r.isEmpty() && r.intersects(e->rect())) PintarItem(p, item, r);
        }
    }
    PintarArrasto(p);
}

// Lines of the time scale over the days, the hours outside work shaded.
void TnVisaoAgenda::PintarEscala(QPainter& p) const {
    const int topo = TopoGrade(), rolagem = verticalScrollBar()->value();
    const int direita = XColuna(int(Dias().size()));
    p.save();
    p.setClipRect(QRect(0, topo, viewport()->width(), viewport()->height() - topo));
    const QColor fora(0xF2, 0xF2, 0xF2);
    p.fillRect(QRect(LarguraEscala, topo - rolagem, direita - LarguraEscala, YMinuto(FHoraInicio * 60)), fora);
    p.fillRect(QRect(LarguraEscala, topo - rolagem + YMinuto(FHoraFim * 60), direita - LarguraEscala,
                     AlturaGrade() - YMinuto(FHoraFim * 60)), fora);
    const int primeira = rolagem / AlturaLinha();
    // Rows above the scroll position and below the viewport are skipped.
    const int ultima = std::min(MinutosDia / FEscala, (rolagem + viewport()->height()) / AlturaLinha() + 1);
    for (int linha = primeira; linha <= ultima; ++linha) {
        const int y = topo + linha * AlturaLinha() - rolagem;
        const bool hora = (linha * FEscala) % 60 == 0;
        p.setPen(hora ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xDD, 0xDD, 0xDD));
        p.drawLine(hora ? 0 : LarguraEscala - 12, y, direita, y);
        if (hora && linha * FEscala < MinutosDia) {
            p.setPen(palette().text().color());
            p.drawText(QRect(2, y, LarguraEscala - 6, AlturaLinha()), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("%1:00").arg(linha * FEscala / 60, 2, 10, QLatin1Char('0')));
        }
    }
    p.restore();
}

void TnVisaoAgenda::PintarTitulos(QPainter& p) const {
    const QList<QDate> dias = Dias();
    const int topo = TopoGrade();
    p.fillRect(QRect(0, 0, viewport()->width(), AlturaTitulo), palette().button());
    for (int d = 0; d < dias.size(); ++d) {
        const QRect titulo(XColuna(d), 0, LarguraColuna(), AlturaTitulo);
        p.setPen(dias[d] == QDate::currentDate() ? palette().highlight().color() : palette().buttonText().color());
        p.drawText(titulo, Qt::AlignCenter, QLocale().toString(dias[d], QStringLiteral("ddd dd/MM")));
        p.setPen(QColor(0xB0, 0xB0, 0xB0));
        p.drawLine(titulo.left(), 0, titulo.left(), viewport()->height());
    }
    p.drawLine(0, AlturaTitulo, viewport()->width(), AlturaTitulo);
    p.drawLine(0, topo - 1, viewport()->width(), topo - 1);
}

// The weekday titles and the six weeks of cells: days of other months
// greyed, the current day tinted, today's number in the highlight colour.
void TnVisaoAgenda::PintarMes(QPainter& p) const {
    const QList<QDate> dias = Dias();
    const int w = LarguraColuna(), h = AlturaSemana();
    p.fillRect(QRect(0, 0, viewport()->width(), AlturaTitulo), palette().button());
    p.setPen(palette().buttonText().color());
    for (int c = 0; c < 7; ++c)
        p.drawText(QRect(XColuna(c), 0, w, AlturaTitulo), Qt::AlignCenter,
                   QLocale().dayName(c + 1, QLocale::LongFormat));
    const int mes = FInicioMes.addDays(6).month();   // the month the first week opens
    const QDate hojeData = QDate::currentDate();
    for (int d = 0; d < dias.size(); ++d) {
        const QRect cel(XColuna(d), TopoGrade() + d / 7 * h, w, h);
        if (dias[d].month() != mes) p.fillRect(cel, QColor(0xF2, 0xF2, 0xF2));
        if (dias[d] == FData) p.fillRect(cel, QColor(0xE3, 0xEE, 0xFA));
        Contorno(p, cel, QColor(0xB0, 0xB0, 0xB0));
        const bool hoje = dias[d] == hojeData;
        p.setPen(hoje ? palette().highlight().color() : dias[d].month() == mes ? palette().text().color() : Qt::gray);
        const QString numero = dias[d].day() == 1 || d == 0 ? QLocale().toString(dias[d], QStringLiteral("d MMM"))
                                                            : QString::number(dias[d].day());
        p.drawStaticText(cel.topLeft() + QPoint(4, 2), LinhaMes(numero));
    }
}

// "+N" in a month cell's corner for the events its room leaves out.
void TnVisaoAgenda::PintarMais(QPainter& p) const {
    const int faixas = FaixasMes();
    QList<int> ocultos(SemanasMes * 7, 0);
    for (const TnItem& item : FItens)
        if (item.Faixa >= faixas)
            for (int d = item.Dia; d < item.Dia + item.Dias; ++d) ++ocultos[d];
    p.setPen(palette().link().color());
    for (int d = 0; d < ocultos.size(); ++d)
        if (ocultos[d] > 0)
            p.drawText(QRect(XColuna(d), TopoGrade() + d / 7 * AlturaSemana() + 1, LarguraColuna() - 4, AlturaNumeroDia),
                       Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("+%1").arg(ocultos[d]));
}

// Where the dragged event would land, dashed over the grid.
void TnVisaoAgenda::PintarArrasto(QPainter& p) const {
    if (!FArrasto.Ativo || FArrasto.Tipo == naCriar) return;
    QColor cor = CorDoLabel(FArrasto.Evento.CorLabel);
    cor.setAlpha(170);
    p.save();
    p.setPen(QPen(palette().highlight().color(), 2, Qt::DashLine));
    p.setBrush(cor);
    for (const QRect& r : RetangulosPeriodo(FArrasto.Periodo, FArrasto.Barra)) p.drawRect(r.adjusted(1, 1, -2, -2));
    p.restore();
}

// The month's bars. A bar not selected is painted once (box and text) and
// kept as an image by what it shows, across paints and reloads: glyphs are
// most of a busy month's paint. The images are drawn through a widget, as the
// view's own painting draws text, so they are the same pixels. Selected bars
// are painted in place.
void TnVisaoAgenda::PintarItensMes(QPainter& p, const QRect& area) const {
    const int faixas = FaixasMes();
    const qreal escala = p.device()->devicePixelRatio();
    if (escala != FEscalaBarras) {
        FBarras.clear();
        FEscalaBarras = escala;
    }
    ++FPinturas;
    FMostrados.clear();
    FNovas.clear();
    int mostradas = 0;
    for (const TnItem& item : FItens) {
        if (item.Faixa >= faixas) continue;
        const QRect r = Retangulo(item);
        if (r.isEmpty() || !r.intersects(area)) continue;
        ++mostradas;
        if (Selecionado(*item.Evento)) {
            FMostrados.push_back({&item, r});
            continue;
        }
        const auto it = FBarras.find(ChaveBarra(item, r));
        if (it == FBarras.end()) {
            FNovas.push_back({&item, r});
            continue;
        }
        it->Uso = FPinturas;
        p.drawImage(r.topLeft(), it->Imagem);
    }
    if (!FNovas.empty()) PintarNovasBarras(p);
    for (const auto& [item, r] : FMostrados) {
        PintarCaixa(p, *item, r);
        PintarTextoMes(p, *item, r);
    }
    // Up to twice the bars shown plus 64 are kept, so 100 bars allow 264 images; past that, those
    // not used in this paint go.
    if (FBarras.size() > 2 * mostradas + 64)
        for (auto it = FBarras.begin(); it != FBarras.end();) it = it->Uso == FPinturas ? std::next(it) : FBarras.erase(it);
}

TnVisaoAgenda::TnChaveBarra TnVisaoAgenda::ChaveBarra(const TnItem& item, const QRect& r) const {
    // The position is left out so that a bar moved on screen finds its image; the hour counts only
    // for timed events, whose text shows it.
    return {item.Evento->Titulo, item.DiaInteiro ? -1 : item.Topo, item.Evento->CorLabel, r.size()};
}

// The bars not kept yet, side by side in rows of one image painted at once.
void TnVisaoAgenda::PintarNovasBarras(QPainter& p) const {
    int largura = viewport()->width();
    for (const auto& nova : FNovas) largura = std::max(largura, nova.second.width());
    QList<QRect> lugares;
    QPoint cursor;
    int altura = 0;
    for (const auto& nova : FNovas) {
        const QSize t = nova.second.size();
        // Starts a new row when the bar no longer fits: with a width of 300, three bars of 140 by
        // 16 go to (0,0), (140,0) and (0,16).
        if (cursor.x() > 0 && cursor.x() + t.width() > largura) cursor = {0, altura};
        lugares << QRect(cursor, t);
        altura = std::max(altura, cursor.y() + t.height());
        cursor.rx() += t.width();
    }
    // Its pixels start undefined, but just the slots are copied out, and PintarCaixa fills those.
    QImage folha(QSize(largura, altura) * FEscalaBarras, QImage::Format_ARGB32_Premultiplied);
    folha.setDevicePixelRatio(FEscalaBarras);
    if (!FPintor) {
        FPintor = new TnPintorBarras(viewport());
        FPintor->hide();
    }
    FPintor->setFont(viewport()->font());
    FPintor->resize(largura, altura);
    FPintor->Pintar = [&](QPainter& q) {
        for (int i = 0; i < lugares.size(); ++i) {
            PintarCaixa(q, *FNovas[i].first, lugares[i]);
            PintarTextoMes(q, *FNovas[i].first, lugares[i]);
        }
    };
    // The empty render flags leave out the window background and child widgets, so the sheet gets
    // what Pintar draws and nothing else.
    FPintor->render(&folha, {}, {}, {});
    // The lambda holds references to locals of this call, so it must not stay behind.
    FPintor->Pintar = nullptr;
    for (int i = 0; i < lugares.size(); ++i) {
        const auto& [item, r] = FNovas[i];
        // The copy takes device pixels: at a ratio of 2, a slot at (140,0) of 140 by 16 is read
        // from (280,0) at 280 by 32.
        QImage imagem = folha.copy(QRect(lugares[i].topLeft() * FEscalaBarras, lugares[i].size() * FEscalaBarras));
        imagem.setDevicePixelRatio(FEscalaBarras);
        p.drawImage(r.topLeft(), imagem);
        FBarras.insert(ChaveBarra(*item, r), {imagem, FPinturas});
    }
}

// One line cut at the bar's end, its top placed where drawText's baseline would put it.
void TnVisaoAgenda::PintarTextoMes(QPainter& p, const TnItem& item, const QRect& r) const {
    const QFontMetrics fm = p.fontMetrics();
    const QRect texto = r.adjusted(4, 2, -3, -2);
    p.setPen(Qt::black);
    p.setClipRect(texto);
    // With a height of 16, an ascent of 11 and a descent of 3 the baseline falls at 12 and the
    // text's top at 1.
    const int topo = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2 - fm.ascent();
    // The layout keeps a timed event's start minute in Topo.
    p.drawStaticText(texto.left(), topo, LinhaMes(item.Evento->Titulo, item.DiaInteiro ? -1 : item.Topo));
    p.setClipping(false);
}

// An event's box: its label colour, a thin border, or the highlight's thick one when selected.
void TnVisaoAgenda::PintarCaixa(QPainter& p, const TnItem& item, const QRect& r) const {
    p.fillRect(r, CorDoLabel(item.Evento->CorLabel));
    if (!Selecionado(*item.Evento)) return Contorno(p, r, QColor(0x5B, 0x7D, 0xB1));
    p.setClipRect(r.adjusted(0, 0, 1, 1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette().highlight().color(), 2));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // This removes the clip altogether, so callers set their own after this call, as PintarItem
    // does.
    p.setClipping(false);
}

void TnVisaoAgenda::PintarItem(QPainter& p, const TnItem& item, const QRect& r) const {
    PintarCaixa(p, item, r);
    p.setClipRect(r.adjusted(0, 0, 1, 1));
    p.setPen(Qt::black);
    const QRect area = r.adjusted(4, 2, -3, -2);
    QString texto = item.Evento->Titulo;
    if (!item.DiaInteiro) texto = item.Evento->Inicio.toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + texto;
    if (item.DiaInteiro) {
        p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(texto, Qt::ElideRight, area.width()));
    } else {
        p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    }
    p.setClipping(false);
}

// A busy month repaints the same few hundred lines: shaping them is most of
// the paint, so each is shaped once.
const QStaticText& TnVisaoAgenda::LinhaMes(const QString& texto, int minuto) const {
    const QPair<QString, int> chave(texto, minuto);
    auto it = FLinhasMes.find(chave);
    if (it != FLinhasMes.end()) return *it;
    if (FLinhasMes.size() >= 4096) FLinhasMes.clear();
    // A negative minute means no hour; 545 gives a prefix of 09:05.
    QStaticText linha(minuto < 0 ? texto
                                 : QStringLiteral("%1:%2 ").arg(minuto / 60, 2, 10, QLatin1Char('0')).arg(minuto % 60, 2, 10, QLatin1Char('0')) + texto);
    // Keeps a title that looks like markup from being read as HTML.
    linha.setTextFormat(Qt::PlainText);
    return *FLinhasMes.insert(chave, linha);
}
