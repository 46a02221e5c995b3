// Rows per second of the module entry import on a SQLite file: a generated
// file of fixed-width lines read, sorted and written through the process,
// beside a bare prepared insert of the same rows in one transaction.
//
//   nvyr_bench_importar_controle_modulo [lines]     (default: 200000)

#include "nBenchUtil.h"
#include "nConexao_U.h"
#include "nDMPowerParam_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "costs/nVyrDPImportarControleModulo_U.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace {

// One record feeds both the text file and the bare insert, so the two paths store the same values.
struct TnLinha {
    QDate Compet;
    int Empresa, Modulo, Digit, Import;
};

// Distinct keys: months of 2020 on, 9,999 companies, modules 1 to 14.
QList<TnLinha> Linhas(int total) {
    QList<TnLinha> r;
    r.reserve(total);
    for (int i = 0; i < total; ++i)
        r.append({QDate(2020, 1, 1).addMonths(i / (9999 * 14)), i % 9999 + 1, (i / 9999) % 14 + 1, i % 1000, i % 77});
    return r;
}

// Each line holds a blank, the date in 10 characters, two numbers of width 5 and two of width 10,
// 41 characters before the line end. A positive width pads on the left with blanks, so company 1
// is written as four blanks and a 1. The file is flushed and closed when f goes out of scope,
// before the import opens it.
void EscreverArquivo(const QString& caminho, const QList<TnLinha>& linhas) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
    for (const TnLinha& l : linhas)
        f.write(QStringLiteral(" %1%2%3%4%5\r\n")
                    .arg(l.Compet.toString("dd/MM/yyyy"))
                    .arg(l.Empresa, 5)
                    .arg(l.Modulo, 5)
                    .arg(l.Digit, 10)
                    .arg(l.Import, 10)
                    .toLatin1());
}

// Returns the number of imported rows and hands the time back through segundos. The measured part
// is the whole of Executar, so it includes reading the file, which the bare insert does not have
// to do.
int Importar(TnDMConexao& c, const QString& arquivo, double& segundos) {
    nDMConexao = &c;
    std::unique_ptr<TnDM> dm = CriarDM("TnVyrDPImportarControleModulo");
    auto* p = dynamic_cast<TnVyrDPImportarControleModulo*>(dm.get());
    if (!p) throw std::runtime_error("TnVyrDPImportarControleModulo not registered");
    p->SetValues("pArquivo", arquivo);
    segundos = nBenchSegundos([p] { p->Executar(); });
    nDMConexao = nullptr;
    // The count is asked of the process object itself, which dm keeps alive until the return.
    return p->Importados();
}

// Takes the rows straight from memory into a database of its own, so keys already imported into
// the other one cannot collide.
double InserirBruto(const QString& arquivo, const QList<TnLinha>& linhas) {
    TnDMConexao destino;
    nBenchAbrirBanco(destino, arquivo);
    QSqlDatabase db = destino.Banco();
    QSqlQuery q(db);
    // Five values are bound; the last column is a constant 0 in the statement.
    q.prepare(QStringLiteral("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, "
                             "QTDADEIMPORT, QTDADEAUTOM) values (?, ?, ?, ?, ?, 0)"));
    return nBenchSegundos([&] {
        db.transaction();
        for (const TnLinha& l : linhas) {
            // Bound as ISO text, for example 2020-01-01, unlike the day-first form in the import
            // file.
            q.bindValue(0, l.Compet.toString(Qt::ISODate));
            q.bindValue(1, l.Empresa);
            q.bindValue(2, l.Modulo);
            q.bindValue(3, l.Digit);
            q.bindValue(4, l.Import);
            if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
        }
        db.commit();
    });
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int total = argc > 1 ? std::atoi(argv[1]) : 200000;
    QTemporaryDir pasta;
    try {
        const QList<TnLinha> linhas = Linhas(total);
        const QString arquivo = pasta.filePath("apontamentos.txt");
        // Written before any clock starts, so generating the file costs neither path anything.
        EscreverArquivo(arquivo, linhas);
        TnDMConexao conexao;
        nBenchAbrirBanco(conexao, pasta.filePath("importar.db"));
        conexao.DefinirUsuario(1, "ana", true);
        double importacao = 0;
        const int importados = Importar(conexao, arquivo, importacao);
        const double bruto = InserirBruto(pasta.filePath("bruto.db"), linhas);
        const double taxaBruto = total / bruto, taxa = importados / importacao;
        std::printf("%d lines\n", total);
        std::printf("raw prepared insert, one transaction: %8.3f s %10.0f rows/s\n", bruto, taxaBruto);
        std::printf("import through the process:           %8.3f s %10.0f rows/s  ratio %.2f (aim 0.50)\n", importacao,
                    taxa, taxa / taxaBruto);
        // All keys differ, so every line should count exactly once; a smaller or larger number
        // makes the rate meaningless and the program fails.
        if (importados != total) {
            std::fprintf(stderr, "unexpected count: %d imported\n", importados);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
