// Module entry counts: the register's key and period, its reports, and the
// duplication of a month, replaced in one transaction and never onto itself.
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteControleModulo.h"
#include "nVyrTesteRelatorios.h"
#include "costs/nVyrDPDuplicarApontamentosModulos_U.h"

namespace {

// Exercises the CONTROLEMODULO register, its consult screen, its reports and the process that
// copies one month's counts into another. Rows are seeded by direct SQL, the screen or process
// then runs against them, and the table is read back as lines of the form "date company/module
// digit/import/autom", ordered by date, company and module. The duplication tests hand a scripted
// dialog to the dialog service before running the process, because the question about existing
// destination rows is answered from that script.
class ControleModulo : public TnTesteRelatorios {
protected:
    void SetUp() override {
        TnTesteRelatorios::SetUp();
        // The tests use company 1 without inserting it here; the second company lets them tell
        // rows apart by company within the same month and module.
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Loja Boa Vista')");
    }
    void TearDown() override {
        // The scripted dialogs are locals of the test bodies and are already destroyed when this
        // runs, so the service must drop its pointer before the base teardown.
        nDefinirServicoDialogo(nullptr);
        TnTesteRelatorios::TearDown();
    }
    // Inserts straight into the table, past the rules of the screen. The month is ISO text, and
    // import and autom stay zero unless a test gives them.
    void Contagem(const char* compet, int empresa, int modulo, int digit, int import = 0, int autom = 0) {
        ExecutarSQL("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, "
                    "QTDADEIMPORT, QTDADEAUTOM) values (:c, :e, :m, :d, :i, :a)",
                    {QDate::fromString(compet, Qt::ISODate), empresa, modulo, digit, import, autom}, false);
    }
    static QStringList Linhas() { return nLinhasControleModulo(); }
    // May: modules 2, 5 and 7 of both companies.
    void SemearMaio() {
        // The digit count encodes its own origin: company 2, module 5 gives 10 * 2 + 5 = 25. A
        // copied row therefore shows which company and module it came from, and the fixed 1 and 2
        // would expose swapped columns.
        for (int empresa : {1, 2})
            for (int modulo : {2, 5, 7}) Contagem("2024-05-01", empresa, modulo, 10 * empresa + modulo, 1, 2);
    }
    // Fills in the parameters but does not run the process. The caller runs it, so a test can
    // expect an exception from Executar and still read the messages afterwards.
    TnVyrDPDuplicarApontamentosModulos& Duplicar(const char* origem, const char* destino, const char* modulos) {
        auto& p = Processo<TnVyrDPDuplicarApontamentosModulos>("TnVyrDPDuplicarApontamentosModulos");
        p.SetValues("pCompetOrig", origem);
        p.SetValues("pCompetDest", destino);
        p.SetValues("pModulo", modulos);
        return p;
    }
};

}  // namespace

// Entries are compared whole, so a change in the menu path or in either trailing number fails the
// test. The same search with 2 in place of 5 must find nothing.
TEST_F(ControleModulo, MenuEntriesOfTheRegisterConsultAndProcesses) {
    EXPECT_EQ(AcoesDoMenu(5, "DCControleModulo"),
              QStringList({"actTnVyrDCControleModulo|02 Movimentos\\25 Custos e Produtividade\\00 Consultas|120|0"}));
    EXPECT_EQ(AcoesDoMenu(5, "DMControleModulo"),
              QStringList({"actTnVyrDMControleModulo|02 Movimentos\\25 Custos e Produtividade|20|1"}));
    EXPECT_EQ(AcoesDoMenu(5, "DuplicarApontamentosModulos"),
              QStringList({"actTnVyrDPDuplicarApontamentosModulos|10 Movimentos\\25 Custos e Produtividade|27|1"}));
    EXPECT_TRUE(AcoesDoMenu(2, "ControleModulo").isEmpty());
}

TEST_F(ControleModulo, KeyRequiredCountsAndThePeriod) {
    Contagem("2024-05-01", 1, 2, 4);
    Contagem("2024-06-01", 1, 2, 6);
    TnClientDataSet& ds = *Abrir("TnVyrDMControleModulo").nClientDataSet;
    EXPECT_FALSE(ds.PodeAlterarChave);
    ds.Append();
    ds.FieldByName("COMPETCONTROLE").SetValue(QDate(2024, 5, 1));
    ds.FieldByName("CODIGOEMPRESA").SetValue(2);
    ds.FieldByName("CODIGOMODULO").SetValue(5);
    ds.FieldByName("QTDADEDIGIT").SetValue(0);
    ds.FieldByName("QTDADEIMPORT").SetValue(0);
    // Gravar answers "ok" or the field name followed by the message. The two counts set to zero
    // pass and the unset one is refused, so what is refused is null. The row stays open, which
    // lets the next lines fill the gap and post again.
    EXPECT_TRUE(Gravar(ds).startsWith("QTDADEAUTOM: ")) << Gravar(ds).toStdString();
    ds.FieldByName("QTDADEAUTOM").SetValue(0);
    EXPECT_EQ(Gravar(ds), "ok");   // zero is a count
    // Repeats the key of the first seeded row, 2024-05-01 1/2, with the three counts filled in, so
    // the duplicate key is what is left to refuse.
    ds.Append();
    ds.FieldByName("COMPETCONTROLE").SetValue(QDate(2024, 5, 1));
    ds.FieldByName("CODIGOEMPRESA").SetValue(1);
    ds.FieldByName("CODIGOMODULO").SetValue(2);
    for (const char* q : {"QTDADEDIGIT", "QTDADEIMPORT", "QTDADEAUTOM"}) ds.FieldByName(q).SetValue(1);
    EXPECT_NE(Gravar(ds), "ok");
    // The refused row is still pending and has to be dropped before the table is compared: two
    // seeded rows plus the one saved with zeros.
    ds.Cancel();
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 1/2 4/0/0", "2024-05-01 2/5 0/0/0", "2024-06-01 1/2 6/0/0"}));

    // The module-wide period keeps one month on both screens.
    for (const char* classe : {"TnVyrDMControleModulo", "TnVyrDCControleModulo"}) {
        SCOPED_TRACE(classe);
        // The bounds are set before the screen is opened. Both suffixes include the bound itself:
        // the row dated June 1 passes a lower limit of June 1, and its count of 6 tells it from
        // the May rows.
        nSelecaoAtiva()->SetarValor("CompetControle_MAIORIGUAL", QDate(2024, 6, 1));
        nSelecaoAtiva()->SetarValor("CompetControle_MENORIGUAL", QDate(2024, 6, 30));
        TnClientDataSet& mes = *Abrir(classe).nClientDataSet;
        EXPECT_EQ(mes.RecordCount(), 1);
        EXPECT_EQ(mes.FieldByName("QTDADEDIGIT").AsInteger(), 6);
    }
}

TEST_F(ControleModulo, ReportsFitTheRegister) {
    // The number of reports is pinned too, so a shorter list does not pass unnoticed.
    EXPECT_EQ(VerificarRelatorios({"TnVyrDMControleModulo"}), 4);
}

TEST_F(ControleModulo, DuplicationCopiesTheListedModulesIntoTheFirstOfTheMonth) {
    SemearMaio();
    Contagem("2024-06-01", 1, 2, 99);   // another module of the destination: no question, kept
    // A script without answers: this run is expected to ask nothing, and a question would show up
    // in Perguntas.
    TnDialogoRoteiro roteiro;
    nDefinirServicoDialogo(&roteiro);
    auto& p = Duplicar("01/05/2024", "01/06/2024", "5");
    p.Executar();
    EXPECT_TRUE(roteiro.Perguntas().isEmpty());
    EXPECT_EQ(LinhasMensagem(p),
              QStringList({"4 Quantidade de apontamentos gerados: 2", "1 Operação concluída! Tempo decorrido"}));
    // Module 5 arrives for both companies with its May counts, 10 * 1 + 5 = 15 and 10 * 2 + 5 =
    // 25. The 99 belongs to module 2, which was not listed, so it neither raises the question nor
    // gets replaced.
    EXPECT_EQ(Linhas().filter("2024-06"), QStringList({"2024-06-01 1/2 99/0/0", "2024-06-01 1/5 15/1/2", "2024-06-01 2/5 25/1/2"}));
}

TEST_F(ControleModulo, DuplicationAsksBeforeReplacingTheDestination) {
    // June as expected after each answer. For "Sim" these are the copies of modules 2 and 7, with
    // 12, 17, 22 and 27 following from 10 * company + module; for "Não" they are the three seeded
    // rows.
    struct TnCaso {
        const char* Resposta;
        QStringList Junho;
    } casos[] = {
        {"Sim", {"2024-06-01 1/2 12/1/2", "2024-06-01 1/7 17/1/2", "2024-06-01 2/2 22/1/2", "2024-06-01 2/7 27/1/2"}},
        {"Não", {"2024-06-01 1/2 7/0/0", "2024-06-01 2/7 3/0/0", "2024-06-01 2/9 1/0/0"}},
    };
    for (const TnCaso& c : casos) {
        SCOPED_TRACE(c.Resposta);
        // Both cases run in the same test and database, so June as left by the first answer must
        // go before the second.
        Executar("delete from CONTROLEMODULO");
        SemearMaio();
        // Of these three June rows, 1/2 and 2/7 fall under the listed modules and cause the
        // question; 2/9 lies outside the list.
        Contagem("2024-06-01", 1, 2, 7);
        Contagem("2024-06-01", 2, 7, 3);
        Contagem("2024-06-01", 2, 9, 1);
        TnDialogoRoteiro roteiro({c.Resposta});
        nDefinirServicoDialogo(&roteiro);
        auto& p = Duplicar("01/05/2024", "01/06/2024", "2;7");
        if (c.Resposta == QString("Sim")) {
            p.Executar();
            EXPECT_EQ(LinhasMensagem(p).first(), "4 Quantidade de apontamentos gerados: 4");
        } else {
            // A "Não" leaves Executar through EnAbort, with no message recorded and the
            // destination rows untouched.
            EXPECT_THROW(p.Executar(), EnAbort);
            EXPECT_EQ(p.Mensagem.Count(), 0);
        }
        EXPECT_EQ(roteiro.Perguntas(),
                  QStringList({"Existem registros na competência destino, Apagar registros e continuar processo?"}));
        QStringList junho = Linhas().filter("2024-06");
        if (c.Resposta == QString("Sim")) junho.removeAll("2024-06-01 2/9 1/0/0");   // module 9 not listed: kept
        EXPECT_EQ(junho, c.Junho);
    }
}

// A failing copy leaves the destination as it was; a month onto itself is
// refused before anything is asked; a destination date with a time part is
// still found and replaced.
TEST_F(ControleModulo, DuplicationReplacesInOneTransaction) {
    SemearMaio();
    Contagem("2024-06-01", 1, 5, 7);
    // Taken after seeding and before the run, so it includes the June row that the process would
    // replace.
    const QStringList antes = Linhas();
    // Module 5 has a May row in each company, so the copy cannot finish once inserts for company 2
    // are refused. The old June row with 7 must come back even if it was already deleted.
    RecusarInsercao("CONTROLEMODULO", "new.CODIGOEMPRESA = 2", "empresa bloqueada");
    TnDialogoRoteiro roteiro({"Sim"});
    nDefinirServicoDialogo(&roteiro);
    EXPECT_THROW(Duplicar("01/05/2024", "01/06/2024", "5").Executar(), EnBanco);
    EXPECT_EQ(Linhas(), antes);

    // An answer is ready here on purpose: an empty question list then shows that the refusal came
    // before the dialog was reached.
    TnDialogoRoteiro mesmo({"Sim"});
    nDefinirServicoDialogo(&mesmo);
    try {
        Duplicar("01/05/2024", "01/05/2024", "5").Executar();
        FAIL() << "aceito";
    } catch (const EnParam& e) {
        // The error must point at the destination parameter and carry the catalogued message,
        // which sets it apart from other parameter errors.
        EXPECT_EQ(e.Item(), "pCompetDest");
        EXPECT_EQ(e.Mensagem(), nMensagem("nVyrSCompetDestIgualOrig"));
    }
    EXPECT_TRUE(mesmo.Perguntas().isEmpty());
    EXPECT_EQ(Linhas(), antes);
}

TEST_F(ControleModulo, DuplicationFindsDestinationRowsWithATimePart) {
    Contagem("2024-05-01", 1, 5, 3);
    ExecutarSQL("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, QTDADEIMPORT, "
                "QTDADEAUTOM) values (:c, 1, 5, 8, 0, 0)",
                {EhPostgreSQL() ? QVariant(QDate(2024, 6, 30)) : QVariant("2024-06-30 10:00:00")}, false);
    TnDialogoRoteiro roteiro({"Sim"});
    nDefinirServicoDialogo(&roteiro);
    auto& p = Duplicar("01/05/2024", "01/06/2024", "5");
    p.Executar();
    EXPECT_EQ(roteiro.Perguntas().size(), 1);
    // The June 30 row with 8 is gone and the copy of May's 3 stands on the first of the month.
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 1/5 3/0/0", "2024-06-01 1/5 3/0/0"}));
}

TEST_F(ControleModulo, DuplicationRunsFromTheCommandLine) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    SemearMaio();
    // Parameters travel as name=value text. The range 2-5 takes modules 2 and 5 out of the seeded
    // 2, 5 and 7, which over two companies makes 4 rows.
    const TnSaida s = RodarNvyr({"TnVyrDPDuplicarApontamentosModulos", "pCompetOrig=01/05/2024",
                                 "pCompetDest=01/07/2024", "pModulo=2-5"});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    // The whole output line must match, and here it comes without the leading number that
    // LinhasMensagem shows.
    EXPECT_TRUE(s.Linhas.contains("Quantidade de apontamentos gerados: 4")) << s.Linhas.join('\n').toStdString();
    EXPECT_EQ(Linhas().filter("2024-07").size(), 4);
}
