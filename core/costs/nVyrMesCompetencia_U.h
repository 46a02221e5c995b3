// What the module entry count processes share about competence months.
#pragma once

#include <QDate>

class TnpqPowerParam;
class TnItemPowerParam;

// The month's first day; a month's rows are those from it to the next
// month's first day, excluded, whatever time their date carries.
inline QDate nVyrInicioMes(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate(); }

// A required month-and-year parameter.
TnItemPowerParam& nVyrParamCompetencia(TnpqPowerParam& p, const char* nome, const char* caption, const char* hint);
