// Date-time pictures ("dd/mm/yyyy hh:nn", "c", "dddd", "h:nn am/pm", ...) in
// the locale's separators and names, and the spreadsheet's date-time serial
// (days since 30 December 1899, the fraction being the time of day).
#pragma once

#include <QDateTime>
#include <QString>

// Letters in either case: c, d..dddddd, m..mmmm (minutes right after h/hh),
// yy, yyyy, h, hh, n, nn, s, ss, z, zzz, t, tt, am/pm, a/p, ampm, / and :,
// quoted text; anything else as it stands. An empty picture is "c". Raises
// EnErro for an unclosed quote or a date-time out of range.
QString nFormatarDataHora(const QDateTime& dataHora, const QString& picture);
QString nFormatarDataHora(double serial, const QString& picture);

double nDataHoraParaSerial(const QDateTime& dataHora);
// Raises EnErro when the number is no date-time (not finite, or beyond year 9999).
QDateTime nSerialParaDataHora(double serial);
