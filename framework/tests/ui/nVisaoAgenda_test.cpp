// The scheduler view: where events of the model land in the day, week and
// work-week grids, the all-day row, label colours, selection and double-clicks.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "nVisaoAgenda_U.h"

namespace {

const QDate Quarta(2025, 3, 12);

TnEventoAgenda Evento(qint64 id, const QDate& dia, QTime de, QTime ate, const QString& titulo) {
    TnEventoAgenda ev;
    ev.Id = id;
    ev.Inicio = QDateTime(dia, de);
    ev.Fim = QDateTime(dia, ate);
    ev.Titulo = titulo;
    return ev;
}

TnModeloAgenda Modelo() {
    TnModeloAgenda m;
    TnEventoAgenda reuniao = Evento(1, Quarta, QTime(9, 0), QTime(10, 0), "Reunião com cliente");
    reuniao.CorLabel = nCorLabelConcluido;
    m.Adicionar(reuniao);
    m.Adicionar(Evento(2, Quarta, QTime(14, 0), QTime(15, 30), "Balanço"));
    m.Adicionar(Evento(3, Quarta, QTime(14, 30), QTime(16, 0), "Folha # 12"));
    m.Adicionar(Evento(5, Quarta, QTime(16, 0), QTime(17, 0), "Depois da sobreposição"));
    TnEventoAgenda feriado = Evento(4, Quarta.addDays(-2), QTime(0, 0), QTime(0, 0), "Congresso");
    feriado.Fim = QDateTime(Quarta.addDays(1), QTime(0, 0));
    feriado.DiaInteiro = true;
    m.Adicionar(feriado);
    TnEventoAgenda serie = Evento(6, Quarta.addDays(-7), QTime(11, 0), QTime(11, 30), "Semanal");
    serie.Tipo = nteSerie;
    serie.Regra = "FREQ=WEEKLY;COUNT=4";
    m.Adicionar(serie);
    m.Adicionar(Evento(7, Quarta.addDays(3), QTime(10, 0), QTime(11, 0), "Sábado"));
    return m;
}

struct Visao {
    TnModeloAgenda modelo = Modelo();
    TnVisaoAgenda v;
    explicit Visao(TnModoVisaoAgenda modo) {
        v.resize(modo == nmvaDia ? 500 : 900, 640);
        v.show();
        v.SetModelo(&modelo);
        v.SetData(Quarta);
        v.SetModo(modo);
        v.RolarParaHora(8);
    }
    QRect R(qint64 id, int indice = -1) const { return v.RetanguloEvento(id, indice); }
    QTime Hora(const QPoint& p) const { return v.HorarioEm(p).time(); }
    void Foto(const char* nome) { ASSERT_TRUE(v.grab().save(QStringLiteral(NVYR_BUILD_DIR "/") + nome)); }
};

}   // namespace

TEST(VisaoAgenda, DayViewPlacesEventsOnTheTimeScaleOverlapsSideBySideAllDayOnTop) {
    Visao t(nmvaDia);
    const QRect reuniao = t.R(1);
    ASSERT_FALSE(reuniao.isEmpty());
    EXPECT_EQ(t.Hora(reuniao.topLeft() + QPoint(2, 1)), QTime(9, 0));
    EXPECT_EQ(t.Hora(reuniao.bottomLeft() + QPoint(2, -1)), QTime(9, 30));   // the last half-hour slot
    EXPECT_EQ(reuniao.height(), 40);

    const QRect a = t.R(2), b = t.R(3), depois = t.R(5);
    EXPECT_EQ(a.width(), b.width());
    EXPECT_FALSE(a.intersects(b));
    EXPECT_LT(a.left(), b.left());
    EXPECT_GT(depois.width(), a.width() * 9 / 5);   // after the overlaps: the whole day again
    EXPECT_EQ(t.v.EventoEm(b.center())->Id, 3);

    const QRect feriado = t.R(4);
    bool diaInteiro = false;
    EXPECT_LT(feriado.bottom(), reuniao.top());
    EXPECT_EQ(t.v.HorarioEm(feriado.center(), &diaInteiro), Quarta.startOfDay());
    EXPECT_TRUE(diaInteiro);

    const QRect ocorrencia = t.R(6, 1);   // the series' second week
    ASSERT_FALSE(ocorrencia.isEmpty());
    EXPECT_EQ(t.Hora(ocorrencia.topLeft() + QPoint(2, 1)), QTime(11, 0));
    EXPECT_TRUE(t.R(7).isEmpty());   // another day

    const QImage foto = t.v.viewport()->grab().toImage();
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
    for (const Caso c : {Caso{nmvaSemana, 7, true}, Caso{nmvaSemanaTrabalho, 5, false}}) {
        SCOPED_TRACE(c.modo);
        Visao t(c.modo);
        const QList<QDate> dias = t.v.Dias();
        ASSERT_EQ(dias.size(), c.dias);
        EXPECT_EQ(dias.first(), QDate(2025, 3, 10));
        const QRect reuniao = t.R(1), feriado = t.R(4);
        EXPECT_EQ(t.v.HorarioEm(reuniao.center()).date(), Quarta);
        EXPECT_EQ(t.v.HorarioEm(feriado.topLeft() + QPoint(2, 2)).date(), QDate(2025, 3, 10));
        EXPECT_EQ(t.v.HorarioEm(feriado.topRight() + QPoint(-2, 2)).date(), Quarta);   // Monday to Wednesday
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
    EXPECT_EQ(selecao.count(), 2);
    t.Foto("nvyr-agenda-selecao.png");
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
    EXPECT_EQ(novo[0][1].toDateTime(), QDateTime(Quarta, QTime(11, 0)));
    EXPECT_FALSE(novo[0][2].toBool());
}

TEST(VisaoAgenda, BusyMonthLaysOutOnlyTheWeekShown) {
    TnModeloAgenda modelo;
    for (int i = 0; i < 2000; ++i) {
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
    for (const TnEventoAgenda& ev : modelo.Eventos()) daSemana += v.Dias().contains(ev.Inicio.date());
    EXPECT_EQ(v.EventosDispostos(), daSemana);
    EXPECT_FALSE(v.viewport()->grab().isNull());
}
