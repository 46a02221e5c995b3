/*
 * Runs the database layer against a real test database, covering parameter parsing, value binding,
 * transactions and savepoints, SQL literals and the sorting of database errors. The fixture adds
 * table T to the connection that TnBancoTeste prepares, and queries given no connection of their
 * own work on that same one, inside whatever transaction FConexao has open. Tests write through
 * Inserir, ExecuteDirect or a bound query and then read back through ExecutarSQL. Where SQLite and
 * PostgreSQL behave differently, a test branches on the engine and states both results.
 */
#include "nClientDataSet_U.h"
#include "nComandoSQL_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

class Conexao : public TnBancoTeste {
protected:
    // The base SetUp has to run first, because FConexao is used straight after it. T must not
    // exist yet at that point, or the create fails. NOME takes 40 characters, a limit that the
    // literal test below works within.
    void SetUp() override {
        TnBancoTeste::SetUp();
        FConexao->ExecuteDirect("create table T (CODIGO integer not null primary key, NOME varchar(40), "
                                "VALOR numeric(18,2), DATA date, MOMENTO timestamp)");
    }
    // Counts on the default connection, so rows written by a transaction still open there are
    // included.
    int Linhas() { return ExecutarSQL("select CODIGO from T")->RecordCount(); }
    // Derives NOME from the code, so 9 is stored with "n9". The query names no connection and
    // therefore joins the transaction open on FConexao. A code already in T breaks the primary key
    // and throws.
    void Inserir(int codigo) {
        TnFDQuery q;
        q.SetSQL("insert into T (CODIGO, NOME) values (:CODIGO, :NOME)");
        q.SetValores({codigo, QStringLiteral("n%1").arg(codigo)});
        q.ExecSQL();
    }
};

}  // namespace

// Ocorrencias has one entry for each question mark, while Nomes has each name once, in upper case.
// The caller supplies values in the order of Nomes.
TEST(ComandoSQL, NamedParametersBecomePositionalInOrderOfFirstUse) {
    struct Caso {
        const char* sql;
        const char* posicional;
        QStringList ocorrencias;
        QStringList nomes;
    };
    // In the first case :b, :a and :B give the occurrences B, A, B but only the names B, A, so two
    // values fill three placeholders. The other cases hold markers that must stay as text: inside
    // quotes, inside comments, and the double colon of a PostgreSQL cast.
    const Caso casos[] = {
        {"select * from T where A = :b and C = :a or D = :B", "select * from T where A = ? and C = ? or D = ?",
         {"B", "A", "B"}, {"B", "A"}},
        {"select ':x', \":y\" from T where A = :z -- :w\n", "select ':x', \":y\" from T where A = ? -- :w\n",
         {"Z"}, {"Z"}},
        {"select a::text, /* :c */ :d from t", "select a::text, /* :c */ ? from t", {"D"}, {"D"}},
        {"select 'it''s :x' from t where a=:p1", "select 'it''s :x' from t where a=?", {"P1"}, {"P1"}},
    };
    for (const auto& c : casos) {
        TnComandoSQL cmd(QString::fromUtf8(c.sql));
        EXPECT_EQ(cmd.Posicional(), QString::fromUtf8(c.posicional)) << c.sql;
        EXPECT_EQ(cmd.Ocorrencias(), c.ocorrencias) << c.sql;
        EXPECT_EQ(cmd.Nomes(), c.nomes) << c.sql;
    }
}

// The text value carries a quote, a semicolon and a comment mark, which must come back unchanged
// because a bound value is never parsed as SQL. The timestamp has milliseconds to show that they
// survive the round trip.
TEST_F(Conexao, ValuesBindByFirstUseAndRoundTripTypes) {
    ExecutarSQL("insert into T (CODIGO, NOME, VALOR, DATA, MOMENTO) values (:C, :N, :V, :D, :M)",
                QVariantList{7, QStringLiteral("Ação 'x'; --"), QVariant::fromValue(TnDecimal::DeTexto("1234.56")),
                             QDate(2024, 2, 29), QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10, 123))});
    // :B is used twice, bound once.
    auto ds = ExecutarSQL("select NOME, VALOR, DATA, MOMENTO from T where CODIGO = :B and CODIGO >= :B",
                          QVariantList{7});
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("nome").AsString(), "Ação 'x'; --");
    EXPECT_EQ(ds->FieldByName("VALOR").AsDecimal(), TnDecimal::DeTexto("1234.56"));
    EXPECT_EQ(ds->FieldByName("DATA").AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(ds->FieldByName("MOMENTO").AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10, 123)));
    // Dates compare as dates on both engines.
    EXPECT_EQ(ExecutarSQL("select CODIGO from T where DATA between :I and :F",
                          QVariantList{QDate(2024, 2, 1), QDate(2024, 2, 29)})
                  ->RecordCount(),
              1);
    // One name with two values is an error. Dropping the extra value in silence would hide a list
    // that no longer matches its statement.
    EXPECT_THROW(ExecutarSQL("select * from T where CODIGO = :A", QVariantList{1, 2}), EnErro);
}

// Row 1 is committed and row 2 rolled back, so the first count is 1. The nested part must leave
// that count as it was.
TEST_F(Conexao, CommitAndRollback) {
    FConexao->StartTransaction(1, true, false);
    Inserir(1);
    FConexao->Commit(1);
    FConexao->StartTransaction(1, true, false);
    Inserir(2);
    FConexao->RollBack(1);
    EXPECT_EQ(Linhas(), 1);
    // Nested: only the outermost commit commits; a rollback undoes all.
    FConexao->StartTransaction();
    // A second start only deepens the nesting; no separate transaction begins in the database.
    FConexao->StartTransaction();
    Inserir(3);
    // This closes the inner level only. Row 3 is still pending, which is why the RollBack that
    // follows can remove it.
    FConexao->Commit();
    EXPECT_TRUE(FConexao->InTransaction());
    FConexao->RollBack();
    FConexao->RollBack();   // harmless when none is active
    EXPECT_EQ(Linhas(), 1);
    // Unlike RollBack, Commit with nothing active throws, since a caller that commits expects its
    // work to have been saved.
    EXPECT_THROW(FConexao->Commit(), EnErro);
}

// The refused insert must cost only itself: row 1 from before it and row 2 from after it are both
// committed.
TEST_F(Conexao, RefusedInsertUnderSavepointKeepsTransactionUsable) {
    FConexao->StartTransaction();
    Inserir(1);
    // Without this flag the test would also pass if the duplicate were accepted and nothing
    // thrown.
    bool recusado = false;
    try {
        // ExecutarProtegido undoes what the callback did and still lets the error through, so the
        // caller decides whether to go on.
        FConexao->ExecutarProtegido([&] { Inserir(1); });   // duplicate key
    } catch (const EnBanco&) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
    Inserir(2);   // on PostgreSQL this fails unless the savepoint rolled back
    FConexao->Commit();
    EXPECT_EQ(Linhas(), 2);
}

// SQLite runs refusable statements without a savepoint; when a failure makes
// it undo the whole transaction (here a trigger's RAISE(ROLLBACK)) the
// outermost commit reports it and writes nothing that followed. PostgreSQL
// undoes the savepoint only and goes on.
TEST_F(Conexao, StatementThatUndoesTheTransactionIsNeverReportedCommitted) {
    // The engine decides both how the trigger is written and what the commit is expected to do.
    const bool sqlite = FConexao->Dialeto().Tipo() == ntbSQLite;
    if (sqlite)
        FConexao->ExecuteDirect("create trigger T_RECUSA before insert on T when new.CODIGO = 99 "
                                "begin select raise(rollback, 'recusado'); end");
    else {
        // PostgreSQL triggers call a function, so the function has to exist before the trigger is
        // created.
        FConexao->ExecuteDirect("create function T_RECUSA() returns trigger as $$ begin "
                                "if new.CODIGO = 99 then raise exception 'recusado'; end if; return new; end $$ "
                                "language plpgsql");
        FConexao->ExecuteDirect("create trigger T_RECUSA before insert on T for each row execute function T_RECUSA()");
    }
    FConexao->StartTransaction();
    Inserir(1);
    // Both engines report the same EnBanco here. On SQLite the transaction, with row 1 in it, is
    // already gone by this point, and nothing but the later Commit says so.
    EXPECT_THROW(FConexao->ExecutarProtegido([&] { Inserir(99); }), EnBanco);
    // On SQLite this insert raises no error, yet its row must not stay either. With the
    // transaction gone SQLite would save it on its own, leaving row 2 without row 1.
    Inserir(2);
    if (sqlite) {
        EXPECT_THROW(FConexao->Commit(), EnBanco);
        // The failed Commit also ends the transaction, so no RollBack is owed before the next
        // StartTransaction.
        EXPECT_FALSE(FConexao->InTransaction());
        EXPECT_EQ(Linhas(), 0);
    } else {
        FConexao->Commit();
        EXPECT_EQ(Linhas(), 2);
    }
    // The connection is usable again.
    FConexao->StartTransaction();
    Inserir(3);
    FConexao->Commit();
    // Looks for code 3 alone because the totals differ by now: one row on SQLite, three on
    // PostgreSQL.
    EXPECT_EQ(ExecutarSQL("select CODIGO from T where CODIGO = 3")->RecordCount(), 1);
}

TEST_F(Conexao, OtherConnectionSeesOnlyCommittedRows) {
    auto outra = NovaConexao();
    FConexao->StartTransaction();
    Inserir(1);
    FConexao->Commit();
    // The last argument sends the select through the second connection. Read through the writing
    // connection, the row would be visible even before the commit and prove nothing.
    EXPECT_EQ(ExecutarSQL("select * from T", QVariantList{}, true, false, -1, {}, outra.get())->RecordCount(), 1);
}

// The next code is the largest one found plus 1, and 1 for an empty table. With 5 and 9 stored it
// is 10; the gap between them is not filled.
TEST_F(Conexao, SingleValuesAndNextCode) {
    EXPECT_EQ(nDMSQLDataSet.PegarProximoCodigo("T", "CODIGO", "", 0, 1), 1);
    Inserir(5);
    Inserir(9);
    EXPECT_EQ(nDMSQLDataSet.PegarProximoCodigo("T", "CODIGO", "", 0, 1), 10);
    // The condition narrows the rows first: below 9 only 5 is left, so the answer is 6.
    EXPECT_EQ(nDMSQLDataSet.PegarProximoCodigo("T", "CODIGO", "CODIGO < 9", 0, 1), 6);
    EXPECT_EQ(nDMSQLDataSet.PegarValorCampo("T", "NOME", "CODIGO = " + ValorParaSQL(9)).toString(), "n9");
    // No matching row gives a null value, not an error, so callers have to test for it.
    EXPECT_TRUE(nDMSQLDataSet.PegarValorCampo("T", "NOME", "CODIGO = 4").isNull());
    // Several columns in one request come back as a list in the order they were named.
    const QVariantList dois = nDMSQLDataSet.PegarValorCampo("T", "CODIGO, NOME", "CODIGO = 5").toList();
    ASSERT_EQ(dois.size(), 2);
    EXPECT_EQ(dois[1].toString(), "n5");
    EXPECT_TRUE(nDMSQLDataSet.PegarTemRegistro("T", "CODIGO", "CODIGO = 5"));
    EXPECT_FALSE(nDMSQLDataSet.PegarTemRegistro("T", "CODIGO", "CODIGO = 6"));
    // Table and column names become part of the statement and cannot be bound as parameters, so
    // text that is more than names is refused.
    EXPECT_THROW(nDMSQLDataSet.PegarValorCampo("T; drop table T", "NOME", ""), EnErro);
    EXPECT_THROW(nDMSQLDataSet.PegarValorCampo("T", "NOME from T; --", ""), EnErro);
}

TEST_F(Conexao, LiteralsNeverChangeTheStatement) {
    Inserir(1);
    // The NUL case passes its length of 5 explicitly; without it the conversion would stop at the
    // NUL and lose both it and the x.
    const QString hostis[] = {
        "x'; delete from T; --", "' or '1'='1", "a\\'; drop table T; --", "/* */ ;", QString::fromUtf8("nul\0x", 5),
        QString(5000, QChar('\'')),
    };
    for (const QString& h : hostis) {
        const QString sql = "select NOME from T where NOME = " + ValorParaSQL(h);
        // The stored name matches none of these texts, so an empty result is right. If the quote
        // in "' or '1'='1" ended the literal, the condition would be true and the row would
        // appear.
        EXPECT_TRUE(ExecutarSQL(sql)->IsEmpty()) << h.left(40).toStdString();
        // The literal stored and read back is the text itself (less a NUL).
        FConexao->ExecuteDirect("update T set NOME = " + ValorParaSQL(h.left(40)) + " where CODIGO = 1");
        // The text is cut to 40 characters to fit NOME. The NUL is taken out because PostgreSQL
        // text cannot hold one, so "nul", NUL, "x" is expected back as "nulx".
        QString esperado = h.left(40);
        esperado.remove(QChar(0));
        EXPECT_EQ(nDMSQLDataSet.PegarValorCampo("T", "NOME", "CODIGO = 1").toString(), esperado);
    }
    EXPECT_EQ(Linhas(), 1);
    struct Caso {
        QVariant valor;
        TnTipoDado tipo;
        const char* literal;
    };
    // Numbers are written without quotes, with outer spaces removed and a decimal comma turned
    // into a point: "1234,50" gives 1234.50, keeping its last zero.
    const Caso validos[] = {
        {QVariant(), ftInteger, "null"},
        {42, ftInteger, "42"},
        {QString(" 17 "), ftInteger, "17"},
        {QString("1234,50"), ftFMTBcd, "1234.50"},
        {QVariant::fromValue(TnDecimal::DeTexto("-0.5")), ftUnknown, "-0.5"},
    };
    for (const auto& c : validos) EXPECT_EQ(ValorParaSQL(c.valor, c.tipo), QString::fromUtf8(c.literal));
    // An unquoted literal has nothing to contain it, so the whole text must be a plain decimal
    // number. Starting with a digit is not enough, as "1 or 1=1" and "0x10" show.
    for (const QString& ruim : {QString("1; drop table T"), QString("1 or 1=1"), QString("--1"), QString("0x10")}) {
        EXPECT_THROW(ValorParaSQL(ruim, ftInteger), EnErro) << ruim.toStdString();
        EXPECT_THROW(ValorParaSQL(ruim, ftFMTBcd), EnErro) << ruim.toStdString();
    }
    // Date text is read day first and must exist in the calendar; 31 February is refused, not
    // moved into March.
    EXPECT_THROW(ValorParaSQL(QString("31/02/2024"), ftDate), EnErro);
    // The two literals are compared by the database, not as strings, so each engine may have its
    // own spelling. The condition holds for every row, and T has one row here.
    EXPECT_EQ(ExecutarSQL("select CODIGO from T where " + ValorParaSQL(QString("29/02/2024"), ftDate) + " = " +
                          ValorParaSQL(QDate(2024, 2, 29), ftDate))
                  ->RecordCount(),
              1);
}

// Each name in braces is translated for the engine in use. They nest: CODIGO 3 becomes the text
// "3" inside, then LPAD fills it to "0003". MONTHKEY puts the month before the year, giving
// "072025", so sorting by it is not sorting by time.
TEST_F(Conexao, EscapeFunctionsRunOnBothEngines) {
    FConexao->ExecuteDirect("insert into T (CODIGO, DATA) values (3, " + ValorParaSQL(QDate(2025, 7, 9), ftDate) + ")");
    auto ds = ExecutarSQL("select {EXTRACT(MONTH, DATA)} as M, {EXTRACT(YEAR, DATA)} as A, "
                          "{LPAD({CAST_TEXT(CODIGO)}, 4, '0')} as P, {MONTHKEY(DATA)} as K from T");
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("M").AsInteger(), 7);
    EXPECT_EQ(ds->FieldByName("A").AsInteger(), 2025);
    EXPECT_EQ(ds->FieldByName("P").AsString(), "0003");
    EXPECT_EQ(ds->FieldByName("K").AsString(), "072025");
}

TEST(ConexaoAbrir, UnopenableDatabaseGivesClearError) {
    TnDMConexao c;
    try {
        // Nothing can be created under /proc, not even by root, so the open fails whichever user
        // runs the tests.
        c.Abrir(TnParametrosConexao::DeTexto("/proc/nao/pode/nvyr.db"));
        FAIL() << "opened";
    } catch (const EnErro& e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Não foi possível abrir o banco de dados")) << e.what();
    }
    // Both texts are refused while being parsed, before any connection is tried: the first carries
    // a password, the second a schema that is not a plain name.
    EXPECT_THROW(TnParametrosConexao::DeTexto("postgresql://u:segredo@h/db"), EnErro);
    EXPECT_THROW(TnParametrosConexao::DeTexto("postgresql://u@h/db?schema=a;drop"), EnErro);
}

// A new file holds the password hashes: its owner's only, and so are the
// WAL and shared-memory files SQLite makes beside it. A missing folder is
// told, never made.
TEST(ConexaoAbrir, NewSQLiteFileIsTheOwnersOnlyAndItsFolderMustExist) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("nvyr.db");
    TnDMConexao c;
    // This connection has to stay open until the files are checked, because SQLite deletes the
    // -wal and -shm files when the last connection closes. The writes that follow make sure both
    // exist.
    c.Abrir(TnParametrosConexao::DeTexto(arquivo));
    c.ExecuteDirect("create table T (CODIGO integer)");
    c.ExecuteDirect("insert into T values (1)");
    for (const QString& f : {arquivo, arquivo + "-wal", arquivo + "-shm"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &st), 0) << f.toStdString();
        // The mask drops the file type bits; 0600 is read and write for the owner and nothing for
        // group or others.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << f.toStdString();
    }
    TnDMConexao semPasta;
    try {
        semPasta.Abrir(TnParametrosConexao::DeTexto(pasta.filePath("falta/nvyr.db")));
        FAIL() << "opened";
    } catch (const EnErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Não foi possível abrir o banco de dados SQLite %1: a pasta %2 não existe")
                                    .arg(pasta.filePath("falta/nvyr.db"), pasta.filePath("falta")));
    }
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath("falta")));
}

// Another connection holds the write lock past the wait: a failure of its
// own kind, never a refused statement (EnBanco) that a process would count
// and go on from. SQLite's transaction takes the lock as it begins.
TEST_F(Conexao, LockHeldByAnotherConnectionIsAFailureNotARefusal) {
    TnParametrosConexao parametros = Parametros();
    // Keeps the wait for the lock short. It is set before Abrir, and the PostgreSQL session gets
    // the same 200 ms through lock_timeout.
    parametros.EsperaBloqueio = 200;
    TnDMConexao a;
    a.Abrir(parametros);
    if (EhPostgreSQL()) a.ExecuteDirect("SET lock_timeout = '200ms'");
    std::unique_ptr<TnDMConexao> b = NovaConexao();
    b->StartTransaction();
    // Left uncommitted on purpose. PostgreSQL makes a second insert of key 1 wait for this one's
    // outcome, while in SQLite the open write blocks every other writer.
    b->ExecuteDirect("insert into T (CODIGO) values (1)");
    TnFDQuery q(&a);
    q.SetSQL("insert into T (CODIGO) values (:CODIGO)");
    q.SetValores({1});
    // Turns the outcome into text, so a mismatch shows which error came, or that the row was
    // written. EnBancoOcupado has its own catch ahead of the general one to keep the two apart.
    const auto falha = [&] {
        try {
            a.ExecutarProtegido([&] { q.ExecSQL(); });
        } catch (const EnBancoOcupado& e) {
            return e.Mensagem();
        } catch (const EnErro& e) {
            return "outra falha: " + e.Mensagem();
        }
        return QStringLiteral("gravado");
    };
    EXPECT_TRUE(falha().startsWith("O banco de dados está bloqueado por outra conexão: ")) << falha().toStdString();
    // PostgreSQL lets the transaction begin and meets the lock at the insert. SQLite fails in
    // StartTransaction itself and leaves no transaction open to roll back.
    if (EhPostgreSQL()) {
        a.StartTransaction();
        EXPECT_TRUE(falha().startsWith("O banco de dados está bloqueado"));
        a.RollBack();
    } else {
        EXPECT_THROW(a.StartTransaction(), EnBancoOcupado);
        EXPECT_FALSE(a.InTransaction());
    }
    b->Commit();
    // Key 1 now belongs to the row committed by the other connection, so the retry needs a new key
    // to succeed.
    q.SetValores({2});
    EXPECT_EQ(falha(), "gravado");
    EXPECT_EQ(Linhas(), 2);
}

// The database's refusals told apart from its failures.
TEST(ErroBanco, RefusedRowsToldApartFromFailures) {
    // The five-character codes are PostgreSQL's SQLSTATE and the numbers are SQLite result codes,
    // whose low byte is the primary code: 1811 and 2067 both reduce to 19, a constraint, and 517
    // reduces to 5, busy. An error with no code counts as a failure.
    const struct {
        const char* Codigo;
        const char* Texto;
        bool Recusada;
    } casos[] = {
        {"23505", "duplicate key", true}, {"23502", "null value", true}, {"P0001", "raised", true},
        {"22003", "out of range", true},  {"08006", "connection failure", false},
        {"57P01", "terminating connection", false}, {"40001", "serialization", false},
        {"19", "NOT NULL constraint failed", true}, {"1811", "trigger", true}, {"2067", "UNIQUE", true},
        {"5", "database is locked", false}, {"517", "busy snapshot", false}, {"10", "disk I/O error", false},
        {"", "server closed the connection unexpectedly", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(ErroLinhaRecusada(EnBanco(c.Texto, {}, c.Codigo)), c.Recusada);
    }
}

// One row of a bulk insert: written, already there (or dropped by a trigger
// without a word), or refused with the database's reason; inside a
// transaction too, which stays usable.
TEST_F(Conexao, OneRowOfABulkInsertWrittenExistingOrRefused) {
    // Both engines are set up alike: code 9 is dropped without an error and code 8 is refused with
    // a message. PostgreSQL does it in one function, SQLite with two triggers.
    if (EhPostgreSQL()) {
        FConexao->ExecuteDirect("create function ignorar() returns trigger as $$ begin "
                                "if new.CODIGO = 9 then return null; end if; "
                                "if new.CODIGO = 8 then raise exception 'recusado'; end if; return new; end $$ language plpgsql");
        FConexao->ExecuteDirect("create trigger ignorar before insert on T for each row execute function ignorar()");
    } else {
        FConexao->ExecuteDirect("create trigger ignorar before insert on T when new.CODIGO = 9 "
                                "begin select raise(ignore); end");
        FConexao->ExecuteDirect("create trigger recusar before insert on T when new.CODIGO = 8 "
                                "begin select raise(abort, 'recusado'); end");
    }
    // The order matters. The second 1 needs the first in place, and the final 2 shows that writing
    // still works after a refusal. Code 9 counts as existing because an insert that writes no row
    // and raises no error looks just like a skipped duplicate.
    const struct {
        QVariant Codigo;
        TnDestinoLinha Destino;
    } casos[] = {{1, ndlGravada}, {1, ndlExistente}, {8, ndlRecusada}, {9, ndlExistente}, {2, ndlGravada}};
    for (bool transacao : {false, true}) {
        // Emptied before each pass, outside the transaction, so that the first 1 is new both
        // times.
        FConexao->ExecuteDirect("delete from T");
        if (transacao) FConexao->StartTransaction();
        TnFDQuery q;
        q.SetSQL("insert into T (CODIGO, NOME) values (:c, 'x')");
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Codigo.toString().toStdString() + (transacao ? " (transação)" : ""));
            q.SetValores({c.Codigo});
            std::optional<EnBanco> recusa;
            EXPECT_EQ(ExecutarLinha(q, &recusa), c.Destino);
            // The reason is filled in for a refusal only; a row that already exists leaves it
            // empty.
            EXPECT_EQ(recusa.has_value(), c.Destino == ndlRecusada);
            if (recusa) {
                EXPECT_TRUE(recusa->Mensagem().contains("recusado"));
            }
        }
        if (transacao) FConexao->Commit();
        EXPECT_EQ(Linhas(), 2);
    }
}
