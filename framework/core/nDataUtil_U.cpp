/*
 * Supplies calendar arithmetic, conversion between dates and their text keys, and the formatting
 * of elapsed time. Date functions answer an invalid QDate with an empty, zero or invalid result
 * instead of raising. Duration texts go through one path: minutes and stopwatch readings become
 * seconds, Decompor splits them according to the mask, and ConverteSegundoEmHoraStr writes the
 * units into it.
 */
#include "nDataUtil_U.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <chrono>

namespace {

// While TZ is unset, the C library checks the zone file again at every local
// time conversion (a file system call per date-time read: seconds over a
// register of 200,000 rows). Naming the same file in TZ when the framework
// loads has it read once; the zone stays the machine's.
const bool FusoDoSistemaFixado = [] {
    const char* const arquivo = "/etc/localtime";
    // A TZ already in the environment wins, and without the zone file nothing is set.
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(arquivo))) return false;
    qputenv("TZ", QByteArray(":") + arquivo);
    return true;
}();

QString Dois(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

struct TnPartesHora {
    qint64 Horas = 0;
    qint64 Minutos = 0;
    qint64 Segundos = 0;
};

// Splits seconds into the units the mask names; what a missing unit would have held stays in the
// remainder for the next one. With "%mm:%ss", 3723 gives 62 minutes and 3 seconds. Seconds are
// computed even when the mask has no %s, and are then simply not written.
TnPartesHora Decompor(qint64 segundos, const QString& mascara) {
    const bool temHoras = mascara.contains(QLatin1String("%h"));
    const bool temMinutos = mascara.contains(QLatin1String("%m"));
    TnPartesHora p;
    p.Horas = temHoras ? segundos / 3600 : 0;
    segundos -= p.Horas * 3600;
    p.Minutos = temMinutos ? segundos / 60 : 0;
    p.Segundos = segundos - p.Minutos * 60;
    return p;
}

qint64 ValorDaMarca(QChar marca, const TnPartesHora& p) {
    if (marca == QLatin1Char('h')) return p.Horas;
    return marca == QLatin1Char('m') ? p.Minutos : p.Segundos;
}

}  // namespace

QDate PrimeiroDiaMes(QDate data) {
    return data.isValid() ? QDate(data.year(), data.month(), 1) : QDate();
}

QDate UltimoDiaMes(QDate data) {
    return data.isValid() ? QDate(data.year(), data.month(), data.daysInMonth()) : QDate();
}

int DiasNoMes(int ano, int mes) {
    const QDate primeiro(ano, mes, 1);
    return primeiro.isValid() ? primeiro.daysInMonth() : 0;
}

// Qt's Sunday, 7, wraps to 0 and becomes 1; Monday goes from 1 to 2 and Saturday from 6 to 7.
int DiaDaSemana(QDate data) { return data.isValid() ? data.dayOfWeek() % 7 + 1 : 0; }

QString DataParaChaveBR(QDate data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

QString DataParaChaveISO(QDate data) { return data.toString(QStringLiteral("yyyy-MM-dd")); }

QDate ChaveParaData(const QString& chave) {
    // The patterns check the shape alone. A text such as "31/02/2024" matches, and it is QDate
    // that makes the result invalid.
    static const QRegularExpression BR(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression ISO(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QString t = chave.trimmed();
    if (const auto m = BR.match(t); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (const auto m = ISO.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

QString MesAno(QDate data) {
    return data.isValid() ? Dois(data.month()) + QLatin1Char('/') + QString::number(data.year()) : QString();
}

QDateTime UltimoMomentoDia(QDate data) { return QDateTime(data, QTime(23, 59, 59, 999)); }

int MonthsBetween(QDate inicio, QDate fim) {
    if (!inicio.isValid() || !fim.isValid() || fim < inicio) return 0;
    // Days play no part once the order is checked: 31 January to 1 February gives 2. November 2023
    // to February 2024 gives 12 + 2 - 11 + 1 = 4.
    return (fim.year() - inicio.year()) * 12 + fim.month() - inicio.month() + 1;
}

qint64 TempoInicio() {
    using namespace std::chrono;
    // The steady clock ignores changes to the system time. Its origin is arbitrary, so the number
    // has meaning just as a difference within the same run.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString TempoFinal(qint64 inicio) { return ConverteSegundoEmHoraStr((TempoInicio() - inicio) / 1000); }

QString ConverteSegundoEmHoraStr(qint64 segundos, bool vazioSeZero, const QString& mascara) {
    if (segundos == 0 && vazioSeZero) return {};
    const TnPartesHora partes = Decompor(qAbs(segundos), mascara);
    QString r = segundos < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar marca = i + 1 < mascara.size() ? mascara[i + 1] : QChar();
        // A '%' that ends the mask or precedes another letter is copied as ordinary text.
        if (mascara[i] != QLatin1Char('%') || !QStringLiteral("hms").contains(marca)) {
            r += mascara[i];
            continue;
        }
        // Counts the repeated letter and leaves i on its last occurrence, so the loop's own
        // increment steps past the run. The count is a minimum width: rightJustified pads but does
        // not cut longer numbers.
        qsizetype largura = 0;
        while (i + 1 < mascara.size() && mascara[i + 1] == marca) ++largura, ++i;
        r += QString::number(ValorDaMarca(marca, partes)).rightJustified(largura, QLatin1Char('0'));
    }
    return r;
}

QString ConverteMinutoEmHoraStr(qint64 minutos, bool vazioSeZero, const QString& mascara) {
    return ConverteSegundoEmHoraStr(minutos * 60, vazioSeZero, mascara);
}
