// Rows per second of the movement generation on a SQLite file: the first run
// (every movement inserted) and the second (every movement replaced), beside
// a bare prepared insert of the same rows in one transaction.
//
//   nvyr_bench_gerar_tarefas [establishments [tasks]]     (defaults: 500, 40)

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

const char* const Colunas =
    "CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, OBSERVMOVIM, DATAMOVIM, CODIGOUSUARIO, ORIGEMDADO, "
    "VALORMOVIM, SITUACTAREFA, CODIGOUSUARIORESP";
const int NumColunas = 11;

double Segundos(const std::function<void()>& acao) {
    const auto inicio = std::chrono::steady_clock::now();
    acao();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void Exec(QSqlQuery& q) {
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
}

void Abrir(TnDMConexao& conexao, const QString& arquivo) {
    conexao.Abrir(TnParametrosConexao::DeTexto(arquivo));
    nDMConexao = &conexao;
    nConverterBanco(conexao);
    nDMConexao = nullptr;
}

// One company; every other establishment on a holiday table; tasks of the
// four periods in turn, with set and default days and all three shift rules.
void Semear(TnDMConexao& c, int estabs, int tarefas) {
    c.ExecuteDirect("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Empresa')");
    c.ExecuteDirect("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (1, 'ana')");
    c.ExecuteDirect("insert into TABELAFERIADO (CODIGOTABFERIADO, DESCRTABELAFERIADO) values (1, 'Nacional')");
    c.ExecuteDirect("insert into FERIADO (CODIGOTABFERIADO, DATAFERIADO) values (1, '2025-01-01'), (1, '2025-03-04'), "
                    "(1, '2025-04-18'), (1, '2025-04-21'), (1, '2025-05-01'), (1, '2025-06-19'), (1, '2025-09-07'), "
                    "(1, '2025-10-12'), (1, '2025-11-02'), (1, '2025-11-15'), (1, '2025-12-25')");
    c.StartTransaction();
    QSqlQuery e(c.Banco());
    e.prepare("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOTABFERIADO) values (1, ?, ?, ?)");
    for (int i = 1; i <= estabs; ++i) {
        e.bindValue(0, i);
        e.bindValue(1, QStringLiteral("Estabelecimento %1").arg(i));
        e.bindValue(2, i % 2 ? QVariant(1) : QVariant());
        Exec(e);
    }
    QSqlQuery t(c.Banco());
    t.prepare("insert into TAREFA (CODIGOTAREFA, TIPOTAREFA, CLASSIFTAREFA, DESCRTAREFA, DESCRTAREFARESUM, "
              "PERIODOTAREFA, PERIODOTAREFAMES, PERIODOTAREFADIA, VCTOSABDOMFER) values (?, 2, ?, ?, ?, ?, ?, ?, ?)");
    const int periodos[] = {4, 2, 3, 1};
    for (int i = 1; i <= tarefas; ++i) {
        const int periodo = periodos[i % 4];
        t.bindValue(0, i);
        t.bindValue(1, QStringLiteral("1.%1").arg(i, 3, 10, QLatin1Char('0')));
        t.bindValue(2, QStringLiteral("Tarefa %1").arg(i));
        t.bindValue(3, QStringLiteral("T%1").arg(i));
        t.bindValue(4, periodo);
        t.bindValue(5, periodo == 4 ? QVariant("1;2;3;4;5;6;7;8;9;10;11;12") : QVariant());
        t.bindValue(6, periodo == 1 ? 2 + i % 6 : (i % 3 == 0 ? 0 : i % 28));
        t.bindValue(7, i % 3);
        Exec(t);
    }
    QSqlQuery a(c.Banco());
    a.prepare("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP) values (1, ?, ?, ?)");
    for (int i = 1; i <= estabs; ++i)
        for (int j = 1; j <= tarefas; ++j) {
            a.bindValue(0, i);
            a.bindValue(1, j);
            a.bindValue(2, j % 2 ? QVariant(1) : QVariant());
            Exec(a);
        }
    c.Commit();
}

struct TnRodada {
    double Segundos = 0;
    int Gerados = 0, Atualizados = 0;
};

TnRodada Gerar(TnDMConexao& c) {
    nDMConexao = &c;
    std::unique_ptr<TnDM> dm = CriarDM("TnVyrDPGerarTarefaMovim");
    auto* p = dynamic_cast<TnVyrDPGerarTarefaMovim*>(dm.get());
    if (!p) throw std::runtime_error("TnVyrDPGerarTarefaMovim not registered");
    p->SetValues("pPeriodo", "1;2;3;4");
    p->SetValues("pDataInicial", "01/01/2025");
    p->SetValues("pDataFinal", "31/12/2025");
    TnRodada r;
    r.Segundos = Segundos([p] { p->Executar(); });
    r.Gerados = p->Gerados();
    r.Atualizados = p->Atualizados();
    nDMConexao = nullptr;
    return r;
}

// The rows the generation wrote, inserted again into an empty database of
// the same schema by one prepared statement in one transaction.
double InserirBruto(TnDMConexao& origem, const QString& arquivo, int& linhas) {
    std::vector<QVariantList> dados;
    QSqlQuery s(origem.Banco());
    s.setForwardOnly(true);
    if (!s.exec(QStringLiteral("select %1 from TAREFAMOVIM").arg(Colunas))) throw std::runtime_error("select");
    while (s.next()) {
        QVariantList l;
        for (int i = 0; i < NumColunas; ++i) l << s.value(i);
        dados.push_back(l);
    }
    linhas = static_cast<int>(dados.size());
    TnDMConexao destino;
    Abrir(destino, arquivo);
    QSqlDatabase db = destino.Banco();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into TAREFAMOVIM (%1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(Colunas));
    return Segundos([&] {
        db.transaction();
        for (const QVariantList& l : dados) {
            for (int i = 0; i < NumColunas; ++i) q.bindValue(i, l[i]);
            Exec(q);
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
        Abrir(conexao, pasta.filePath("gerar.db"));
        conexao.DefinirUsuario(1, "ana", true);
        Semear(conexao, estabs, tarefas);

        const TnRodada primeira = Gerar(conexao);
        const TnRodada segunda = Gerar(conexao);
        int linhas = 0;
        const double bruto = InserirBruto(conexao, pasta.filePath("bruto.db"), linhas);

        const double taxaBruto = linhas / bruto;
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
            std::fprintf(stderr, "unexpected counts\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
