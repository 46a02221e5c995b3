// An office trying the module for the first time: a fresh database made by
// the program, the mask, a title and two tasks, one of them assigned to an
// establishment, the plan printed, and the program started on that database.
// The picture and the PDF stay in the build folder to be looked at.
#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nRegistroClasse_U.h"
#include "nRelatorios_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"
#include "nVyrTesteJanelas.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Two sides work on one test database here: the real program, run as a child process by Programa,
// and the data modules, opened inside the test by Abrir and Incluir. Modules stay in FAbertos
// until it is cleared, which keeps the references handed out by Abrir valid.
class NovoUsuario : public TnBancoTeste {
protected:
    // The open modules go first, while the base fixture's database is still up.
    void TearDown() override {
        FAbertos.clear();
        TnBancoTeste::TearDown();
    }

    QProcessEnvironment Ambiente() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("NVYR_PASSWORD", "segredo");
        // insert replaces an inherited value, so the child runs offscreen even when the tests
        // themselves use another platform.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }
    // The program on the test's database; its exit code, its errors on failure.
    int Programa(const QStringList& argumentos, const QProcessEnvironment& env) {
        QProcess p;
        p.setProcessEnvironment(env);
        // The database option is appended here, so callers pass only what differs: {"init"} runs
        // as init --database followed by the test's address.
        p.start(NVYR_PROGRAMA, argumentos + QStringList{"--database", EnderecoBanco()});
        EXPECT_TRUE(p.waitForFinished(60000));
        // Replaced on each run, so FErros holds the messages of the last run only.
        FErros = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    }

    TnClientDataSet& Abrir(const char* classe) {
        std::unique_ptr<TnDM> dm = CriarDM(classe);
        auto* ds = dynamic_cast<TnDMDataSet*>(dm.get());
        EXPECT_NE(ds, nullptr) << classe;
        ds->Abrir();
        // Moving the pointer into the list does not move the module itself, so ds still points to
        // it on the next line.
        FAbertos.push_back(std::move(dm));
        return *ds->nClientDataSet;
    }
    // One row typed into the register and posted; the refusal's text otherwise.
    QString Incluir(const char* classe, const QList<QPair<QString, QVariant>>& valores) {
        TnClientDataSet& ds = Abrir(classe);
        try {
            ds.Append();
            for (const auto& [campo, valor] : valores) {
                // The classification goes in as text, the way a user types it, so that the field
                // can apply the mask; the other fields take their values as they are.
                if (campo == "CLASSIFTAREFA") ds.FieldByName(campo).SetAsString(valor.toString());
                else ds.FieldByName(campo).SetValue(valor);
            }
            ds.Post();
        } catch (const EnErro& e) {
            // Returning the refusal as text lets EXPECT_EQ against "ok" print the reason when a
            // row is not accepted.
            return e.Mensagem();
        }
        return "ok";
    }

    std::vector<std::unique_ptr<TnDM>> FAbertos;
    QString FErros;
};

}  // namespace

TEST_F(NovoUsuario, SetsUpAPlanPrintsItAndOpensTheProgram) {
    // An assertion, since no later step can work without the tables that init makes.
    ASSERT_EQ(Programa({"init"}, Ambiente()), 0) << FErros.toStdString();
    nConverterBanco(*FConexao);

    // The suite's options screen is not ours: the mask goes straight to its table.
    if (nDMSQLDataSet.PegarTemRegistro("OPCAOSISTEMA", "CODIGOOPCAO", {}))
        FConexao->ExecuteDirect("update OPCAOSISTEMA set MASCCLASSIFTAREFA = '9.99'");
    else
        FConexao->ExecuteDirect("insert into OPCAOSISTEMA (CODIGOOPCAO, MASCCLASSIFTAREFA) values (1, '9.99')");
    FConexao->ExecuteDirect("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Padaria Modelo')");
    // Company 1 and establishment 1 must exist before the task assignment further down refers to
    // them.
    FConexao->ExecuteDirect("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (1, 1, 'Matriz')");

    auto tarefa = [](int codigo, int tipo, const char* classif, const char* descr, int periodo, const char* meses, int dia) {
        QList<QPair<QString, QVariant>> v{{"CODIGOTAREFA", codigo},          {"TIPOTAREFA", tipo},
                                          {"CLASSIFTAREFA", classif},        {"DESCRTAREFA", QString::fromUtf8(descr)},
                                          {"DESCRTAREFARESUM", QString::fromUtf8(descr)}, {"PERIODOTAREFA", periodo},
                                          {"PERIODOTAREFADIA", dia}};
        // With a null month list the field is left out of the row altogether, not set to an empty
        // text.
        if (meses) v.append(qMakePair(QStringLiteral("PERIODOTAREFAMES"), QVariant(meses)));
        return v;
    };
    // The title (type 1) is posted before the two tasks (type 2) that stand below it in the plan.
    EXPECT_EQ(Incluir("TnVyrDMTarefa", tarefa(1, 1, "1", "Obrigações Mensais", 0, nullptr, 0)), "ok");
    EXPECT_EQ(Incluir("TnVyrDMTarefa", tarefa(2, 2, "101", "Apuração do ICMS", 4, "1;2;3;4;5;6;7;8;9;10;11;12", 10)), "ok");
    // With mask 9.99 the typed "1,2" is stored as 1.02, and "101" above prints as 1.01.
    EXPECT_EQ(Incluir("TnVyrDMTarefa", tarefa(3, 2, "1,2", "Conferência de Notas", 1, nullptr, 5)), "ok");
    EXPECT_EQ(Incluir("TnVyrDMTarefaEstab", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOTAREFA", 2}}), "ok");
    EXPECT_EQ(nDMSQLDataSet.PegarValorCampo("TAREFA", "CLASSIFTAREFA", "CODIGOTAREFA = 3").toString(), "1.02");

    const QString pdf = QStringLiteral(NVYR_BUILD_DIR) + "/nvyr-plano-tarefas.pdf";
    // A picture or PDF left by an earlier run must not satisfy the checks.
    QFile::remove(pdf);
    // Opened after the posts, so the report's rows include all three.
    TnClientDataSet& plano = Abrir("TnVyrDMTarefa");
    EXPECT_EQ(nGerarRelatorioPdf("nVyrRRTarefa", {}, {{plano.objectName(), &plano}}, pdf).Paginas, 1);
    // Collapsing the spaces between columns lets the expected rows be written with single blanks.
    const QString lido = TextoPdf(pdf).simplified();
    for (const char* esperado : {"Plano de Tarefas", "1 Obrigações Mensais", "1.01 Apuração do ICMS Mensal 10 Todos",
                                 "1.02 Conferência de Notas Semanal 5", "Total do plano: 1 título(s) e 2 tarefa(s)"})
        EXPECT_TRUE(lido.contains(QString::fromUtf8(esperado))) << esperado << "\n" << lido.toStdString();
    // From here plano refers to a destroyed data set and must not be used.
    FAbertos.clear();

    const QString foto = QStringLiteral(NVYR_BUILD_DIR) + "/nvyr-tarefas-menu.png";
    QFile::remove(foto);
    QProcessEnvironment env = Ambiente();
    env.insert("NVYR_SCREENSHOT", foto);
    EXPECT_EQ(Programa({"--user", "ADMIN"}, env), 0) << FErros.toStdString();
    const QImage img(foto);
    ASSERT_FALSE(img.isNull()) << foto.toStdString();
    EXPECT_GE(img.width(), 800);
    QSet<QRgb> cores;
    // Every third pixel both ways is enough to tell a drawn window from a blank one: 800 pixels
    // across give 267 samples a row.
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) cores.insert(img.pixel(x, y));
    EXPECT_GT(cores.size(), 100);
}
