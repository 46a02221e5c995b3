// Open and edit rates of the in-memory data set (TnClientDataSet) against
// plain QtSql doing the same work, on one SQLite file opened by the framework.
// Edits are written either at each post (autocommit) or through the change
// log in one transaction; the plain path follows the same policy.
//
//   nvyr_bench_dataset [rows [edits [folder]]]   (defaults: 100000, 10000, a temporary folder)

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// In SQLite an integer primary key is the row's own rowid, so an update by CODIGO goes straight to
// its row. The numeric column stores an amount such as 12.34 as floating point, which is why
// Conferir rounds before it compares cents.
const char* const SQLTabela =
    "create table B (CODIGO integer primary key, NOME varchar(40), VALOR numeric(18,2), DATA date)";
// RodarQtSql reads these columns by position, so their order fixes what indexes 0 to 3 of its
// in-memory rows mean.
const char* const SQLSelect = "select CODIGO, NOME, VALOR, DATA from B";
const int Repeticoes = 3;

// One workload, handed to both paths so that they create, edit and verify the same rows. Conferir
// expects exactly Edicoes edits, so Edicoes must lie between 1 and Linhas; main clamps it to that
// range.
struct TnCarga {
    int Linhas;
    int Edicoes;
    // With 100000 rows and 10000 edits the step is 10. The division rounds down, so the steps
    // never run out of rows: 25 rows and 10 edits give step 2, and the tenth edit falls on row 18.
    // The inner max avoids a division by zero, and the outer one keeps the modulo in Editar
    // defined when there are more edits than rows.
    int Passo() const { return std::max(1, Linhas / std::max(1, Edicoes)); }
    // Every Passo-th row is edited, up to Edicoes of them.
    bool Editar(int linha, int feitas) const { return linha % Passo() == 0 && feitas < Edicoes; }
};

// Times in seconds. The huge starting values lose to whatever is measured first, so Melhor needs
// no special case for the first run.
struct TnTempos {
    double Abrir = 1e300;
    double Editar = 1e300;
    // The two minimums are independent: the best open and the best edit time may come from
    // different runs.
    void Melhor(const TnTempos& t) {
        Abrir = std::min(Abrir, t.Abrir);
        Editar = std::min(Editar, t.Editar);
    }
};

// What an edit writes: the same texts and increment on both paths.
const TnDecimal Acrescimo = TnDecimal::DeMantissa(125, 2);
// The argument is the number of edits already made, not the row, so the n-th edit writes the same
// name on both paths. Conferir counts edited rows by the leading word, which none of the created
// names has.
QString NovoNome(int i) { return QStringLiteral("Alterado %1 Comércio Ltda").arg(i % 997); }

// The steady clock cannot jump when the system time is adjusted. An exception from the action
// passes through, so a failed pass yields no time.
double Segundos(const std::function<void()>& acao) {
    const auto inicio = std::chrono::steady_clock::now();
    acao();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// SQLite keeps its log, shared memory and journal beside the database, under the same name plus a
// suffix, so they must go along with it. Removing a file that is not there only returns false,
// which is ignored here.
void ApagarBanco(const QString& arquivo) {
    for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) QFile::remove(arquivo + QLatin1String(sufixo));
}

// Amounts run from -10000.00 to 89999.99, so negative values are covered too: row 0 gives -1000000
// cents and row 1 gives 104729 - 1000000 = -895271, that is -8952.71. The LL suffix matters, as a
// 32-bit product would overflow from row 20506 on. Conferir calls this again to work out the
// expected sum, so creation and check have to share it.
qint64 Centavos(int linha) { return (linha * 104729LL) % 10000000 - 1000000; }

// A fresh table before each measured pass, so that every pass does the same work.
void CriarTabela(TnDMConexao& conexao, const TnCarga& carga) {
    conexao.ExecuteDirect(QStringLiteral("drop table if exists B"));
    conexao.ExecuteDirect(QString::fromLatin1(SQLTabela));
    const QStringList primeiros{"Ana", "Bruno", "Célia", "Davi", "Érica", "Fábio", "Gisele", "Hélio"};
    const QDate inicio(2024, 1, 1);
    TnFDQuery q(&conexao);
    q.SetSQL(QStringLiteral("insert into B (CODIGO, NOME, VALOR, DATA) values (:CODIGO, :NOME, :VALOR, :DATA)"));
    // Filling the table is not measured; a single transaction spares it one commit per row.
    conexao.StartTransaction();
    for (int i = 0; i < carga.Linhas; ++i) {
        // Values follow the order of the placeholders. Keys run from 1 to Linhas, and row 0
        // becomes 1, "Ana Souza Comércio Ltda 0", -10000.00, 2024-01-01.
        q.SetValores({i + 1, QStringLiteral("%1 Souza Comércio Ltda %2").arg(primeiros[i % primeiros.size()]).arg(i % 20),
                      TnDecimal::DeMantissa(Centavos(i), 2).ParaVariant(),
                      inicio.addDays(i % 1500)});
        q.ExecSQL();
    }
    conexao.Commit();
    // Moves the inserted rows from the write-ahead log into the database file and empties the log,
    // so the measured pass does not pay for the filling. It has to follow the commit, because
    // SQLite refuses a checkpoint inside an open write transaction.
    conexao.ExecuteDirect(QStringLiteral("pragma wal_checkpoint(truncate)"));
}

// Both paths must leave the same table: the edited names and, in cents, the
// amounts as created plus one increment per edit.
void Conferir(TnDMConexao& conexao, const TnCarga& carga, const char* caminho) {
    QSqlQuery q(conexao.Banco());
    // The case yields null for unedited rows, and count skips nulls. Each amount is rounded before
    // the cast because the cast truncates: 1.15 * 100 is 114.99999999999999 in floating point and
    // would lose a cent. After that the sum is exact integer arithmetic.
    if (!q.exec(QStringLiteral("select count(case when NOME like 'Alterado %' then 1 end), "
                               "sum(cast(round(VALOR * 100) as integer)) from B")) ||
        !q.next())
        throw std::runtime_error(q.lastError().text().toStdString());
    // Every edit adds 125 cents, so 10000 edits raise the expected sum by 1250000.
    qint64 centavos = carga.Edicoes * Acrescimo.Mantissa();
    for (int i = 0; i < carga.Linhas; ++i) centavos += Centavos(i);
    // The two tests complement each other: an edit that wrote the name but not the amount passes
    // the count and fails the sum. Neither depends on the order in which the rows were visited.
    if (q.value(0).toInt() != carga.Edicoes || q.value(1).toLongLong() != centavos)
        throw std::runtime_error(std::string(caminho) + ": the table does not hold the edits");
}

// (a) The framework: declared fields, the cursor walks every row and edits some.
TnTempos RodarFramework(TnDMConexao& conexao, const TnCarga& carga, bool autoApply) {
    CriarTabela(conexao, carga);
    TnTempos t;
    TnClientDataSet ds;
    ds.Conexao = &conexao;
    // The fields are declared before Open and carry the column names of the select.
    ds.CriarCampo<TnIntegerField>(QStringLiteral("CODIGO"));
    ds.CriarCampo<TnStringField>(QStringLiteral("NOME"), 40);
    ds.CriarCampo<TnFMTBCDField>(QStringLiteral("VALOR"), 2);
    ds.CriarCampo<TnDateField>(QStringLiteral("DATA"));
    ds.CommandText = QString::fromLatin1(SQLSelect);
    ds.TableName = QStringLiteral("B");
    ds.KeyFields = QStringLiteral("CODIGO");
    // The two switches are set as opposites: either every Post writes its row at once, or the
    // changes gather in the log until ApplyUpdates.
    ds.AutoApply = autoApply;
    ds.nLogChanges = !autoApply;
    t.Abrir = Segundos([&] { ds.Open(); });
    if (ds.RecordCount() != carga.Linhas) throw std::runtime_error("framework: wrong row count");
    t.Editar = Segundos([&] {
        int linha = 0, feitas = 0;
        // The continue below still runs Next and the row counter, since both sit in the loop
        // header; linha therefore counts every row, while feitas counts only the edited ones.
        for (ds.First(); !ds.Eof(); ds.Next(), ++linha) {
            if (!carga.Editar(linha, feitas)) continue;
            ds.Edit();
            TnField& valor = ds.FieldByName(QStringLiteral("VALOR"));
            valor.SetValue((valor.AsDecimal() + Acrescimo).ParaVariant());
            ds.FieldByName(QStringLiteral("NOME")).SetValue(NovoNome(feitas));
            ds.Post();
            ++feitas;
        }
        // Stays inside the timed action, because with the change log this is where the database is
        // written. A result other than zero is treated as refused changes and ends the benchmark.
        if (!autoApply && ds.ApplyUpdates() != 0) throw std::runtime_error("framework: refused changes");
    });
    Conferir(conexao, carga, "framework");
    return t;
}

// (b) Plain QtSql: the rows as variants in memory, one prepared update by key.
TnTempos RodarQtSql(TnDMConexao& conexao, const TnCarga& carga, bool transacao) {
    CriarTabela(conexao, carga);
    QSqlDatabase db = conexao.Banco();
    TnTempos t;
    QVector<QVector<QVariant>> linhas;
    t.Abrir = Segundos([&] {
        QSqlQuery q(db);
        // The driver need not cache rows for moving backwards; the loop keeps its own copy in
        // linhas.
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(QString::fromLatin1(SQLSelect))) throw std::runtime_error(q.lastError().text().toStdString());
        while (q.next()) linhas.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    });
    if (linhas.size() != carga.Linhas) throw std::runtime_error("QtSql: wrong row count");
    t.Editar = Segundos([&] {
        QSqlQuery u(db);
        // Prepared once and executed again for each edit, so parsing the SQL is paid a single
        // time.
        if (!u.prepare(QStringLiteral("update B set VALOR = ?, NOME = ? where CODIGO = ?")))
            throw std::runtime_error(u.lastError().text().toStdString());
        // Without this transaction each update commits by itself, which is the counterpart of
        // AutoApply; with it, all updates share the commit below, as the change log does.
        if (transacao && !db.transaction()) throw std::runtime_error(db.lastError().text().toStdString());
        int feitas = 0;
        for (int linha = 0; linha < linhas.size(); ++linha) {
            if (!carga.Editar(linha, feitas)) continue;
            QVector<QVariant>& l = linhas[linha];
            // The sum is made in decimal at scale 2, and the row in memory is changed as well as
            // the one in the database, as an edit in the data set would do.
            l[2] = (TnDecimal::DeVariant(l[2], 2) + Acrescimo).ParaSQL();
            l[1] = NovoNome(feitas);
            // Bind positions follow the question marks of the update (amount, name, key), not the
            // column order of the select.
            u.bindValue(0, l[2]);
            u.bindValue(1, l[1]);
            u.bindValue(2, l[0]);
            if (!u.exec()) throw std::runtime_error(u.lastError().text().toStdString());
            ++feitas;
        }
        if (transacao && !db.commit()) throw std::runtime_error(db.lastError().text().toStdString());
    });
    Conferir(conexao, carga, "QtSql");
    return t;
}

// Here f holds the framework's best times and p those of plain QtSql. Both ratios divide framework
// rate by QtSql rate, so a value above 1 means the framework was faster.
void Relatar(const char* variante, const TnCarga& carga, const TnTempos& f, const TnTempos& p) {
    const double abrirF = carga.Linhas / f.Abrir, abrirP = carga.Linhas / p.Abrir;
    const double editarF = carga.Edicoes / f.Editar, editarP = carga.Edicoes / p.Editar;
    std::printf("%s\n", variante);
    std::printf("  open:  framework %10.0f rows/s   QtSql %10.0f rows/s   ratio %6.3f\n", abrirF, abrirP, abrirF / abrirP);
    std::printf("  edits: framework %10.0f edits/s  QtSql %10.0f edits/s  ratio %6.3f\n", editarF, editarP,
                editarF / editarP);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int linhas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    // Text that is not a number reads as 0 and becomes 1, and 10000 edits on 5 rows become 5. More
    // edits than rows could never be carried out, and Conferir would then reject the pass.
    const TnCarga carga{linhas, std::clamp(argc > 2 ? std::atoi(argv[2]) : 10000, 1, linhas)};
    QTemporaryDir temporaria;
    const QDir pasta(argc > 3 ? QString::fromLocal8Bit(argv[3]) : temporaria.path());
    const QString arquivo = pasta.filePath(QStringLiteral("bench_dataset.db"));
    try {
        ApagarBanco(arquivo);
        TnDMConexao conexao;
        conexao.Abrir(TnParametrosConexao::DeTexto(arquivo));
        // Warm-up: driver plugin, page cache, file system.
        const TnCarga aquecimento{std::min(carga.Linhas, 5000), std::min(carga.Edicoes, 500)};
        // The negation pairs the policies: AutoApply goes with no transaction, the change log with
        // one.
        for (bool autoApply : {true, false}) {
            RodarFramework(conexao, aquecimento, autoApply);
            RodarQtSql(conexao, aquecimento, !autoApply);
        }
        TnTempos fAuto, pAuto, fLog, pLog;
        for (int r = 1; r <= Repeticoes; ++r) {
            // Initializers in one declaration run from left to right, so framework and QtSql take
            // turns within a round and a slow spell of the machine is less likely to hit only one
            // of them.
            const TnTempos a = RodarFramework(conexao, carga, true), b = RodarQtSql(conexao, carga, false);
            const TnTempos c = RodarFramework(conexao, carga, false), d = RodarQtSql(conexao, carga, true);
            std::printf("run %d: autocommit open %.3f/%.3f s edits %.3f/%.3f s; change log open %.3f/%.3f s edits %.3f/%.3f s"
                        " (framework/QtSql)\n",
                        r, a.Abrir, b.Abrir, a.Editar, b.Editar, c.Abrir, d.Abrir, c.Editar, d.Editar);
            fAuto.Melhor(a);
            pAuto.Melhor(b);
            fLog.Melhor(c);
            pLog.Melhor(d);
        }
        std::printf("rows: %d, edits: %d, WAL, synchronous=NORMAL (best of %d)\n", carga.Linhas, carga.Edicoes, Repeticoes);
        Relatar("AutoApply (each post autocommitted):", carga, fAuto, pAuto);
        Relatar("change log (one ApplyUpdates, one transaction):", carga, fLog, pLog);
        // The connection is closed before its files are deleted.
        conexao.Fechar();
        ApagarBanco(arquivo);
    } catch (const EnErro& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Mensagem()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
