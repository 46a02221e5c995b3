// The program's command line end to end, through the real executable.
#include "nClientDataSet_U.h"
#include "nJob_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

#include <QProcess>

namespace {

struct TnResultado {
    // Starts at -1 so that a result nobody filled in is not taken for success, which is 0.
    int Codigo = -1;
    QString Saida;
    QString Erro;
};

// Runs the program as a child process on the fixture's database, then lets the tests read the
// tables directly, so they check what was really stored as well as what was printed.
class Job : public TnBancoTeste {
protected:
    TnResultado Nvyr(const QStringList& argumentos, const QString& senha = "segredo-1") {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The password travels in the environment, so it does not show up among the command-line
        // arguments.
        env.insert("NVYR_PASSWORD", senha);
        // Makes the program load the test package too, which registers TnTesteDPGravar and
        // TnTesteDMA.
        env.insert("NVYR_PACOTES_EXTRA", QStringLiteral(NVYR_TEST_PACOTES) + "/nVyrTeste.so");
        p.setProcessEnvironment(env);
        p.start(NVYR_PROGRAMA, QStringList{"--database", EnderecoBanco()} + argumentos);
        // With its input closed, a program that tried to read an answer would get end of file
        // instead of waiting until the time limit.
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
};

}  // namespace

TEST_F(Job, InitCreatesAdministratorOnceAndRunExecutesProcess) {
    TnResultado r = Nvyr({"init", "--user", "gerente"});
    ASSERT_EQ(r.Codigo, 0) << r.Erro.toStdString();
    EXPECT_TRUE(r.Saida.contains("Administrador gerente criado.")) << r.Saida.toStdString();
    // The rights catalogue is there for the administrator to grant from, before any desktop start.
    EXPECT_TRUE(nDMSQLDataSet.PegarTemRegistro("DIREITO", "NOMEDIREITO", "NOMEDIREITO = 'AlterarTempoUsoOutroUsuario'"));
    r = Nvyr({"init"});   // a second init converts and creates nobody
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_FALSE(r.Saida.contains("criado"));

    // The date is written day first, and the mode by its name, which is stored as 2. The user was
    // created as "gerente" and logs in here as "GERENTE", so case must not matter in the name.
    r = Nvyr({"run", "TnTesteDPGravar", "pInicio=10", "pQuantidade=3", "pData=29/02/2024", "pModo=Dois",
              "--user", "GERENTE", "--answer", "Sim"});
    ASSERT_EQ(r.Codigo, 0) << r.Erro.toStdString();
    // The whole output is compared, so an extra line such as the echoed question would fail the
    // test.
    EXPECT_EQ(r.Saida, "Registros gravados: 3\nOperação concluída!\n");
    auto ds = ExecutarSQL("select CODIGO, DATA, MODO from TESTEJOB order by CODIGO");
    ASSERT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 10);
    EXPECT_EQ(ds->FieldByName("DATA").AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(ds->FieldByName("MODO").AsInteger(), 2);

    // "Não" ends the run silently, writing nothing.
    r = Nvyr({"run", "TnTesteDPGravar", "pInicio=20", "pQuantidade=1", "--answer", "não", "--user", "gerente"});
    EXPECT_EQ(r.Codigo, 0) << r.Erro.toStdString();
    // Still the three rows of the first run: the refused run must not have added code 20.
    EXPECT_EQ(ExecutarSQL("select CODIGO from TESTEJOB")->RecordCount(), 3);
}

TEST_F(Job, BadInputGetsMessageAndExitCodeOneWithNothingWritten) {
    ASSERT_EQ(Nvyr({"init"}).Codigo, 0);
    struct Caso {
        QStringList argumentos;
        QString senha;
        const char* mensagem;
    };
    // Each row breaks one thing and names a part of the message expected. The message for a
    // parameter begins with that parameter's name, so a script can tell which one to correct.
    const Caso casos[] = {
        {{"run", "TnTesteDPGravar", "pInicio=1", "pQuantidade=2", "--answer", "Sim"}, "errada", "Usuário ou senha inválidos."},
        {{"run", "TnNaoExiste"}, "segredo-1", "Classe não registrada: TnNaoExiste"},
        {{"run", "TnTesteDPGravar", "pNada=1"}, "segredo-1", "pNada: Parâmetro desconhecido."},
        {{"run", "TnTesteDPGravar", "pInicio=1"}, "segredo-1", "pQuantidade: Informe \"Quantidade\"."},
        {{"run", "TnTesteDPGravar", "pInicio=x", "pQuantidade=1"}, "segredo-1", "pInicio:"},
        {{"run", "TnTesteDPGravar", "pInicio=1", "pQuantidade=101", "--answer", "Sim"}, "segredo-1", "pQuantidade: No máximo 100."},
        {{"run", "TnTesteDPGravar", "pInicio=1", "pQuantidade=1", "pModo=Tres"}, "segredo-1", "pModo:"},
        // A question with no answer given is refused.
        {{"run", "TnTesteDPGravar", "pInicio=1", "pQuantidade=1"}, "segredo-1", "Pergunta sem resposta"},
        {{"run", "TnTesteDMA"}, "segredo-1", "não é um processo"},
        {{"frobnicate"}, "segredo-1", "Comando desconhecido"},
    };
    for (const Caso& c : casos) {
        const TnResultado r = Nvyr(c.argumentos, c.senha);
        EXPECT_EQ(r.Codigo, 1) << c.argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.Erro.contains(QString::fromUtf8(c.mensagem)))
            << c.argumentos.join(' ').toStdString() << " => " << r.Erro.toStdString();
    }
    // One count after all the cases is enough, since a row written by any of them would remain.
    EXPECT_EQ(ExecutarSQL("select CODIGO from TESTEJOB")->RecordCount(), 0);
}

TEST(JobSemBanco, DatabaseThatCannotBeOpenedIsRefused) {
    QTemporaryDir pasta;
    QProcess p;
    // "run" must not create a missing database, which SQLite would otherwise do on opening; the
    // check on the file below proves it.
    p.start(NVYR_PROGRAMA, {"run", "TnTesteDPGravar", "--database", pasta.filePath("nao-existe.db")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("Banco de dados não encontrado"));
    EXPECT_FALSE(QFile::exists(pasta.filePath("nao-existe.db")));
    // Nothing can be created under /proc, so this reaches the failure to open even when the tests
    // run as root.
    p.start(NVYR_PROGRAMA, {"init", "--database", "/proc/nvyr/x.db"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("Não foi possível abrir o banco de dados"));
    // The folder of a path typed is never made.
    p.start(NVYR_PROGRAMA, {"init", "--database", pasta.filePath("falta/x.db")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("a pasta " + pasta.filePath("falta") + " não existe"));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath("falta")));
}

// Jobs format dates and numbers as the windows do, whatever the machine's LANG.
TEST(JobSemBanco, TheCommandLineTakesThePortugueseLocale) {
    // Starting from the C locale shows that the Portuguese one below was set by the call and not
    // inherited from the machine.
    QLocale::setDefault(QLocale::c());
    // Called inside this process, unlike the other tests, because the default locale of a child
    // process could not be read from here.
    EXPECT_EQ(nExecutarLinhaComando({"--help"}), 0);
    EXPECT_EQ(QLocale().name().toStdString(), "pt_BR");
    EXPECT_EQ(QLocale().toString(QDate(2026, 3, 1), "dddd, d 'de' MMMM").toStdString(), "domingo, 1 de março");
    EXPECT_EQ(QLocale().toString(197620).toStdString(), "197.620");
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST_F(Job, ClassesListsKindAndPackage) {
    const TnResultado r = Nvyr({"classes"});
    ASSERT_EQ(r.Codigo, 0) << r.Erro.toStdString();
    // The fields are separated by tabs in the order class, kind, package.
    EXPECT_TRUE(r.Saida.contains("TnTesteDPGravar\tprocesso\tnVyrTeste")) << r.Saida.toStdString();
    EXPECT_TRUE(r.Saida.contains("TnTesteDMA\tcadastro\tnVyrTeste"));
}
