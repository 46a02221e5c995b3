// The scheduler view: where events of the model land in the day, week,
// work-week and month grids, the all-day row, label colours, selection,
// double-clicks, drags that create, move and resize, and the keys.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "nVisaoAgenda_U.h"

// gtest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// QDateTime. The Qt macros open that namespace when Qt is built with one and expand to nothing
// otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QDateTime& t, std::ostream* os) { *os << t.toString(Qt::ISODate).toStdString(); }
QT_END_NAMESPACE

namespace {

// A Wednesday: its week starts on Monday 10 March and its Saturday is the 15th. The dates and
// positions expected below are counted from here.
const QDate Quarta(2025, 3, 12);

// Both times fall on the same day, so an event that ends on a later date needs its Fim set
// afterwards, as event 4 does.
TnEventoAgenda Evento(qint64 id, const QDate& dia, QTime de, QTime ate, const QString& titulo) {
    TnEventoAgenda ev;
    ev.Id = id;
    ev.Inicio = QDateTime(dia, de);
    ev.Fim = QDateTime(dia, ate);
    ev.Titulo = titulo;
    return ev;
}

// Events 2 and 3 overlap from 14:30 to 15:30, while 5 starts at 16:00, exactly when 3 ends, so it
// touches without overlapping. Changing a time or an id here moves the pixels and counts that the
// tests expect; the parameter changes nothing but the title of event 2.
TnModeloAgenda Modelo(const QString& balanco = "Balanço") {
    TnModeloAgenda m;
    TnEventoAgenda reuniao = Evento(1, Quarta, QTime(9, 0), QTime(10, 0), "Reunião com cliente");
    reuniao.CorLabel = nCorLabelConcluido;
    m.Adicionar(reuniao);
    m.Adicionar(Evento(2, Quarta, QTime(14, 0), QTime(15, 30), balanco));
    m.Adicionar(Evento(3, Quarta, QTime(14, 30), QTime(16, 0), "Folha # 12"));
    m.Adicionar(Evento(5, Quarta, QTime(16, 0), QTime(17, 0), "Depois da sobreposição"));
    TnEventoAgenda feriado = Evento(4, Quarta.addDays(-2), QTime(0, 0), QTime(0, 0), "Congresso");
    // The end is exclusive: midnight of the 13th makes the event cover the 10th, 11th and 12th.
    feriado.Fim = QDateTime(Quarta.addDays(1), QTime(0, 0));
    feriado.DiaInteiro = true;
    m.Adicionar(feriado);
    TnEventoAgenda serie = Evento(6, Quarta.addDays(-7), QTime(11, 0), QTime(11, 30), "Semanal");
    serie.Tipo = nteSerie;
    // Four weekly occurrences from 5 March: the 5th, 12th, 19th and 26th. Occurrence 1, counting
    // from 0, is the one on Quarta.
    serie.Regra = "FREQ=WEEKLY;COUNT=4";
    m.Adicionar(serie);
    m.Adicionar(Evento(7, Quarta.addDays(3), QTime(10, 0), QTime(11, 0), "Sábado"));
    return m;
}

// A shown view on its own copy of the model. The view works on the address of modelo, so modelo is
// declared first: it is built before the view and destroyed after it.
struct Visao {
    TnModeloAgenda modelo = Modelo();
    TnVisaoAgenda v;
    explicit Visao(TnModoVisaoAgenda modo) {
        v.resize(modo == nmvaDia ? 500 : 900, modo == nmvaMes ? 900 : 640);
        v.show();
        v.SetModelo(&modelo);
        v.SetData(Quarta);
        v.SetModo(modo);
        // Scrolling comes last, once date and mode have settled the layout. The tests click at
        // viewport coordinates, so the hours they use must be on screen.
        v.RolarParaHora(8);
    }
    // The index picks an occurrence of a series, counted from 0; events that do not repeat are
    // asked for with the default.
    QRect R(qint64 id, int indice = -1) const { return v.RetanguloEvento(id, indice); }
    QWidget* Vp() const { return v.viewport(); }
    QTime Hora(const QPoint& p) const { return v.HorarioEm(p).time(); }
    // Crops the grab to the event's own rectangle, so two pictures compare equal when this event
    // has the same size and pixels, whatever is around it.
    QImage Foto(qint64 id) const { return v.viewport()->grab(R(id)).toImage(); }
    // A failed save ends this helper but not the calling test, because ASSERT_TRUE returns from
    // the function it stands in.
    void Foto(const char* nome) { ASSERT_TRUE(v.grab().save(QStringLiteral(NVYR_BUILD_DIR "/") + nome)); }
};

}   // namespace

// The month view keeps its lines shaped across reloads: a renamed event and
// a new font must still show as a view painting them the first time does.
TEST(VisaoAgenda, MonthViewShowsARenamedEventAndANewFontAsAFreshViewDoes) {
    Visao t(nmvaMes);
    const QImage antes = t.Foto(2);
    // The new model is assigned into the same object, so the view's pointer stays good, but the
    // view has to be told through Recarregar that the contents changed.
    t.modelo = Modelo("Balancete anual");
    t.v.Recarregar();
    // The reference gets the new title before its first grab, so its picture of event 2 owes
    // nothing to a grab with the old title.
    Visao renomeada(nmvaMes);
    renomeada.modelo = Modelo("Balancete anual");
    renomeada.v.Recarregar();
    EXPECT_NE(t.Foto(2), antes);
    EXPECT_EQ(t.Foto(2), renomeada.Foto(2));

    QFont fonte = t.v.font();
    fonte.setPointSize(fonte.pointSize() + 3);
    fonte.setBold(true);
    t.v.setFont(fonte);
    Visao nova(nmvaMes);
    nova.modelo = Modelo("Balancete anual");
    nova.v.setFont(fonte);
    nova.v.Recarregar();
    // renomeada still has the old font. Differing from it proves that the font reached the
    // painting, and matching nova proves that the result is right and not merely different.
    EXPECT_NE(t.Foto(2), renomeada.Foto(2));
    EXPECT_EQ(t.Foto(2), nova.Foto(2));
}

TEST(VisaoAgenda, DayViewPlacesEventsOnTheTimeScaleOverlapsSideBySideAllDayOnTop) {
    Visao t(nmvaDia);
    const QRect reuniao = t.R(1);
    ASSERT_FALSE(reuniao.isEmpty());
    // The points tested lie a pixel or two inside the rectangle, so that rounding at a border
    // cannot put them in the neighbouring slot. HorarioEm answers with the start of the slot under
    // the point.
    EXPECT_EQ(t.Hora(reuniao.topLeft() + QPoint(2, 1)), QTime(9, 0));
    EXPECT_EQ(t.Hora(reuniao.bottomLeft() + QPoint(2, -1)), QTime(9, 30));   // the last half-hour slot
    // One hour is two half-hour slots of 20 pixels. The click and drag tests below count on this
    // scale.
    EXPECT_EQ(reuniao.height(), 40);

    const QRect a = t.R(2), b = t.R(3), depois = t.R(5);
    EXPECT_EQ(a.width(), b.width());
    EXPECT_FALSE(a.intersects(b));
    EXPECT_LT(a.left(), b.left());
    // Half a column would be as wide as event 2. The factor 9/5 asks for nearly double and leaves
    // room for margins: with a width of 200, event 5 must exceed 360.
    EXPECT_GT(depois.width(), a.width() * 9 / 5);   // after the overlaps: the whole day again
    EXPECT_EQ(t.v.EventoEm(b.center())->Id, 3);

    const QRect feriado = t.R(4);
    bool diaInteiro = false;
    EXPECT_LT(feriado.bottom(), reuniao.top());
    // A point in the all-day row gives midnight of its day and sets the flag, which is how a
    // caller tells it from a slot at 00:00.
    EXPECT_EQ(t.v.HorarioEm(feriado.center(), &diaInteiro), Quarta.startOfDay());
    EXPECT_TRUE(diaInteiro);

    const QRect ocorrencia = t.R(6, 1);   // the series' second week
    ASSERT_FALSE(ocorrencia.isEmpty());
    EXPECT_EQ(t.Hora(ocorrencia.topLeft() + QPoint(2, 1)), QTime(11, 0));
    EXPECT_TRUE(t.R(7).isEmpty());   // another day

    const QImage foto = t.v.viewport()->grab().toImage();
    // Sampled at about five sixths of the width instead of at the centre. Event 1 is the one event
    // the model gives a label colour, so event 5 serves as the counter-check.
    EXPECT_EQ(foto.pixelColor(reuniao.center() + QPoint(reuniao.width() / 3, 0)), QColor(Qt::yellow));
    EXPECT_NE(foto.pixelColor(depois.center() + QPoint(depois.width() / 3, 0)), QColor(Qt::yellow));
    t.Foto("nvyr-agenda-dia.png");
}

TEST(VisaoAgenda, WeekAndWorkWeekColumnsFromMonday) {
    struct Caso {
        TnModoVisaoAgenda modo;
        int dias;
        bool sabado;
    };
    // A new view for each mode, so neither case depends on a switch from the other.
    for (const Caso c : {Caso{nmvaSemana, 7, true}, Caso{nmvaSemanaTrabalho, 5, false}}) {
        SCOPED_TRACE(c.modo);
        Visao t(c.modo);
        const QList<QDate> dias = t.v.Dias();
        ASSERT_EQ(dias.size(), c.dias);
        EXPECT_EQ(dias.first(), QDate(2025, 3, 10));
        const QRect reuniao = t.R(1), feriado = t.R(4);
        EXPECT_EQ(t.v.HorarioEm(reuniao.center()).date(), Quarta);
        EXPECT_EQ(t.v.HorarioEm(feriado.topLeft() + QPoint(2, 2)).date(), QDate(2025, 3, 10));
        // The right end must fall on Wednesday although Fim is Thursday at midnight, because the
        // end is exclusive.
        EXPECT_EQ(t.v.HorarioEm(feriado.topRight() + QPoint(-2, 2)).date(), Quarta);   // Monday to Wednesday
        // Saturday the 15th is the sixth column of the full week and lies outside the work week,
        // which ends on Friday the 14th.
        EXPECT_EQ(!t.R(7).isEmpty(), c.sabado);
        if (c.sabado) {
            EXPECT_EQ(t.v.HorarioEm(t.R(7).center()).date(), QDate(2025, 3, 15));
        }
        t.Foto(c.modo == nmvaSemana ? "nvyr-agenda-semana.png" : "nvyr-agenda-semana-trabalho.png");
    }
}

TEST(VisaoAgenda, ClicksSelectCtrlAddsDoubleClickOpensOrAsksForANewEvent) {
    Visao t(nmvaDia);
    QWidget* vp = t.v.viewport();
    QSignalSpy selecao(&t.v, &TnVisaoAgenda::SelecaoAlterada);
    // Sorted, so the checks do not depend on the order in which the view returns the selection.
    const auto ids = [&] {
        QList<qint64> r;
        for (const TnEventoAgenda& ev : t.v.Selecionados()) r << ev.Id;
        std::sort(r.begin(), r.end());
        return r;
    };
    QTest::mouseClick(vp, Qt::LeftButton, {}, t.R(1).center());
    EXPECT_EQ(ids(), QList<qint64>({1}));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, t.R(2).center());
    EXPECT_EQ(ids(), QList<qint64>({1, 2}));
    // One signal for each of the two clicks, the one that adds to the selection included.
    EXPECT_EQ(selecao.count(), 2);
    t.Foto("nvyr-agenda-selecao.png");
    // The centre of the 40-pixel event lies 19 pixels below its top, so 60 more reach pixel 79:
    // the last row of the 10:30 slot, just above the series event at 11:00. A larger offset would
    // hit that event.
    QTest::mouseClick(vp, Qt::LeftButton, {}, t.R(1).center() + QPoint(0, 60));   // 10:30, empty
    EXPECT_TRUE(ids().isEmpty());

    QSignalSpy aberto(&t.v, &TnVisaoAgenda::EventoAberto);
    QTest::mouseDClick(vp, Qt::LeftButton, {}, t.R(3).center());
    ASSERT_EQ(aberto.count(), 1);
    EXPECT_EQ(aberto[0][0].value<TnEventoAgenda>().Id, 3);

    QSignalSpy novo(&t.v, &TnVisaoAgenda::NovoEventoPedido);
    QTest::mouseDClick(vp, Qt::LeftButton, {}, t.R(1).center() + QPoint(0, 60));
    ASSERT_EQ(novo.count(), 1);
    EXPECT_EQ(novo[0][0].toDateTime(), QDateTime(Quarta, QTime(10, 30)));
    // A double-click on an empty slot proposes that slot alone, half an hour.
    EXPECT_EQ(novo[0][1].toDateTime(), QDateTime(Quarta, QTime(11, 0)));
    EXPECT_FALSE(novo[0][2].toBool());
}

TEST(VisaoAgenda, BusyMonthLaysOutOnlyTheWeekShown) {
    TnModeloAgenda modelo;
    for (int i = 0; i < 2000; ++i) {
        // The events go round the 31 days of March: 2000 is 64 rounds and 16 more, so days 1 to 16
        // hold 65 events and the others 64. Starts run from 7:00 to 18:00, so none crosses
        // midnight.
        const QDate dia = QDate(2025, 3, 1).addDays(i % 31);
        modelo.Adicionar(Evento(i + 1, dia, QTime(7 + i % 12, 0), QTime(8 + i % 12, 0), QString::number(i)));
    }
    TnVisaoAgenda v;
    v.resize(900, 640);
    v.show();
    v.SetModelo(&modelo);
    v.SetData(Quarta);
    v.SetModo(nmvaSemana);
    int daSemana = 0;
    // The expected number is counted from the model by start date, which is enough because each
    // event lies within one day and none repeats. For 10 to 16 March that is 7 times 65, or 455.
    for (const TnEventoAgenda& ev : modelo.Eventos()) daSemana += v.Dias().contains(ev.Inicio.date());
    EXPECT_EQ(v.EventosDispostos(), daSemana);
    EXPECT_FALSE(v.viewport()->grab().isNull());
}

namespace {

// A press, moves on the way and a release, as a user drags with the left button.
void Arrastar(QWidget* w, QPoint de, QPoint ate) {
    QTest::mousePress(w, Qt::LeftButton, {}, de);
    for (const QPoint p : {de + (ate - de) / 2, ate}) {
        // The moves carry the left button as held and no button as changed, as Qt reports a move
        // during a drag. sendEvent delivers them before it returns, so they arrive between the
        // press and the release.
        QMouseEvent mover(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &mover);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, ate);
}

// Places to grab an event, all with one signature so that the table of drags can hold them as
// function pointers. The centre moves the event; a point a pixel or two inside an edge resizes it
// from that side.
QPoint Centro(const QRect& r) { return r.center(); }
QPoint Topo(const QRect& r) { return QPoint(r.center().x(), r.top() + 1); }
QPoint Base(const QRect& r) { return QPoint(r.center().x(), r.bottom() - 1); }
QPoint Direita(const QRect& r) { return QPoint(r.right() - 2, r.center().y()); }

}   // namespace

TEST(VisaoAgenda, MonthViewSixWeeksFromMondayBarsAcrossDaysOverlapsInLanes) {
    Visao t(nmvaMes);
    const QList<QDate> dias = t.v.Dias();
    // Six rows of seven days. 1 March 2025 is a Saturday, so the grid runs from 24 February to 6
    // April.
    ASSERT_EQ(dias.size(), 42);
    EXPECT_EQ(dias.first(), QDate(2025, 2, 24));   // the Monday before 1 March
    bool diaInteiro = false;
    EXPECT_EQ(t.v.HorarioEm(t.v.RetanguloDia(Quarta).center(), &diaInteiro), Quarta.startOfDay());
    EXPECT_TRUE(diaInteiro);

    const QRect congresso = t.R(4);   // Monday to Wednesday, all day
    EXPECT_EQ(t.v.HorarioEm(congresso.topLeft() + QPoint(3, 2)).date(), QDate(2025, 3, 10));
    EXPECT_EQ(t.v.HorarioEm(congresso.topRight() + QPoint(-3, 2)).date(), Quarta);
    const QRect a = t.R(2), b = t.R(3);   // overlapping the same afternoon
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_FALSE(a.intersects(b));
    EXPECT_FALSE(congresso.intersects(t.R(1)));
    EXPECT_LT(congresso.top(), t.R(1).top());   // bars of several days above the day's own events
    for (int semana = 0; semana < 4; ++semana) EXPECT_FALSE(t.R(6, semana).isEmpty()) << semana;   // every occurrence
    // The rule stops after four occurrences, so index 4 has no rectangle although the grid still
    // shows the Wednesday a week later.
    EXPECT_TRUE(t.R(6, 4).isEmpty());
    t.Foto("nvyr-agenda-mes.png");

    // A day fuller than its cell: the lanes past its room are left out.
    TnModeloAgenda cheio;
    for (int i = 0; i < 12; ++i) cheio.Adicionar(Evento(100 + i, Quarta, QTime(8 + i, 0), QTime(9 + i, 0), "x"));
    t.v.SetModelo(&cheio);
    int vistos = 0;
    for (int i = 0; i < 12; ++i) vistos += !t.R(100 + i).isEmpty();
    // How many lanes fit depends on the cell height and the font, so the test asks for some but
    // not all of the twelve.
    EXPECT_GT(vistos, 0);
    EXPECT_LT(vistos, 12);
    // The count of laid-out events includes those without room in the cell, which have an empty
    // rectangle.
    EXPECT_EQ(t.v.EventosDispostos(), 12);
}

TEST(VisaoAgenda, DragsCreateMoveAndResizeBySignals) {
    struct Caso {
        const char* nome;
        TnModoVisaoAgenda modo;
        qint64 id;
        QPoint (*de)(const QRect&);
        QPoint deslocamento;   // in slots (x: days, y: lines)
        QDateTime inicio, fim;
        const char* sinal;   // "mover", "redimensionar"
    };
    const auto h = [](int dia, int hora, int minuto = 0) { return QDateTime(QDate(2025, 3, dia), QTime(hora, minuto)); };
    // In the time grid a line is half an hour: three lines down from the finish turn 10:00 into
    // 11:30. In the month a line is a week, so one line down turns the 12th into the 19th. For the
    // all-day event the expected ends are exclusive: stretched by two days, midnight of the 13th
    // becomes midnight of the 15th.
    const Caso casos[] = {
        {"moved down an hour", nmvaDia, 1, Centro, {0, 2}, h(12, 10), h(12, 11), "mover"},
        {"finish dragged", nmvaDia, 1, Base, {0, 3}, h(12, 9), h(12, 11, 30), "redimensionar"},
        {"start dragged", nmvaDia, 1, Topo, {0, -2}, h(12, 8), h(12, 10), "redimensionar"},
        {"moved to Thursday", nmvaSemana, 1, Centro, {1, 0}, h(13, 9), h(13, 10), "mover"},
        {"all day moved a day", nmvaSemana, 4, Centro, {1, 0}, h(11, 0), h(14, 0), "mover"},
        {"all day stretched", nmvaSemana, 4, Direita, {2, 0}, h(10, 0), h(15, 0), "redimensionar"},
        {"month: to next week", nmvaMes, 1, Centro, {0, 1}, h(19, 9), h(19, 10), "mover"},
        {"month: bar stretched", nmvaMes, 4, Direita, {1, 0}, h(10, 0), h(14, 0), "redimensionar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh view and model, so no selection or moved event is carried
        // over to the next.
        Visao t(c.modo);
        QSignalSpy movido(&t.v, &TnVisaoAgenda::EventoMovido);
        QSignalSpy redimensionado(&t.v, &TnVisaoAgenda::EventoRedimensionado);
        const QRect r = t.R(c.id);
        ASSERT_FALSE(r.isEmpty());
        const int altura = c.modo == nmvaMes ? t.v.RetanguloDia(Quarta).height() : 20;
        // The day view has a single column, so there is no sideways step. In the week a step is a
        // seventh of the width left after 56 pixels; the division loses less than a pixel.
        const int largura = c.modo == nmvaDia ? 0 : (c.modo == nmvaMes ? t.v.RetanguloDia(Quarta).width() : (t.Vp()->width() - 56) / 7);
        const QPoint de = c.de(r);
        Arrastar(t.Vp(), de, de + QPoint(c.deslocamento.x() * largura, c.deslocamento.y() * altura));
        QSignalSpy& sinal = QByteArray(c.sinal) == "mover" ? movido : redimensionado;
        // Counting both signals together makes a drag fail that reports a move and a resize at
        // once.
        EXPECT_EQ(movido.count() + redimensionado.count(), 1);
        ASSERT_EQ(sinal.count(), 1);
        EXPECT_EQ(sinal[0][0].value<TnEventoAgenda>().Id, c.id);
        EXPECT_EQ(sinal[0][1].toDateTime(), c.inicio);
        EXPECT_EQ(sinal[0][2].toDateTime(), c.fim);
    }

    Visao t(nmvaDia);
    QSignalSpy novo(&t.v, &TnVisaoAgenda::NovoEventoPedido);
    const QPoint livre = t.R(1).center() + QPoint(0, 60);   // 10:30, empty
    // The press is in the 10:30 slot and 40 pixels further is the 11:30 slot. The slot under the
    // release counts in full, hence the end at 12:00. The drag also passes over the series event
    // at 11:00 and still marks a period.
    Arrastar(t.Vp(), livre, livre + QPoint(0, 40));
    ASSERT_EQ(novo.count(), 1);
    EXPECT_EQ(novo[0][0].toDateTime(), h(12, 10, 30));
    EXPECT_EQ(novo[0][1].toDateTime(), h(12, 12));
    EXPECT_EQ(t.v.PeriodoSelecionado().Fim, h(12, 12));
    t.Foto("nvyr-agenda-periodo.png");
    QTest::keyClick(&t.v, Qt::Key_Return);   // Enter on the chosen slots asks again
    ASSERT_EQ(novo.count(), 2);
    EXPECT_EQ(novo[1][0].toDateTime(), h(12, 10, 30));
}

TEST(VisaoAgenda, KeysMoveTheDayOpenAndDeleteTheSelection) {
    Visao t(nmvaMes);
    QSignalSpy data(&t.v, &TnVisaoAgenda::DataAlterada);
    QTest::keyClick(&t.v, Qt::Key_Right);
    QTest::keyClick(&t.v, Qt::Key_Down);
    // Right adds one day and Down a week, 12 to 20 March. The month is the same, so the grid keeps
    // its first day.
    EXPECT_EQ(t.v.Data(), Quarta.addDays(8));
    EXPECT_EQ(data.count(), 2);
    EXPECT_EQ(t.v.Dias().first(), QDate(2025, 2, 24));
    QTest::keyClick(&t.v, Qt::Key_PageDown);
    EXPECT_EQ(t.v.Data(), QDate(2025, 4, 20));
    // 1 April 2025 is a Tuesday, so the grid of April begins on the Monday just before it.
    EXPECT_EQ(t.v.Dias().first(), QDate(2025, 3, 31));
    QTest::keyClick(&t.v, Qt::Key_PageUp);
    EXPECT_EQ(data.count(), 4);
    // The keys left the date on the 20th; it is put back before the clicks on events of the 12th.
    t.v.SetData(Quarta);

    QSignalSpy excluir(&t.v, &TnVisaoAgenda::ExclusaoPedida);
    QSignalSpy aberto(&t.v, &TnVisaoAgenda::EventoAberto);
    QTest::keyClick(&t.v, Qt::Key_Delete);
    EXPECT_EQ(excluir.count(), 0);   // nothing selected
    QTest::mouseClick(t.Vp(), Qt::LeftButton, {}, t.R(2).center());
    QTest::mouseClick(t.Vp(), Qt::LeftButton, Qt::ControlModifier, t.R(3).center());
    QTest::keyClick(&t.v, Qt::Key_Return);
    EXPECT_EQ(aberto.count(), 0);   // two selected: nothing to open
    QTest::keyClick(&t.v, Qt::Key_Delete);
    // One request carries the whole selection, not one for each event.
    ASSERT_EQ(excluir.count(), 1);
    EXPECT_EQ(excluir[0][0].value<QList<TnEventoAgenda>>().size(), 2);
    // A plain click replaces the selection of two by this event, and with a single one selected
    // Enter opens it.
    QTest::mouseClick(t.Vp(), Qt::LeftButton, {}, t.R(2).center());
    QTest::keyClick(&t.v, Qt::Key_Return);
    ASSERT_EQ(aberto.count(), 1);
    EXPECT_EQ(aberto[0][0].value<TnEventoAgenda>().Id, 2);

    Visao semana(nmvaSemana);
    QSignalSpy dataSemana(&semana.v, &TnVisaoAgenda::DataAlterada);
    QTest::keyClick(&semana.v, Qt::Key_Right);
    // In the week view Right steps a whole week. A step of one day, to the 13th, would have left
    // the first column on the 10th.
    EXPECT_EQ(semana.v.Dias().first(), QDate(2025, 3, 17));
    EXPECT_EQ(dataSemana.count(), 1);
}
