// Date helpers of the business code, and the elapsed-time and hour texts of processes.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

QDate PrimeiroDiaMes(QDate data);
QDate UltimoDiaMes(QDate data);
int DiasNoMes(int ano, int mes);   // 0 for an invalid month
// 1 Sunday .. 7 Saturday (not Qt's 1 Monday .. 7 Sunday); 0 for an invalid date.
int DiaDaSemana(QDate data);

QString DataParaChaveBR(QDate data);    // "dd/mm/yyyy"
QString DataParaChaveISO(QDate data);   // "yyyy-mm-dd"
// "dd/mm/yyyy", "d/m/yyyy" or "yyyy-mm-dd"; an invalid QDate for anything else.
QDate ChaveParaData(const QString& chave);
QString MesAno(QDate data);             // "mm/yyyy"

QDateTime UltimoMomentoDia(QDate data);   // 23:59:59.999, local time
// Calendar months the range touches, the first and the last included
// (January to March gives 3); 0 when the end lies before the start.
int MonthsBetween(QDate inicio, QDate fim);

// Stopwatch of a process: TempoFinal(TempoInicio()) is the time elapsed as
// "hh:mm:ss" (whole seconds; the hours grow past 99).
qint64 TempoInicio();
QString TempoFinal(qint64 inicio);

// Seconds as hours text. The mask takes %h, %m and %s runs, the run length
// giving the least number of digits ("%hhhhh:%mm:%ss" gives "00001:02:03");
// other characters are kept. Hours grow past the run ("123:04:05"); a unit
// absent from the mask is carried into the next smaller one that is there.
// Negative values get a leading "-". vazioSeZero: 0 gives "".
QString ConverteSegundoEmHoraStr(qint64 segundos, bool vazioSeZero = false,
                                 const QString& mascara = QStringLiteral("%hh:%mm:%ss"));
// Minutes as hours text, with the same mask rules ("%hh:%mm": 90 gives "01:30").
QString ConverteMinutoEmHoraStr(qint64 minutos, bool vazioSeZero = false,
                                const QString& mascara = QStringLiteral("%hh:%mm"));
