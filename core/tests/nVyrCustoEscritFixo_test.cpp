// Fixed costs: the item's defaults and the analytic-only rule, the period on
// both screens, the reports, and the duplication of a month, replaced in one
// transaction and never onto itself.
#include "nDecimal_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteRelatorios.h"
#include "nVyrTesteCustoFixo.h"
#include "costs/nVyrDPGerarCustosFixos_U.h"

// Tests fixed costs in CUSTOESCRITFIXO: the defaults an item brings to a new row, the period
// filter, the reports and the process that copies a month. Register tests type into the dataset
// and post; duplication tests seed rows by SQL, install a scripted dialog, run the process and
// compare the table as text lines. A line reads "date item/sequence department value", with a dash
// for no department. PrintTo lets googletest show a QString as readable text when a comparison
// fails.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class CustoEscritFixo : public TnTesteRelatorios {
protected:
    void SetUp() override {
        TnTesteRelatorios::SetUp();
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99'");
        // The items cover the combinations the tests need: 1 is synthetic, 2 has a department and
        // a value, 3 has a value but no department, and 4 has a department but a value of zero.
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "CODIGODPTOESCRIT, VALORCUSTO) values (1, 1, '1', 'Despesas', null, 0), "
                 "(2, 2, '1.01', 'Aluguel', 2, 1500), (3, 2, '1.02', 'Energia', null, 310.5), "
                 "(4, 2, '1.03', 'Doações', 1, 0)");
    }
    void TearDown() override {
        // Drops the pointer to the test's scripted dialog, a local that no longer exists at this
        // point.
        nDefinirServicoDialogo(nullptr);
        TnTesteRelatorios::TearDown();
    }
    // The department is a QVariant so that {} can be passed to store null. The row is written as
    // given, without the item's defaults.
    void Fixo(const char* compet, int custo, int seq, QVariant depto, const char* valor) {
        ExecutarSQL("insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, SEQCUSTO, CODIGODPTOESCRIT, VALORCUSTO) "
                    "values (:c, :i, :s, :d, :v)",
                    {QDate::fromString(compet, Qt::ISODate), custo, seq, depto, TnDecimal::DeTexto(valor).ParaVariant()},
                    false);
    }
    static QStringList Linhas() { return nVyrLinhasCustoFixo(); }
    // Sets origin and destination but leaves running to the caller, since some tests expect
    // Executar to throw and others only exercise the destination proposal.
    TnVyrDPGerarCustosFixos& Duplicar(const char* origem, const char* destino) {
        auto& p = Processo<TnVyrDPGerarCustosFixos>("TnVyrDPGerarCustosFixos");
        p.SetValues("pCompetOrig", origem);
        p.SetValues("pCompetDest", destino);
        return p;
    }
    // May: rent in two rows, energy without a department; June: one row.
    void SemearMeses() {
        // June's single row has the same item and sequence, 3/1, as one of May's, but another
        // department and value. Replacing June must therefore remove that row, and the result
        // shows which month a line came from.
        Fixo("2024-05-01", 2, 1, 2, "1500");
        Fixo("2024-05-01", 2, 2, 1, "250.75");
        Fixo("2024-05-01", 3, 1, {}, "310.5");
        Fixo("2024-06-01", 3, 1, 1, "99");
    }
};

}  // namespace

TEST_F(CustoEscritFixo, MenuEntriesOfTheRegisterConsultAndDuplication) {
    // The search text also matches the import process, so it belongs to the expected list.
    EXPECT_EQ(AcoesDoMenu(5, "CustoEscritFixo"),
              QStringList({"actTnVyrDCCustoEscritFixo|02 Movimentos\\25 Custos e Produtividade\\00 Consultas|110|0",
                           "actTnVyrDMCustoEscritFixo|02 Movimentos\\25 Custos e Produtividade|0|1",
                           "actTnVyrDPImportarCustoEscritFixo|10 Movimentos\\25 Custos e Produtividade|4|1"}));
    EXPECT_EQ(AcoesDoMenu(5, "GerarCustosFixos"),
              QStringList({"actTnVyrDPGerarCustosFixos|10 Movimentos\\25 Custos e Produtividade|4|1"}));
    EXPECT_TRUE(AcoesDoMenu(2, "CustosFixos").isEmpty());
    EXPECT_TRUE(AcoesDoMenu(2, "CustoEscritFixo").isEmpty());
}

TEST_F(CustoEscritFixo, TheItemBringsItsDepartmentAndValue) {
    TnClientDataSet& ds = *Abrir("TnVyrDMCustoEscritFixo").nClientDataSet;
    EXPECT_FALSE(ds.PodeAlterarChave);
    ds.Append();
    ds.FieldByName("COMPETCUSTO").SetValue(QDate(2024, 5, 1));
    ds.FieldByName("VALORCUSTO").SetAsString("80");
    ds.FieldByName("CODIGODPTOESCRIT").SetValue(1);
    // The cases run in order on one unsaved row, and each starts from what the one before left.
    // Item 9 does not exist and keeps the 310.50 that item 3 brought; item 4 then replaces it with
    // its own zero.
    const struct {
        int Custo;
        const char* Depto;
        const char* Valor;
    } casos[] = {
        {2, "2", "1.500,00"},    // value and department replace those typed
        {3, "", "310,50"},       // an item without department clears it
        {9, "", "310,50"},       // no such item: the value stays
        {4, "1", "0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Custo);
        ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(c.Custo);
        EXPECT_EQ(ds.FieldByName("CODIGODPTOESCRIT").AsString(), c.Depto);
        EXPECT_EQ(ds.FieldByName("VALORCUSTO").DisplayText(), c.Valor);
    }
    // Typed after the item, so the default of zero no longer overwrites it before the post.
    ds.FieldByName("VALORCUSTO").SetAsString("310,5");
    EXPECT_EQ(Gravar(ds), "ok");
    // A second cost of the item in the month differs in its sequence only.
    ds.Append();
    // The day is not kept: May 20 is stored as May 1, as the second line below shows. No sequence
    // is typed for either row, and they get 1 and 2.
    ds.FieldByName("COMPETCUSTO").SetValue(QDate(2024, 5, 20));
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(4);
    ds.FieldByName("VALORCUSTO").SetAsString("12,5");
    EXPECT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 4/1 1 310,50", "2024-05-01 4/2 1 12,50"}));
    // Browsing, the defaults stay away.
    ds.First();
    ds.FieldByName("CODIGOCUSTOESCRIT");
    EXPECT_EQ(ds.State(), dsBrowse);
}

TEST_F(CustoEscritFixo, SyntheticItemsTakeNoFixedCost) {
    TnClientDataSet& ds = *Abrir("TnVyrDMCustoEscritFixo").nClientDataSet;
    ds.Append();
    ds.FieldByName("COMPETCUSTO").SetValue(QDate(2024, 5, 1));
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(1);
    ds.FieldByName("VALORCUSTO").SetAsString("10");
    EXPECT_EQ(Gravar(ds), "CODIGOCUSTOESCRIT: " + nMensagem("nVyrSLctoSintetico"));
    // The refused row remains in insert, so the same row can be tried again with an item that does
    // not exist.
    EXPECT_EQ(ds.State(), dsInsert);
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(9);
    EXPECT_TRUE(Gravar(ds).startsWith("CODIGOCUSTOESCRIT:"));   // no such item
    ds.Cancel();
    EXPECT_TRUE(Linhas().isEmpty());
}

TEST_F(CustoEscritFixo, ThePeriodKeepsOneMonthOnBothScreens) {
    SemearMeses();
    for (const char* classe : {"TnVyrDMCustoEscritFixo", "TnVyrDCCustoEscritFixo"}) {
        SCOPED_TRACE(classe);
        // The limits are set before opening, and setting the same names again for June replaces
        // them. May has three rows and June one, whose 99.00 identifies it.
        nSelecaoAtiva()->SetarValor("CompetCusto_MAIORIGUAL", QDate(2024, 5, 1));
        nSelecaoAtiva()->SetarValor("CompetCusto_MENORIGUAL", QDate(2024, 5, 31));
        TnClientDataSet& mes = *Abrir(classe).nClientDataSet;
        EXPECT_EQ(mes.RecordCount(), 3);
        nSelecaoAtiva()->SetarValor("CompetCusto_MAIORIGUAL", QDate(2024, 6, 1));
        nSelecaoAtiva()->SetarValor("CompetCusto_MENORIGUAL", QDate(2024, 6, 30));
        TnClientDataSet& junho = *Abrir(classe).nClientDataSet;
        ASSERT_EQ(junho.RecordCount(), 1);
        EXPECT_EQ(junho.FieldByName("VALORCUSTO").DisplayText(), "99,00");
    }
}

TEST_F(CustoEscritFixo, ReportsFitTheRegister) {
    // Six is the number for both registers together, fixed and variable costs.
    EXPECT_EQ(VerificarRelatorios({"TnVyrDMCustoEscritFixo", "TnVyrDMCustoEscritApont"}), 6);
}

// ---------------------------------------------------------------- duplication
TEST_F(CustoEscritFixo, DuplicationCopiesTheMonthIntoTheFirstOfTheNext) {
    SemearMeses();
    Fixo("2024-04-01", 2, 1, 2, "7");   // other months are never touched
    // July has no rows, so no question is expected and the script holds no answers.
    TnDialogoRoteiro roteiro;
    nDefinirServicoDialogo(&roteiro);
    auto& p = Duplicar("05/2024", "07/2024");
    p.Executar();
    EXPECT_TRUE(roteiro.Perguntas().isEmpty());
    EXPECT_EQ(LinhasMensagem(p),
              QStringList({"4 Quantidade de custos fixos gerados: 3", "1 Operação concluída! Tempo decorrido"}));
    // Sequences, departments and values are carried over unchanged, including the missing
    // department of item 3; only the month differs.
    EXPECT_EQ(Linhas().filter("2024-07"),
              QStringList({"2024-07-01 2/1 2 1500,00", "2024-07-01 2/2 1 250,75", "2024-07-01 3/1 - 310,50"}));
    // One row in April, three in May, one in June and the three new ones in July: nothing was
    // removed elsewhere.
    EXPECT_EQ(Linhas().size(), 8);

    // An empty origin copies nothing and says so.
    auto& vazio = Duplicar("01/2023", "02/2023");
    vazio.Executar();
    EXPECT_EQ(LinhasMensagem(vazio).first(), "4 Quantidade de custos fixos gerados: 0");
}

TEST_F(CustoEscritFixo, DuplicationProposesTheNextMonth) {
    const struct {
        const char* Origem;
        const char* Destino;
    } casos[] = {{"12/2024", "01/01/2025"}, {"05/2024", "01/06/2024"}, {"31/01/2024", "01/02/2024"}};
    // The handler is called directly, as if the parameter had just been left. The filled-in
    // 09/2020 must give way to the first day of the month after the origin: 12/2024 crosses into
    // 2025, and 31/01/2024 gives 01/02/2024 whatever its day.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Origem);
        auto& p = Duplicar("03/2020", "09/2020");
        p.SetValues("pCompetOrig", c.Origem);
        p.npqPowerParamParamExit();
        EXPECT_EQ(p.GetValues("pCompetDest"), c.Destino);
    }
    auto& p = Duplicar("03/2020", "09/2020");
    p.SetValues("pCompetOrig", "");
    p.npqPowerParamParamExit();
    // With no origin there is nothing to propose, so September 2020 stays and is shown as its
    // first day.
    EXPECT_EQ(p.GetValues("pCompetDest"), "01/09/2020");
}

TEST_F(CustoEscritFixo, DuplicationAsksBeforeReplacingTheDestination) {
    const struct {
        const char* Resposta;
        QStringList Junho;
    } casos[] = {
        {"Sim", {"2024-06-01 2/1 2 1500,00", "2024-06-01 2/2 1 250,75", "2024-06-01 3/1 - 310,50"}},
        {"Não", {"2024-06-01 3/1 1 99,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        // The answers share one database, so June as replaced by "Sim" must not carry into the
        // "Não" case.
        Executar("delete from CUSTOESCRITFIXO");
        SemearMeses();
        TnDialogoRoteiro roteiro({c.Resposta});
        nDefinirServicoDialogo(&roteiro);
        auto& p = Duplicar("05/2024", "06/2024");
        if (c.Resposta == QString("Sim")) {
            p.Executar();
            EXPECT_EQ(LinhasMensagem(p).first(), "4 Quantidade de custos fixos gerados: 3");
        } else {
            // Declining ends the run with EnAbort before a message is recorded, and June keeps its
            // 99.00.
            EXPECT_THROW(p.Executar(), EnAbort);
            EXPECT_EQ(p.Mensagem.Count(), 0);
        }
        EXPECT_EQ(roteiro.Perguntas(),
                  QStringList({"Existem registros na competência destino, Apagar registros e continuar processo?"}));
        EXPECT_EQ(Linhas().filter("2024-06"), c.Junho);
        // The origin month keeps its three rows whichever answer is given.
        EXPECT_EQ(Linhas().filter("2024-05").size(), 3);
    }
}

// A failing copy leaves the destination as it was; a month onto itself is
// refused before anything is asked.
TEST_F(CustoEscritFixo, DuplicationReplacesInOneTransactionAndNeverOntoItself) {
    SemearMeses();
    const QStringList antes = Linhas();
    // Item 3 is one of May's three costs, so the copy must fail on it. Equal lists before and
    // after show that neither the removal of June nor a partial copy remains.
    RecusarInsercao("CUSTOESCRITFIXO", "new.CODIGOCUSTOESCRIT = 3", "custo bloqueado");
    TnDialogoRoteiro roteiro({"Sim"});
    nDefinirServicoDialogo(&roteiro);
    EXPECT_THROW(Duplicar("05/2024", "06/2024").Executar(), EnBanco);
    EXPECT_EQ(Linhas(), antes);

    // This script could answer, so an empty question list shows that the equal months were refused
    // before asking.
    TnDialogoRoteiro mesmo({"Sim"});
    nDefinirServicoDialogo(&mesmo);
    try {
        Duplicar("05/2024", "05/2024").Executar();
        // Reached only when Executar returns normally, which would mean the process accepted the
        // same month twice.
        FAIL() << "aceito";
    } catch (const EnParam& e) {
        EXPECT_EQ(e.Item(), "pCompetDest");
        EXPECT_EQ(e.Mensagem(), nMensagem("nVyrSCompetDestIgualOrig"));
    }
    EXPECT_TRUE(mesmo.Perguntas().isEmpty());
    EXPECT_EQ(Linhas(), antes);
}

// December goes to January of the next year.
TEST_F(CustoEscritFixo, DuplicationRunsFromTheCommandLine) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    Fixo("2024-12-01", 2, 1, 2, "1500");
    // Sequence 4 without a 1 to 3 before it shows that numbers are copied and not assigned again:
    // it arrives in January as 3/4.
    Fixo("2024-12-01", 3, 4, {}, "12.34");
    const TnSaida s = RodarNvyr({"TnVyrDPGerarCustosFixos", "pCompetOrig=12/2024", "pCompetDest=01/2025"});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    // Must equal a whole output line, which on the command line has no leading number.
    EXPECT_TRUE(s.Linhas.contains("Quantidade de custos fixos gerados: 2")) << s.Linhas.join('\n').toStdString();
    EXPECT_EQ(Linhas().filter("2025-01"), QStringList({"2025-01-01 2/1 2 1500,00", "2025-01-01 3/4 - 12,34"}));
}
