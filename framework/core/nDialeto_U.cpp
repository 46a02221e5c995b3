/*
 * Supplies the SQL that differs between SQLite and PostgreSQL, so that a statement can be written
 * once with brace escapes and run on either. Criar picks one of two file-local classes, which
 * answer with literals, catalogue queries, bind values and error tests. TraduzirEscapes walks a
 * statement, translates nested braces before the ones around them, and passes the arguments to the
 * protected hooks of the chosen class. Literals and bound values share one date-time format,
 * because SQLite compares them as text. On PostgreSQL the text literals count on the commands from
 * ComandosAoAbrir having run on the connection.
 */
#include "nDialeto_U.h"

#include "nDecimal_U.h"
#include "nExcecao_U.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

// Fixed width with the largest unit first, so text order is time order: "2024-01-31 09:05:00.000"
// sorts before "2024-01-31 10:00:00.000". Changing it would stop new values comparing correctly
// with rows already stored in SQLite.
QString nFormatoDataHora() { return QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"); }

namespace {

// ---------------------------------------------------------------------------
class TnDialetoSQLite final : public TnDialeto {
public:
    TnTipoBanco Tipo() const override { return ntbSQLite; }
    QString Driver() const override { return QStringLiteral("QSQLITE"); }
    // ISO-8601 text: SQLite's date functions and plain comparison work on it.
    QString TipoDataHora() const override { return QStringLiteral("TIMESTAMP"); }
    QString TipoBlob() const override { return QStringLiteral("BLOB"); }
    QStringList ComandosAoAbrir(const QString&) const override {
        // WAL mode stays with the database file, but foreign_keys holds for one connection and is
        // normally off, so these commands must run on every connection opened, not once per
        // database.
        return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL"),
                QStringLiteral("PRAGMA foreign_keys=ON")};
    }
    QString SQLColunasDaTabela() const override {
        return QStringLiteral("select name from pragma_table_info(:TABELA)");
    }
    QString SQLTabelaExiste() const override {
        return QStringLiteral("select 1 from sqlite_master where type = 'table' and upper(name) = upper(:TABELA)");
    }
    QString SQLIndiceExiste() const override {
        return QStringLiteral("select 1 from sqlite_master where type = 'index' and upper(name) = upper(:INDICE)");
    }
    QString LiteralData(const QDate& d) const override { return LiteralTexto(d.toString(Qt::ISODate)); }
    QString LiteralDataHora(const QDateTime& dt) const override {
        return LiteralTexto(dt.toString(nFormatoDataHora()));
    }
    QVariant ValorParaBind(const QVariant& v) const override {
        // Nulls leave before any conversion; otherwise a null date would be bound as empty text
        // and a null boolean as 0.
        if (v.isNull()) return v;
        switch (v.metaType().id()) {
        // Must give the same text as LiteralData, so that a bound date equals one written into the
        // statement.
        case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
        case QMetaType::QDateTime: return v.toDateTime().toString(nFormatoDataHora());
        case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
        case QMetaType::Bool: return v.toBool() ? 1 : 0;
        default: break;
        }
        // Tested apart from the switch because a custom type gets its id at run time and cannot be
        // a case label.
        if (v.metaType() == QMetaType::fromType<TnDecimal>()) return v.value<TnDecimal>().ParaSQL();
        return v;
    }
    bool BlobsComLinhas() const override { return true; }
    // A constraint error aborts the statement alone (SQLite's ABORT rule).
    bool RecusaPreservaTransacao() const override { return true; }
    // Takes the write lock at once. With a plain BEGIN the lock is sought at the first write, so a
    // busy error could come halfway through the work instead of here.
    QString SQLIniciarTransacao() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    // SQLITE_BUSY and SQLITE_LOCKED, with their extended codes.
    bool ErroOcupado(const QString& codigo) const override {
        bool ok = false;
        // Extended codes keep the primary code in their low byte: 517 & 0xff is 5, which is
        // SQLITE_BUSY. Text that is not a number leaves ok false and is not counted as busy.
        const int primario = codigo.toInt(&ok) & 0xff;
        return ok && (primario == SQLITE_BUSY || primario == SQLITE_LOCKED);
    }
    bool TransacaoAberta(const QSqlDatabase& db) const override {
        // The handle comes as a QVariant holding a pointer, so its type name is checked before the
        // cast; another driver's handle read as sqlite3* would be undefined behaviour.
        const QVariant v = db.driver()->handle();
        if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return false;
        sqlite3* handle = *static_cast<sqlite3* const*>(v.constData());
        // Autocommit is 0 between BEGIN and the end of the transaction. Asking SQLite itself
        // matters because some errors make it roll the transaction back on its own.
        return handle && sqlite3_get_autocommit(handle) == 0;
    }

protected:
    QString Extrair(const QString& parte, const QString& expr) const override {
        const QString p = parte.toUpper();
        const QString formato = p == QLatin1String("YEAR") ? QStringLiteral("%Y")
                              : p == QLatin1String("MONTH") ? QStringLiteral("%m")
                              : p == QLatin1String("DAY") ? QStringLiteral("%d")
                              : QString();
        // Only these three parts are accepted, the same set as in the PostgreSQL class, so a
        // statement accepted by one dialect is not refused by the other on this account.
        if (formato.isEmpty()) throw EnErro(QStringLiteral("Parte de data desconhecida: %1").arg(parte));
        // strftime gives padded text such as '03'; the cast makes it 3, matching the integer
        // PostgreSQL returns. Both arguments go in with one arg call, so a percent sequence inside
        // expr is not taken for a placeholder.
        return QStringLiteral("cast(strftime('%1', %2) as integer)").arg(formato, expr);
    }
    QString Lpad(const QString& expr, const QString& tamanho, const QString& preenchimento) const override {
        // substr of a long run of the pad character followed by the value
        return QStringLiteral("substr(replace(hex(zeroblob(%2)), '00', %3) || (%1), -(%2), %2)")
            .arg(expr, tamanho, preenchimento);
    }
    QString ComoTexto(const QString& expr) const override { return QStringLiteral("cast(%1 as text)").arg(expr); }
    QString DiasEntre(const QString& ate, const QString& de) const override {
        // date() drops the time first, so calendar days are counted: from 23:00 to 01:00 the next
        // day is 1, where the raw difference would be cut to 0. The later date comes first.
        return QStringLiteral("cast(julianday(date(%1)) - julianday(date(%2)) as integer)").arg(ate, de);
    }
    // 'now' is UTC; without 'localtime' the day would change at the wrong hour away from UTC.
    QString DataAtual() const override { return QStringLiteral("date('now', 'localtime')"); }
};

// ---------------------------------------------------------------------------
class TnDialetoPostgreSQL final : public TnDialeto {
public:
    TnTipoBanco Tipo() const override { return ntbPostgreSQL; }
    QString Driver() const override { return QStringLiteral("QPSQL"); }
    // Three decimals match the milliseconds of nFormatoDataHora, so a stored value equals its own
    // literal.
    QString TipoDataHora() const override { return QStringLiteral("TIMESTAMP(3)"); }
    QString TipoBlob() const override { return QStringLiteral("BYTEA"); }
    QStringList ComandosAoAbrir(const QString& esquema) const override {
        // Makes a backslash an ordinary character in quoted text. LiteralTexto doubles quotes only
        // and depends on this.
        QStringList r{QStringLiteral("SET standard_conforming_strings = on"),
                      QStringLiteral("SET client_min_messages = warning")};
        // The catalogue queries below filter by current_schema(), so this path also decides which
        // tables and indexes they find. An empty name keeps the connection's own path.
        if (!esquema.isEmpty()) r << QStringLiteral("SET search_path TO %1").arg(esquema);
        return r;
    }
    QString SQLColunasDaTabela() const override {
        // PostgreSQL folds unquoted names to lower case, so the name asked for is lowered to match
        // what the catalogue holds.
        return QStringLiteral("select column_name from information_schema.columns "
                              "where table_schema = current_schema() and table_name = lower(:TABELA)");
    }
    QString SQLTabelaExiste() const override {
        return QStringLiteral("select 1 from information_schema.tables "
                              "where table_schema = current_schema() and table_name = lower(:TABELA)");
    }
    QString SQLIndiceExiste() const override {
        return QStringLiteral("select 1 from pg_indexes where schemaname = current_schema() and indexname = lower(:INDICE)");
    }
    QString LiteralData(const QDate& d) const override {
        return QStringLiteral("DATE ") + LiteralTexto(d.toString(Qt::ISODate));
    }
    QString LiteralDataHora(const QDateTime& dt) const override {
        return QStringLiteral("TIMESTAMP ") + LiteralTexto(dt.toString(nFormatoDataHora()));
    }
    QVariant ValorParaBind(const QVariant& v) const override {
        if (v.isNull()) return v;
        if (v.metaType() == QMetaType::fromType<TnDecimal>()) return v.value<TnDecimal>().ParaSQL();
        // ftBoolean columns are created as SMALLINT, and PostgreSQL does not convert a boolean to
        // that type implicitly.
        if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? 1 : 0;
        return v;
    }
    bool BlobsComLinhas() const override { return false; }
    // Any error aborts the transaction until a savepoint is rolled back.
    bool RecusaPreservaTransacao() const override { return false; }
    QString SQLIniciarTransacao() const override { return QStringLiteral("BEGIN"); }
    // lock_not_available, deadlock_detected, serialization_failure.
    bool ErroOcupado(const QString& codigo) const override {
        return codigo == QLatin1String("55P03") || codigo == QLatin1String("40P01") || codigo == QLatin1String("40001");
    }
    // A failed statement leaves a PostgreSQL transaction open until it is rolled back, unlike
    // SQLite. The answer is constant, so it says nothing of a connection where none was begun.
    bool TransacaoAberta(const QSqlDatabase&) const override { return true; }

protected:
    QString Extrair(const QString& parte, const QString& expr) const override {
        const QString p = parte.toUpper();
        // The part is written into the SQL as a bare keyword, so it is checked against the list
        // before use.
        if (p != QLatin1String("YEAR") && p != QLatin1String("MONTH") && p != QLatin1String("DAY"))
            throw EnErro(QStringLiteral("Parte de data desconhecida: %1").arg(parte));
        return QStringLiteral("cast(extract(%1 from %2) as integer)").arg(p, expr);
    }
    QString Lpad(const QString& expr, const QString& tamanho, const QString& preenchimento) const override {
        return QStringLiteral("lpad(cast(%1 as text), %2, %3)").arg(expr, tamanho, preenchimento);
    }
    QString ComoTexto(const QString& expr) const override { return QStringLiteral("cast(%1 as text)").arg(expr); }
    QString DiasEntre(const QString& ate, const QString& de) const override {
        // Subtracting two dates already gives an integer here; the casts drop the time so that
        // whole days are counted.
        return QStringLiteral("(cast(%1 as date) - cast(%2 as date))").arg(ate, de);
    }
    QString DataAtual() const override { return QStringLiteral("current_date"); }
};

// Splits "a, b(c, d), 'e,f'" at top-level commas.
QStringList Argumentos(const QString& texto) {
    QStringList r;
    int nivel = 0;
    bool aspas = false;
    QString atual;
    for (QChar c : texto) {
        // A doubled quote inside a literal flips the flag twice and leaves it unchanged, so commas
        // and parentheses in quoted text are still skipped.
        if (c == QLatin1Char('\'')) aspas = !aspas;
        if (!aspas) {
            if (c == QLatin1Char('(')) ++nivel;
            if (c == QLatin1Char(')')) --nivel;
            if (c == QLatin1Char(',') && nivel == 0) {
                r << atual.trimmed();
                atual.clear();
                continue;
            }
        }
        atual += c;
    }
    // The last argument has no comma after it. Empty text therefore yields one empty item, not an
    // empty list, which matters to functions without arguments.
    r << atual.trimmed();
    return r;
}

}  // namespace

std::unique_ptr<TnDialeto> TnDialeto::Criar(TnTipoBanco tipo) {
    if (tipo == ntbPostgreSQL) return std::make_unique<TnDialetoPostgreSQL>();
    // Any kind other than PostgreSQL gets SQLite. The caller owns the object.
    return std::make_unique<TnDialetoSQLite>();
}

QString TnDialeto::TipoColuna(TnTipoDado tipo, int tamanho, int escala) const {
    switch (tipo) {
    case ftSmallint:
    case ftBoolean: return QStringLiteral("SMALLINT");
    case ftInteger: return QStringLiteral("INTEGER");
    case ftLargeint: return QStringLiteral("BIGINT");
    // PostgreSQL refuses text longer than this, while SQLite ignores the length.
    case ftString: return QStringLiteral("VARCHAR(%1)").arg(tamanho);
    // escala is taken out of the 18 digits: with 4 decimals, 14 remain before the point.
    case ftFMTBcd: return QStringLiteral("NUMERIC(18,%1)").arg(escala);
    case ftFloat: return QStringLiteral("DOUBLE PRECISION");
    case ftDate: return QStringLiteral("DATE");
    case ftDateTime: return TipoDataHora();
    case ftMemo: return QStringLiteral("TEXT");
    case ftBlob: return TipoBlob();
    // Listed without a default label, so a compiler can warn when a new type is not handled; the
    // throw below covers this one.
    case ftUnknown: break;
    }
    throw EnErro(QStringLiteral("Tipo de coluna desconhecido"));
}

QString TnDialeto::LiteralTexto(const QString& texto) const {
    QString t = texto;
    t.remove(QChar(0));   // a NUL would end the statement early in some drivers
    // O'Brien becomes 'O''Brien'.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString TnDialeto::TraduzirEscapes(const QString& sql) const {
    // Avoids copying a plain statement, and also ends the recursion for text with no braces left.
    if (!sql.contains(QLatin1Char('{'))) return sql;
    QString r;
    r.reserve(sql.size());
    bool aspas = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'')) aspas = !aspas;
        // Braces inside quoted text are data and are copied as they stand.
        if (aspas || c != QLatin1Char('{')) {
            r += c;
            continue;
        }
        // Find the matching brace, honouring nested braces and quotes.
        int nivel = 0;
        bool a2 = false;
        qsizetype fim = i;
        // The scan starts on the opening brace itself, which brings nivel to 1, so the loop stops
        // where the count returns to 0. Running off the end means the brace was never closed.
        for (; fim < sql.size(); ++fim) {
            if (sql[fim] == QLatin1Char('\'')) a2 = !a2;
            if (a2) continue;
            if (sql[fim] == QLatin1Char('{')) ++nivel;
            if (sql[fim] == QLatin1Char('}') && --nivel == 0) break;
        }
        if (fim >= sql.size()) throw EnErro(QStringLiteral("Função de escape sem fechamento no comando SQL"));
        // Inner escapes are translated first, so the arguments split below are already in the
        // target dialect. In {EXTRACT(YEAR, {d '2024-01-31'})} the date becomes DATE '2024-01-31'
        // on PostgreSQL before Extrair receives it.
        QString dentro = TraduzirEscapes(sql.mid(i + 1, fim - i - 1)).trimmed();
        if (dentro.startsWith(QLatin1String("fn "), Qt::CaseInsensitive)) dentro = dentro.mid(3).trimmed();
        static const QRegularExpression reData(QStringLiteral("^d\\s+'(\\d{4}-\\d{2}-\\d{2})'$"),
                                               QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression reFuncao(QStringLiteral("^([A-Za-z_]+)\\s*\\((.*)\\)$"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        if (auto m = reData.match(dentro); m.hasMatch()) {
            r += LiteralData(QDate::fromString(m.captured(1), Qt::ISODate));
        } else if (auto f = reFuncao.match(dentro); f.hasMatch()) {
            const QString nome = f.captured(1).toUpper();
            const QStringList args = Argumentos(f.captured(2));
            // The argument count is part of each match, so a known name with the wrong number of
            // arguments ends in the unknown-function error too.
            if (nome == QLatin1String("EXTRACT") && args.size() == 2) r += Extrair(args[0], args[1]);
            else if (nome == QLatin1String("LPAD") && args.size() == 3) r += Lpad(args[0], args[1], args[2]);
            else if (nome == QLatin1String("CAST_TEXT") && args.size() == 1) r += ComoTexto(args[0]);
            else if (nome == QLatin1String("DAYS") && args.size() == 2) r += DiasEntre(args[0], args[1]);
            else if (nome == QLatin1String("TODAY") && f.captured(2).trimmed().isEmpty()) r += DataAtual();
            else if (nome == QLatin1String("MONTHKEY") && args.size() == 1)
                r += QStringLiteral("(%1 || %2)").arg(Lpad(ComoTexto(Extrair(QStringLiteral("MONTH"), args[0])),
                                                             QStringLiteral("2"), QStringLiteral("'0'")),
                                                        ComoTexto(Extrair(QStringLiteral("YEAR"), args[0])));
            else throw EnErro(QStringLiteral("Função de escape desconhecida: %1").arg(nome));
        } else {
            throw EnErro(QStringLiteral("Função de escape inválida: %1").arg(dentro));
        }
        // Resumes on the closing brace, which the loop's increment then passes; the translated
        // text is not scanned again.
        i = fim;
    }
    return r;
}
