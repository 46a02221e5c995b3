// When a task of the plan falls due: the candidate days of each period
// within a date range, and the weekend and holiday shift. No database: the
// caller tells which days are holidays.
#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>

struct TnRegraTarefa {
    int Periodo = 0;            // 0 once, 1 weekly, 2 ten-day, 3 fortnightly, 4 monthly
    int Dia = 0;                // due day in the period; 0: the period's default
    QStringList Meses;          // monthly: the month numbers ("1".."12")
    int Deslocamento = 0;       // 1 one day back, 2 one day forward, else none
};

using TnEhFeriado = std::function<bool(const QDate&)>;

// The due dates of the task in [inicio, fim] (period 0: the one date
// dataIndefinido, outside any range rule).
QList<QDate> nVyrDatasDaTarefa(const TnRegraTarefa& regra, const QDate& inicio, const QDate& fim,
                               const QDate& dataIndefinido, const TnEhFeriado& feriado = {});

// A due date moved off Saturdays, Sundays and holidays, one day at a time,
// but never into another month.
QDate nVyrDeslocarVencimento(const QDate& data, int deslocamento, const TnEhFeriado& feriado = {});
