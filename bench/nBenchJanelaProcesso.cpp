// Long work as a user meets it: the movement generation of a year run through
// its window (offscreen) and through `nvyr run`'s path, in the same run, on two
// copies of one database; then the time until the movement register over the
// rows the window wrote shows its first ones.
//
//   nvyr_bench_janela_processo [establishments [tasks]]   (defaults: 1205, 10)

#include "nBenchSemearTarefas.h"
#include "nBenchPintura.h"
#include "nConexao_U.h"
#include "nDMPowerParam_U.h"
#include "nDireitoUsuario_U.h"
#include "nExecutarProjeto_U.h"
#include "nFormularios_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmVisDataSet_U.h"
#include "nJob_U.h"

#include <QTableView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const char* const Senha = "bench";
const int Rodadas = 2;
// Nine monthly tasks and a weekly one: about 160 movements per establishment in a year.
const QList<int> Periodos{4, 4, 4, 4, 1, 4, 4, 4, 4, 4};
const QStringList Valores{QStringLiteral("pPeriodo=1;2;3;4"), QStringLiteral("pDataInicial=01/01/2025"),
                          QStringLiteral("pDataFinal=31/12/2025")};

double Segundos(const std::function<void()>& acao) {
    QElapsedTimer t;
    t.start();
    acao();
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

void Semear(const QString& arquivo, int estabs, int tarefas) {
    nAbrirBancoDoPrograma(arquivo, true);
    nDMDireitoUsuario.CriarUsuario(*nDMConexao, 2, QStringLiteral("ADMIN"), QString::fromLatin1(Senha), true);
    nBenchSemearTarefas(*nDMConexao, estabs, tarefas, Periodos);
    nFecharBancoDoPrograma();
}

int Movimentos() {
    QSqlQuery q(nDMConexao->Banco());
    return q.exec(QStringLiteral("select count(*) from TAREFAMOVIM")) && q.next() ? q.value(0).toInt() : -1;
}

// What `nvyr run` does, from its command line.
double Headless(const QString& arquivo) {
    const QStringList argumentos = QStringList{QStringLiteral("run"), QStringLiteral("TnVyrDPGerarTarefaMovim")} +
                                   Valores + QStringList{QStringLiteral("--database"), arquivo};
    int codigo = 0;
    const double s = Segundos([&] { codigo = nExecutarLinhaComando(argumentos); });
    if (codigo != 0) throw std::runtime_error("nvyr run failed");
    return s;
}

// The same from the process's window: the database opened and the user
// logged in as the desktop does, the values typed, Executar clicked.
double Janela(const QString& arquivo, double& execucao) {
    return Segundos([&] {
        nAbrirBancoDoPrograma(arquivo, false);
        nDMDireitoUsuario.Login(*nDMConexao, QStringLiteral("ADMIN"), QString::fromLatin1(Senha));
        std::unique_ptr<QWidget> form(CriarForm(QStringLiteral("TnVyrDPGerarTarefaMovim"), nullptr, nefJanela));
        auto* f = qobject_cast<TnFrmPowerParam*>(form.get());
        for (const QString& v : Valores) f->Processo()->SetValues(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        f->AtualizarControles();
        f->show();
        QApplication::processEvents();
        execucao = Segundos([f] { f->BotaoExecutar()->click(); });
    });
}

// Seconds from asking for the movement register until it painted its rows.
double AbrirCadastro() {
    return Segundos([] {
        std::unique_ptr<QWidget> form(CriarForm(QStringLiteral("TnVyrDMTarefaMovim"), nullptr, nefJanela));
        form->resize(1000, 700);
        QTableView* grade = qobject_cast<TnFrmVisDataSet*>(form.get())->Grade();
        QWidget* alvo = grade ? grade->viewport() : form.get();
        TnBenchPintura pintura;
        alvo->installEventFilter(&pintura);
        form->show();
        while (!pintura.Pintada) QApplication::processEvents(QEventLoop::AllEvents, 5);
        alvo->removeEventFilter(&pintura);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int estabs = argc > 1 ? std::max(1, atoi(argv[1])) : 1205;
    const int tarefas = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    qputenv("NVYR_PASSWORD", Senha);
    nIniciarJanelas();   // the window services, as the desktop installs them
    QTemporaryDir pasta;
    const QString base = pasta.filePath("base.db");
    try {
        Semear(base, estabs, tarefas);
        // Each path twice on fresh copies, in turn; the best of each counts
        // (the machine is shared).
        double linha = 1e300, tela = 1e300, execucao = 1e300;
        for (int r = 0; r < Rodadas; ++r) {
            const QString headless = pasta.filePath(QStringLiteral("headless%1.db").arg(r)),
                          janela = pasta.filePath(QStringLiteral("janela%1.db").arg(r));
            QFile::copy(base, headless);
            QFile::copy(base, janela);
            linha = std::min(linha, Headless(headless));
            double e = 0;
            tela = std::min(tela, Janela(janela, e));
            execucao = std::min(execucao, e);
            if (r + 1 < Rodadas) nFecharBancoDoPrograma();
        }
        const int movimentos = Movimentos();
        const double cadastro = AbrirCadastro();
        nFecharBancoDoPrograma();

        std::printf("%d establishments x %d tasks, 12 months: %d movements (best of %d)\n", estabs, tarefas, movimentos,
                    Rodadas);
        std::printf("nvyr run (open, log in, run):              %8.3f s\n", linha);
        std::printf("window (open, log in, form, run):          %8.3f s  (the run itself %.3f s)\n", tela, execucao);
        std::printf("window speed / headless speed:             %8.2f  (aim 0.80)\n", linha / tela);
        std::printf("movement register of %d rows, first rows: %8.3f s  (aim 1.000)\n", movimentos, cadastro);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
