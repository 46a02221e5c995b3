// Date-time pictures and the spreadsheet's date-time serial.
#include "nFormatoDataHora_U.h"

#include "nExcecao_U.h"
#include "nLocalidade_U.h"

#include <cmath>

namespace {

const QDate DataBase(1899, 12, 30);
constexpr qint64 MsDia = 86400000;

// Short names as the Brazilian calendar writes them, without the abbreviation's dot ("jan", "seg").
QString Curto(QString nome) { return nome.endsWith(QLatin1Char('.')) ? nome.chopped(1) : nome; }

// Pads but does not cut: 7 in width 2 gives "07", while a longer number keeps its digits.
QString Zeros(int valor, int largura) { return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0')); }

// Reads the picture from left to right. Each call of Proximo consumes at least one character at
// FPos and returns the text for it; FUltima remembers the last letter code, which decides what an
// "m" means. Nested pictures run in a formatter of their own.
class TnFormatador {
public:
    TnFormatador(const QDateTime& dh) : FData(dh.date()), FHora(dh.time()) {}

    QString Formatar(const QString& picture) {
        FPicture = picture.isEmpty() ? QStringLiteral("c") : picture;
        FPos = 0;
        FUltima = QChar();
        QString r;
        while (FPos < FPicture.size()) r += Proximo();
        return r;
    }

private:
    // Counts the run of the letter at the position and steps over it.
    int Contar() {
        // Letter case does not break a run: "Hh" counts as 2. FPos has to stand on a character of
        // the picture when this is called.
        const QChar c = FPicture.at(FPos).toLower();
        int n = 0;
        while (FPos < FPicture.size() && FPicture.at(FPos).toLower() == c) ++FPos, ++n;
        return n;
    }
    bool Em(QLatin1String s) const { return QStringView(FPicture).mid(FPos).startsWith(s, Qt::CaseInsensitive); }

    // An am/pm mark after this hour and before the next one, outside quotes.
    bool DozeHoras() const {
        // Called after Contar has stepped over the hour, so the scan starts behind it. In "hh:nn
        // am/pm" the mark is reached and the clock has twelve hours; in "hh - hh am/pm" the first
        // hour meets the second one and stays on 24.
        bool aspas = false;
        for (qsizetype p = FPos; p < FPicture.size(); ++p) {
            const QChar c = FPicture.at(p).toLower();
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) aspas = !aspas;
            if (aspas) continue;
            if (c == QLatin1Char('h')) return false;
            if (c == QLatin1Char('a')) {
                const QStringView resto = QStringView(FPicture).mid(p);
                return resto.startsWith(u"am/pm", Qt::CaseInsensitive) || resto.startsWith(u"a/p", Qt::CaseInsensitive)
                       || resto.startsWith(u"ampm", Qt::CaseInsensitive);
            }
        }
        return false;
    }

    QString Proximo() {
        QChar c = FPicture.at(FPos);
        // Quoted text returns before FUltima is touched, so in "h 'x' mm" the "mm" still means
        // minutes.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) return Citado(c);
        QChar letra = c.toLower();
        // In "dd/mm/yyyy hh:mm" the first "mm" follows a "d" and is the month, the second follows
        // an "h" and is the minutes. Separators leave FUltima alone, and after the minutes it
        // holds "n", so a later "m" is a month again.
        if (letra == QLatin1Char('m') && FUltima == QLatin1Char('h')) letra = QLatin1Char('n');
        if (c.isLetter()) FUltima = letra;
        switch (letra.unicode()) {
        case 'c': Contar(); return Completo();
        case 'd': return Dia(Contar());
        case 'm': return Mes(Contar());
        // One or two letters give two digits, 2024 as "24"; three or more give four.
        case 'y': return Contar() <= 2 ? Zeros(FData.year() % 100, 2) : Zeros(FData.year(), 4);
        case 'h': return Hora();
        case 'n': return Contar() == 1 ? QString::number(FHora.minute()) : Zeros(FHora.minute(), 2);
        case 's': return Contar() == 1 ? QString::number(FHora.second()) : Zeros(FHora.second(), 2);
        case 'z': return Contar() == 1 ? QString::number(FHora.msec()) : Zeros(FHora.msec(), 3);
        case 't': return SubPicture(Contar() == 1 ? QStringLiteral("hh:nn") : QStringLiteral("hh:nn:ss"));
        case 'a': return Meridiano();
        // The Brazilian separators.
        case '/': ++FPos; return QStringLiteral("/");
        case ':': ++FPos; return QStringLiteral(":");
        default: break;
        }
        ++FPos;
        return c;
    }

    QString Citado(QChar aspas) {
        // Just the same quote character closes, so a text in double quotes may contain a single
        // one.
        const qsizetype fim = FPicture.indexOf(aspas, FPos + 1);
        if (fim < 0) throw EnErro(QStringLiteral("Formato de data inválido: falta a aspa de fechamento"));
        const QString texto = FPicture.mid(FPos + 1, fim - FPos - 1);
        FPos = fim + 1;
        return texto;
    }

    // A locale format written in this picture syntax, formatted in place.
    QString SubPicture(const QString& picture) const {
        TnFormatador f(QDateTime(FData, FHora));
        // A fresh formatter keeps this one's FPos and FUltima intact. The recursion ends because
        // the pictures passed here contain no "c", "t" or run of five "d".
        return f.Formatar(picture);
    }
    QString Completo() const {
        const QString data = SubPicture(QStringLiteral("dd/mm/yyyy"));
        // Exactly midnight prints the date alone.
        return FHora == QTime(0, 0) ? data : data + QLatin1Char(' ') + SubPicture(QStringLiteral("hh:nn:ss"));
    }
    QString Dia(int n) const {
        const QLocale l = nLocalidade();
        switch (n) {
        case 1: return QString::number(FData.day());
        case 2: return Zeros(FData.day(), 2);
        case 3: return Curto(l.dayName(FData.dayOfWeek(), QLocale::ShortFormat));
        case 4: return l.dayName(FData.dayOfWeek(), QLocale::LongFormat);
        case 5: return SubPicture(QStringLiteral("dd/mm/yyyy"));
        default: return SubPicture(QStringLiteral("dddd, d 'de' mmmm 'de' yyyy"));
        }
    }
    QString Mes(int n) const {
        const QLocale l = nLocalidade();
        switch (n) {
        case 1: return QString::number(FData.month());
        case 2: return Zeros(FData.month(), 2);
        case 3: return Curto(l.monthName(FData.month(), QLocale::ShortFormat));
        default: return l.monthName(FData.month(), QLocale::LongFormat);
        }
    }
    QString Hora() {
        const int n = Contar();
        int h = FHora.hour();
        if (DozeHoras()) {
            // Hour 0 and hour 12 both become 12, and 15 becomes 3.
            h %= 12;
            if (h == 0) h = 12;
        }
        return n == 1 ? QString::number(h) : Zeros(h, 2);
    }
    QString Meridiano() {
        const bool tarde = FHora.hour() >= 12;
        if (Em(QLatin1String("am/pm"))) {
            // The letters are copied from the picture, keeping their case: at 15h "AM/PM" gives
            // "PM", taken from offset 3. The whole mark is stepped over either way.
            const QString s = FPicture.mid(FPos + (tarde ? 3 : 0), 2);
            FPos += 5;
            return s;
        }
        if (Em(QLatin1String("a/p"))) {
            const QString s = FPicture.mid(FPos + (tarde ? 2 : 0), 1);
            FPos += 3;
            return s;
        }
        if (Em(QLatin1String("ampm"))) {
            FPos += 4;
            return tarde ? nLocalidade().pmText() : nLocalidade().amText();
        }
        // An "a" that begins no mark is plain text.
        return FPicture.at(FPos++);
    }

    QDate FData;
    QTime FHora;
    QString FPicture;
    qsizetype FPos = 0;
    QChar FUltima;
};

}  // namespace

QString nFormatarDataHora(const QDateTime& dataHora, const QString& picture) {
    return TnFormatador(dataHora).Formatar(picture);
}

QString nFormatarDataHora(double serial, const QString& picture) {
    return nFormatarDataHora(nSerialParaDataHora(serial), picture);
}

// Before the base date the time is subtracted, so that the whole part remains the day: 29 December
// 1899 at 06:00 is -1.25, and 31 December 1899 at 06:00 is 1.25. nSerialParaDataHora relies on
// this form.
double nDataHoraParaSerial(const QDateTime& dataHora) {
    const double dias = double(DataBase.daysTo(dataHora.date()));
    const double fracao = double(dataHora.time().msecsSinceStartOfDay()) / double(MsDia);
    return dias < 0 ? dias - fracao : dias + fracao;
}

QDateTime nSerialParaDataHora(double serial) {
    // Before the base the whole part is the day and the fraction still the time of day.
    if (!std::isfinite(serial) || std::fabs(serial) > 2958466.0)
        throw EnErro(QStringLiteral("O número %1 não é uma data").arg(serial));
    double inteiro = std::trunc(serial);
    // The absolute value makes the time count forward on both sides of the base: -1.25 gives day
    // -1 and 06:00.
    qint64 ms = std::llround(std::fabs(serial - inteiro) * double(MsDia));
    // Rounding to milliseconds can reach a full day, which QTime does not accept. For 1.9999999999
    // the product rounds to 86400000, so the time becomes 0 and the day 2.
    if (ms >= MsDia) {
        ms -= MsDia;
        inteiro += serial < 0 ? -1 : 1;
    }
    return QDateTime(DataBase.addDays(qint64(inteiro)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}
