// The fixed and variable cost calculation of one month on a SQLite file:
// 1,000 client companies, 10 departments, 300 cost items (a third split over
// departments), 20,000 variable postings and the entry counts of every company
// and module, run with the client breakdown by department, beside the fastest
// plain SQL that works out the same per-company totals from the same tables
// (in floating point, without the report's rounding): the floor.
//
//   nvyr_bench_custo_fixo_custo_variavel [companies]     (default: 1000)

#include "nBenchUtil.h"
#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "costs/nVyrDPCustoFixoCustoVariavel_U.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// Seeds one month of costs, postings and entry counts, then works out the total per company twice:
// by the single statement in Piso and by the calculation class. Semear derives its values from row
// numbers, so runs with the same number of companies have the same data. main must insert the
// options row before Semear, which merely updates it, and must set nDMConexao before Calcular,
// which passes no connection. Last, the two totals are compared within a tolerance for rounding,
// and a larger gap ends the program with 1.
int FEmpresas = 1000;
const int Deptos = 10, Itens = 300, Postings = 20000;
// Indexed by department code minus 1: departments 1 and 8 both serve module 2, so a company's
// entries in that module count towards its share of both.
const int Modulos[Deptos] = {2, 3, 4, 5, 7, 13, 14, 2, 3, 4};  // three modules serve two departments

// Gives the same scrambled number for the same n. Callers shift it by different amounts to draw
// several values from one result.
quint64 Aleatorio(quint64 n) {
    quint64 x = n * 6364136223846793005ULL + 1442695040888963407ULL;
    return x ^ (x >> 29);
}

// The values are bound by position, so valores must return them in the order of the question
// marks. Its argument runs from 1 to n.
void Inserir(TnDMConexao& c, const QString& sql, int n, const std::function<QVariantList(int)>& valores) {
    QSqlQuery q(c.Banco());
    q.prepare(sql);
    for (int i = 1; i <= n; ++i) {
        const QVariantList v = valores(i);
        for (int j = 0; j < v.size(); ++j) q.bindValue(j, v[j]);
        nBenchExec(q);
    }
}

void Semear(TnDMConexao& c) {
    c.StartTransaction();
    // The mask fits the codes built below, two digits for a title and three more for an item. It
    // is an update, so it needs the row that main has inserted.
    c.ExecuteDirect("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '99.999'");
    Inserir(c, "insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (?, ?)", FEmpresas, [](int i) {
        return QVariantList{i, QStringLiteral("Empresa %1").arg(i)};
    });
    Inserir(c, "insert into CFGEMPRESAVYR (CODIGOEMPRESA, MARGEMLUCRO, COMPLEXIDADE) values (?, 0, ?)", FEmpresas,
            [](int i) {
                // The complexity is made as text with two decimals: company 7 gets 1.07 and
                // company 100 gets 1.00.
                return QVariantList{i, QStringLiteral("1.%1").arg(i % 100, 2, 10, QLatin1Char('0'))};
            });
    Inserir(c,
            "insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO, CODIGOMODULO) "
            "values (?, ?, 10, ?)",
            Deptos, [](int i) {
                return QVariantList{i, QStringLiteral("Departamento %1").arg(i), Modulos[i - 1]};
            });
    // Ten titles, each with thirty items; item i is analytic code 100 + i.
    Inserir(c,
            "insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
            "VALORCUSTO) values (?, 1, ?, ?, 0)",
            10, [](int g) {
                return QVariantList{g, QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')), "Grupo"};
            });
    Inserir(c,
            "insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
            "VALORCUSTO) values (?, 2, ?, ?, 0)",
            Itens, [](int i) {
                // Item 31 has code 131 and classification 02.001, the first under the second
                // title.
                return QVariantList{100 + i,
                                    QStringLiteral("%1.%2")
                                        .arg((i - 1) / 30 + 1, 2, 10, QLatin1Char('0'))
                                        .arg((i - 1) % 30 + 1, 3, 10, QLatin1Char('0')),
                                    QStringLiteral("Custo %1").arg(i)};
            });
    // Every third item split over three departments: 33.33, 33.33, 33.34.
    Inserir(c, "insert into CUSTOESCRITDEPART (CODIGOCUSTOESCRIT, CODIGODPTOESCRIT, PERCENTUALRATEIO) values (?, ?, ?)",
            Itens, [](int k) {
                // Three rows in a row share an item: k = 5 gives item 4, part 1, so cost 104 goes
                // to department 8 with 33.33. The steps of 3 keep the departments of one item
                // distinct, and the last part takes 33.34 to bring the sum to 100.
                const int item = ((k - 1) / 3) * 3 + 1, parte = (k - 1) % 3;
                return QVariantList{100 + item, (item + parte * 3) % Deptos + 1, parte == 2 ? "33.34" : "33.33"};
            });
    // A fixed cost per item, a third without department.
    Inserir(c,
            "insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, SEQCUSTO, CODIGODPTOESCRIT, VALORCUSTO) "
            "values ('2026-03-01', ?, 1, ?, ?)",
            Itens, [](int i) {
                const quint64 a = Aleatorio(i);
                // The items left without a department are 1, 4, 7 and so on, the same ones given a
                // split above, so their cost can be apportioned by those percentages.
                return QVariantList{100 + i, i % 3 == 1 ? QVariant() : QVariant(int(a % Deptos) + 1),
                                    QStringLiteral("%1.%2").arg(100 + a % 5000).arg(a % 100, 2, 10, QLatin1Char('0'))};
            });
    Inserir(c,
            "insert into CUSTOESCRITAPONT (DATACUSTO, CODIGOEMPRESA, CODIGOCUSTOESCRIT, SEQAPONT, CODIGODPTOESCRIT, "
            "VALORUNITCUSTO, QTDECUSTO, TOTALCUSTO) values (?, ?, ?, ?, ?, ?, 1, ?)",
            Postings, [](int i) {
                const quint64 a = Aleatorio(1'000'000 + i);
                const QString valor =
                    QStringLiteral("%1.%2").arg(a % 500).arg((a >> 11) % 100, 2, 10, QLatin1Char('0'));
                // The day offset runs from 0 to 30, which keeps the postings within March. The
                // quantity is fixed at 1 in the statement, so the unit and total values are the
                // same.
                return QVariantList{QDate(2026, 3, 1).addDays(int((a >> 7) % 31)).toString(Qt::ISODate),
                                    int((a >> 13) % FEmpresas) + 1,
                                    100 + int((a >> 23) % Itens) + 0,
                                    i,
                                    (a >> 31) % 2 ? QVariant() : QVariant(int((a >> 33) % Deptos) + 1),
                                    valor,
                                    valor};
            });
    const int modulos[] = {2, 3, 4, 5, 7, 13, 14};
    Inserir(c,
            "insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, QTDADEIMPORT, "
            "QTDADEAUTOM) values ('2026-03-01', ?, ?, ?, ?, ?)",
            FEmpresas * 7, [&](int i) {
                // Row 9 is company 2, module 3. The typed count is at least 1, so the sum of
                // entries by which Piso divides can't be zero.
                const quint64 a = Aleatorio(2'000'000 + i);
                return QVariantList{(i - 1) / 7 + 1, modulos[(i - 1) % 7], int(a % 300) + 1, int((a >> 9) % 50),
                                    int((a >> 17) % 20)};
            });
    c.Commit();
    // Run after the commit, so the planner's statistics cover all the seeded rows.
    c.ExecuteDirect("analyze");
}

// The floor: each company's fixed share (departments' costs apportioned in
// SQL, shared by the company's entries in the department's module) and its
// postings, in one statement.
const char* const Piso =
    "with F as (select CODIGOCUSTOESCRIT I, CODIGODPTOESCRIT D, sum(VALORCUSTO) V from CUSTOESCRITFIXO where "
    "COMPETCUSTO >= '2026-03-01' and COMPETCUSTO < '2026-04-01' group by 1, 2), "
    "P as (select F.D, F.V from F where F.D is not null "
    "union all select R.CODIGODPTOESCRIT, F.V * R.PERCENTUALRATEIO / 100 from F join CUSTOESCRITDEPART R on "
    "R.CODIGOCUSTOESCRIT = F.I where F.D is null "
    "union all select DE.CODIGODPTOESCRIT, F.V * DE.PERCENTUALRATEIO / 100 from F join DEPARTAMENTOESCRIT DE on "
    "DE.PERCENTUALRATEIO > 0 where F.D is null and not exists (select 1 from CUSTOESCRITDEPART R where "
    "R.CODIGOCUSTOESCRIT = F.I)), "
    "C as (select D, sum(V) C from P group by D), "
    "Q as (select DM.CODIGODPTOESCRIT D, CM.CODIGOEMPRESA E, CM.QTDADEAUTOM + CM.QTDADEDIGIT + CM.QTDADEIMPORT Q from "
    "CONTROLEMODULO CM join DEPARTAMENTOESCRIT DM on CM.CODIGOMODULO = DM.CODIGOMODULO where CM.COMPETCONTROLE >= "
    "'2026-03-01' and CM.COMPETCONTROLE < '2026-04-01'), "
    "QD as (select D, sum(Q) Q from Q group by D) "
    "select E, sum(V) from (select Q.E, C.C * Q.Q / QD.Q V from Q join QD on QD.D = Q.D join C on C.D = Q.D "
    "union all select CODIGOEMPRESA, TOTALCUSTO from CUSTOESCRITAPONT where DATACUSTO >= '2026-03-01' and DATACUSTO < "
    "'2026-04-01') group by E order by E";

// Adds up column 1, the company's total, and counts a company per row because the statement groups
// by company. In it, a company with 30 of a department's 600 entries bears 50 of a cost of 1,000.
double RodarPiso(TnDMConexao& c, int& empresas) {
    QSqlQuery q(c.Banco());
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(Piso))) throw std::runtime_error(q.lastError().text().toStdString());
    double total = 0;
    empresas = 0;
    while (q.next()) {
        total += q.value(1).toDouble();
        ++empresas;
    }
    return total;
}

TnDecimal Calcular(int& empresas) {
    TnVyrDPCustoFixoCustoVariavel p;
    // The month is given as day, month and year, and must remain the March 2026 that Semear fills
    // and Piso selects.
    p.SetValues("pCompet", "01/03/2026");
    p.SetValues("pQuebra", "2");
    p.SetValues("pComplexidade", "2");
    p.Executar();
    TnDecimal total;
    // A company can appear in both data sets and under several departments; the set counts it
    // once.
    QSet<int> vistas;
    // Fixed and variable costs come in separate data sets whose value columns have different
    // names, so the two are paired here.
    for (const auto& [nome, campo] : {std::pair{"cdsCustoDptoConModFixoEmp", "ValorLancamento"},
                                      std::pair{"cdsCustoDptoConModVariavelEmp", "ValorCustoDpto"}}) {
        TnClientDataSet& ds = *p.DataSet(nome);
        const int c = ds.FieldByName(campo).Index(), e = ds.FieldByName("CodigoEmpresa").Index();
        for (int r = 1; r <= ds.RecordCount(); ++r) {
            // The sum is kept in decimals of two places, so adding many rows brings in no floating
            // point error.
            total += TnDecimal::DeVariant(ds.ValorLinha(r, c), 2);
            vistas.insert(ds.ValorLinha(r, e).toInt());
        }
    }
    empresas = static_cast<int>(vistas.size());
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1) FEmpresas = std::max(1, std::atoi(argv[1]));
    QTemporaryDir pasta;
    try {
        TnDMConexao conexao;
        nBenchAbrirBanco(conexao, pasta.filePath("custos.db"));
        nDMConexao = &conexao;
        // The seeding updates this row's mask, so it has to exist by then.
        conexao.ExecuteDirect("insert into OPCAOSISTEMA (CODIGOOPCAO) values (1)");
        conexao.DefinirUsuario(1, "usuario 1", true);
        const double semear = nBenchSegundos([&] { Semear(conexao); });
        std::printf("%d companies, %d departments, %d items, %d postings, %d entry rows seeded in %.1f s\n", FEmpresas,
                    Deptos, Itens, Postings, FEmpresas * 7, semear);
        int empresasPiso = 0, empresas = 0;
        double totalPiso = 0;
        TnDecimal total;
        const double piso = nBenchSegundos([&] { totalPiso = RodarPiso(conexao, empresasPiso); });
        std::printf("plain SQL per-company totals (floor):  %8.3f s  %.2f over %d companies\n", piso, totalPiso,
                    empresasPiso);
        // The calculation is timed together with the reading of its results, as the floor is.
        const double s = nBenchSegundos([&] { total = Calcular(empresas); });
        std::printf(
            "calculation with breakdown by dept:    %8.3f s  %s over %d companies  ratio floor/calculation "
            "%.2f (aim 0.33)\n",
            s, qPrintable(total.ParaTexto()), empresas, piso / s);
        nDMConexao = nullptr;
        // The tolerance is one cent per company, 10.00 for 1,000 companies, because the
        // calculation rounds its shares while the floor adds unrounded ones.
        if (std::abs(total.ParaDouble() - totalPiso) > 0.01 * FEmpresas) {
            std::fprintf(stderr, "the calculation and the floor disagree\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
