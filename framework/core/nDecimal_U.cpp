/*
 * Implements decimal arithmetic on an integer mantissa and a scale, doing the intermediate steps
 * in 128-bit integers so that rounding happens once, at the end. Text and doubles enter through
 * Ler, which separates the parts and builds an exact integer; sums, products and scale changes go
 * through Ajustado. Both rely on Ajustar to find a scale that fits in 18 digits. DeMantissa is the
 * gate that writes a mantissa and scale into a value, so the limits hold for whatever it returns.
 * Output text is built from digits, without passing through a double.
 */
#include "nDecimal_U.h"

#include "nExcecao_U.h"

#include <QLocale>

namespace {

// 18 digits times 10^18 still fits: every intermediate is exact.
using Int128 = __int128;

constexpr qint64 Limite = 999'999'999'999'999'999LL;

// A negative or zero n gives 1. The type holds powers up to 10^38, which bounds what callers may
// ask for.
Int128 Pot10(int n) {
    Int128 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// n / d rounded half away from zero; d > 0.
Int128 DividirArredondado(Int128 n, Int128 d) {
    // Integer division truncates toward zero and the remainder takes the sign of n, hence the sign
    // flip before the comparison. For -25 / 10, q is -2 and the remainder 5, so the result becomes
    // -3; 24 / 10 stays 2.
    Int128 q = n / d;
    Int128 resto = n % d;
    if (resto < 0) resto = -resto;
    if (2 * resto >= d) q += n < 0 ? -1 : 1;
    return q;
}

// The range is symmetric, so negating a mantissa that fits always gives one that fits.
bool Cabe(Int128 m) { return m >= -Limite && m <= Limite; }

[[noreturn]] void Estourou() {
    throw EnErro(QStringLiteral("Valor decimal excede %1 dígitos.").arg(TnDecimal::DigitosMaximos));
}

void ValidarEscala(int escala) {
    if (escala < 0 || escala > TnDecimal::EscalaMaxima)
        throw EnErro(QStringLiteral("Escala decimal inválida: %1.").arg(escala));
}

Int128 Reescalar(Int128 m, int de, int para) {
    // Widening is exact and narrowing rounds: 123.45 taken from scale 2 to 1 turns 12345 into
    // 1235, that is 123.5.
    return para >= de ? m * Pot10(para - de) : DividirArredondado(m, Pot10(de - para));
}

Int128 Alinhar(const TnDecimal& v, int escala) { return Reescalar(v.Mantissa(), v.Escala(), escala); }

// The exact value at the first scale, from `desejada` down to `minima`, that fits.
bool Ajustar(Int128 exata, int escalaExata, int desejada, int minima, TnDecimal& r) {
    // Each attempt starts again from the exact value, because rounding an already rounded number
    // could shift the last digit. The 19-digit mantissa 1234567890123456789 at scale 3 does not
    // fit, but at scale 2 it becomes 123456789012345679 and does.
    for (int e = desejada; e >= minima; --e) {
        const Int128 m = Reescalar(exata, escalaExata, e);
        if (Cabe(m)) {
            r = TnDecimal::DeMantissa(static_cast<qint64>(m), e);
            return true;
        }
    }
    return false;
}

// Passing the same number as desejada and minima fixes the scale: the value fits there or EnErro
// is raised.
TnDecimal Ajustado(Int128 exata, int escalaExata, int desejada, int minima) {
    TnDecimal r;
    if (!Ajustar(exata, escalaExata, desejada, minima, r)) Estourou();
    return r;
}

// Accepts ASCII digits alone. An empty text passes, so the caller must check that some part has
// digits.
bool SoDigitos(const QString& s) {
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The first group has one to three digits and the others exactly three: "1.234" passes, "1234.567"
// and "12.34" do not.
bool GruposDeMilhar(const QString& s) {
    const QStringList grupos = s.split(QLatin1Char('.'));
    if (grupos.first().isEmpty() || grupos.first().size() > 3) return false;
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos[i].size() != 3) return false;
    return true;
}

void Partir(const QString& s, QChar separador, QString& inteira, QString& fracao) {
    const qsizetype p = s.indexOf(separador);
    inteira = p < 0 ? s : s.left(p);
    fracao = p < 0 ? QString() : s.mid(p + 1);
}

// A comma, or more than one dot, means the Brazilian form with grouped thousands.
bool SepararPartes(const QString& t, QString& inteira, QString& fracao) {
    const qsizetype virgulas = t.count(QLatin1Char(','));
    if (virgulas > 1) return false;
    // Several dots without a comma also come here, and Partir then leaves the whole text as the
    // integer part: "1.234.567" gives 1234567. Dots after the comma stay in the fraction, where
    // SoDigitos rejects them, so "1,234.5" fails.
    if (virgulas == 1 || t.count(QLatin1Char('.')) > 1) {
        Partir(t, QLatin1Char(','), inteira, fracao);
        if (inteira.contains(QLatin1Char('.')) && !GruposDeMilhar(inteira)) return false;
        inteira.remove(QLatin1Char('.'));
    } else {
        Partir(t, QLatin1Char('.'), inteira, fracao);
    }
    // One part may be missing, so ".5" and "5." are read, while an empty text or a lone separator
    // fails.
    return SoDigitos(inteira) && SoDigitos(fracao) && !(inteira.isEmpty() && fracao.isEmpty());
}

QString SemZerosAEsquerda(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char('0')) ++i;
    return s.mid(i);
}

// escala < 0 keeps the decimals of the text (at most 9).
bool Ler(const QString& texto, int escala, TnDecimal& r) {
    QString t = texto.trimmed();
    bool negativo = false;
    // Takes off a single sign. A second one, or a space after it, remains in the text and fails
    // the digit check.
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negativo = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    QString inteira, fracao;
    if (!SepararPartes(t, inteira, fracao)) return false;
    // Zeros go before the length test, so that padding does not count as significant digits.
    inteira = SemZerosAEsquerda(inteira);
    if (inteira.size() > TnDecimal::DigitosMaximos) return false;
    // Half away from zero needs only the first digit dropped.
    const QString usadas = fracao.left(TnDecimal::EscalaMaxima + 1);
    // At most 18 integer digits and 10 decimals are accumulated, 28 in all, well within 128 bits.
    Int128 m = 0;
    for (const QChar c : inteira + usadas) m = m * 10 + (c.unicode() - '0');
    if (negativo) m = -m;
    // Without a fixed scale the decimals of the text are a wish that may shrink down to 0 to fit.
    // With one, minima equals it: "2.675" at scale 2 goes from 2675 to 268, or 2.68.
    const int desejada = escala < 0 ? qMin<int>(fracao.size(), TnDecimal::EscalaMaxima) : escala;
    return Ajustar(m, usadas.size(), desejada, escala < 0 ? 0 : escala, r);
}

QString Digitos(Int128 v) {
    QString s;
    // The body runs once even for 0, which gives "0". The value must not be negative.
    do {
        s.prepend(QLatin1Char(static_cast<char>('0' + static_cast<int>(v % 10))));
        v /= 10;
    } while (v > 0);
    return s;
}

QString AgruparMilhar(QString s) {
    // Works from the right, so earlier insertions do not move later positions: "1234567" becomes
    // "1234.567" and then "1.234.567". Stopping at p > 0 avoids a leading dot on "123".
    for (qsizetype p = s.size() - 3; p > 0; p -= 3) s.insert(p, QLatin1Char('.'));
    return s;
}

// The constant exists for its initializer, which registers the conversions while static objects
// are set up.
[[maybe_unused]] const bool ConversoresRegistrados = [] {
    // QVariant::toString() of a decimal is its SQL form, what a driver binds.
    QMetaType::registerConverter<TnDecimal, QString>(&TnDecimal::ParaSQL);
    QMetaType::registerConverter<TnDecimal, double>(&TnDecimal::ParaDouble);
    return true;
}();

}  // namespace

TnDecimal TnDecimal::DeMantissa(qint64 mantissa, int escala) {
    ValidarEscala(escala);
    if (!Cabe(mantissa)) Estourou();
    TnDecimal r;
    r.FMantissa = mantissa;
    r.FEscala = escala;
    return r;
}

TnDecimal TnDecimal::DeInteiro(qint64 valor) { return DeMantissa(valor, 0); }

TnDecimal TnDecimal::DeNatural(quint64 valor) {
    // Tested before the cast, since a large unsigned number could turn negative as qint64.
    if (valor > static_cast<quint64>(Limite)) Estourou();
    return DeMantissa(static_cast<qint64>(valor), 0);
}

TnDecimal TnDecimal::DeTexto(const QString& texto, bool* ok) {
    TnDecimal r;
    const bool lido = Ler(texto, -1, r);
    if (ok) *ok = lido;
    return lido ? r : TnDecimal();
}

TnDecimal TnDecimal::DeDouble(double valor, int escala) {
    ValidarEscala(escala);
    if (!qIsFinite(valor)) throw EnErro(QStringLiteral("Valor decimal não numérico."));
    TnDecimal r;
    // The text has a '.' as decimal point, no grouping and no exponent, so Ler can refuse it just
    // for size; that is why failure is reported as overflow.
    if (!Ler(QString::number(valor, 'f', QLocale::FloatingPointShortest), escala, r)) Estourou();
    return r;
}

TnDecimal TnDecimal::DeVariant(const QVariant& valor, int escalaPadrao) {
    // Comes first because a null variant still carries a type and would otherwise enter one of the
    // cases below.
    if (valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar: return valor.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: return valor.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float: return DeDouble(valor.toDouble(), escalaPadrao);
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString texto = valor.toString();
        if (texto.trimmed().isEmpty()) return {};
        bool ok = false;
        const TnDecimal r = DeTexto(texto, &ok);
        if (!ok) throw EnErro(QStringLiteral("Valor não é um número: \"%1\".").arg(texto));
        return r;
    }
    // Bool has no case, so a boolean ends in the error below rather than counting as 0 or 1.
    default: break;
    }
    // The id of this type is assigned at run time and cannot be a case label.
    if (valor.metaType() == QMetaType::fromType<TnDecimal>()) return valor.value<TnDecimal>();
    const QString tipo = QString::fromLatin1(valor.typeName());
    throw EnErro(QStringLiteral("Valor do tipo %1 não é um número.").arg(tipo));
}

QString TnDecimal::ParaSQL() const {
    // Padding to one digit more than the scale guarantees a digit before the point: mantissa -5 at
    // scale 1 becomes "05", then "-0.5".
    QString s = QString::number(qAbs(FMantissa)).rightJustified(FEscala + 1, QLatin1Char('0'));
    if (FEscala > 0) s.insert(s.size() - FEscala, QLatin1Char('.'));
    return FMantissa < 0 ? QStringLiteral("-") + s : s;
}

// casas: decimals after rounding; obrigatorias: those kept when zero.
QString TnDecimal::Montar(int casas, int obrigatorias, int minInteiros, bool milhar) const {
    // Digits are cut from the rounded integer. For 1234.5 with casas 2, obrigatorias 0 and
    // grouping, "123450" splits into "1234" and "50", the loose zero falls, and the result is
    // "1.234,5".
    const Int128 m = Reescalar(FMantissa, FEscala, casas);
    const QString d = Digitos(m < 0 ? -m : m).rightJustified(casas + 1, QLatin1Char('0'));
    QString fracao = d.right(casas);
    while (fracao.size() > obrigatorias && fracao.endsWith(QLatin1Char('0'))) fracao.chop(1);
    QString inteira = SemZerosAEsquerda(d.left(d.size() - casas));
    inteira = inteira.rightJustified(minInteiros, QLatin1Char('0'));
    if (milhar) inteira = AgruparMilhar(inteira);
    QString s = fracao.isEmpty() ? inteira : inteira + QLatin1Char(',') + fracao;
    // With no required digits on either side, zero would leave an empty text.
    if (s.isEmpty()) s = QStringLiteral("0");
    // The sign comes from the rounded number, so -0.004 with two decimals shows "0,00" without a
    // minus.
    return m < 0 ? QStringLiteral("-") + s : s;
}

QString TnDecimal::ParaTexto(int decimais) const {
    // Up to 18 decimals stay exact in the 128-bit intermediate.
    const int casas = decimais < 0 ? FEscala : qMin(decimais, DigitosMaximos);
    return Montar(casas, casas, 1, true);
}

// Delphi-like masks: '0' a required digit, '#' an optional one, ',' groups
// thousands, '.' the decimal point; text around the digits is kept.
QString TnDecimal::Formatar(const QString& mascara) const {
    static const QString Marcas = QStringLiteral("0#,.");
    qsizetype ini = 0;
    while (ini < mascara.size() && !Marcas.contains(mascara[ini])) ++ini;
    // A mask with none of the marks gives the plain text of the value.
    if (ini == mascara.size()) return ParaTexto();
    qsizetype fim = mascara.size() - 1;
    while (!Marcas.contains(mascara[fim])) --fim;
    QString inteira, fracao;
    // The part between the first and last mark is the numeric mask. For "R$ #,##0.00" the prefix
    // "R$ " is kept, and 1234.5 gives "R$ 1.234,50".
    Partir(mascara.mid(ini, fim - ini + 1), QLatin1Char('.'), inteira, fracao);
    const int obrigatorias = qMin<int>(fracao.count(QLatin1Char('0')), DigitosMaximos);
    const int casas = qMin<int>(obrigatorias + fracao.count(QLatin1Char('#')), DigitosMaximos);
    const int minInteiros = inteira.count(QLatin1Char('0'));
    const QString numero = Montar(casas, obrigatorias, minInteiros, inteira.contains(QLatin1Char(',')));
    return mascara.left(ini) + numero + mascara.mid(fim + 1);
}

// Parsing the decimal text gives the nearest double; a mantissa of 18 digits may not be exact in a
// double before any division.
double TnDecimal::ParaDouble() const { return ParaSQL().toDouble(); }

qint64 TnDecimal::ParaInteiro() const { return FMantissa / static_cast<qint64>(Pot10(FEscala)); }

TnDecimal TnDecimal::ComEscala(int escala) const {
    ValidarEscala(escala);
    return Ajustado(FMantissa, FEscala, escala, escala);
}

TnDecimal TnDecimal::operator-() const { return DeMantissa(-FMantissa, FEscala); }

TnDecimal operator+(const TnDecimal& a, const TnDecimal& b) {
    // Both operands are brought to the larger scale, which loses nothing: 1.5 + 2.25 is 150 + 225
    // at scale 2, or 3.75. The scale is fixed, so a sum too large raises instead of dropping
    // decimals.
    const int e = qMax(a.Escala(), b.Escala());
    return Ajustado(Alinhar(a, e) + Alinhar(b, e), e, e, e);
}

TnDecimal operator-(const TnDecimal& a, const TnDecimal& b) {
    const int e = qMax(a.Escala(), b.Escala());
    return Ajustado(Alinhar(a, e) - Alinhar(b, e), e, e, e);
}

TnDecimal operator*(const TnDecimal& a, const TnDecimal& b) {
    // Two mantissas of 18 digits give at most 36, so the product is exact before Ajustado rounds
    // it.
    const Int128 produto = static_cast<Int128>(a.Mantissa()) * b.Mantissa();
    const int exata = a.Escala() + b.Escala();
    return Ajustado(produto, exata, qMin(exata, TnDecimal::EscalaMaxima), 0);
}

TnDecimal operator/(const TnDecimal& a, const TnDecimal& b) {
    if (b.EhZero()) throw EnErro(QStringLiteral("Divisão por zero."));
    // a / b at scale s is ma * 10^(sb - sa + s) / mb; the numerator is
    // taken at s = 9 and each smaller s divides by a further power of ten,
    // so every scale is rounded once, from the exact quotient.
    Int128 numerador = a.Mantissa();
    Int128 denominador = b.Mantissa();
    // DividirArredondado needs a positive divisor, so the sign moves to the numerator.
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    // The exponent lies between 0 and 18, since both scales are 0 to 9. For 10 / 4 the numerator
    // is 10 * 10^9 and the first pass gives 2500000000 at scale 9.
    numerador *= Pot10(b.Escala() - a.Escala() + TnDecimal::EscalaMaxima);
    for (int s = TnDecimal::EscalaMaxima; s >= 0; --s) {
        const Int128 q = DividirArredondado(numerador, denominador * Pot10(TnDecimal::EscalaMaxima - s));
        if (Cabe(q)) return TnDecimal::DeMantissa(static_cast<qint64>(q), s);
    }
    // Reached when even the quotient rounded to an integer has more than 18 digits, as in 10^17 /
    // 0.000000001.
    Estourou();
}

int TnDecimal::Comparar(const TnDecimal& a, const TnDecimal& b) {
    // The aligned values stay in 128 bits and are not stored back, so a comparison cannot overflow
    // or raise.
    const int e = qMax(a.FEscala, b.FEscala);
    const Int128 x = Alinhar(a, e);
    const Int128 y = Alinhar(b, e);
    return x < y ? -1 : (x > y ? 1 : 0);
}

TnDecimal RoundValor(const TnDecimal& valor, int decimais) {
    const int d = qBound(0, decimais, TnDecimal::EscalaMaxima);
    return d >= valor.Escala() ? valor : valor.ComEscala(d);
}

TnDecimal Dividir(const TnDecimal& a, const TnDecimal& b) { return b.EhZero() ? TnDecimal() : a / b; }
