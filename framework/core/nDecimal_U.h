// Fixed-point decimal for money, rates and quantities: exact arithmetic, never binary floats.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <concepts>

// A value of at most 18 significant digits with 0..9 decimals, kept as an
// integer mantissa and a scale (amounts use 2, unit prices 4, quantities 9).
// Every result that does not fit in 18 digits raises EnErro.
class TnDecimal {
public:
    static constexpr int EscalaMaxima = 9;
    static constexpr int DigitosMaximos = 18;

    TnDecimal() = default;
    // Implicit, so that "valor * 2" and "valor == 0" read naturally; there is
    // deliberately no constructor from double (see DeDouble).
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    TnDecimal(T valor) {
        if constexpr (std::is_signed_v<T>)
            *this = DeInteiro(static_cast<qint64>(valor));
        else
            *this = DeNatural(static_cast<quint64>(valor));
    }

    // mantissa / 10^escala; raises when the mantissa has more than 18 digits.
    static TnDecimal DeMantissa(qint64 mantissa, int escala);
    // SQL form ("-1234.5", ".5") or Brazilian form ("1.234,50", "1234,50").
    // With no comma, a single '.' is the decimal point; several dots group thousands.
    // Decimals beyond 9 are rounded. Failure gives 0 and *ok = false.
    static TnDecimal DeTexto(const QString& texto, bool* ok = nullptr);
    // Rounds to the scale through the shortest text of the double, so that a
    // REAL column holding 2.675 gives 2.68 and not the binary 2.67499...
    static TnDecimal DeDouble(double valor, int escala);
    // Accepts TnDecimal, integer types, double (rounded to escalaPadrao) and
    // texts in either form; null and empty text give 0; anything else raises.
    static TnDecimal DeVariant(const QVariant& valor, int escalaPadrao = EscalaMaxima);

    QVariant ParaVariant() const { return QVariant::fromValue(*this); }
    QString ParaSQL() const;                          // "1234.50", "-0.5": scale kept
    QString ParaTexto(int decimais = -1) const;       // "1.234,50"; -1 keeps the scale
    QString Formatar(const QString& mascara) const;   // "#,##0.00", "##0.00", "0000", "0.##"
    double ParaDouble() const;
    qint64 ParaInteiro() const;                        // truncates toward zero

    qint64 Mantissa() const { return FMantissa; }
    int Escala() const { return FEscala; }
    TnDecimal ComEscala(int escala) const;   // rounds half away from zero, or widens
    bool EhZero() const { return FMantissa == 0; }
    bool EhNegativo() const { return FMantissa < 0; }

    TnDecimal operator-() const;
    friend TnDecimal operator+(const TnDecimal& a, const TnDecimal& b);   // scale: the larger one
    friend TnDecimal operator-(const TnDecimal& a, const TnDecimal& b);
    // Scale min(sa + sb, 9), fewer when the integer part needs the digits
    // (an amount of billions times a 9-decimal quantity still fits).
    friend TnDecimal operator*(const TnDecimal& a, const TnDecimal& b);
    // Scale 9, fewer when the integer part needs the digits; raises on 0.
    friend TnDecimal operator/(const TnDecimal& a, const TnDecimal& b);
    TnDecimal& operator+=(const TnDecimal& b) { return *this = *this + b; }
    TnDecimal& operator-=(const TnDecimal& b) { return *this = *this - b; }
    TnDecimal& operator*=(const TnDecimal& b) { return *this = *this * b; }
    TnDecimal& operator/=(const TnDecimal& b) { return *this = *this / b; }

    // By value: 1.50 == 1.5.
    friend bool operator==(const TnDecimal& a, const TnDecimal& b) { return Comparar(a, b) == 0; }
    friend std::strong_ordering operator<=>(const TnDecimal& a, const TnDecimal& b) {
        return Comparar(a, b) <=> 0;
    }

private:
    static TnDecimal DeInteiro(qint64 valor);
    static TnDecimal DeNatural(quint64 valor);
    static int Comparar(const TnDecimal& a, const TnDecimal& b);
    QString Montar(int casas, int obrigatorias, int minInteiros, bool milhar) const;

    qint64 FMantissa = 0;
    int FEscala = 0;
};

Q_DECLARE_METATYPE(TnDecimal)

// Rounds half away from zero to at most `decimais` (0..9) decimals; never
// widens the scale, so it never fails. Use ComEscala for an exact scale.
TnDecimal RoundValor(const TnDecimal& valor, int decimais);
// a / b, or 0 when b is 0. A quotient beyond 18 digits still raises.
TnDecimal Dividir(const TnDecimal& a, const TnDecimal& b);
