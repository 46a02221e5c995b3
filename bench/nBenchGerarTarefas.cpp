// Rows per second of the movement generation on a SQLite file: the first run
// (every movement inserted) and the second (every movement replaced), beside
// a bare prepared insert of the same rows in one transaction.
//
//   nvyr_bench_gerar_tarefas [establishments [tasks]]     (defaults: 500, 40)

#include "nBenchSemearTarefas.h"
#include "nBenchUtil.h"
#include "nConexao_U.h"
#include "nDMPowerParam_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "tasks/nVyrDPGerarTarefaMovim_U.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The select and the insert in InserirBruto both use this list, so column i read is column i
// written.
const char* const Colunas =
    "CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, OBSERVMOVIM, DATAMOVIM, CODIGOUSUARIO, ORIGEMDADO, "
    "VALORMOVIM, SITUACTAREFA, CODIGOUSUARIORESP";
// Has to equal the number of names in Colunas and of question marks in the insert; a new column
// means changing all three.
const int NumColunas = 11;

struct TnRodada {
    double Segundos = 0;
    int Gerados = 0, Atualizados = 0;
};

// Runs the process once and returns its time and counts. The global connection is set before the
// module is created and cleared once the counts have been read. The parameters must be in place
// before Executar, and only Executar is timed, not the creation or the set-up.
TnRodada Gerar(TnDMConexao& c) {
    nDMConexao = &c;
    std::unique_ptr<TnDM> dm = CriarDM("TnVyrDPGerarTarefaMovim");
    // The cast gives null both when nothing was created and when the object is of another class,
    // so one test covers the two.
    auto* p = dynamic_cast<TnVyrDPGerarTarefaMovim*>(dm.get());
    if (!p) throw std::runtime_error("TnVyrDPGerarTarefaMovim not registered");
    p->SetValues("pPeriodo", "1;2;3;4");
    p->SetValues("pDataInicial", "01/01/2025");
    p->SetValues("pDataFinal", "31/12/2025");
    TnRodada r;
    r.Segundos = nBenchSegundos([p] { p->Executar(); });
    r.Gerados = p->Gerados();
    r.Atualizados = p->Atualizados();
    nDMConexao = nullptr;
    return r;
}

// The rows the generation wrote, inserted again into an empty database of
// the same schema by one prepared statement in one transaction.
double InserirBruto(TnDMConexao& origem, const QString& arquivo, int& linhas) {
    // All rows are held in memory before the clock starts, so reading the source does not count
    // against the bare insert.
    std::vector<QVariantList> dados;
    QSqlQuery s(origem.Banco());
    s.setForwardOnly(true);
    if (!s.exec(QStringLiteral("select %1 from TAREFAMOVIM").arg(Colunas))) throw std::runtime_error("select");
    while (s.next()) {
        QVariantList l;
        for (int i = 0; i < NumColunas; ++i) l << s.value(i);
        dados.push_back(l);
    }
    // Handed back to main, which uses it for the raw rate and compares it with the number of rows
    // the process says it inserted.
    linhas = static_cast<int>(dados.size());
    TnDMConexao destino;
    nBenchAbrirBanco(destino, arquivo);
    QSqlDatabase db = destino.Banco();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into TAREFAMOVIM (%1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(Colunas));
    // The commit belongs to the measured time, since that is when the transaction is made lasting.
    // Preparing the statement and opening the database do not.
    return nBenchSegundos([&] {
        db.transaction();
        for (const QVariantList& l : dados) {
            for (int i = 0; i < NumColunas; ++i) q.bindValue(i, l[i]);
            nBenchExec(q);
        }
        db.commit();
    });
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int estabs = argc > 1 ? std::atoi(argv[1]) : 500;
    const int tarefas = argc > 2 ? std::atoi(argv[2]) : 40;
    QTemporaryDir pasta;
    try {
        TnDMConexao conexao;
        nBenchAbrirBanco(conexao, pasta.filePath("gerar.db"));
        conexao.DefinirUsuario(1, "ana", true);
        nBenchSemearTarefas(conexao, estabs, tarefas);

        // Order matters here: the first run needs a table without movements in order to insert,
        // the second needs the rows of the first in order to replace, and InserirBruto then copies
        // what they left behind.
        const TnRodada primeira = Gerar(conexao);
        const TnRodada segunda = Gerar(conexao);
        int linhas = 0;
        const double bruto = InserirBruto(conexao, pasta.filePath("bruto.db"), linhas);

        const double taxaBruto = linhas / bruto;
        // Only inserted rows count for the first rate and only replaced rows for the second, where
        // no insertion is expected.
        const double taxa1 = primeira.Gerados / primeira.Segundos;
        const double taxa2 = segunda.Atualizados / segunda.Segundos;
        std::printf("%d establishments x %d tasks, 12 months: %d movements\n", estabs, tarefas, linhas);
        std::printf("raw prepared insert, one transaction: %8.3f s %10.0f rows/s\n", bruto, taxaBruto);
        std::printf("generation, first run (%d inserted):  %8.3f s %10.0f rows/s  ratio %.2f (aim 0.50)\n",
                    primeira.Gerados, primeira.Segundos, taxa1, taxa1 / taxaBruto);
        std::printf("generation, second run (%d replaced): %8.3f s %10.0f rows/s  ratio %.2f (aim 0.30)\n",
                    segunda.Atualizados, segunda.Segundos, taxa2, taxa2 / taxaBruto);
        // A task whose two due dates shift onto one day replaces its own row.
        if (primeira.Gerados != linhas || segunda.Atualizados != primeira.Gerados + primeira.Atualizados ||
            segunda.Gerados != 0) {
            // Suppose the first run inserts 1000 movements and replaces 5 of its own: the table
            // must then hold 1000 rows, and the second run must report 1005 replaced and none
            // inserted. Other figures mean that the rates above compare different work, so the
            // exit code is 1.
            std::fprintf(stderr, "unexpected counts\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
