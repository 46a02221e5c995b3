/*
 * Parses SQL-like filter texts with TnExpressaoFiltro and checks the answers they give for values
 * handed over through callbacks. Much of the checking is done by tables of filter text and
 * expected answer: Conferir takes such a table, and Avaliar evaluates each text against the sample
 * row of LinhaExemplo. The other tests build the filter themselves, to look at the fields it
 * lists, the order in which it reads them, the errors raised while parsing or evaluating, and the
 * cost over many rows. The tables share the sample row, so changing one of its values can flip
 * expectations in several of them.
 */
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nExpressaoFiltro_U.h"
#include "nIntervalo_U.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

namespace {

// One row by field name; names are looked up in upper case, as the data set does.
using TnLinha = QMap<QString, QVariant>;

// Parses the filter anew on each call and evaluates it once, so a syntax error and an error during
// evaluation both reach the caller from here.
bool Avaliar(const QString& filtro, const TnLinha& linha) {
    return TnExpressaoFiltro(filtro).Avaliar([&](const QString& campo) {
        // The row's keys are written in upper case, so the name is raised before the search: a
        // filter with qtd finds QTD. A key added in lower case would not be found.
        const auto it = linha.find(campo.toUpper());
        // Raising keeps a misspelt field from passing as null, which would only make its
        // comparison false and could still match the expected answer.
        if (it == linha.end()) throw EnErro(QStringLiteral("Campo desconhecido: %1").arg(campo));
        return it.value();
    });
}

// Several entries work as pairs. VALOR_D and VALOR_F hold 10.5 as a decimal (mantissa 1050, two
// places) and as a double; SOMA_D is exactly 0.3 while SOMA_F is the slightly larger double 0.1 +
// 0.2. NULO is a null without a type, NULO_INT a null that still has one. GRANDE does not fit in
// 32 bits.
TnLinha LinhaExemplo() {
    return {
        {"A", 1},
        {"B", 2},
        {"C", 3},
        {"VALOR_D", TnDecimal::DeMantissa(1050, 2).ParaVariant()},
        {"VALOR_F", 10.5},
        {"SOMA_D", (TnDecimal::DeMantissa(1, 1) + TnDecimal::DeMantissa(2, 1)).ParaVariant()},
        {"SOMA_F", 0.1 + 0.2},
        {"QTD", 7},
        {"GRANDE", QVariant::fromValue<qint64>(4'000'000'000LL)},
        {"NOME", QStringLiteral("O'Brien")},
        {"CODIGO_TXT", QStringLiteral("007")},
        {"DATA", QDate(2024, 1, 31)},
        {"DH", QDateTime(QDate(2024, 1, 31), QTime(10, 30))},
        {"NULO", QVariant()},
        {"NULO_INT", QVariant(QMetaType::fromType<int>())},
        {"ATIVO", true},
        {"VALOR COM ESPACO", 3},
    };
}

struct TnCaso {
    const char* Filtro;
    bool Esperado;
};

// The table arrives as a pointer, which has lost its length, so callers pass std::size along with
// it. A wrong answer is recorded and the loop goes on, but an exception from Avaliar ends the test
// at that case.
void Conferir(const TnCaso* casos, size_t n) {
    const TnLinha linha = LinhaExemplo();
    for (size_t i = 0; i < n; ++i) {
        // The comparison below would report just true against false; the trace adds the filter
        // text that failed.
        SCOPED_TRACE(casos[i].Filtro);
        EXPECT_EQ(Avaliar(QString::fromUtf8(casos[i].Filtro), linha), casos[i].Esperado);
    }
}

// A = 1, B = 2, C = 3
const TnCaso CasosLogica[] = {
    {"A = 1 or B = 0 and C = 0", true},     // and binds tighter
    {"(A = 1 or B = 0) and C = 0", false},
    {"A = 0 and B = 2 or C = 3", true},
    {"A = 0 and (B = 2 or C = 3)", false},
    {"not A = 1 or B = 2", true},           // not binds to A = 1 only
    {"not (A = 1 or B = 2)", false},
    {"not not A = 1", true},
    {"A = 1 and not B = 5 and C = 3", true},
    {"((A = 1)) AND ((B <> 2) Or (C >= 3))", true},
    {"A = 1 OR b = 9", true},
    {"a <> 1 oR B = 9", false},
    {"A < B and B < C and not C < A", true},
    {"A != 1", false},
    {"true", true},
    {"false or A = 1", true},
    {"A = 1 and false", false},
};

// The first two cases differ only in grouping. With A = 1, B = 2, C = 3, "A = 1 or B = 0 and C =
// 0" is true or (false and false), hence true; read from left to right it would be (true or false)
// and false, the answer the parentheses force in the second case.
TEST(ExpressaoFiltro, PrecedenceNotAndParentheses) { Conferir(CasosLogica, std::size(CasosLogica)); }

// Comparing in the field's type must not cut the literal: QTD < 7.5 is true for 7, whereas 7.5 cut
// to 7 would make it false. The limits of between are taken in the order written, so "between 9
// and 1" matches nothing, not even 7.
const TnCaso CasosNumeros[] = {
    {"VALOR_D >= 10.5", true},
    {"VALOR_D = 10.5", true},
    {"VALOR_D = 10.500", true},
    {"VALOR_D > 10.5", false},
    {"VALOR_D < 10.51", true},
    {"VALOR_D > 10", true},
    {"VALOR_F >= 10.5", true},
    {"VALOR_F = 10.50", true},
    {"VALOR_F > 10.49", true},
    {"VALOR_F < 10.5", false},
    {"VALOR_D = VALOR_F", true},
    {"SOMA_D = 0.3", true},             // exact decimal sum
    {"SOMA_F = 0.3", false},            // a double is compared as the double it is
    {"SOMA_F > 0.3", true},
    {"QTD = 7.0", true},
    {"QTD < 7.5", true},
    {"QTD = '7'", true},                // the literal takes the field's type
    {"QTD = ' 7 '", true},
    {"QTD = -7", false},
    {"QTD > -7", true},
    {"QTD > - 8", true},
    {"GRANDE > 3999999999", true},
    {"GRANDE = 4000000000.0", true},
    {"QTD between 1 and 7", true},
    {"QTD between 7 and 7", true},
    {"QTD between 8 and 9", false},
    {"QTD between 9 and 1", false},
    {"QTD not between 8 and 9", true},
    {"QTD not between 1 and 9", false},
    {"VALOR_D between 10.5 and 10.5", true},
    {"QTD in (1, 7, 9)", true},
    {"QTD in (7)", true},
    {"QTD in (1,2)", false},
    {"QTD not in (1, 2)", true},
    {"QTD not in (1, 7)", false},
    {"QTD in ('7', 8.5)", true},
    {"QTD like '7%'", true},            // like reads the value as text
    {"VALOR_D like '10.5_'", true},
    {"ATIVO = true", true},
    {"ATIVO = 1", true},
    {"ATIVO <> 0", true},
    {"ATIVO = 'true'", true},
    {"ATIVO", true},
    {"not ATIVO", false},
    {"ATIVO and QTD = 7", true},
    {"QTD", true},                      // a number stands for true when not zero
};

TEST(ExpressaoFiltro, NumbersCompareByValueInTheFieldsType) { Conferir(CasosNumeros, std::size(CasosNumeros)); }

// A number compared with a text field has to keep its digits as typed: CODIGO_TXT = 007 is true
// and = 7 is false, so turning the literal into a number first would break the former. In a like
// pattern _ needs exactly one character, so 'O_Brien' matches the apostrophe and 'O''Brien_' fails
// for want of a further one.
const TnCaso CasosTextos[] = {
    {"NOME = 'O''Brien'", true},
    {"NOME = 'o''brien'", false},       // equality keeps letter case
    {"NOME <> 'O''Brien '", true},
    {"NOME > 'N' and NOME < 'P'", true},
    {"NOME like 'o''b%'", true},        // like ignores letter case
    {"NOME like 'O_Brien'", true},
    {"NOME like '%rie%'", true},
    {"NOME like '%'", true},
    {"NOME like '%%n'", true},
    {"NOME like 'Bri%'", false},
    {"NOME like 'O''Brie'", false},
    {"NOME like 'O''Brien_'", false},
    {"NOME not like 'X%'", true},
    {"NOME in ('A', 'O''Brien')", true},
    {"CODIGO_TXT = 7", false},          // a text field compares as text: "007" against "7"
    {"CODIGO_TXT = 007", true},
    {"CODIGO_TXT = '007'", true},
    {"CODIGO_TXT like '00%'", true},
    {"CODIGO_TXT between '001' and '010'", true},
    {"'abc' = 'abc'", true},
    {"'10' = 10", true},                // between literals the number leads
    {"NOME = 'O''Brien' and 'x' like 'X'", true},
};

TEST(ExpressaoFiltro, TextsAndLike) { Conferir(CasosTextos, std::size(CasosTextos)); }

// A date without a time counts as midnight. That makes DATA equal to '2024-01-31 00:00' but not to
// one second later, and puts DH, at 10:30 on the same day, after both '2024-01-31' and DATA.
const TnCaso CasosDatas[] = {
    {"DATA = '2024-01-31'", true},
    {"DATA = '31/01/2024'", true},
    {"DATA = '2024-1-31'", true},
    {"DATA > '2024-01-30'", true},
    {"DATA >= '01/02/2024'", false},
    {"DATA between '01/01/2024' and '31/01/2024'", true},
    {"DATA = date '2024-01-31'", true},
    {"DATA = '2024-01-31 00:00:01'", false},   // a time of day other than midnight
    {"DATA = '2024-01-31 00:00'", true},
    {"DH > '2024-01-31'", true},
    {"DH = '2024-01-31 10:30'", true},
    {"DH = '2024-01-31T10:30:00'", true},
    {"DH = '2024-01-31 10:30:00.000'", true},
    {"DH = timestamp '2024-01-31 10:30:00.000'", true},
    {"DH < '31/01/2024 10:31'", true},
    {"DH in ('2024-01-31 10:30', '2024-02-01')", true},
    {"DATA < DH", true},
    {"DATA like '2024-01%'", true},
};

TEST(ExpressaoFiltro, DatesFromTextLiterals) { Conferir(CasosDatas, std::size(CasosDatas)); }

// A comparison with null gives plain false, not the unknown of SQL, and a leading not turns that
// into true: "not NULO = 1" accepts the row. The not inside "not between", "not in" and "not like"
// belongs to the comparison itself, so those stay false for a null.
const TnCaso CasosNulos[] = {
    {"NULO = 1", false},
    {"NULO <> 1", false},
    {"NULO_INT < 1", false},
    {"NULO is null", true},
    {"NULO_INT IS NULL", true},
    {"NULO is not null", false},
    {"QTD is null", false},
    {"QTD is not null", true},
    {"NOME is not null and NULO is null", true},
    {"QTD = null", false},
    {"QTD <> null", false},
    {"NULO = NULO", false},
    {"NULO = 'abc'", false},            // no type clash to report when a side is null
    {"NULO between 1 and 2", false},
    {"NULO not between 1 and 2", false},
    {"QTD between null and 9", false},
    {"NULO in (1, null)", false},
    {"NULO not in (1)", false},
    {"QTD in (7, null)", true},
    {"QTD not in (1, null)", false},    // QTD <> null is not true
    {"NULO like '%'", false},
    {"NULO not like 'x'", false},
    {"NULO", false},
    {"not NULO = 1", true},             // not only negates
    {"NULO = 1 or QTD = 7", true},
};

TEST(ExpressaoFiltro, NullsMakeComparisonsFalse) { Conferir(CasosNulos, std::size(CasosNulos)); }

// The sample row has no key with an alias and Avaliar raises on unknown names, so "T.QTD = 7" can
// be true only if the callback is asked for QTD alone. Blanks just inside the brackets are dropped
// too, while those within VALOR COM ESPACO count.
const TnCaso CasosNomes[] = {
    {"T.QTD = 7", true},
    {"t_t.NOME like 'O%'", true},
    {"qtd = 7", true},
    {"[VALOR COM ESPACO] = 3", true},
    {"T.[VALOR COM ESPACO] = 3", true},
    {"[ QTD ] = 7", true},
    {"\tQTD\n=\r\n7  ", true},
    {"CODIGO_TXT='007'and(QTD<>7 or[A]=1)", true},
    {"QTD>=  7 and QTD <=  7", true},
};

// Besides the table, this checks that Campos keeps the spelling of the filter text: Or stays Or
// and is not raised to upper case.
TEST(ExpressaoFiltro, AliasBracketsAndWhitespace) {
    Conferir(CasosNomes, std::size(CasosNomes));
    // In brackets a keyword is a field name.
    EXPECT_EQ(TnExpressaoFiltro("[and] = 1 or [Or] is null").Campos(), QStringList({"and", "Or"}));
}

// The texts built from interval lists give the same answer as the interval itself.
TEST(ExpressaoFiltro, AgreesWithIntervalConditions) {
    struct TnCasoIntervalo {
        const char* Coluna;
        const char* Texto;
        TnTipoIntervalo Tipo;
    };
    const TnCasoIntervalo casos[] = {
        {"CODIGOEMPRESA", "1-5;8;10-12", ntiNumerico},
        {"E.CODIGOEMPRESA", "-3--1;7", ntiNumerico},
        {"CODIGOESTAB", "2", ntiNumerico},
        {"TA.CLASSIFTAREFA", "'1';'3.1'-'3.9';'O''Brien'", ntiTexto},
    };
    // The values sit on the limits, next to them and in the gaps. For "1-5;8;10-12", 1, 5 and 12
    // are limits, 0 and 13 lie just outside, and 6, 7 and 9 fall between the pieces. Among the
    // texts, "3.15" lies between '3.1' and '3.9' only in text order, and "o'brien" differs from
    // the listed item by its case.
    const QStringList numeros = {"-4", "-3", "-1", "0", "1", "2", "5", "6", "7", "8", "9", "12", "13"};
    const QStringList textos = {"1", "2", "3.1", "3.15", "3.9", "3.91", "O'Brien", "o'brien"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        const TnIntervalo intervalo(QString::fromUtf8(c.Texto), c.Tipo);
        const TnExpressaoFiltro filtro(intervalo.Condicao(QString::fromUtf8(c.Coluna)));
        // The callback below ignores the name it is given and returns the same value for any
        // field, so the comparison means something only when the condition reads a single field.
        ASSERT_EQ(filtro.Campos().size(), 1);
        for (const QString& v : c.Tipo == ntiNumerico ? numeros : textos) {
            SCOPED_TRACE(v.toStdString());
            // Numeric columns get an int because a text value would be compared as text, where
            // "12" comes before "5" and the ranges would give other answers.
            const QVariant valor = c.Tipo == ntiNumerico ? QVariant(v.toInt()) : QVariant(v);
            EXPECT_EQ(filtro.Avaliar([&](const QString&) { return valor; }), intervalo.Contem(v));
        }
    }
    const TnExpressaoFiltro escrito("(CODIGOEMPRESA >=  1 and CODIGOEMPRESA <=  5 or CODIGOEMPRESA = 8)");
    for (int codigo : {0, 1, 5, 6, 8, 9})
        EXPECT_EQ(escrito.Avaliar([&](const QString&) { return QVariant(codigo); }),
                  (codigo >= 1 && codigo <= 5) || codigo == 8)
            << codigo;
}

// These texts fail while the filter is being built, before a value is read. That includes the
// impossible date 2024-02-30, numbers with too many digits, and a literal standing alone, although
// a field may stand alone as a condition.
TEST(ExpressaoFiltro, SyntaxErrorsAreRefused) {
    const char* textos[] = {
        "(QTD = 1",         "QTD = 1)",         "((QTD = 1) or (A = 2)", "QTD = ",
        "= 1",              "QTD = 1 and",      "and QTD = 1",           "QTD = 1 or or A = 2",
        "not",              "()",               "NOME = 'abc",           "NOME = 'it''s",
        "QTD 1",            "QTD = 1 A = 2",    "QTD between 1",         "QTD between 1 or 2",
        "QTD in ()",        "QTD in (1,",       "QTD in (1 2)",          "QTD in 1",
        "NOME like NOME",   "NOME like",        "QTD is 1",              "QTD is not",
        "[QTD = 1",         "[] = 1",           "QTD == 1",              "QTD ! 1",
        "QTD = \"x\"",      "5abc = 1",         "QTD = 1.",              "QTD = 1.2.3",
        "QTD = 1234567890123456789", "QTD = 0.1234567891", "DATA = date '2024-02-30'",
        "7",                "'a'",              "null",                  "QTD = -",
        "QTD = - 'a'",      "QTD < > 1",        "QTD = 1;",              "T. QTD = 1",
        "QTD=7and A=1",
    };
    for (const char* t : textos) {
        SCOPED_TRACE(t);
        try {
            TnExpressaoFiltro f{QString::fromUtf8(t)};
            // Reached only when the constructor accepted the text. It records the failure without
            // throwing, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const EnErro& e) {
            // The prefix shows that the message is a filter error and not some other EnErro raised
            // on the way.
            EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Filtro inválido: "))) << e.Mensagem().toStdString();
        }
    }
    // Deep nesting is refused instead of running out of stack.
    EXPECT_THROW(TnExpressaoFiltro(QString(5000, QLatin1Char('(')) + "A = 1" + QString(5000, QLatin1Char(')'))), EnErro);
    // Repeated not nests without a single parenthesis, so a limit that counted only parentheses
    // would miss it. The next check keeps the limit from being set too low: 50 levels must still
    // be accepted.
    EXPECT_THROW(TnExpressaoFiltro(QStringLiteral("not ").repeated(5000) + "A = 1"), EnErro);
    EXPECT_NO_THROW(TnExpressaoFiltro(QString(50, QLatin1Char('(')) + "A = 1" + QString(50, QLatin1Char(')'))));
}

// Positions count from 1 and point at the character to blame, not at the place where parsing gave
// up: in "A = 1 and (B = 2" the unclosed parenthesis is character 11, although the text runs on to
// 16.
TEST(ExpressaoFiltro, ErrorNamesWhatAndWhere) {
    const auto mensagem = [](const char* t) {
        try {
            TnExpressaoFiltro f{QString::fromUtf8(t)};
        } catch (const EnErro& e) {
            return e.Mensagem();
        }
        // A filter that was wrongly accepted gives an empty text, which then shows up as a
        // mismatch with the expected message.
        return QString();
    };
    EXPECT_EQ(mensagem("A = 1 and (B = 2"),
              QString::fromUtf8("Filtro inválido: parêntese sem fechamento na posição 11 de \"A = 1 and (B = 2\"."));
    EXPECT_EQ(mensagem("A = 'x"), QString::fromUtf8("Filtro inválido: aspas sem fechamento na posição 5 de \"A = 'x\"."));
    EXPECT_EQ(mensagem("A = 1)"),
              QString::fromUtf8("Filtro inválido: parêntese fechado sem abertura na posição 6 de \"A = 1)\"."));
}

// These filters are well formed; what is wrong shows only once the callback has delivered a value
// and its type. NOME alone fails because its text does not stand for true or false, and
// DESCONHECIDO fails in the callback of Avaliar.
TEST(ExpressaoFiltro, ValuesThatCannotTakeTheFieldsTypeRaiseWhenEvaluated) {
    const TnLinha linha = LinhaExemplo();
    for (const char* t : {"QTD = 'abc'", "DATA = 'ontem'", "DATA = 5", "DATA in ('x', '2024-01-31')",
                          "QTD between 1 and 'z'", "ATIVO = 'talvez'", "NOME", "VALOR_D = DATA", "DESCONHECIDO = 1"}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(Avaliar(QString::fromUtf8(t), linha), EnErro);
    }
    // An earlier match stops before the bad item; the callback is asked only for what is needed.
    EXPECT_TRUE(Avaliar("DATA in ('2024-01-31', 'x')", linha));
    // Reading DESCONHECIDO would raise, so a true result proves that or stopped after QTD = 7.
    EXPECT_TRUE(Avaliar("QTD = 7 or DESCONHECIDO = 1", linha));
}

// T.CODIGO, codigo and X.Codigo count as one field: the alias is dropped, case is ignored, and the
// first spelling is the one listed and passed to the callback.
TEST(ExpressaoFiltro, FieldsAreListedAndReadOnceOnlyWhenNeeded) {
    const TnExpressaoFiltro f("T.CODIGO = 1 and codigo < 5 or [Nome X] like 'a%' or NOME is null or X.Codigo > 0");
    EXPECT_EQ(f.Campos(), QStringList({"CODIGO", "Nome X", "NOME"}));
    EXPECT_FALSE(f.Vazia());

    QStringList lidos;
    // Builds a callback that notes each name it is asked for in lidos. It keeps its own copy of
    // codigo, because ler's parameter is gone by the time the filter calls it.
    const auto ler = [&](const QVariant& codigo) {
        return [&lidos, codigo](const QString& campo) {
            lidos << campo;
            return campo == QLatin1String("CODIGO") ? codigo : QVariant(QStringLiteral("abc"));
        };
    };
    EXPECT_TRUE(f.Avaliar(ler(1)));
    EXPECT_EQ(lidos, QStringList({"CODIGO"}));   // and/or stop early; CODIGO read once
    // The callbacks append to the same list, so it is emptied before the next evaluation.
    lidos.clear();
    // With 7, CODIGO = 1 is false and the filter moves on to Nome X, whose "abc" matches 'a%';
    // NOME is therefore not asked for.
    EXPECT_TRUE(f.Avaliar(ler(7)));
    EXPECT_EQ(lidos, QStringList({"CODIGO", "Nome X"}));

    // Indices are positions in Campos. CODIGO at -1 fails the first part, a null Nome X fails the
    // like, and a null NOME makes "is null" true, so evaluation ends there, before the last
    // condition on CODIGO.
    std::vector<int> indices;
    EXPECT_TRUE(f.AvaliarPorIndice([&](int i) {
        indices.push_back(i);
        return i == 0 ? QVariant(-1) : QVariant();
    }));
    EXPECT_EQ(indices, std::vector<int>({0, 1, 2}));
}

TEST(ExpressaoFiltro, EmptyFilterAcceptsEverything) {
    for (const char* t : {"", "   ", "\n\t"}) {
        const TnExpressaoFiltro f{QString::fromUtf8(t)};
        EXPECT_TRUE(f.Vazia());
        EXPECT_TRUE(f.Campos().isEmpty());
        // The callback raises if called, so this also proves that an empty filter reads no field.
        EXPECT_TRUE(f.Avaliar([](const QString&) -> QVariant { throw EnErro("never read"); }));
    }
    EXPECT_TRUE(TnExpressaoFiltro().Vazia());
}

TEST(ExpressaoFiltro, TenThousandRowsStayFast) {
    struct TnRegistro {
        int Empresa;
        TnDecimal Valor;
        QString Nome;
        QDate Data;
    };
    // The remainders make each condition accept some rows and reject others: companies run from 0
    // to 12, values from 0.00 to 19.99, one name in three starts with Beta, and the dates span 90
    // days from 1 January, with 29 February as day 59 counted from 0.
    std::vector<TnRegistro> linhas;
    for (int i = 0; i < 10'000; ++i)
        linhas.push_back({i % 13, TnDecimal::DeMantissa(i % 2000, 2),
                          (i % 3 ? QStringLiteral("Alfa %1") : QStringLiteral("Beta %1")).arg(i),
                          QDate(2024, 1, 1).addDays(i % 90)});
    const TnExpressaoFiltro f("(T.EMPRESA between 1 and 5 or EMPRESA = 8 or EMPRESA in (10, 11)) "
                              "and VALOR >= 10.5 and NOME like 'alfa%' and DATA <= '29/02/2024' and VALOR is not null");
    // The switch below picks the member by index and relies on this order, which is that of first
    // appearance in the filter. Reordering the filter text means reordering the switch.
    ASSERT_EQ(f.Campos(), QStringList({"EMPRESA", "VALOR", "NOME", "DATA"}));

    int esperados = 0;
    for (int i = 0; i < 10'000; ++i) {
        const TnRegistro& r = linhas[size_t(i)];
        const int e = r.Empresa;
        // The same condition in plain C++, as an independent count. Names starting with Alfa are
        // those where i % 3 is not zero, which stands in for like 'alfa%'.
        esperados += ((e >= 1 && e <= 5) || e == 8 || e == 10 || e == 11) && r.Valor >= TnDecimal::DeMantissa(105, 1) &&
                     i % 3 != 0 && r.Data <= QDate(2024, 2, 29);
    }

    // The clock starts after parsing and after the expected count, so it measures just the
    // evaluations and their callbacks.
    QElapsedTimer relogio;
    relogio.start();
    int aceitos = 0;
    for (const TnRegistro& r : linhas) {
        aceitos += f.AvaliarPorIndice([&](int campo) -> QVariant {
            switch (campo) {
            case 0: return r.Empresa;
            case 1: return r.Valor.ParaVariant();
            case 2: return r.Nome;
            default: return r.Data;
            }
        });
    }
    const qint64 ms = relogio.elapsed();
    std::cout << "[ info ] 10000 rows filtered in " << ms << " ms\n";
    EXPECT_EQ(aceitos, esperados);
    // Without this, a filter and a count that both came to zero would agree and prove nothing.
    EXPECT_GT(aceitos, 0);
    EXPECT_LT(ms, 2000);   // generous: only catches re-parsing per row or worse
}

}  // namespace
