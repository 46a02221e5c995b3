/*
 * Checks interval texts such as "1-5;8;10-12" in the three ways they are used: FilterInterval
 * turns one into an SQL condition, ParseIntervalo into a list of items, and CheckInInclusion
 * answers whether one value falls inside it. Tables of cases fix the exact SQL and the texts that
 * must be refused with EnErro. A fixture then runs the condition on an in-memory SQLite table and
 * compares the rows with what CheckInInclusion accepts, so a change to one has to be matched in
 * the other. Two further tests use lists of 10,000 and 200,000 items.
 */
#include "nExcecao_U.h"
#include "nIntervalo_U.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct TnCasoCondicao {
    const char* Colunas;
    const char* Texto;
    TnTipoIntervalo Tipo;
    // A null pointer means the text must be refused with EnErro; an empty string means it is
    // accepted but gives no condition at all.
    const char* Esperado;
};

// Numbers are rewritten in plain form, so 007 becomes 7, and in "-5--1" the first and last minus
// are signs while the middle one makes the range. For ntiTexto an unquoted item becomes a quoted
// literal, which is why "drop table x" is good text here and refused as a number. With columns
// "A;B" the whole item list is repeated for B and joined with "or".
const TnCasoCondicao CasosCondicao[] = {
    {"E.CODIGOEMPRESA", "1-5;8;10-12", ntiNumerico,
     "(E.CODIGOEMPRESA between 1 and 5 or E.CODIGOEMPRESA = 8 or E.CODIGOEMPRESA between 10 and 12)"},
    {"C", " 7 ", ntiNumerico, "(C = 7)"},
    {"C", "007;-3", ntiNumerico, "(C = 7 or C = -3)"},
    {"C", "-5--1", ntiNumerico, "(C between -5 and -1)"},
    {"C", " 1 - 5 ; ; 8;", ntiNumerico, "(C between 1 and 5 or C = 8)"},
    {"C", "3-3", ntiNumerico, "(C = 3)"},
    {"C", "'4';'6'-'9'", ntiNumerico, "(C = 4 or C between 6 and 9)"},
    {"C", "1\n2\t;3", ntiNumerico, nullptr},  // refused: blanks do not separate items
    {"TA.CLASSIFTAREFA", "'1';'3.1'", ntiTexto, "(TA.CLASSIFTAREFA = '1' or TA.CLASSIFTAREFA = '3.1')"},
    {"C", "'1.01'-'1.05'", ntiTexto, "(C between '1.01' and '1.05')"},
    {"C", "1.01;2", ntiTexto, "(C = '1.01' or C = '2')"},
    {"C", " 1.01 - 1.05 ", ntiTexto, "(C between '1.01' and '1.05')"},
    {"C", "'O''Brien'", ntiTexto, "(C = 'O''Brien')"},
    {"C", "'a;b';'A-1'", ntiTexto, "(C = 'a;b' or C = 'A-1')"},
    {"C", "'  x '", ntiTexto, "(C = '  x ')"},
    {"C", "1;drop table x", ntiTexto, "(C = '1' or C = 'drop table x')"},
    {"C", "'--';/*;*/", ntiTexto, "(C = '--' or C = '/*' or C = '*/')"},
    {"A;B", "1-2;5", ntiNumerico, "(A between 1 and 2 or A = 5 or B between 1 and 2 or B = 5)"},
    {" a.x , _y1 ", "5", ntiNumerico, "(a.x = 5 or _y1 = 5)"},
    {"C", "", ntiNumerico, ""},
    {"C", "   ", ntiTexto, ""},
    {"C", ";; ;", ntiNumerico, ""},
};

TEST(Intervalo, ConditionsFromGoodTexts) {
    for (const auto& c : CasosCondicao) {
        SCOPED_TRACE(c.Texto);
        // Without this branch a null Esperado would become an empty QString, and the case would be
        // compared with "" instead of expecting the exception.
        if (!c.Esperado) {
            EXPECT_THROW(FilterInterval(c.Colunas, c.Texto, c.Tipo), EnErro);
            continue;
        }
        EXPECT_EQ(FilterInterval(c.Colunas, c.Texto, c.Tipo), QString::fromUtf8(c.Esperado));
    }
}

TEST(Intervalo, LeadingAndAndOlderCallShape) {
    // The fourth argument puts " and " in front, so the result can be appended to an existing
    // where clause.
    EXPECT_EQ(FilterInterval("C", "1", ntiNumerico, true), " and (C = 1)");
    // A blank text must not leave a lone " and " behind, as that would break the statement it is
    // appended to.
    EXPECT_EQ(FilterInterval("C", " ", ntiNumerico, true), "");
    // In the six-argument form the type is a plain integer: 1 gives numbers, 0 gives quoted text
    // and 7 is refused. The last argument, 1 or 0, decides whether the leading " and " is written.
    EXPECT_EQ(FilterInterval("S.CODIGOEMPRESA", "1;2", 1, 0, false, 1),
              " and (S.CODIGOEMPRESA = 1 or S.CODIGOEMPRESA = 2)");
    EXPECT_EQ(FilterInterval("C", "1", 1, 0, false, 0), "(C = 1)");
    EXPECT_EQ(FilterInterval("C", "1", 0, 0, false, 0), "(C = '1')");
    EXPECT_THROW(FilterInterval("C", "1", 7, 0, false, 0), EnErro);
}

TEST(Intervalo, ColumnsMustBeIdentifiers) {
    // Column names go into the SQL unquoted, so their shape is the only check on them. One
    // qualifier is allowed, as in "a.x" above, but "A.B.C" is refused, as are a leading digit and
    // a letter outside ASCII. "A;--" shows that a good first column does not excuse the second.
    for (const char* col : {"", " ; ", "1A", "A B", "A.B.C", "A;--", "x'", "A)", "A.", ".A", "ÇODIGO"}) {
        SCOPED_TRACE(col);
        // Checked even when the text gives no condition: a bad column is a caller's fault.
        EXPECT_THROW(FilterInterval(QString::fromUtf8(col), "", ntiNumerico), EnErro);
        EXPECT_THROW(FilterInterval(QString::fromUtf8(col), "1", ntiNumerico), EnErro);
    }
}

struct TnCasoRecusa {
    const char* Texto;
    TnTipoIntervalo Tipo;
};

// Besides broken syntax, this covers ranges that run backwards ("5-1", "'b'-'a'"), a number too
// large for 64 bits, control characters in text, and a second dash outside quotes ("a-b-c"), where
// the split would be ambiguous.
const TnCasoRecusa CasosRecusa[] = {
    {"1;drop table x", ntiNumerico}, {"1--", ntiNumerico}, {"/*", ntiNumerico}, {"1 /* x */", ntiNumerico},
    {"1--comentario", ntiNumerico}, {"abc", ntiNumerico}, {"1.5", ntiNumerico}, {"1e3", ntiNumerico},
    {"5-1", ntiNumerico}, {"1-", ntiNumerico}, {"-", ntiNumerico}, {"'1", ntiNumerico}, {"1'", ntiNumerico},
    {"1' or '1'='1", ntiNumerico}, {"1 2", ntiNumerico}, {"+1", ntiNumerico}, {"1,2", ntiNumerico},
    {"99999999999999999999", ntiNumerico}, {"1;2)", ntiNumerico}, {"\xef\xbc\x91", ntiNumerico},
    {"'1.5'", ntiNumerico}, {"''", ntiNumerico}, {"1-2-3", ntiNumerico},
    {"'abc", ntiTexto}, {"1' or '1'='1", ntiTexto}, {"a'b", ntiTexto}, {"'a'b", ntiTexto},
    {"'a' or 1=1 --'", ntiTexto}, {"'b'-'a'", ntiTexto}, {"a-", ntiTexto}, {"-a", ntiTexto},
    {"'a'-", ntiTexto}, {"a--b", ntiTexto}, {"x\x01y", ntiTexto}, {"'x\ny'", ntiTexto}, {"a-b-c", ntiTexto},
};

TEST(Intervalo, HostileAndMalformedTextsAreRefused) {
    for (const auto& c : CasosRecusa) {
        const QString texto = QString::fromUtf8(c.Texto);
        SCOPED_TRACE(c.Texto);
        // A plain EXPECT_THROW could not look at the message, nor show the SQL produced when a bad
        // text gets through.
        try {
            const QString r = FilterInterval("C", texto, c.Tipo);
            ADD_FAILURE() << "accepted as " << r.toStdString();
        } catch (const EnErro& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Intervalo inválido"))) << e.what();
        }
        EXPECT_THROW(ParseIntervalo(texto, c.Tipo), EnErro);
        // The value "1" matches the first item of texts such as "1;2)", so this passes only if the
        // whole text is validated before any match is answered.
        EXPECT_THROW(CheckInInclusion("1", texto, c.Tipo), EnErro);
    }
}

TEST(Intervalo, RefusalNamesTheItem) {
    try {
        FilterInterval("C", "1;2;3x;4", ntiNumerico);
        FAIL();
    } catch (const EnErro& e) {
        // The message quotes the failing item alone, so in a long list the user can find it.
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("\"3x\""))) << e.what();
    }
    try {
        // 5000 nines overflow the number and also form one huge item, so the refusal must both
        // happen and shorten what it quotes.
        FilterInterval("C", "1;" + QString(5000, QLatin1Char('9')), ntiNumerico);
        FAIL();
    } catch (const EnErro& e) {
        EXPECT_LT(e.Mensagem().size(), 300) << "a long item is cut in the message";
    }
}

TEST(Intervalo, ParsedItems) {
    const auto itens = ParseIntervalo(" 007-010 ; -2", ntiNumerico);
    ASSERT_EQ(itens.size(), 2);
    // An item keeps both the normalised text and the number: " 007-010 " loses its blanks and
    // leading zeros and becomes "7", "10", 7 and 10.
    EXPECT_EQ(itens[0], (TnItemIntervalo{"7", "10", 7, 10}));
    EXPECT_TRUE(itens[0].EhFaixa());
    // A single value is stored as a range whose two ends are equal; EhFaixa is false for it.
    EXPECT_EQ(itens[1], (TnItemIntervalo{"-2", "-2", -2, -2}));
    EXPECT_FALSE(itens[1].EhFaixa());

    const auto textos = ParseIntervalo("'it''s';x - 'y z'", ntiTexto);
    ASSERT_EQ(textos.size(), 2);
    // Parsing undoes the doubled apostrophe, so Inicio holds the real text, and FilterInterval has
    // to double it again when it writes SQL.
    EXPECT_EQ(textos[0].Inicio, "it's");
    EXPECT_EQ(textos[1].Inicio, "x");
    EXPECT_EQ(textos[1].Fim, "y z");
}

// The same texts against a real table: the condition selects exactly the rows
// that CheckInInclusion lets pass, and the rewrite into ">=" / "<=" a caller
// makes for a client-side filter keeps that meaning.
class IntervaloSQL : public ::testing::Test {
protected:
    void SetUp() override {
        // A named connection keeps the fixture apart from the default connection that other tests
        // may use.
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("intervalo_test"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("create table T (N integer, S varchar(30))"));
        // One transaction covers all 2011 inserts; otherwise SQLite would commit after each row.
        ASSERT_TRUE(db.transaction());
        q.prepare("insert into T values (?, ?)");
        for (int n = -10; n <= 2000; ++n) {
            q.addBindValue(n);
            // Rows 0 to 11 take their S from Textos and the others hold their own number as text:
            // N = 7 has "O'Brien", N = 12 has "12".
            q.addBindValue(n >= 0 && n < Textos.size() ? Textos[n] : QString::number(n));
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(db.commit());
    }
    void TearDown() override {
        db.close();
        // The member has to let go of the connection before removeDatabase, or Qt warns that the
        // connection is still in use.
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("intervalo_test"));
    }

    // The values of column C for which the condition holds.
    QStringList Selecionados(const QString& coluna, const QString& condicao) {
        QSqlQuery q(db);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed query is
        // recorded here and the function carries on with an empty list.
        EXPECT_TRUE(q.exec("select " + coluna + " from T where " + condicao + " order by N"))
            << q.lastError().text().toStdString();
        QStringList r;
        while (q.next()) r.append(q.value(0).toString());
        return r;
    }
    // Reads the rows in the same N order as Selecionados and filters them in C++, so the two lists
    // can be compared directly.
    QStringList QuePassam(const QString& coluna, const QString& inclusao, TnTipoIntervalo tipo) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec("select " + coluna + " from T order by N"));
        QStringList r;
        while (q.next())
            if (CheckInInclusion(q.value(0).toString(), inclusao, tipo)) r.append(q.value(0).toString());
        return r;
    }

    QSqlDatabase db;
    const QStringList Textos{"1", "1.01", "1.02", "1.05", "1.06", "2", "3.1", "O'Brien", "a;b", "drop table x",
                             "-", "/*"};
};

TEST_F(IntervaloSQL, ConditionAndInclusionAgree) {
    const struct {
        const char* Texto;
        TnTipoIntervalo Tipo;
    } casos[] = {
        {"1-5;8;10-12", ntiNumerico}, {"-5--1;0", ntiNumerico}, {"3-8;1-4;2000", ntiNumerico},
        {"'1.01'-'1.05';'3.1'", ntiTexto}, {"'O''Brien';'a;b';'-'", ntiTexto}, {"1;drop table x;/*", ntiTexto},
        {"1 - 2", ntiTexto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        const QString coluna = c.Tipo == ntiNumerico ? "N" : "S";
        const QString condicao = FilterInterval(coluna, c.Texto, c.Tipo);
        const QStringList esperados = QuePassam(coluna, c.Texto, c.Tipo);
        // Two empty lists would also be equal, so each case must select at least one row to prove
        // anything.
        EXPECT_FALSE(esperados.isEmpty());
        EXPECT_EQ(Selecionados(coluna, condicao), esperados);
        // The rewrite below is plain text replacement and would also change these words inside
        // quoted literals, so it is tried on numbers only.
        if (c.Tipo != ntiNumerico) continue;
        QString filtro = condicao;
        filtro.replace(QStringLiteral("between"), QStringLiteral(">= "), Qt::CaseInsensitive);
        // "N between 1 and 5 or N = 8" turns into "N >=  1 and N <=  5 or N = 8". This holds
        // because each "and" in the condition belongs to a between, which needs the call without
        // the leading " and ", and because "and" binds tighter than "or".
        filtro.replace(QStringLiteral("and"), QStringLiteral("and N <= "), Qt::CaseInsensitive);
        EXPECT_EQ(Selecionados(coluna, filtro), esperados) << filtro.toStdString();
    }
}

TEST_F(IntervaloSQL, TenThousandItemsStayWithinTheEnginesLimits) {
    QStringList itens;
    for (int i = 0; i < 10000; ++i) itens.append(QString::number(i * 2));  // 0, 2, ..., 19998
    const QString texto = itens.join(';');
    const QString condicao = FilterInterval("N", texto, ntiNumerico, true);
    // The second parenthesis shows that the items are split into groups. A flat chain of 10,000
    // "or" terms would exceed SQLite's default limit on expression depth.
    EXPECT_TRUE(condicao.startsWith(" and ((N = 0 or N = 2 or "));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("select count(*), sum(N) from T where 1 = 1" + condicao)) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    // The even numbers from 0 to 2000 make 1001 rows, and their sum is 2 * (1 + ... + 1000) =
    // 1001000. The items above 2000 match nothing.
    EXPECT_EQ(q.value(0).toInt(), 1001);
    EXPECT_EQ(q.value(1).toLongLong(), 2LL * (1000LL * 1001 / 2));
    EXPECT_TRUE(CheckInInclusion("19998", texto, ntiNumerico));
    EXPECT_FALSE(CheckInInclusion("19999", texto, ntiNumerico));
}

TEST(Intervalo, VeryLongListsParseInLinearTime) {
    QString texto;
    // Every third number is written as a range onto itself, giving "0-0;1;2;3-3;...", so both item
    // forms are mixed. The closing ";" adds no item.
    for (int i = 0; i < 200000; ++i) texto += QString::number(i) + (i % 3 ? ";" : "-" + QString::number(i) + ";");
    EXPECT_EQ(ParseIntervalo(texto, ntiNumerico).size(), 200000);
    EXPECT_EQ(FilterInterval("C", texto).count(QStringLiteral(" or ")), 200000 - 1);
}

struct TnCasoInclusao {
    const char* Valor;
    const char* Inclusao;
    TnTipoIntervalo Tipo;
    bool Passa;
};

// A blank inclusion lets any value pass, even "x" for ntiNumerico, while a value that is not an
// integer fails against a real list. The ranges also come overlapping and out of order, and the
// extremes of a 64-bit integer are included to catch overflow in comparisons.
const TnCasoInclusao CasosInclusao[] = {
    {"3", "1-5;8", ntiNumerico, true},
    {"6", "1-5;8", ntiNumerico, false},
    {"8", "1-5;8", ntiNumerico, true},
    {" 8 ", "1-5;8", ntiNumerico, true},
    {"08", "8", ntiNumerico, true},
    {"-2", "-5--1", ntiNumerico, true},
    {"0", "-5--1", ntiNumerico, false},
    {"abc", "1-5", ntiNumerico, false},
    {"", "1-5", ntiNumerico, false},
    {"2.5", "1-5", ntiNumerico, false},
    {"x", "", ntiNumerico, true},
    {"x", " ; ", ntiTexto, true},
    {"9", "1-5;3-8;10", ntiNumerico, false},
    {"8", "10;1-5;3-8", ntiNumerico, true},
    {"9", "1-5;6-8;9-9", ntiNumerico, true},
    {"-9223372036854775808", "-9223372036854775808;-9223372036854775808-0", ntiNumerico, true},
    {"9223372036854775807", "9223372036854775807;0-9223372036854775807", ntiNumerico, true},
    {"1.03", "'1.01'-'1.05'", ntiTexto, true},
    {"1.1", "'1.01'-'1.05'", ntiTexto, false},
    {"1.05", "'1.01'-'1.05'", ntiTexto, true},
    {"O'Brien", "'O''Brien'", ntiTexto, true},
    {"10", "1-5", ntiTexto, true},  // text order: "1" <= "10" <= "5"
    {"10", "1-5", ntiNumerico, false},
};

TEST(Intervalo, CheckInInclusion) {
    // Run twice, the second time in reverse, so that a reused parse of the
    // previous call would show.
    for (int volta = 0; volta < 2; ++volta) {
        for (qsizetype k = 0; k < qsizetype(std::size(CasosInclusao)); ++k) {
            // On the second pass k = 0 picks the last case, so each case follows a different
            // neighbour than before.
            const auto& c = CasosInclusao[volta ? std::size(CasosInclusao) - 1 - k : k];
            SCOPED_TRACE(std::string(c.Valor) + " in " + c.Inclusao);
            EXPECT_EQ(CheckInInclusion(c.Valor, c.Inclusao, c.Tipo), c.Passa);
        }
    }
}

TEST(Intervalo, TemDados) {
    // The prefix and suffix appear only when the middle text holds something other than blanks;
    // the middle text itself is kept untrimmed.
    EXPECT_EQ(TemDados("Mes: ", "01/2024", " - "), "Mes: 01/2024 - ");
    EXPECT_EQ(TemDados(" - ", " x ", ""), " -  x ");
    EXPECT_EQ(TemDados("a", "", "b"), "");
    EXPECT_EQ(TemDados("a", " \t", "b"), "");
}

}  // namespace
