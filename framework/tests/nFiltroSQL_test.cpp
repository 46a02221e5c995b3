/*
 * Checks how an extra condition is worked into the text of an SQL statement. The plain tests
 * compare strings: nAplicarCondicaoSQL places a given condition, and nCondicaoPeriodo makes one
 * from the date limits held in a TnSelecao while putting their values in a parameter map. The
 * fixture then uses nFiltrarPeriodo, which goes from statement and selection to a filtered
 * statement, and runs the result on a small table to see which rows come back. The map is filled
 * during filtering, so the statement can be executed only afterwards.
 */
#include "nClientDataSet_U.h"
#include "nExcecao_U.h"
#include "nFiltroSQL_U.h"
#include "nSQLDataSet_U.h"
#include "nSelecao_U.h"
#include "nTesteBanco.h"

#include <gtest/gtest.h>
#include <algorithm>

// Readable failures.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Shows the type next to the value, since a date and a text can print alike and still differ.
// GoogleTest finds these overloads through the argument's namespace, so they belong in the global
// one, where Qt's types normally live.
static void PrintTo(const QVariant& v, std::ostream* os) {
    *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}

// An existing condition is put in parentheses before the new one is joined to it. Without them "A
// = 1 or B = 2 and X >= 1" would apply X >= 1 to the second half only and let rows with A = 1
// through.
TEST(FiltroSQL, ConditionGoesAtTheStatementsTopLevel) {
    struct Caso {
        const char* sql;
        const char* esperado;
    };
    // The place of the condition matters as much as its text. It goes before group by, since it
    // picks rows and not groups, and before a closing semicolon or a trailing "-- fim", after
    // which it would be cut off or become part of the comment. In "A::text" the double colon is a
    // cast, while ":order" is a parameter and not the start of an order by.
    const Caso casos[] = {
        {"select * from T", "select * from T where X >= 1"},
        {"select * from T where A = 1", "select * from T where (A = 1) and (X >= 1)"},
        {"select * from T where A = 1 or B = 2 order by A",
         "select * from T where (A = 1 or B = 2) and (X >= 1) order by A"},
        {"SELECT * FROM T ORDER BY A", "SELECT * FROM T where X >= 1 ORDER BY A"},
        {"select * from T WHERE a = 1 GROUP BY a", "select * from T WHERE (a = 1) and (X >= 1) GROUP BY a"},
        {"select A, count(*) from T group by A having count(*) > 1 order by A",
         "select A, count(*) from T where X >= 1 group by A having count(*) > 1 order by A"},
        {"select *\nfrom T\nwhere A = 1\norder by A", "select *\nfrom T\nwhere (A = 1) and (X >= 1)\norder by A"},
        // Subqueries keep their own where, order by and limit.
        {"select A, (select max(B) from U where U.A = T.A order by 1 limit 1) M from (select * from V where V.C = 2) T "
         "order by A",
         "select A, (select max(B) from U where U.A = T.A order by 1 limit 1) M from (select * from V where V.C = 2) T "
         "where X >= 1 order by A"},
        {"select * from T where A in (select A from U where B = 1) order by A",
         "select * from T where (A in (select A from U where B = 1)) and (X >= 1) order by A"},
        {"with W as (select * from T where A = 1 order by A) select * from W limit 10",
         "with W as (select * from T where A = 1 order by A) select * from W where X >= 1 limit 10"},
        {"select percentile_cont(0.5) within group (order by A) from T group by B",
         "select percentile_cont(0.5) within group (order by A) from T where X >= 1 group by B"},
        {"select A, row_number() over (partition by B order by C) from T for update",
         "select A, row_number() over (partition by B order by C) from T where X >= 1 for update"},
        // Keywords inside texts, quoted names, parameters and comments are no clauses.
        {"select 'where x order by y' as W from T where N = 'a''order by' limit 5",
         "select 'where x order by y' as W from T where (N = 'a''order by') and (X >= 1) limit 5"},
        {"select \"where\", [order] from T", "select \"where\", [order] from T where X >= 1"},
        {"select A::text from T where A = :order", "select A::text from T where (A = :order) and (X >= 1)"},
        {"select * from T -- where A = 1 order by\n/* order by B */ order by C",
         "select * from T where X >= 1 -- where A = 1 order by\n/* order by B */ order by C"},
        {"select * from T -- fim", "select * from T where X >= 1 -- fim"},
        {"select * from T where A = 1 -- A\norder by A", "select * from T where (A = 1) and (X >= 1) -- A\norder by A"},
        {"select * from T where A = 1; -- fim", "select * from T where (A = 1) and (X >= 1); -- fim"},
        {"select t_t.DATATAREFA as \"order\" from TAREFAMOVIM t_t inner join U on (U.A = t_t.A) Where t_t.limit_ > 0",
         "select t_t.DATATAREFA as \"order\" from TAREFAMOVIM t_t inner join U on (U.A = t_t.A) Where (t_t.limit_ > 0) "
         "and (X >= 1)"},
        // A compound statement is filtered from outside; its trailing order by goes out with it.
        {"select A from T where A > 1 union all select A from U order by 1",
         "select * from (select A from T where A > 1 union all select A from U) nsel where X >= 1 order by 1"},
        {"select A from T INTERSECT select A from U",
         "select * from (select A from T INTERSECT select A from U) nsel where X >= 1"},
        {"select * from (select A from T union select A from U) Q where Q.A = 1",
         "select * from (select A from T union select A from U) Q where (Q.A = 1) and (X >= 1)"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(nAplicarCondicaoSQL(QString::fromUtf8(c.sql), QStringLiteral("X >= 1")),
                  QString::fromUtf8(c.esperado))
            << c.sql;
    // With no condition to add, the statement has to come back unchanged, without an empty where.
    EXPECT_EQ(nAplicarCondicaoSQL("select * from T order by A", ""), "select * from T order by A");
}

// The list of names says which column to filter and which end each value is. From
// "DataTarefa_MAIORIGUAL" the part before the suffix becomes the column, spelled as in the list,
// while the value is found in the selection under DATATAREFA_MAIORIGUAL, whatever the case.
TEST(FiltroSQL, PeriodConditionFromTheScreensPair) {
    const QDate d1(2024, 3, 1), d31(2024, 3, 31);
    // A QVariant without a value stands for an end of the period that was not set; that end then
    // gives neither a condition nor a parameter.
    const QVariant nada;
    struct Caso {
        const char* verifica;
        QVariant inicio, fim;
        const char* alias;
        const char* condicao;
        QVariantMap parametros;
    };
    // The ends may be listed in either order, with other names in between: the condition still
    // puts the start first. When both are missing the condition is empty.
    const Caso casos[] = {
        {"DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL",
         d1,
         d31,
         "",
         "DataTarefa >= :NSEL_INI and DataTarefa <= :NSEL_FIM",
         {{"NSEL_INI", d1}, {"NSEL_FIM", d31}}},
        {"DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL",
         d1,
         nada,
         "t_t",
         "t_t.DataTarefa >= :NSEL_INI",
         {{"NSEL_INI", d1}}},
        {"DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL", nada, d31, "", "DataTarefa <= :NSEL_FIM", {{"NSEL_FIM", d31}}},
        {"DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL", nada, nada, "", "", {}},
        // Values kept as text still bind as dates.
        {"datatarefa_maiorigual ; DATATAREFA_MENORIGUAL",
         QString("01/03/2024"),
         QString(""),
         "",
         "datatarefa >= :NSEL_INI",
         {{"NSEL_INI", d1}}},
        // Other names of the list are no part of the period.
        {"CODIGOEMPRESA;DataTarefa_MENORIGUAL;CODIGOUSUARIO;DataTarefa_MAIORIGUAL",
         d1,
         d31,
         "",
         "DataTarefa >= :NSEL_INI and DataTarefa <= :NSEL_FIM",
         {{"NSEL_INI", d1}, {"NSEL_FIM", d31}}},
        {"CODIGOEMPRESA", d1, d31, "", "", {}},
        {"", d1, d31, "", "", {}},
        // A pair the selection does not hold.
        {"DataReq_MAIORIGUAL;DataReq_MENORIGUAL", d1, d31, "", "", {}},
    };
    for (const Caso& c : casos) {
        // Each case gets a new selection, so no limit is carried over from the one before.
        TnSelecao s;
        s.CriarParam("DATATAREFA_MAIORIGUAL", c.inicio);
        s.CriarParam("DATATAREFA_MENORIGUAL", c.fim);
        // A map used before: an end no longer set must not stay in it.
        QVariantMap parametros{{"NSEL_INI", QDate(2000, 1, 1)}, {"NSEL_FIM", QDate(2000, 1, 2)}, {"OUTRO", 1}};
        QVariantMap esperado = c.parametros;
        // OUTRO belongs to the caller and has to survive. Comparing the whole map checks this
        // together with the removal of ends no longer set: with only a start, NSEL_INI is
        // replaced, NSEL_FIM disappears and OUTRO stays 1.
        esperado.insert("OUTRO", 1);
        EXPECT_EQ(nCondicaoPeriodo(c.verifica, s, parametros, c.alias), c.condicao) << c.verifica;
        EXPECT_EQ(parametros, esperado) << c.verifica;
    }
    TnSelecao s;
    s.CriarParam("DATA X_MAIORIGUAL", d1);
    QVariantMap p;
    // Column and alias become part of the SQL text and cannot be bound as parameters, so a name
    // with a blank is refused, and so is the alias "t;x" below.
    EXPECT_THROW(nCondicaoPeriodo("DATA X_MAIORIGUAL", s, p), EnErro);
    // A well-formed column is added first, so that the next call can fail only because of its
    // alias.
    s.CriarParam("DATATAREFA_MAIORIGUAL", d1);
    EXPECT_THROW(nCondicaoPeriodo("DATATAREFA_MAIORIGUAL", s, p, "t;x"), EnErro);
}

namespace {

// A table with dates in and around March 2024, filled anew for each test, and a helper that
// returns the codes a filtered statement finds.
class FiltroPeriodo : public TnBancoTeste {
protected:
    // The base class goes first because the rest works through the inherited FConexao.
    void SetUp() override {
        TnBancoTeste::SetUp();
        FConexao->ExecuteDirect(
            "create table TAREFAMOVIM (CODIGO integer not null primary key, DATATAREFA date, "
            "CODIGOUSUARIO integer)");
        // Rows 2 and 4 lie on the first and last day of the period, rows 1 and 5 one day outside
        // it, so an end wrongly left out or a day too many changes the result.
        const QList<std::pair<int, QDate>> linhas = {
            {1, {2024, 2, 29}}, {2, {2024, 3, 1}}, {3, {2024, 3, 15}}, {4, {2024, 3, 31}}, {5, {2024, 4, 1}}};
        for (const auto& [codigo, data] : linhas)
            ExecutarSQL("insert into TAREFAMOVIM (CODIGO, DATATAREFA, CODIGOUSUARIO) values (:C, :D, 1)",
                        QVariantList{codigo, data});
        // Row 6 has no date. A comparison with null is not true in SQL, so it shows up only when
        // neither end is set and no date condition is added.
        FConexao->ExecuteDirect("insert into TAREFAMOVIM (CODIGO, CODIGOUSUARIO) values (6, 1)");
        // Another user's row inside the period: the statement's own condition keeps it out.
        ExecutarSQL("insert into TAREFAMOVIM (CODIGO, DATATAREFA, CODIGOUSUARIO) values (7, :D, 2)",
                    QVariantList{QDate(2024, 3, 10)});
    }

    // Filters the statement by the period, runs it and returns the codes found. An end passed
    // without a value leaves that side open.
    QList<int> Codigos(const QString& sql, const QVariant& inicio, const QVariant& fim, const QString& alias) {
        TnSelecao s;
        s.CriarParam("DATATAREFA_MAIORIGUAL", inicio);
        s.CriarParam("DATATAREFA_MENORIGUAL", fim);
        // The map starts with the statement's own parameter; filtering adds the limits that are
        // set, and the same map then serves the execution.
        QVariantMap parametros{{"USUARIO", 1}};
        const QString filtrado =
            nFiltrarPeriodo(sql, "DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL", s, parametros, alias);
        auto ds = ExecutarSQL(filtrado, parametros);
        QList<int> r;
        for (ds->First(); !ds->Eof(); ds->Next()) r << ds->FieldByName("CODIGO").AsInteger();
        // Sorted so that the comparison depends on which rows came back and not on their order.
        std::sort(r.begin(), r.end());
        return r;
    }
};

}  // namespace

TEST_F(FiltroPeriodo, RowsOfThePeriodWithBothEndsIncluded) {
    const QDate d1(2024, 3, 1), d31(2024, 3, 31);
    const QVariant nada;
    // The two statements need separate expectations: the simple one keeps only user 1, while the
    // compound one also returns row 7, which belongs to user 2.
    struct Caso {
        QVariant inicio, fim;
        QList<int> simples, composto;
    };
    // The second case is a period of a single day: with both ends on 31 March, row 4 must still be
    // found.
    const Caso casos[] = {
        {d1, d31, {2, 3, 4}, {2, 3, 4, 7}},
        {d31, d31, {4}, {4}},
        {d1, nada, {2, 3, 4, 5}, {2, 3, 4, 5, 7}},
        {nada, d1, {1, 2}, {1, 2}},
        {nada, nada, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}},
    };
    const QString simples =
        "select t_t.CODIGO from TAREFAMOVIM t_t where t_t.CODIGOUSUARIO = :USUARIO "
        "order by t_t.CODIGO";
    // ":USUARIO = :USUARIO" holds for any user and merely keeps the parameter in use. DATATAREFA
    // is selected because a compound statement is filtered from outside, where only its selected
    // columns can be seen.
    const QString composto =
        "select CODIGO, DATATAREFA from TAREFAMOVIM where CODIGO < 4 and :USUARIO = :USUARIO "
        "union select CODIGO, DATATAREFA from TAREFAMOVIM where CODIGO >= 4 order by 1";
    for (const Caso& c : casos) {
        EXPECT_EQ(Codigos(simples, c.inicio, c.fim, "t_t"), c.simples) << c.inicio.toString().toStdString();
        // The alias t_t names nothing in the compound statement, yet it is passed here too, so the
        // rows are found only if the condition does without it in that case.
        EXPECT_EQ(Codigos(composto, c.inicio, c.fim, "t_t"), c.composto) << c.inicio.toString().toStdString();
    }
}
