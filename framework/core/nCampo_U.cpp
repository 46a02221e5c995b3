/*
 * Converts between the values a data set stores and the texts, numbers and dates that callers work
 * with. A field holds no value of its own: Value reads the data set's current row, and SetValue
 * passes what Converter returns to the data set's DefinirValor. The As... methods and the texts
 * are all made from Value, with null read as zero, false or empty. Stored texts are read as dates
 * by quick fixed-position readers first and by the slower formats after.
 */
#include "nCampo_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nDecimal_U.h"
#include "nDialeto_U.h"
#include "nExcecao_U.h"

#include <climits>
#include <cmath>

namespace {

// Digits of t from inicio, as a number; -1 when one is not a digit.
int Digitos(const QString& t, qsizetype inicio, qsizetype tamanho) {
    // The caller checks the length first, as t is indexed without a test. Only "0" to "9" count,
    // so a sign or a blank gives -1.
    int n = 0;
    for (qsizetype i = inicio; i < inicio + tamanho; ++i) {
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return -1;
        n = n * 10 + (t[i].unicode() - '0');
    }
    return n;
}

// "yyyy-MM-dd", the form the databases hand dates back in, read without the
// format parser; anything else (or an invalid date) is left to the formats.
QDate DataISO(const QString& t) {
    // Text after the tenth character is ignored, so a date followed by a time still gives its
    // date.
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-')) return {};
    const int ano = Digitos(t, 0, 4), mes = Digitos(t, 5, 2), dia = Digitos(t, 8, 2);
    if (ano < 0 || mes < 0 || dia < 0) return {};
    // Digits that form no real date, such as 2024-02-30, give an invalid QDate, which the callers
    // test for.
    return QDate(ano, mes, dia);
}

// "yyyy-MM-dd hh:mm:ss" with "T" or a blank between and an optional ".zzz",
// the form SQLite keeps date-times in, read without the format parser (which
// looks for time zone names on every call).
QDateTime DataHoraISO(const QString& t) {
    // 19 characters without milliseconds, 23 with them; other lengths go to the formats in
    // TextoParaDataHora. The length is tested first because the positions after it are indexed
    // directly.
    if ((t.size() != 19 && t.size() != 23) || (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T')) ||
        t[13] != QLatin1Char(':') || t[16] != QLatin1Char(':') || (t.size() == 23 && t[19] != QLatin1Char('.')))
        return {};
    const QDate d = DataISO(t);
    const int h = Digitos(t, 11, 2), m = Digitos(t, 14, 2), s = Digitos(t, 17, 2);
    const int ms = t.size() == 23 ? Digitos(t, 20, 3) : 0;
    if (!d.isValid() || h < 0 || m < 0 || s < 0 || ms < 0) return {};
    const QTime hora(h, m, s, ms);
    return hora.isValid() ? QDateTime(d, hora) : QDateTime();
}

QDate TextoParaData(const QString& t) {
    if (const QDate d = DataISO(t); d.isValid()) return d;
    return ChaveParaData(t.left(10));
}

QDateTime TextoParaDataHora(const QString& t) {
    if (const QDateTime dt = DataHoraISO(t); dt.isValid()) return dt;
    // The first format that fits the whole text wins, the program's own being tried first.
    for (const QString& f : {nFormatoDataHora(), QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"),
                             QStringLiteral("yyyy-MM-ddThh:mm:ss"), QStringLiteral("dd/MM/yyyy hh:mm:ss"),
                             QStringLiteral("dd/MM/yyyy hh:mm")}) {
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid()) return dt;
    }
    // A date without a usable time becomes midnight of that day.
    const QDate d = TextoParaData(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// The decimal is a registered type without a fixed id, so it is tested here and not as a case in
// the switches over QMetaType.
bool EhDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<TnDecimal>(); }

// TnDecimal::DeDouble goes through the shortest text of the double. Below
// 2^50 units of the scale at most one decimal of that scale rounds to a given
// double, so when m / 10^escala (exactly rounded: m and 10^escala are exact
// doubles) gives the double back, m is the mantissa that text would give.
TnDecimal DecimalDeDouble(double valor, int escala) {
    // Needs an entry for each scale up to TnDecimal::EscalaMaxima, since the scale is the index.
    static constexpr double Potencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (escala >= 0 && escala <= TnDecimal::EscalaMaxima) {
        const double p = Potencias[escala], x = valor * p;
        if (std::fabs(x) < 0x1p50) {
            const auto m = static_cast<qint64>(std::llround(x));
            // 0.1 at scale 2 gives m = 10, and 10 / 100 is the same double, so the mantissa is 10.
            // 0.125 gives m = 13, but 0.13 differs, so it is left to DeDouble.
            if (static_cast<double>(m) / p == valor) return TnDecimal::DeMantissa(m, escala);
        }
    }
    return TnDecimal::DeDouble(valor, escala);
}

}  // namespace

// Entries are "text=value", split at the last "=" so the text may hold one itself: "A=B=3" is text
// "A=B" with value "3". A text not in the list comes back as it is, for Converter to accept or
// refuse.
QString TnFieldDefinicao::ValorDoTexto(const QString& texto) const {
    for (const QString& l : NomesValores) {
        const qsizetype i = l.lastIndexOf(QLatin1Char('='));
        if (i >= 0 && l.left(i) == texto) return l.mid(i + 1);
    }
    return texto;
}

// The reverse lookup; a value without an entry is shown as it is.
QString TnFieldDefinicao::TextoDoValor(const QString& valor) const {
    for (const QString& l : NomesValores) {
        const qsizetype i = l.lastIndexOf(QLatin1Char('='));
        if (i >= 0 && l.mid(i + 1) == valor) return l.left(i);
    }
    return valor;
}

TnField::TnField(TnClientDataSet* dataSet, const QString& nome, TnTipoDado tipo, int tamanho)
    : FieldName(nome), Size(tamanho), FDataSet(dataSet), FDataType(tipo) {
    if (tipo == ftFMTBcd || TipoInteiro(tipo) || tipo == ftFloat) Alignment = taRightJustify;
}

TnField::~TnField() = default;

QVariant TnField::Value() const { return FDataSet->ValorAtual(FIndex); }

QVariant TnField::OldValue() const {
    const auto* l = FDataSet->LinhaAtual();
    // Without a current row or kept originals the old value is null, not the current one.
    if (!l || l->Originais.isEmpty()) return {};
    return l->Originais[FIndex];
}

bool TnField::IsNull() const { return Value().isNull(); }

QString TnField::AsString() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    if (EhDecimal(v)) return v.value<TnDecimal>().ParaSQL();
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    default: return v.toString();
    }
}

int TnField::AsInteger() const { return static_cast<int>(AsLargeInt()); }

qint64 TnField::AsLargeInt() const {
    const QVariant v = Value();
    if (v.isNull()) return 0;
    if (EhDecimal(v)) return v.value<TnDecimal>().ParaInteiro();
    bool ok = false;
    const qint64 r = v.toLongLong(&ok);
    if (ok) return r;
    // Texts that are not plain integers, such as "12.00", are read as a decimal first.
    return TnDecimal::DeVariant(v).ParaInteiro();
}

double TnField::AsFloat() const {
    const QVariant v = Value();
    if (v.isNull()) return 0;
    if (EhDecimal(v)) return v.value<TnDecimal>().ParaDouble();
    return v.toDouble();
}

TnDecimal TnField::AsDecimal() const {
    const QVariant v = Value();
    if (v.isNull()) return TnDecimal();
    // A decimal field reads at its own scale, other types with nine places.
    return TnDecimal::DeVariant(v, FDataType == ftFMTBcd ? Size : 9);
}

QDate TnField::AsDate() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    // A stored date is ISO text on SQLite: read it without the date-time forms.
    const QString t = v.toString();
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid()) return d;
    }
    return TextoParaDataHora(t).date();
}

QDateTime TnField::AsDateTime() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return TextoParaDataHora(v.toString());
}

bool TnField::AsBoolean() const {
    const QVariant v = Value();
    // True only for what reads as a nonzero integer; a text that is no number counts as false.
    return !v.isNull() && v.toLongLong() != 0;
}

QString TnField::Text() const {
    QString t = AsString();
    if (FDataType == ftFMTBcd && !IsNull()) t = AsDecimal().ParaTexto(Size);
    // The handler runs last and may replace the text; false marks the plain text, while
    // DisplayText passes true. It runs for null values too, with an empty text.
    if (OnGetText) OnGetText(const_cast<TnField&>(*this), t, false);
    return t;
}

QString TnField::DisplayText() const {
    QString t;
    const QVariant v = Value();
    if (!v.isNull()) {
        // The first rule that fits decides: the list of names comes before a DisplayFormat, and a
        // DisplayFormat before the month or hours form of TipoData.
        if (!Definicao.NomesValores.isEmpty()) t = Definicao.TextoDoValor(AsString());
        else if (FDataType == ftFMTBcd || FDataType == ftFloat)
            t = DisplayFormat.isEmpty() ? AsDecimal().ParaTexto(FDataType == ftFMTBcd ? Size : -1)
                                        : AsDecimal().Formatar(DisplayFormat);
        else if (TipoInteiro(FDataType) && !DisplayFormat.isEmpty()) t = TnDecimal(AsLargeInt()).Formatar(DisplayFormat);
        else if (FDataType == ftDate && !DisplayFormat.isEmpty()) t = AsDate().toString(DisplayFormat);
        else if (Definicao.TipoData == ntdMesAno) t = AsDate().toString(QStringLiteral("MM/yyyy"));
        else if (Definicao.TipoData == ntdSegundoParaHoras && TipoInteiro(FDataType)) t = ConverteSegundoEmHoraStr(AsLargeInt());
        else t = AsString();
    }
    if (OnGetText) OnGetText(const_cast<TnField&>(*this), t, true);
    return t;
}

// Brings a value to the type the field stores: null for null, the converted value, or an EnField
// naming the field when it does not fit.
QVariant TnField::Converter(const QVariant& v) const {
    if (v.isNull() || !v.isValid()) return {};
    const bool texto = v.metaType().id() == QMetaType::QString;
    // Texts are kept as they come: only the other types read the trimmed text.
    const QString t = texto && !TipoTexto(FDataType) ? v.toString().trimmed() : QString();
    // Blank text clears a number or date field, but a text field keeps it as an empty text,
    // distinct from null.
    if (texto && t.isEmpty() && !TipoTexto(FDataType)) return {};
    auto recusar = [&]() -> QVariant {
        // The value is cut to 40 characters to keep the message short. The lambda throws; its
        // return type only allows "return recusar()".
        throw EnField(FieldName, QStringLiteral("Valor inválido para o campo %1: %2").arg(Label(), v.toString().left(40)));
    };
    switch (FDataType) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
        if (EhDecimal(v)) return v.value<TnDecimal>().ParaInteiro();
        bool ok = false;
        const qint64 n = texto ? t.toLongLong(&ok) : v.toLongLong(&ok);
        if (!ok) {
            // An exact number read as text or decimal (SQLite, PostgreSQL numeric).
            bool okDec = false;
            const TnDecimal d = TnDecimal::DeTexto(texto ? t : v.toString(), &okDec);
            // A number with nothing after the point passes and any other is refused: "12.00"
            // becomes 12, while "12.5" changes at scale 0.
            if (!okDec || d.ComEscala(0) != d) return recusar();
            return d.ParaInteiro();
        }
        if (FDataType == ftLargeint) return n;
        // ftLargeint has already returned, so 2147483648 fits there but is refused here.
        if (n < INT_MIN || n > INT_MAX) return recusar();
        return static_cast<int>(n);
    }
    case ftFMTBcd: {
        if (EhDecimal(v)) return QVariant::fromValue(v.value<TnDecimal>());
        if (v.metaType().id() == QMetaType::Double) return QVariant::fromValue(DecimalDeDouble(v.toDouble(), Size));
        bool ok = false;
        const TnDecimal d = TnDecimal::DeTexto(texto ? t : v.toString(), &ok);
        if (!ok) return recusar();
        return QVariant::fromValue(d);
    }
    case ftFloat: {
        bool ok = false;
        const double d = EhDecimal(v) ? v.value<TnDecimal>().ParaDouble() : v.toDouble(&ok);
        // ok is not set for a decimal, so the type is tested again before refusing.
        if (!EhDecimal(v) && !ok) return recusar();
        return d;
    }
    case ftDate: {
        if (v.metaType().id() == QMetaType::QDate) return v;
        // A date field drops the time of day.
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
        const QDate d = TextoParaData(texto ? t : v.toString());
        if (!d.isValid()) return recusar();
        return d;
    }
    case ftDateTime: {
        if (v.metaType().id() == QMetaType::QDateTime) return v;
        if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        const QDateTime dt = TextoParaDataHora(texto ? t : v.toString());
        if (!dt.isValid()) return recusar();
        return dt;
    }
    case ftBoolean: return v.toBool();
    case ftBlob: return v.toByteArray();
    case ftString:
    case ftMemo:
    case ftUnknown: break;
    }
    // Text without a case rule is returned untouched; the rest becomes a string, with the field's
    // case applied.
    if (texto && Definicao.CharCase == ecNormal) return v;
    QString s = v.toString();
    if (Definicao.CharCase == ecUpperCase) s = s.toUpper();
    if (Definicao.CharCase == ecLowerCase) s = s.toLower();
    return s;
}

// Converter throws before DefinirValor is reached, so a refused value leaves the row as it was.
void TnField::SetValue(const QVariant& v) { FDataSet->DefinirValor(*this, Converter(v)); }

void TnField::SetAsString(const QString& texto) {
    // The handler takes over completely and has to store the value itself through SetValue;
    // calling SetAsString on the same field would come straight back here.
    if (OnSetText) {
        OnSetText(*this, texto);
        return;
    }
    // A name from the list is turned into its stored value before conversion, so typing the name
    // or the value has the same result.
    SetValue(Definicao.NomesValores.isEmpty() ? texto : Definicao.ValorDoTexto(texto));
}
