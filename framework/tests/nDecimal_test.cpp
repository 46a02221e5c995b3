/*
 * Checks a decimal number of up to 18 digits with 0 to 9 decimals, from its creation out of text,
 * doubles and variants, through arithmetic, rounding and comparison, to its text and numeric
 * forms. Most expectations compare the SQL text, because that shows the scale as well as the
 * value, while equality looks at the value alone. The helpers D and S read the operands and write
 * the results for nearly every test. A result that does not fit must raise EnErro, never wrap or
 * lose integer digits.
 */
#include "nDecimal_U.h"
#include "nExcecao_U.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Records a failure when the text is refused, but still returns a value. EXPECT_TRUE is needed
// here, since an ASSERT cannot be used in a function that returns something.
TnDecimal D(const char* sql) {
    bool ok = false;
    const TnDecimal d = TnDecimal::DeTexto(QString::fromLatin1(sql), &ok);
    EXPECT_TRUE(ok) << sql;
    return d;
}

// Comparing this text tells 2.50 from 2.5, which operator== treats as equal.
std::string S(const TnDecimal& d) { return d.ParaSQL().toStdString(); }

// One operation of a table. Rows that must raise leave esperado empty, as it is not read there.
struct TnCasoConta {
    const char* a;
    char op;
    const char* b;
    const char* esperado;   // SQL form: checks value and scale
};

TnDecimal Conta(const TnCasoConta& c) {
    const TnDecimal a = D(c.a), b = D(c.b);
    switch (c.op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    // Any sign but the three above divides, so a mistyped op in a table would be run as a
    // division.
    default: return a / b;
    }
}

}  // namespace

TEST(Decimal, ArithmeticIsExactWithItsScaleRules) {
    // A product has the decimals of both operands, capped at 9, and gives some up when 18 digits
    // are not enough: 1500000000 with 9 decimals would take 19 digits, so it keeps 8. A quotient
    // aims at 9 decimals under the same limit: 200000000000000000 / 3 has 17 integer digits, which
    // leaves room for one decimal.
    const TnCasoConta casos[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.50", '+', "1", "2.50"},                 // scale of the longer operand
        {"-1.005", '-', "0.005", "-1.010"},
        {"999999999999999998", '+', "1", "999999999999999999"},
        {"1.25", '*', "1.5", "1.875"},              // sa + sb decimals
        {"2.500000000", '*', "3.3333", "8.333250000"},   // capped at 9
        {"1.123456789", '*', "1.000000001", "1.123456790"},
        {"0.00005", '*', "0.00001", "0.000000001"},  // half at the 10th decimal goes up
        {"-0.00005", '*', "0.00001", "-0.000000001"},
        {"0.00004", '*', "0.00001", "0.000000000"},
        {"1000000000.00", '*', "1.500000000", "1500000000.00000000"},   // 19 digits: one decimal less
        {"123456789012345.67", '*', "1.000000005", "123456789629629.615"},
        {"10", '/', "4", "2.500000000"},
        {"2", '/', "3", "0.666666667"},
        {"-2", '/', "3", "-0.666666667"},
        {"2", '/', "-3", "-0.666666667"},
        {"-2", '/', "-3", "0.666666667"},
        {"1.000000000", '/', "0.000000003", "333333333.333333333"},
        {"999999999999", '/', "0.001", "999999999999000.000"},   // integer part takes the digits
        {"200000000000000000", '/', "3", "66666666666666666.7"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(S(Conta(c)), c.esperado) << c.a << ' ' << c.op << ' ' << c.b;
}

TEST(Decimal, ResultsBeyondEighteenDigitsRaise) {
    // Sums are not shortened the way products are. For 1000000000000 + 0.000000001 both operands
    // go to 9 decimals, which takes 13 + 9 = 22 digits, so the sum raises.
    const TnCasoConta casos[] = {
        {"999999999999999999", '+', "1", ""},
        {"-999999999999999999", '-', "1", ""},
        {"999999999.999999999", '+', "0.000000001", ""},
        {"1000000000000", '+', "0.000000001", ""},   // aligned to 9 decimals
        {"1000000000", '*', "1000000000", ""},
        {"999999999999999999", '*', "1.5", ""},
        {"999999999999999999", '/', "0.1", ""},
    };
    // D does not let a refused text pass quietly, so the exception expected here comes from the
    // operation itself.
    for (const auto& c : casos) EXPECT_THROW(Conta(c), EnErro) << c.a << ' ' << c.op << ' ' << c.b;
    // The first value with 19 digits still fits in 64 bits, so the constructor has to check the
    // digit limit itself.
    EXPECT_THROW(TnDecimal(1'000'000'000'000'000'000LL), EnErro);
    EXPECT_THROW(TnDecimal(std::numeric_limits<quint64>::max()), EnErro);
    EXPECT_THROW(TnDecimal::DeMantissa(-1'000'000'000'000'000'000LL, 2), EnErro);
    // The mantissa is fine here; the scale of 10 alone is refused.
    EXPECT_THROW(TnDecimal::DeMantissa(1, 10), EnErro);
    // The range is symmetric, so the lowest value can be negated, unlike the lowest 64-bit
    // integer.
    EXPECT_EQ(S(-D("-999999999999999999")), "999999999999999999");
    EXPECT_EQ(S(TnDecimal::DeMantissa(-999'999'999'999'999'999LL, 9)), "-999999999.999999999");
}

TEST(Decimal, DivisionByZero) {
    EXPECT_THROW(D("1") / D("0.00"), EnErro);
    EXPECT_THROW(D("0") / 0, EnErro);
    // Dividir answers a zero divisor with zero, where the operator raises. With 1 and 8 it gives 9
    // decimals, like the operator.
    EXPECT_TRUE(Dividir(D("5"), D("0.00")).EhZero());
    EXPECT_EQ(S(Dividir(D("1"), D("8"))), "0.125000000");
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    // Halves move away from zero on both sides: 2.665 gives 2.67, where rounding to even would
    // give 2.66. A negative count of decimals acts as 0, and a count above the value's own scale
    // changes nothing.
    struct {
        const char* valor;
        int decimais;
        const char* esperado;
    } const casos[] = {
        {"2.675", 2, "2.68"},  {"2.665", 2, "2.67"},  {"-2.675", 2, "-2.68"}, {"-2.674", 2, "-2.67"},
        {"0.5", 0, "1"},       {"-0.5", 0, "-1"},     {"1.4999", 0, "1"},     {"-0.004", 2, "0.00"},
        {"999999999999999.995", 2, "1000000000000000.00"},
        {"1.5", 4, "1.5"},     // never widens
        {"2.5", -1, "3"},      {"0.1234567891", 20, "0.123456789"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(S(RoundValor(D(c.valor), c.decimais)), c.esperado) << c.valor << " / " << c.decimais;
    // ComEscala sets the scale exactly, so it also adds zeros. It raises when the wider number
    // passes 18 digits or the scale passes 9, where RoundValor returns the value as it is.
    EXPECT_EQ(S(D("1.5").ComEscala(4)), "1.5000");
    EXPECT_EQ(S(D("-1.25").ComEscala(1)), "-1.3");
    EXPECT_THROW(D("999999999999999999").ComEscala(1), EnErro);
    EXPECT_THROW(D("1").ComEscala(10), EnErro);
}

TEST(Decimal, ComparesValuesAcrossScales) {
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_EQ(D("2.00"), 2);
    EXPECT_EQ(D("-0.00"), 0);
    EXPECT_NE(D("1.5"), D("1.500000001"));
    EXPECT_LT(D("1.5"), D("1.50001"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_GT(3, D("2.999999999"));
    // At 9 decimals the left side would need 27 digits, more than 64 bits hold, so a comparison
    // that simply scales one mantissa up would overflow on this row.
    EXPECT_LT(D("-999999999999999999"), D("0.000000001"));
}

TEST(Decimal, ParsesSqlAndBrazilianForms) {
    // A comma is the decimal sign, and dots before it must group three digits. Without a comma, a
    // single dot is the decimal point and several are grouping, so 1.234 stays a fraction while
    // 1.234.567 is a whole number. Excess decimals are rounded away, but 999999999999999999.5
    // would round up to 19 digits and is refused.
    struct {
        const char* texto;
        const char* esperado;   // nullptr: refused
    } const casos[] = {
        {"-1234.5", "-1234.5"},   {"1.234,50", "1234.50"},  {"1234,50", "1234.50"},
        {"1.234.567", "1234567"}, {"1.234", "1.234"},        // a single dot is the SQL point
        {" 12 ", "12"},           {"+7,5", "7.5"},          {",5", "0.5"},
        {".5", "0.5"},            {"5.", "5"},              {"000123", "123"},
        {"-0,00", "0.00"},
        {"0.1234567895", "0.123456790"}, {"-0.1234567895", "-0.123456790"},
        {"999999999999999999", "999999999999999999"},
        {"123456789012345678.9", "123456789012345679"},    // decimals give way to the integer part
        {"1000000000000000000", nullptr}, {"999999999999999999.5", nullptr},
        {"", nullptr},   {"abc", nullptr},   {"-", nullptr},       {",", nullptr},
        {"1,2,3", nullptr}, {"12.34,5", nullptr}, {"1.23.456", nullptr}, {"1,234.50", nullptr},
        {"1e3", nullptr}, {"--1", nullptr},  {"1 000", nullptr},
    };
    for (const auto& c : casos) {
        // Starts as true, so a refused text passes only if DeTexto itself writes false.
        bool ok = true;
        const TnDecimal d = TnDecimal::DeTexto(QString::fromUtf8(c.texto), &ok);
        EXPECT_EQ(ok, c.esperado != nullptr) << c.texto;
        // A refused text also gives plain zero, not what was read before the bad character.
        EXPECT_EQ(S(d), c.esperado ? c.esperado : "0") << c.texto;
    }
    bool ok = true;
    // These characters are digits to Unicode, and QChar::isDigit() accepts them, so the parser has
    // to limit itself to 0 to 9.
    TnDecimal::DeTexto(QStringLiteral("\u0661\u0662"), &ok);   // digits of another script
    EXPECT_FALSE(ok);
}

TEST(Decimal, TextFormsRoundTrip) {
    // A whole number with one group, such as 1.235, would be read back as a fraction, so the table
    // has none. With two or more dots, or with a comma, the text can be read only one way.
    struct {
        const char* sql;
        const char* texto;
    } const casos[] = {
        {"0", "0"},
        {"-0.5", "-0,5"},
        {"1234.50", "1.234,50"},
        {"123", "123"},
        {"-999999999999999999", "-999.999.999.999.999.999"},
        {"999999999.999999999", "999.999.999,999999999"},
        {"0.000000001", "0,000000001"},
    };
    for (const auto& c : casos) {
        const TnDecimal d = D(c.sql);
        EXPECT_EQ(d.ParaTexto().toStdString(), c.texto);
        EXPECT_EQ(S(d), c.sql);
        const TnDecimal deTexto = D(c.texto);
        EXPECT_EQ(S(deTexto), c.sql) << c.texto;   // scale survives the Brazilian form
    }
    // A given number of decimals is exact: it adds zeros or rounds, and a value rounded to zero
    // loses its minus sign.
    EXPECT_EQ(D("1234.5").ParaTexto(2), QStringLiteral("1.234,50"));
    EXPECT_EQ(D("1234.5").ParaTexto(0), QStringLiteral("1.235"));
    EXPECT_EQ(D("-0.004").ParaTexto(2), QStringLiteral("0,00"));
}

TEST(Decimal, FormatsDelphiMasks) {
    // In the mask the comma groups thousands and the point starts the decimals; the result uses
    // the Brazilian signs. A 0 forces a digit and a # shows only a significant one, so "0.##"
    // writes 4.00 as 4 and "#.##" writes 0.5 as ",5". Integer digits beyond the mask are kept,
    // other text is copied, and an empty mask gives the plain text form.
    struct {
        const char* valor;
        const char* mascara;
        const char* esperado;
    } const casos[] = {
        {"1234567.5", "#,##0.00", "1.234.567,50"},
        {"0", "#,##0.00", "0,00"},
        {"-1234.567", "#,##0.00", "-1.234,57"},
        {"-0.004", "#,##0.00", "0,00"},
        {"100", "#,##0.00", "100,00"},
        {"999.5", "##0.00", "999,50"},
        {"1234.5", "##0.00", "1234,50"},
        {"12", "0000", "0012"},
        {"12345", "0000", "12345"},
        {"-7", "0000", "-0007"},
        {"2.5", "#0.0000", "2,5000"},
        {"0.123456789", "#0.000000000", "0,123456789"},
        {"1234.5", "#,##0.000", "1.234,500"},
        {"3.5", "0.##", "3,5"},
        {"4.00", "0.##", "4"},
        {"0.5", "#.##", ",5"},
        {"123", "R$ #,##0.00", "R$ 123,00"},
        {"1234.5", "", "1.234,5"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(D(c.valor).Formatar(QString::fromUtf8(c.mascara)).toStdString(), c.esperado)
            << c.valor << " " << c.mascara;
}

TEST(Decimal, ConvertsToNumbers) {
    // ParaInteiro cuts the decimals off toward zero; RoundValor with 0 decimals would give 3.
    EXPECT_EQ(D("2.9").ParaInteiro(), 2);
    EXPECT_EQ(D("-2.9").ParaInteiro(), -2);
    EXPECT_EQ(D("999999999999999999").ParaInteiro(), 999'999'999'999'999'999LL);
    EXPECT_DOUBLE_EQ(D("1234.5").ParaDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(D("-0.1").ParaDouble(), -0.1);
    EXPECT_TRUE(D("0.000").EhZero());
    EXPECT_FALSE(D("0.000000001").EhZero());
}

TEST(Decimal, FromDoubleRoundsTheWrittenValue) {
    // The decimal text of the double is what gets rounded: 2.675 is stored slightly below that
    // value, yet must give 2.68. Rounding happens once, since 0.4999999995 taken first to 9
    // decimals would become 0.500000000 and then 1.
    struct {
        double valor;
        int escala;
        const char* esperado;
    } const casos[] = {
        {2.675, 2, "2.68"},   {-2.675, 2, "-2.68"},   {1.005, 2, "1.01"},
        {0.1 + 0.2, 2, "0.30"}, {123.0, 4, "123.0000"}, {1e-10, 9, "0.000000000"},
        {0.4999999995, 0, "0"},   // rounded once, not through 9 decimals
        {999999999999999.9, 0, "1000000000000000"},
    };
    for (const auto& c : casos) EXPECT_EQ(S(TnDecimal::DeDouble(c.valor, c.escala)), c.esperado) << c.valor;
    EXPECT_THROW(TnDecimal::DeDouble(std::numeric_limits<double>::quiet_NaN(), 2), EnErro);
    EXPECT_THROW(TnDecimal::DeDouble(std::numeric_limits<double>::infinity(), 2), EnErro);
    EXPECT_THROW(TnDecimal::DeDouble(1e20, 0), EnErro);
    // The number 1e12 fits by itself, but 9 decimals bring it to 22 digits.
    EXPECT_THROW(TnDecimal::DeDouble(1e12, 9), EnErro);
}

TEST(Decimal, FromVariant) {
    // Integers, texts and decimals keep their own scale, while a double takes 9 decimals unless a
    // scale is passed. Null variants, typed or not, and blank text count as zero.
    struct {
        QVariant valor;
        const char* esperado;
    } const casos[] = {
        {D("1.50").ParaVariant(), "1.50"},
        {QVariant(42), "42"},
        {QVariant(qlonglong(-999'999'999'999'999'999LL)), "-999999999999999999"},
        {QVariant(7u), "7"},
        {QVariant(2.675), "2.675000000"},
        {QVariant(QStringLiteral("1.234,50")), "1234.50"},
        {QVariant(QStringLiteral("-12.5")), "-12.5"},
        {QVariant(QByteArray("3.25")), "3.25"},
        {QVariant(), "0"},
        {QVariant(QMetaType::fromType<double>()), "0"},   // a SQL NULL
        {QVariant(QString()), "0"},
        {QVariant(QStringLiteral("  ")), "0"},
    };
    for (const auto& c : casos) EXPECT_EQ(S(TnDecimal::DeVariant(c.valor)), c.esperado) << c.esperado;
    EXPECT_EQ(S(TnDecimal::DeVariant(QVariant(2.675), 2)), "2.68");
    EXPECT_THROW(TnDecimal::DeVariant(QVariant(QStringLiteral("abc"))), EnErro);
    // QVariant would turn true into 1 by itself, so booleans have to be refused by type before any
    // conversion.
    EXPECT_THROW(TnDecimal::DeVariant(QVariant(true)), EnErro);
    EXPECT_THROW(TnDecimal::DeVariant(QVariant(QDate(2023, 1, 1))), EnErro);
    EXPECT_THROW(TnDecimal::DeVariant(QVariant(1e30)), EnErro);
}

TEST(Decimal, LivesInQVariant) {
    const QVariant v = D("1234.50").ParaVariant();
    EXPECT_EQ(v.metaType(), QMetaType::fromType<TnDecimal>());
    EXPECT_EQ(S(v.value<TnDecimal>()), "1234.50");
    EXPECT_EQ(v, D("1234.5").ParaVariant());   // by value
    EXPECT_NE(v, D("1234.51").ParaVariant());
    // QVariant can turn a custom type into text or a double only through converters registered for
    // it, so these two checks also prove the registration.
    EXPECT_EQ(v.toString(), QStringLiteral("1234.50"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 1234.5);
}
