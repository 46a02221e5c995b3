// The program's locale: Brazilian Portuguese for dates, month and day names
// and numbers, whatever the machine's LANG is; the desktop and the jobs alike.
#pragma once

#include <QLocale>
#include <QString>

// pt-BR.
QLocale nLocalidade();
// Makes pt-BR the default locale (widgets, calendars, QLocale()); called at
// start by the desktop and by the job runner.
void nAplicarLocalidade();
// A count with the thousands separator: "197.620".
QString nFormatarInteiro(qint64 valor);
