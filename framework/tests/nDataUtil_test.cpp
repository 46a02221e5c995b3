/*
 * Checks the calendar and duration helpers with tables of inputs and expected results, one rule to
 * a row. Dates are tested for month limits, weekday numbers, text forms and counts of months;
 * durations are given in seconds or minutes and written as hours through a mask. An impossible
 * month, an invalid date or a refused text must come back as 0 or an invalid QDate, not as an
 * exception. The tests share no state and need no fixture.
 */
#include "nDataUtil_U.h"

#include <gtest/gtest.h>

TEST(DataUtil, MonthLengthsAndEnds) {
    // The February years cover the Gregorian rule: 2024 divides by 4, 1900 by 100 but not by 400,
    // and 2000 by 400. Months 0 and 13 must give 0 days.
    struct {
        int ano, mes, dias;
    } const casos[] = {
        {2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29},
        {2023, 4, 30}, {2023, 12, 31}, {2023, 1, 31}, {2023, 13, 0}, {2023, 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(DiasNoMes(c.ano, c.mes), c.dias) << c.ano << "-" << c.mes;
        // A month outside 1 to 12 has no middle date to build, so such a row ends after the length
        // check.
        if (c.dias == 0) continue;
        const QDate meio(c.ano, c.mes, 15);
        EXPECT_EQ(PrimeiroDiaMes(meio), QDate(c.ano, c.mes, 1));
        EXPECT_EQ(UltimoDiaMes(meio), QDate(c.ano, c.mes, c.dias));
    }
    EXPECT_FALSE(UltimoDiaMes(QDate()).isValid());
    EXPECT_FALSE(PrimeiroDiaMes(QDate()).isValid());
}

TEST(DataUtil, DayOfWeekStartsOnSunday) {
    // The count runs from Sunday as 1 to Saturday as 7, unlike QDate::dayOfWeek(), where Monday is
    // 1 and Sunday 7. An invalid date gives 0.
    struct {
        QDate data;
        int dia;
    } const casos[] = {
        {QDate(2023, 1, 1), 1},   // Sunday
        {QDate(2023, 1, 2), 2},   // Monday
        {QDate(2023, 1, 7), 7},   // Saturday
        {QDate(2024, 2, 29), 5},  // Thursday
        {QDate(), 0},
    };
    for (const auto& c : casos) EXPECT_EQ(DiaDaSemana(c.data), c.dia) << c.data.toString().toStdString();
}

TEST(DataUtil, KeyTexts) {
    const QDate d(2023, 1, 5);
    EXPECT_EQ(DataParaChaveBR(d), QStringLiteral("05/01/2023"));
    EXPECT_EQ(DataParaChaveISO(d), QStringLiteral("2023-01-05"));
    EXPECT_EQ(MesAno(d), QStringLiteral("01/2023"));
    EXPECT_EQ(MesAno(QDate(2023, 11, 30)), QStringLiteral("11/2023"));

    // Only the form with slashes may drop leading zeros, and outer spaces are ignored. A two-digit
    // year, a time after the date or a day the month lacks, such as 31/04, is refused.
    struct {
        const char* chave;
        QDate data;   // invalid: refused
    } const casos[] = {
        {"05/01/2023", d}, {"5/1/2023", d},  {"2023-01-05", d}, {" 05/01/2023 ", d},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"29/02/2023", {}}, {"31/04/2024", {}}, {"2023-1-5", {}}, {"05-01-2023", {}},
        {"05/01/23", {}},   {"2023-01-05T10:00", {}}, {"", {}}, {"ab/cd/efgh", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(ChaveParaData(QString::fromLatin1(c.chave)), c.data) << c.chave;
}

TEST(DataUtil, LastMomentOfDay) {
    const QDateTime fim = UltimoMomentoDia(QDate(2024, 2, 29));
    EXPECT_EQ(fim.date(), QDate(2024, 2, 29));
    EXPECT_EQ(fim.time(), QTime(23, 59, 59, 999));
    EXPECT_LT(fim, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
}

TEST(DataUtil, MonthsBetweenCountsTouchedMonths) {
    // The days do not change the count, which is 12 * years + months + 1: from 15/11/2022 to
    // 01/02/2023 that is 12 - 9 + 1 = 4. An end before the start gives 0 even inside one month.
    struct {
        QDate inicio, fim;
        int meses;
    } const casos[] = {
        {QDate(2023, 1, 1), QDate(2023, 3, 31), 3},
        {QDate(2023, 1, 31), QDate(2023, 3, 1), 3},
        {QDate(2023, 5, 10), QDate(2023, 5, 10), 1},
        {QDate(2022, 11, 15), QDate(2023, 2, 1), 4},
        {QDate(2023, 3, 1), QDate(2023, 1, 1), 0},
        {QDate(2023, 1, 20), QDate(2023, 1, 10), 0},
        {QDate(), QDate(2023, 1, 10), 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MonthsBetween(c.inicio, c.fim), c.meses)
            << c.inicio.toString().toStdString() << " - " << c.fim.toString().toStdString();
}

TEST(DataUtil, SecondsAndMinutesAsHours) {
    const QString Longa = QStringLiteral("%hhhhh:%mm:%ss");
    // Units missing at the top of the mask are carried down: 3723 s is 1 h 2 min 3 s, so "%mm:%ss"
    // shows 62:03. Repeated letters set a minimum width, so 123 hours pass through %hh uncut. With
    // vazio set, zero becomes empty text, but one second is still written.
    struct {
        qint64 segundos;
        bool vazio;
        QString mascara;
        const char* esperado;
    } const casos[] = {
        {0, false, Longa, "00000:00:00"},
        {1800, false, Longa, "00000:30:00"},
        {3723, false, Longa, "00001:02:03"},
        {-3723, false, Longa, "-00001:02:03"},
        {3723, false, QStringLiteral("%hh:%mm:%ss"), "01:02:03"},
        {123 * 3600 + 4 * 60 + 5, false, QStringLiteral("%hh:%mm:%ss"), "123:04:05"},
        {-(100 * 3600), false, QStringLiteral("%hh:%mm:%ss"), "-100:00:00"},
        {3723, false, QStringLiteral("%mm:%ss"), "62:03"},   // hours carried into minutes
        {3723, false, QStringLiteral("%hh:%mm"), "01:02"},   // seconds dropped
        {3723, false, QStringLiteral("%h h %m min"), "1 h 2 min"},
        {0, true, Longa, ""},
        {1, true, Longa, "00000:00:01"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConverteSegundoEmHoraStr(c.segundos, c.vazio, c.mascara).toStdString(), c.esperado)
            << c.segundos;
    EXPECT_EQ(ConverteSegundoEmHoraStr(59), QStringLiteral("00:00:59"));

    struct {
        qint64 minutos;
        const char* esperado;
    } const minutos[] = {{0, "00:00"}, {90, "01:30"}, {6000, "100:00"}, {-90, "-01:30"}, {59, "00:59"}};
    for (const auto& c : minutos) EXPECT_EQ(ConverteMinutoEmHoraStr(c.minutos).toStdString(), c.esperado);
    EXPECT_EQ(ConverteMinutoEmHoraStr(0, true), QString());
}

TEST(DataUtil, ElapsedTime) {
    EXPECT_EQ(TempoFinal(TempoInicio()), QStringLiteral("00:00:00"));
    // Moving the start back by 3,723,000 ms simulates 3723 s without waiting. The text goes no
    // finer than seconds, which leaves room for the few milliseconds between the calls.
    EXPECT_EQ(TempoFinal(TempoInicio() - 3'723'000), QStringLiteral("01:02:03"));
    const qint64 antes = TempoInicio();
    // Equal values are accepted, since both reads can fall in the same millisecond.
    EXPECT_GE(TempoInicio(), antes);
}
