// Autocommit insert rate of the framework's prepared statement (TnFDQuery)
// against the bare sqlite3 API, on SQLite files with the same pragmas.
//
//   nvyr_bench_insert [rows [folder]]     (defaults: 100000, a temporary folder)

#include "nConexao_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Both paths create their table from this one text, so column types and key are the same.
const char* const SQLTabela =
    "create table B (CODIGO integer primary key, NOME varchar(40), VALOR numeric(18,2), DATA date)";
// Only the framework path uses the named placeholders; InserirSQLite has its own statement with
// question marks in the same column order.
const char* const SQLInsert = "insert into B (CODIGO, NOME, VALOR, DATA) values (:CODIGO, :NOME, :VALOR, :DATA)";
const int Repeticoes = 3;

// The same rows for both paths; each path turns them into its own kind of values.
struct TnLinha {
    qint64 Codigo;
    int Nome;          // index into the name pool
    qint64 Centavos;   // the amount, scale 2
    QDate Data;
};

// Nomes and NomesUtf8 are parallel: the same index gives the same name. The UTF-8 copy is made in
// advance so that the bare path does no text conversion while it is timed.
struct TnDados {
    std::vector<TnLinha> Linhas;
    std::vector<QString> Nomes;
    std::vector<std::string> NomesUtf8;
};

// The pool has 8 * 6 * 20 = 960 names.
TnDados GerarDados(int quantas) {
    TnDados d;
    const QStringList primeiros{"Ana", "Bruno", "Célia", "Davi", "Érica", "Fábio", "Gisele", "Hélio"};
    const QStringList ultimos{"Souza", "Lima", "Araújo", "Pereira", "Conceição", "Gonçalves"};
    for (const QString& p : primeiros)
        for (const QString& u : ultimos)
            for (int i = 1; i <= 20; ++i) {
                d.Nomes.push_back(QStringLiteral("%1 %2 Comércio Ltda %3").arg(p, u).arg(i));
                // Pushed together with the line above to keep the two lists in step.
                d.NomesUtf8.push_back(d.Nomes.back().toStdString());
            }
    const QDate inicio(2024, 1, 1);
    d.Linhas.reserve(quantas);
    // The multiplier 7919 shares no factor with 960, so the first 960 rows use each name once, in
    // scattered order. Row 1 gets key 2, name 7919 % 960 = 239 ("Bruno Gonçalves Comércio Ltda
    // 20"), -895271 cents and 2024-01-02. The LL suffixes keep the products from overflowing an
    // int.
    for (int i = 0; i < quantas; ++i)
        d.Linhas.push_back({i + 1, static_cast<int>((i * 7919LL) % static_cast<qint64>(d.Nomes.size())),
                            (i * 104729LL) % 10000000 - 1000000, inicio.addDays(i % 1500)});
    return d;
}

// Each insert pass starts with this, because its keys begin at 1 again and creating the table
// would fail if it were still there.
void ApagarBanco(const QString& arquivo) {
    for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) QFile::remove(arquivo + QLatin1String(sufixo));
}

// Returns elapsed seconds from a clock that only moves forward; whatever the action throws reaches
// the caller.
double Segundos(const std::function<void()>& acao) {
    const auto inicio = std::chrono::steady_clock::now();
    acao();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// (a) The framework: TnDMConexao opens the file with its own pragmas.
double InserirFramework(const QString& arquivo, const TnDados& dados, int quantas) {
    ApagarBanco(arquivo);
    TnDMConexao conexao;
    conexao.Abrir(TnParametrosConexao::DeTexto(arquivo));
    conexao.ExecuteDirect(QString::fromLatin1(SQLTabela));
    TnFDQuery q(&conexao);
    q.SetSQL(QString::fromLatin1(SQLInsert));
    // Asked for before the clock starts, so that preparation stays out of the time, as it does in
    // the bare path.
    q.SetPrepared(true);
    return Segundos([&] {
        // No transaction is opened around the loop, so each insert commits by itself.
        for (int i = 0; i < quantas; ++i) {
            const TnLinha& l = dados.Linhas[i];
            // Turning the row into framework values is part of the measured work, just as the bare
            // path formats its texts inside its own loop.
            q.SetValores({l.Codigo, dados.Nomes[l.Nome], TnDecimal::DeMantissa(l.Centavos, 2).ParaVariant(), l.Data});
            q.ExecSQL();
        }
    });
}

// (b) The bare API, storing the same texts the framework binds.
void Checar(sqlite3* db, int rc, const char* onde) {
    // Three codes are no failure: OK from most calls, DONE from a step that has finished, ROW from
    // a step with a result. The message belongs to the last call on this connection, so it has to
    // be read before another call is made or the connection is closed.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(onde) + ": " + sqlite3_errmsg(db));
}

// The statement doubles as the label, so an error names the SQL that failed.
void Executar(sqlite3* db, const char* sql) { Checar(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql); }

// Returns the text length, which goes directly into the bind call. The sign is written apart
// because dividing -5 by 100 gives 0 and would drop it: -5 becomes "-0.05" and -895271 becomes
// "-8952.71".
int TextoValor(char* buf, size_t tamanho, qint64 centavos) {
    const qint64 a = centavos < 0 ? -centavos : centavos;
    return std::snprintf(buf, tamanho, "%s%lld.%02lld", centavos < 0 ? "-" : "", static_cast<long long>(a / 100),
                         static_cast<long long>(a % 100));
}

// Gives ISO text of 10 characters for four-digit years, which fits the caller's 16 bytes with the
// terminator.
int TextoData(char* buf, size_t tamanho, const QDate& d) {
    int ano, mes, dia;
    d.getDate(&ano, &mes, &dia);
    return std::snprintf(buf, tamanho, "%04d-%02d-%02d", ano, mes, dia);
}

double InserirSQLite(const QString& arquivo, const TnDados& dados, int quantas) {
    ApagarBanco(arquivo);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(arquivo).constData(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and that handle must be
        // closed as well; closing a null one does nothing.
        sqlite3_close(db);
        throw std::runtime_error("sqlite3_open failed");
    }
    sqlite3_stmt* st = nullptr;
    double segundos = 0;
    try {
        sqlite3_busy_timeout(db, 5000);
        // These settings come before the table and the loop so that they hold for every measured
        // insert. They must stay equal to those of the framework's connection, or the ratio would
        // compare settings instead of code.
        Executar(db, "PRAGMA journal_mode=WAL");
        Executar(db, "PRAGMA synchronous=NORMAL");
        Executar(db, "PRAGMA foreign_keys=ON");
        Executar(db, SQLTabela);
        // Needs the table to exist already, as SQLite resolves table and column names while
        // preparing.
        Checar(db, sqlite3_prepare_v2(db, "insert into B (CODIGO, NOME, VALOR, DATA) values (?, ?, ?, ?)", -1, &st, nullptr),
               "prepare");
        segundos = Segundos([&] {
            char valor[32], data[16];
            for (int i = 0; i < quantas; ++i) {
                const TnLinha& l = dados.Linhas[i];
                const std::string& nome = dados.NomesUtf8[l.Nome];
                sqlite3_bind_int64(st, 1, l.Codigo);
                // SQLITE_STATIC makes SQLite keep the pointer without copying. That holds because
                // dados outlives the loop and is not changed.
                sqlite3_bind_text(st, 2, nome.data(), static_cast<int>(nome.size()), SQLITE_STATIC);
                // Here SQLite has to copy, since the buffer is overwritten for the next row. The
                // buffer is filled while the arguments are evaluated, before the bind call itself
                // runs.
                sqlite3_bind_text(st, 3, valor, TextoValor(valor, sizeof valor, l.Centavos), SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 4, data, TextoData(data, sizeof data, l.Data), SQLITE_TRANSIENT);
                Checar(db, sqlite3_step(st), "step");
                // A statement that has been stepped must be reset before new values can be bound;
                // without this the binds of the next row would fail.
                sqlite3_reset(st);
            }
        });
    } catch (...) {
        // The statement goes first, because sqlite3_close refuses to close a connection with
        // unfinalized statements. If preparation failed, st is still null, and finalizing null
        // does nothing.
        sqlite3_finalize(st);
        sqlite3_close(db);
        throw;
    }
    // Closing comes after the measurement, so any final checkpoint is not counted. The framework
    // path is alike: its connection is destroyed only after the time has been taken.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return segundos;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int quantas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    QTemporaryDir temporaria;
    const QDir pasta(argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporaria.path());
    const QString arqFramework = pasta.filePath(QStringLiteral("bench_framework.db"));
    const QString arqSQLite = pasta.filePath(QStringLiteral("bench_sqlite.db"));
    try {
        const TnDados dados = GerarDados(quantas);
        // Warm-up: driver plugin, page cache, file system.
        InserirFramework(arqFramework, dados, std::min(quantas, 5000));
        // The smaller count never exceeds the rows generated, so the shortened pass stays within
        // dados.
        InserirSQLite(arqSQLite, dados, std::min(quantas, 5000));
        double melhorFramework = 1e300, melhorSQLite = 1e300;
        for (int r = 1; r <= Repeticoes; ++r) {
            // Both paths run in every round, each on a fresh file, and the best time of each is
            // kept.
            const double f = InserirFramework(arqFramework, dados, quantas);
            const double s = InserirSQLite(arqSQLite, dados, quantas);
            std::printf("run %d: framework %.3f s, sqlite3 %.3f s\n", r, f, s);
            melhorFramework = std::min(melhorFramework, f);
            melhorSQLite = std::min(melhorSQLite, s);
        }
        const double taxaFramework = quantas / melhorFramework, taxaSQLite = quantas / melhorSQLite;
        std::printf("rows: %d, autocommit, WAL, synchronous=NORMAL (best of %d)\n", quantas, Repeticoes);
        std::printf("framework (TnFDQuery): %10.0f rows/s\n", taxaFramework);
        std::printf("raw sqlite3:           %10.0f rows/s\n", taxaSQLite);
        std::printf("ratio framework/raw:   %10.3f\n", taxaFramework / taxaSQLite);
        // With a folder given on the command line the files would otherwise remain; only the
        // temporary folder removes itself.
        ApagarBanco(arqFramework);
        ApagarBanco(arqSQLite);
    } catch (const EnErro& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Mensagem()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
