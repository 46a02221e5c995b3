// Building and painting the scheduler's month view of a busy month
// (offscreen), beside the time the headless model alone takes to list the
// same six weeks; then a week's scroll by the wheel, repainted.
//
//   nvyr_bench_agenda_mes [appointments [picture.png]]   (default: 2000, a tenth of them from weekly series;
//   the picture, when named, is the month as painted with one event selected, to compare
//   one build with another)

#include "nModeloAgenda_U.h"
#include "nVisaoAgenda_U.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QDate Mes(2025, 3, 1);
const int Repeticoes = 15;

// Singles spread over the month's days and hours, some of them all day or of
// several days, and weekly series of four or five occurrences in the month.
TnModeloAgenda Semear(int compromissos) {
    TnModeloAgenda m;
    const int series = compromissos / 10 / 4;
    int id = 1;
    for (int i = 0; i < compromissos - series * 4; ++i, ++id) {
        TnEventoAgenda ev;
        ev.Id = id;
        const QDate dia = Mes.addDays(i % 31);
        ev.Inicio = QDateTime(dia, QTime(7 + i % 11, (i % 4) * 15));
        ev.Fim = ev.Inicio.addSecs(1800 + (i % 5) * 1800);
        if (i % 40 == 0) {
            ev.DiaInteiro = true;
            ev.Inicio = dia.startOfDay();
            ev.Fim = dia.addDays(1 + i % 3).startOfDay();
        }
        ev.CorLabel = i % 7 == 0 ? nCorLabelConcluido : nCorLabelPadrao;
        ev.Titulo = QStringLiteral("Compromisso %1").arg(i);
        m.Adicionar(ev);
    }
    for (int s = 0; s < series; ++s, ++id) {
        TnEventoAgenda ev;
        ev.Id = id;
        ev.Tipo = nteSerie;
        ev.Inicio = QDateTime(Mes.addDays(s % 7), QTime(8 + s % 9, 0));
        ev.Fim = ev.Inicio.addSecs(3600);
        ev.Regra = QStringLiteral("FREQ=WEEKLY;COUNT=5");
        ev.Titulo = QStringLiteral("Série %1").arg(s);
        m.Adicionar(ev);
    }
    return m;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Medir(const std::function<void()>& acao) {
    std::vector<double> tempos;
    for (int i = 0; i < Repeticoes; ++i) {
        QElapsedTimer t;
        t.start();
        acao();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Mediana(tempos);
}

}   // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int compromissos = argc > 1 ? std::max(10, atoi(argv[1])) : 2000;
    const TnModeloAgenda modelo = Semear(compromissos);
    const QDate primeiro = Mes.addDays(1 - Mes.dayOfWeek());
    const QDateTime de = primeiro.startOfDay(), ate = primeiro.addDays(42).startOfDay();
    int listados = 0;
    const double tModelo = Medir([&] { listados = int(modelo.EventosVisiveis(de, ate).size()); });

    TnVisaoAgenda visao;
    visao.resize(1200, 900);
    visao.show();
    QImage tela(visao.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const auto pintar = [&] { visao.viewport()->render(&tela); };
    const double tVisao = Medir([&] {
        visao.SetModelo(nullptr);
        visao.SetModo(nmvaMes);
        visao.SetData(Mes);
        visao.SetModelo(&modelo);
        pintar();
    });
    const double tPintura = Medir(pintar);
    int passo = -1;
    const double tRolagem = Medir([&] {
        passo = -passo;
        const QPointF centro = visao.viewport()->rect().center();
        QWheelEvent roda(centro, visao.viewport()->mapToGlobal(centro), {}, QPoint(0, 120 * passo), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(visao.viewport(), &roda);
        pintar();
    });

    std::printf("month view of %d appointments (%d shown over six weeks, %d laid out), median of %d runs:\n",
                compromissos, listados, visao.EventosDispostos(), Repeticoes);
    std::printf("  model alone, listing the six weeks:   %8.2f ms\n", tModelo);
    std::printf("  view built and painted:               %8.2f ms  (%.2fx the model)\n", tVisao, tVisao / tModelo);
    std::printf("  repaint alone:                        %8.2f ms\n", tPintura);
    std::printf("  a week's scroll by the wheel, painted:%8.2f ms\n", tRolagem);
    if (argc > 2) {
        visao.SetModo(nmvaMes);
        visao.SetData(Mes);
        const QList<TnEventoAgenda> mostrados = visao.EventosMostrados();
        for (qsizetype i = mostrados.size() / 2; i < mostrados.size(); ++i) {
            const TnEventoAgenda& um = mostrados.at(i);
            const QRect r = visao.RetanguloEvento(um.Id, um.IndiceRecorrencia);
            if (r.isEmpty() || r.right() >= tela.width()) continue;
            visao.SelecionarEvento(um.Id, um.Inicio, um.Fim);
            break;
        }
        pintar();
        if (!tela.save(QString::fromLocal8Bit(argv[2]))) std::fprintf(stderr, "could not save %s\n", argv[2]);
    }
    return 0;
}
