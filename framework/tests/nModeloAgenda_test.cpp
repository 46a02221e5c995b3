// The headless scheduler model: occurrences of RRULE series through libical,
// the refusal of rules the column cannot hold, and the events a range shows.
#include "nExcecao_U.h"
#include "nModeloAgenda_U.h"

#include <gtest/gtest.h>

namespace {

QDateTime Em(const char* texto) { return QDateTime::fromString(QString::fromLatin1(texto), Qt::ISODate); }

QString Texto(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

// Builds the event that carries the rule; inicio and fim give the first slot and so the length of
// each occurrence.
TnEventoAgenda Serie(qint64 id, const char* regra, const char* inicio, const char* fim) {
    TnEventoAgenda e;
    e.Id = id;
    e.Tipo = nteSerie;
    e.Regra = QString::fromLatin1(regra);
    e.Inicio = Em(inicio);
    e.Fim = Em(fim);
    return e;
}

TEST(ModeloAgenda, OccurrencesFollowTheRuleAsLibicalComputesThem) {
    const struct {
        const char* Caso;
        const char* Regra;
        int Indice;
        const char* Inicio;   // of occurrence Indice; nullptr past the end
        // Total number of occurrences, or nullopt when the rule has no end.
        std::optional<int> Contagem;
    } casos[] = {
        // 2027-01-05 is a Tuesday, outside the rule's days: the first occurrence is Wednesday.
        {"semanal seg e qua, início numa terça", "FREQ=WEEKLY;BYDAY=MO,WE;COUNT=6", 0, "2027-01-06T09:00:00", 6},
        {"semanal seg e qua, a terceira", "FREQ=WEEKLY;BYDAY=MO,WE;COUNT=6", 2, "2027-01-13T09:00:00", 6},
        {"semanal seg e qua, além do fim", "FREQ=WEEKLY;BYDAY=MO,WE;COUNT=6", 6, nullptr, 6},
        {"a cada duas semanas", "FREQ=WEEKLY;INTERVAL=2", 3, "2027-02-16T09:00:00", std::nullopt},
        {"diária com contagem, a quinta", "FREQ=DAILY;COUNT=5", 4, "2027-01-09T09:00:00", 5},
        {"diária com contagem, a sexta não existe", "FREQ=DAILY;COUNT=5", 5, nullptr, 5},
        {"até uma data", "FREQ=DAILY;UNTIL=20270107T235959", 2, "2027-01-07T09:00:00", 3},
        {"com o prefixo RRULE, em minúsculas", "rrule:freq=daily;count=2", 1, "2027-01-06T09:00:00", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // All cases start on Tuesday 2027-01-05 at 09:00. For Monday and Wednesday the occurrences
        // are the 6th, 11th and 13th, so index 2 is the 13th. Every two weeks, index 3 is six
        // weeks later, 16 February.
        const TnRecorrencia r(c.Regra, Em("2027-01-05T09:00:00"), Em("2027-01-05T10:30:00"));
        EXPECT_EQ(r.Contagem(), c.Contagem);
        const std::optional<TnOcorrencia> o = r.Ocorrencia(c.Indice);
        // Must stop the test on a mismatch, since the lines below read both the occurrence and
        // c.Inicio.
        ASSERT_EQ(o.has_value(), c.Inicio != nullptr);
        if (!o) continue;
        EXPECT_EQ(Texto(o->Inicio), Texto(Em(c.Inicio)));
        EXPECT_EQ(o->Inicio.secsTo(o->Fim), 90 * 60) << "every occurrence keeps the series' length";
    }
}

TEST(ModeloAgenda, RulesThatDoNotParseOrDoNotFitTheColumnAreRefusedWithTheReason) {
    EXPECT_NO_THROW(TnRecorrencia::Validar("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;COUNT=10"));
    try {
        TnRecorrencia::Validar("FREQ=QUANDODER");
        ADD_FAILURE() << "a rule libical does not read was accepted";
    } catch (const EnErro& e) {
        EXPECT_TRUE(e.Mensagem().contains("FREQ=QUANDODER")) << e.Mensagem().toStdString();
    }
    // A valid rule of 71 characters, so its length is the only reason to refuse it.
    const QString longa = "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA,SU;INTERVAL=2;UNTIL=20271231T235959";
    ASSERT_GT(longa.size(), TnRecorrencia::TamanhoMaximo);
    try {
        TnRecorrencia::Validar(longa);
        ADD_FAILURE() << "a rule longer than the column was accepted";
    } catch (const EnErro& e) {
        // The message has to give both the actual length and the limit, so that the user knows how
        // much to cut.
        EXPECT_TRUE(e.Mensagem().contains(QString::number(longa.size()))) << e.Mensagem().toStdString();
        EXPECT_TRUE(e.Mensagem().contains("60")) << e.Mensagem().toStdString();
    }
    EXPECT_THROW(TnRecorrencia::Validar("   "), EnErro);
}

TEST(ModeloAgenda, ARangeShowsSinglesStoredOccurrencesAndComputedOnesInStartOrder) {
    TnModeloAgenda m;
    // Gives occurrences 0 to 3 on 5 to 8 January. In the range from the 6th up to the start of the
    // 9th, the first falls outside, the second is replaced by the stored event, the third is
    // removed and only the fourth is computed from the rule.
    m.Adicionar(Serie(10, "FREQ=DAILY;COUNT=4", "2027-01-05T09:00:00", "2027-01-05T10:00:00"));
    TnEventoAgenda gravada;   // occurrence 1 moved to the afternoon and stored
    gravada.Id = 11;
    // IdPai together with IndiceRecorrencia ties the event to the occurrence of the series that it
    // replaces.
    gravada.IdPai = 10;
    gravada.Tipo = nteOcorrenciaGravada;
    gravada.IndiceRecorrencia = 1;
    gravada.Inicio = Em("2027-01-06T15:00:00");
    gravada.Fim = Em("2027-01-06T16:00:00");
    m.Adicionar(gravada);
    // The copy keeps IdPai, so the exception belongs to the same series; only its type and index
    // change what it does.
    TnEventoAgenda removida = gravada;   // occurrence 2 removed
    removida.Id = 12;
    removida.Tipo = nteExcecao;
    removida.IndiceRecorrencia = 2;
    m.Adicionar(removida);
    TnEventoAgenda ontem;   // a single one running from the day before into the range
    ontem.Id = 20;
    ontem.Inicio = Em("2027-01-05T22:00:00");
    ontem.Fim = Em("2027-01-06T08:30:00");
    m.Adicionar(ontem);
    TnEventoAgenda toca;    // ends exactly where the range begins: not shown
    toca.Id = 21;
    toca.Inicio = Em("2027-01-05T23:00:00");
    toca.Fim = Em("2027-01-06T00:00:00");
    m.Adicionar(toca);

    QStringList vistos;
    for (const TnEventoAgenda& e : m.EventosVisiveis(Em("2027-01-06T00:00:00"), Em("2027-01-09T00:00:00")))
        vistos << QStringLiteral("%1/%2/%3 %4").arg(e.Id).arg(e.Tipo).arg(e.IndiceRecorrencia).arg(Texto(e.Inicio));
    // Each entry reads id/type/index and start. A single event has type 0 and index -1, and a
    // computed occurrence carries the id of its series, 10. The exception itself does not appear.
    EXPECT_EQ(vistos, QStringList({"20/0/-1 2027-01-05 22:00", "11/4/1 2027-01-06 15:00",
                                   "10/2/3 2027-01-08 09:00"}));
    // The result points into the model's own list, which is why the address is compared; an event
    // without a series gives nullptr.
    EXPECT_EQ(m.Serie(gravada), &m.Eventos()[0]);
    EXPECT_EQ(m.Serie(ontem), nullptr);
    // This asks the rule alone: occurrence 2 still has a date although the exception hides it from
    // the range.
    EXPECT_EQ(Texto(m.Ocorrencia(m.Eventos()[0], 2)->Inicio), "2027-01-07 09:00");
}

}  // namespace

#include "nVyrSFuncoesAgenda_U.h"

namespace {

TEST(AvisoAgenda, TheWarningSeesOpenAppointmentsThatStartedByNowTodayOrRunSinceYesterday) {
    const struct {
        const char* Caso;
        const char* Inicio;
        const char* Fim;
        // Only "0" counts as open; a null value is treated like a finished appointment and gives
        // no warning.
        QVariant Concluida;
        bool Avisa;
    } casos[] = {
        {"começou há uma hora", "2027-03-10T09:00:00", "2027-03-10T11:00:00", "0", true},
        {"só mais tarde hoje", "2027-03-10T15:00:00", "2027-03-10T16:00:00", "0", false},
        {"desde ontem, ainda correndo", "2027-03-09T22:00:00", "2027-03-10T12:00:00", "0", true},
        {"remarcado para depois da meia-noite", "2027-03-10T00:10:00", "2027-03-10T00:40:00", "0", true},
        {"concluído", "2027-03-10T09:00:00", "2027-03-10T11:00:00", "1", false},
        {"conclusão nula", "2027-03-10T09:00:00", "2027-03-10T11:00:00", QVariant(), false},
        {"ontem, já terminado", "2027-03-09T09:00:00", "2027-03-09T10:00:00", "0", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TnModeloAgenda m;
        TnEventoAgenda e;
        e.Id = 1;
        e.Inicio = Em(c.Inicio);
        e.Fim = Em(c.Fim);
        e.SetCampo("CONCLUIDA", c.Concluida);
        m.Adicionar(e);
        // The clock is passed in, fixed at 10:00 on 10 March. An open appointment that started
        // earlier today warns even when its end has passed, as the one from 00:10 to 00:40 does,
        // while one from yesterday warns only if it is still running.
        EXPECT_EQ(nHaCompromissoAvisar(m, Em("2027-03-10T10:00:00")), c.Avisa);
    }
}

// At 10:00 the finished appointment does not warn and the open one at 11:00 has not started, so
// the answer is no. At 11:30 the open one counts, which shows that a finished appointment ahead of
// it is passed over and does not end the search.
TEST(AvisoAgenda, ALaterAppointmentEndsTheWalkBeforeAnOpenOneAfterIt) {
    TnModeloAgenda m;
    TnEventoAgenda concluido;
    concluido.Id = 1;
    concluido.Inicio = Em("2027-03-10T08:00:00");
    concluido.Fim = Em("2027-03-10T09:00:00");
    concluido.SetCampo("CONCLUIDA", "1");
    m.Adicionar(concluido);
    TnEventoAgenda depois = concluido;
    depois.Id = 2;
    depois.Inicio = Em("2027-03-10T11:00:00");
    depois.Fim = Em("2027-03-10T12:00:00");
    // The copy brought "1" along from the finished appointment, so it has to be reopened here.
    depois.SetCampo("CONCLUIDA", "0");
    m.Adicionar(depois);
    EXPECT_FALSE(nHaCompromissoAvisar(m, Em("2027-03-10T10:00:00")));
    EXPECT_TRUE(nHaCompromissoAvisar(m, Em("2027-03-10T11:30:00")));
}

}  // namespace
