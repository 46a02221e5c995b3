// Time from opening a register of many rows until its grid shows the first
// of them: the framework's register opened by class name (data module, its
// data set opened by the definition's statement, the grid register form over
// it) against a bare QTableView on a QSqlQueryModel of the same statement, in
// the same run.
//
//   nvyr_bench_abrir_cadastro [rows [folder]]   (defaults: 100000, a temporary folder)

#include "nBenchPintura.h"
#include "nBenchUtil.h"
#include "nConexao_U.h"
#include "nDMDataSet_U.h"
#include "nDecimal_U.h"
#include "nEsquema_U.h"
#include "nFDQuery_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nRegistroClasse_U.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

// Seeds the table in one transaction, then runs rounds that open the framework's form and
// afterwards the plain view, keeping the smallest time of each. Both openings go through
// AteMostrar, which calls a function that builds and shows a view and then turns the event loop
// until that view has painted. CriarForm is handed no connection, so the global nDMConexao is set
// before the rounds and cleared before the connection is destroyed.
N_DECLARAR_TABELA(BenchCliente, {
    "BENCHCLIENTE",
    {nColInteger("CODIGOCLIENTE", true), nColString("NOMECLIENTE", 60, true), nColString("CIDADE", 40),
     nColDecimal("LIMITE", 2), nColDate("DATACADASTRO"), nColSmallInt("SITUACAO")},
    {"CODIGOCLIENTE"},
})

namespace {

// Both sides run this same text, so an edit here changes the two measurements alike.
const char* const SQLCadastro = "select * from BENCHCLIENTE t_t order by t_t.CODIGOCLIENTE";
const int Repeticoes = 3;

}  // namespace

// A register in the module's style over the benchmark's table.
class TnBenchDMCliente : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;
    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCLIENTE"); }
    // The field names match the table's columns, and the pairs in Valores cover the 1 and 2 that
    // PreencherTabela writes to SITUACAO.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoCliente"},
            {.CommandText = SQLCadastro, .Caption = "Clientes", .TipoForm = ntfCadGrid},
            {
                nCampoInteger("CODIGOCLIENTE").Req().Label("Código"),
                nCampoString("NOMECLIENTE", 60).Req().Label("Nome"),
                nCampoString("CIDADE", 40).Label("Cidade"),
                nCampoBCD("LIMITE", 2).Label("Limite").Display("#,##0.00"),
                nCampoDate("DATACADASTRO").Label("Cadastro"),
                nCampoSmallInt("SITUACAO").Label("Situação").Valores({"Ativo=1", "Inativo=2"}),
            },
        };
    }
};

// main opens the register by this name as text, so renaming the class means changing that string
// too.
N_REGISTRAR_CLASSE(TnBenchDMCliente)

namespace {

// Seconds until the view that abrir builds (and shows) has painted rows.
double AteMostrar(const std::function<QAbstractItemView*()>& abrir) {
    // The clock starts before abrir, so creating, opening and showing are part of the result.
    QElapsedTimer t;
    t.start();
    QAbstractItemView* view = abrir();
    TnBenchPintura pintura;
    // Painting is awaited through this filter, and the loop below has no other exit, so abrir must
    // return a view that is already shown.
    view->viewport()->installEventFilter(&pintura);
    while (!pintura.Pintada) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
    // The view outlives this function but the filter is a local, so it is taken off first.
    view->viewport()->removeEventFilter(&pintura);
    return s;
}

void PreencherTabela(TnDMConexao& conexao, int linhas) {
    const QStringList nomes{"Ana", "Bruno", "Célia", "Davi", "Érica", "Fábio", "Gisele", "Hélio"};
    const QStringList cidades{"Porto Alegre", "Caxias do Sul", "Pelotas", "Santa Maria", "Passo Fundo"};
    TnFDQuery q(&conexao);
    q.SetSQL(QStringLiteral("insert into BENCHCLIENTE (CODIGOCLIENTE, NOMECLIENTE, CIDADE, LIMITE, DATACADASTRO, SITUACAO) "
                            "values (:C, :N, :CI, :L, :D, :S)"));
    conexao.StartTransaction();
    for (int i = 0; i < linhas; ++i) {
        // Row i = 100 becomes code 101, "Érica Souza Comércio Ltda 3", Porto Alegre, 7919.00,
        // 2020-04-10 and status 1. The LL suffix keeps the product from overflowing an int in runs
        // above some 271,000 rows.
        q.SetValores({i + 1, QStringLiteral("%1 Souza Comércio Ltda %2").arg(nomes[i % nomes.size()]).arg(i % 97),
                      cidades[i % cidades.size()], TnDecimal::DeMantissa((i * 7919LL) % 5000000, 2).ParaVariant(),
                      QDate(2020, 1, 1).addDays(i % 1800), 1 + i % 2});
        q.ExecSQL();
    }
    conexao.Commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Qt reads the platform when QApplication is constructed, so the fallback has to be set before
    // it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int linhas = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    QTemporaryDir temporaria;
    const QString pasta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporaria.path();

    TnDMConexao conexao;
    nBenchAbrirBanco(conexao, pasta + QStringLiteral("/bench-cadastro.db"));
    nDMConexao = &conexao;
    // A folder named on the command line keeps its file between runs; without this the codes from
    // 1 up would collide with the rows already there.
    conexao.ExecuteDirect(QStringLiteral("delete from BENCHCLIENTE"));
    PreencherTabela(conexao, linhas);

    double cadastro = 1e300, bare = 1e300, abrir = 1e300;
    for (int r = 0; r < Repeticoes; ++r) {
        // The form is owned outside the lambda because AteMostrar still uses its grid after the
        // lambda returns.
        std::unique_ptr<QWidget> form;
        cadastro = std::min(cadastro, AteMostrar([&]() -> QAbstractItemView* {
                                QElapsedTimer t;
                                t.start();
                                form.reset(CriarForm(QStringLiteral("TnBenchDMCliente"), nullptr, nefJanela));
                                // This inner time covers CriarForm alone. Its minimum is kept
                                // apart from that of cadastro, so the two printed figures may come
                                // from different rounds.
                                abrir = std::min(abrir, static_cast<double>(t.nsecsElapsed()) / 1e9);
                                form->resize(1000, 700);
                                form->show();
                                return qobject_cast<TnFrmVisDataSet*>(form.get())->Grade();
                            }));
        // The form is destroyed before the plain view is timed, so it takes no share of the events
        // processed there.
        form.reset();
        QSqlQueryModel modelo;
        QTableView grade;
        bare = std::min(bare, AteMostrar([&]() -> QAbstractItemView* {
                            QSqlQuery q(conexao.Banco());
                            q.exec(QString::fromLatin1(SQLCadastro));
                            modelo.setQuery(std::move(q));
                            grade.setModel(&modelo);
                            grade.resize(1000, 700);
                            grade.show();
                            return &grade;
                        }));
    }
    std::printf("Abrir cadastro de %d linhas até a grade mostrar as primeiras (melhor de %d):\n", linhas, Repeticoes);
    std::printf("  cadastro do framework (CriarForm, grade):          %7.3f s\n", cadastro);
    std::printf("    dos quais criar o módulo, abrir e montar a tela: %7.3f s\n", abrir);
    std::printf("  QTableView sobre QSqlQueryModel:                   %7.3f s\n", bare);
    std::printf("  meta: abaixo de 0,500 s -> %s\n", cadastro < 0.5 ? "atingida" : "NÃO atingida");
    nDMConexao = nullptr;
    return 0;
}
