/*
 * Checks how a task's rule becomes due dates, using tables of cases and no database.
 * nVyrDatasDaTarefa takes a rule, a date range, a date for tasks without period and a holiday
 * test, and returns the list of dates. nVyrDeslocarVencimento is checked separately for moving one
 * weekend date within its month. All dates are fixed, so results do not depend on the current day.
 */
#include "tasks/nVyrRegraDataTarefa_U.h"

#include <gtest/gtest.h>

namespace {

QDate D(int a, int m, int d) { return QDate(a, m, d); }

// The last two members have defaults, so most cases omit them. Holidays come before Indefinido,
// hence the empty braces in the period 0 case.
struct TnCaso {
    const char* Descricao;
    // Filled in the order period, day, ticked months, shift rule. Periods are 0 none, 1 weekly, 2
    // ten-day, 3 fortnightly and 4 monthly.
    TnRegraTarefa Regra;
    // Both ends are included and apply to the date before its shift: Saturday 15 March, the end
    // itself, still yields Monday the 17th.
    QDate Inicio, Fim;
    QList<QDate> Esperado;
    QList<QDate> Feriados = {};
    QDate Indefinido = {};
};

}  // namespace

TEST(RegraDataTarefa, DueDatesByPeriodShiftAndRange) {
    // Weekly days 0 and 7 both give Saturday, and 2 gives Monday. A shift may chain: Saturday 5
    // July goes to Monday the 7th, a holiday, and then to the 8th.
    const TnCaso casos[] = {
        {"monthly day 0 in a leap year follows each month's length",
         {4, 0, {"1", "2"}, 0}, D(2024, 1, 1), D(2024, 3, 31), {D(2024, 1, 31), D(2024, 2, 29)}},
        {"monthly day 0 in a common year",
         {4, 0, {"1", "2"}, 0}, D(2025, 1, 1), D(2025, 3, 31), {D(2025, 1, 31), D(2025, 2, 28)}},
        {"monthly day 31 in April falls on the 30th", {4, 31, {"4"}, 0}, D(2025, 4, 1), D(2025, 4, 30), {D(2025, 4, 30)}},
        {"monthly month not ticked gives nothing", {4, 10, {"5"}, 0}, D(2025, 4, 1), D(2025, 4, 30), {}},
        {"ten-day day 0: 10, 20 and the last day", {2, 0, {}, 0}, D(2025, 4, 1), D(2025, 4, 30),
         {D(2025, 4, 10), D(2025, 4, 20), D(2025, 4, 30)}},
        {"ten-day day 3: 3, 13 and 23", {2, 3, {}, 0}, D(2025, 4, 1), D(2025, 4, 30),
         {D(2025, 4, 3), D(2025, 4, 13), D(2025, 4, 23)}},
        {"fortnightly day 0: 15 and the last day", {3, 0, {}, 0}, D(2025, 2, 1), D(2025, 2, 28),
         {D(2025, 2, 15), D(2025, 2, 28)}},
        {"fortnightly day 5: 5 and 20", {3, 5, {}, 0}, D(2025, 4, 1), D(2025, 4, 30), {D(2025, 4, 5), D(2025, 4, 20)}},
        {"a start on the 12th: ten-day day 5 gets 15 and 25", {2, 5, {}, 0}, D(2025, 4, 12), D(2025, 4, 30),
         {D(2025, 4, 15), D(2025, 4, 25)}},
        {"weekly day 0: every Saturday", {1, 0, {}, 0}, D(2025, 3, 1), D(2025, 3, 31),
         {D(2025, 3, 1), D(2025, 3, 8), D(2025, 3, 15), D(2025, 3, 22), D(2025, 3, 29)}},
        {"weekly rule 1: to the Friday before, unless in another month", {1, 0, {}, 1}, D(2025, 3, 1), D(2025, 3, 31),
         {D(2025, 3, 1), D(2025, 3, 7), D(2025, 3, 14), D(2025, 3, 21), D(2025, 3, 28)}},
        {"weekly rule 2: to the Monday after, unless in another month", {1, 0, {}, 2}, D(2025, 5, 1), D(2025, 5, 31),
         {D(2025, 5, 5), D(2025, 5, 12), D(2025, 5, 19), D(2025, 5, 26), D(2025, 5, 31)}},
        {"weekly across a month end", {1, 2, {}, 0}, D(2025, 4, 25), D(2025, 5, 9), {D(2025, 4, 28), D(2025, 5, 5)}},
        {"a Monday holiday with rule 1 moves to the Friday before", {4, 16, {"6"}, 1}, D(2025, 6, 1), D(2025, 6, 30),
         {D(2025, 6, 13)}, {D(2025, 6, 16)}},
        {"a Monday holiday moved back into the previous month stays", {4, 1, {"9"}, 1}, D(2025, 9, 1), D(2025, 9, 30),
         {D(2025, 9, 1)}, {D(2025, 9, 1)}},
        {"the end date's Saturday with rule 2 is written on the Monday after the end", {1, 7, {}, 2}, D(2025, 3, 10),
         D(2025, 3, 15), {D(2025, 3, 17)}},
        {"holiday after a weekend shift moves once more", {4, 5, {"7"}, 2}, D(2025, 7, 1), D(2025, 7, 31),
         {D(2025, 7, 8)}, {D(2025, 7, 7)}},
        {"period 0 takes the date for tasks without period, outside the range", {0, 9, {}, 2}, D(2025, 1, 1),
         D(2025, 1, 31), {D(2025, 3, 10)}, {}, D(2025, 3, 8)},
        {"a start before the day in its month drops it", {4, 10, {"4", "5"}, 0}, D(2025, 4, 11), D(2025, 5, 31),
         {D(2025, 5, 10)}},
    };
    for (const TnCaso& c : casos) {
        const QList<QDate> feriados = c.Feriados;
        // The holiday test is passed as a function, so a plain list can serve here. It refers to
        // the local copy, which outlives the call.
        const auto ehFeriado = [&feriados](const QDate& d) { return feriados.contains(d); };
        EXPECT_EQ(nVyrDatasDaTarefa(c.Regra, c.Inicio, c.Fim, c.Indefinido, ehFeriado), c.Esperado) << c.Descricao;
    }
}

TEST(RegraDataTarefa, ShiftNeverLeavesTheMonth) {
    struct Caso {
        QDate Data;
        int Regra;
        QDate Esperado;
    };
    // Rule 1 moves back to Friday and rule 2 forward to Monday, unless that changes the month. An
    // unknown rule such as 7 behaves like 0.
    const Caso casos[] = {
        {D(2025, 3, 1), 1, D(2025, 3, 1)},   // Saturday the 1st, back would be February
        {D(2025, 3, 1), 2, D(2025, 3, 3)},
        {D(2025, 5, 31), 2, D(2025, 5, 31)},  // Saturday the 31st, forward would be June
        {D(2025, 5, 31), 1, D(2025, 5, 30)},
        {D(2025, 5, 31), 0, D(2025, 5, 31)},  // no rule, no shift
        {D(2025, 5, 31), 7, D(2025, 5, 31)},
    };
    for (const Caso& c : casos) EXPECT_EQ(nVyrDeslocarVencimento(c.Data, c.Regra), c.Esperado) << c.Data.toString().toStdString();
}
