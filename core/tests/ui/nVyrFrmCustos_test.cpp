// The cost registers as the menu opens them: activities, form types, the
// cost plan with its tree, fixed costs and variable postings (one opened from
// the contact history); their reports in PDF. Pictures and PDFs stay in the
// build folder to be looked at.
#include "nDecimal_U.h"
#include "nDialogoJanela_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nModeloPlano_U.h"
#include "nPacote_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"
#include "costs/nVyrFCCustoEscrit_U.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Opens the office-cost registers and processes by class name over a seeded database and checks
// what they show, print and write. SetUp opens the packages, converts the database and seeds
// departments, activities, form types and a five-row cost plan; the postings test adds its own
// rows through SemearLancamentos before opening a window. A test holds its window in FForm and
// reaches the data through the window's dataset, model or editors. The expected totals are sums of
// the seeded rows, so a changed amount in the seed changes the report texts further down.
class FrmCustos : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        FPacotes.Abrir(TnPacotes::PastaDoPrograma(), "nVyrDepts");
        // A fatal failure here ends SetUp and GoogleTest skips the test body, so a package that
        // did not load is reported with its own messages and not as a window that failed to open.
        ASSERT_TRUE(FPacotes.Erros().isEmpty()) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        Executar("insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO) "
                 "values (1, 'Fiscal', 60), (2, 'Pessoal', 40)");
        // Cost 2 is split 80.01 + 19.99 = 100.00 over departments 1 and 2, while cost 3 goes whole
        // to department 1. The split test counts on both sums.
        ExecutarSQL("insert into CUSTOESCRITDEPART (CODIGOCUSTOESCRIT, CODIGODPTOESCRIT, PERCENTUALRATEIO) values "
                    "(2, 1, :a), (2, 2, :b), (3, 1, :c)",
                    {TnDecimal::DeTexto("80,01").ParaVariant(), TnDecimal::DeTexto("19,99").ParaVariant(),
                     TnDecimal(100).ParaVariant()}, false);
        Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values "
                 "(1, 'Digitação de notas', 1), (2, 'Conferência de guias', 2)");
        // The second amount needs four decimals and the first only two; the report must show both
        // with four, as 0,0500 and 0,1275.
        ExecutarSQL("insert into TIPOFORMULARIO (CODIGOTIPOFORM, DESCRTIPOFORM, VALORCUSTO) values "
                    "(1, 'Folha A4', :a), (2, 'Formulário contínuo', :b)",
                    {TnDecimal::DeTexto("0,05").ParaVariant(), TnDecimal::DeTexto("0,1275").ParaVariant()}, false);
        // The codes seeded next follow this mask: one digit for a heading such as 1, then a point
        // and two digits for an entry such as 1.01.
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99'");
        // Type 1 rows are headings without department and with value zero; type 2 rows carry both.
        // The contact test leans on cost 3: choosing it has to bring the price 310.5 and
        // department 2.
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "CODIGODPTOESCRIT, VALORCUSTO) values (1, 1, '1', 'Despesas', null, 0), "
                 "(2, 2, '1.01', 'Aluguel', 1, 2500), (3, 2, '1.02', 'Energia', 2, 310.5), "
                 "(4, 1, '2', 'Pessoal', null, 0), (5, 2, '2.01', 'Salários', 1, 12000)");
    }
    // May's fixed costs and two days of variable postings.
    void SemearLancamentos() {
        // Cost 2 appears twice in the month, told apart by SEQCUSTO: 2500 + 100.25 = 2600.25, and
        // with cost 3 the month makes 2910.75. Department 2 gets 100.25 + 310.5 = 410.75.
        Executar("insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, SEQCUSTO, CODIGODPTOESCRIT, VALORCUSTO) "
                 "values ('2024-05-01', 2, 1, 1, 2500), ('2024-05-01', 2, 2, 2, 100.25), ('2024-05-01', 3, 1, 2, 310.5)");
        // Company 1 is not inserted here although the postings use it; it has to be in the
        // database already, under the name the reports print.
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Loja Boa Vista')");
        // The line totals are 5, 180 and 9, together 194. Department 1 has 180 + 9 = 189, company
        // 1 has 5 + 180 = 185 and cost 3 has 5 + 9 = 14, the figures the four reports are checked
        // against.
        Executar("insert into CUSTOESCRITAPONT (CODIGOEMPRESA, DATACUSTO, CODIGOCUSTOESCRIT, SEQAPONT, CODIGODPTOESCRIT, "
                 "CODIGOATIVIDADE, VALORUNITCUSTO, QTDECUSTO, TOTALCUSTO, OBSERVCUSTO) values "
                 "(1, '2025-03-03', 3, 1, 2, 2, 0.5, 10, 5, 'Cópias'), (1, '2025-03-04', 5, 1, 1, 1, 120, 1.5, 180, null), "
                 "(2, '2025-03-04', 3, 1, 1, 1, 2.25, 4, 9, null)");
    }
    // The window goes first and the packages last. Left to the destructor the order would be the
    // reverse, since FPacotes is declared after FForm and members are destroyed from the last to
    // the first.
    void TearDown() override {
        FForm.reset();
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
        FPacotes.FecharTodos();
    }
    std::unique_ptr<QWidget> FForm;
    TnPacotes FPacotes;
};

}  // namespace

TEST_F(FrmCustos, CostPlanOpensAsATree) {
    auto& f = AbrirJanela<TnVyrFCCustoEscrit>(FForm, "TnVyrDCCustoEscrit", {640, 420});
    TnModeloPlano* m = f.Modelo();
    ASSERT_EQ(m->rowCount(), 2);
    // Reads a field's cell on the row of the given index, whatever its depth, by keeping the same
    // parent. Runs of blanks are collapsed, so the spacing between code and description does not
    // matter to the comparison.
    auto texto = [&](const QModelIndex& i, const char* campo) {
        return m->index(i.row(), m->ColunaDoCampo(campo), i.parent()).data().toString().simplified();
    };
    const QModelIndex despesas = m->index(0, 0);
    EXPECT_EQ(texto(despesas, "DESCRCUSTOESCRIT"), "1 Despesas");
    EXPECT_TRUE(m->data(despesas, Qt::FontRole).value<QFont>().bold());
    ASSERT_EQ(m->rowCount(despesas), 2);
    EXPECT_EQ(texto(m->index(1, 0, despesas), "DESCRCUSTOESCRIT"), "1.02 Energia");
    // The classification has no column of its own: it is shown in front of the description, as in
    // "1.02 Energia".
    EXPECT_EQ(m->ColunaDoCampo("CLASSIFCUSTOESCRIT"), -1);
    // Typing a classification in the search box moves the dataset too: 2.01 belongs to cost 5.
    QTest::keyClicks(f.Busca(), "2.01");
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOCUSTOESCRIT").AsInteger(), 5);
    SalvarFigura(f, "plano_custos.png");
}

TEST_F(FrmCustos, RegistersOpenAndPrint) {
    const struct {
        const char* Classe;
        const char* Figura;
        const char* Relatorio;
        // Texts the report is checked for; they join neighbouring columns with one blank, as in
        // "Folha A4 0,0500".
        QStringList Trechos;
    } casos[] = {
        {"TnVyrDMAtividade", "atividade.png", "nVyrRRAtividade",
         {"Atividades", "Digitação de notas 1 - Fiscal", "Conferência de guias 2 - Pessoal", "Atividades: 2"}},
        {"TnVyrDMTipoFormulario", "tipo_formulario.png", "nVyrRRTipoFormulario",
         {"Tipos de Formulários", "Folha A4 0,0500", "Formulário contínuo 0,1275", "Tipos: 2"}},
        {"TnVyrDMCustoEscrit", "custo_escrit.png", "nVyrRRCustoEscrit",
         {"Custos Escritório", "1.01 2 Aluguel Analítico 1 2500,0000", "2.01 5 Salários", "Custos: 5"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        TnFrmVisDataSet& f = AbrirJanela(FForm, c.Classe, {640, 420});
        // Two is the smallest seed among the three tables; the cost plan has five rows.
        EXPECT_GE(f.DataSet()->RecordCount(), 2);
        SalvarFigura(f, c.Figura);
        ConferirRelatorioPdf(c.Relatorio, *f.DataSet(), c.Trechos);
        // Released only after the report, which reads the dataset belonging to this window.
        FForm.reset();
    }
}

TEST_F(FrmCustos, SplitOverDepartmentsShowsItsTotalAndPrintsBothWays) {
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMCustoEscritDepart", {640, 420});
    // The total covers the cost of the current row, 80.01 + 19.99, and not the whole table, which
    // would give 200.01.
    EXPECT_EQ(f.Total("Percentual de Rateio"), "2 - Aluguel: 100,00%");
    SalvarFigura(f, "custo_escrit_depart.png");
    ConferirRelatorioPdf("nVyrRRCustoEscritDepartamento", *f.DataSet(),
                         {"Custos X Departamentos Escritório", "Custo: 2 - 1.01 - Aluguel", "1 - Fiscal 80,01",
                          "2 - Pessoal 19,99", "Total: 100,00"});
    // The same dataset grouped the other way round: department 1 adds its share of cost 2 to the
    // whole of cost 3, 80.01 + 100 = 180.01.
    ConferirRelatorioPdf("nVyrRRDepartamentoCustoEscrit", *f.DataSet(),
                         {"Departamentos X Custos Escritório", "Departamento: 1 - Fiscal", "2 - 1.01 - Aluguel 80,01",
                          "3 - 1.02 - Energia 100,00", "Total: 180,01"});
}

TEST_F(FrmCustos, PostingsOpenAndPrintEveryReport) {
    // Has to come before the windows open, so that their datasets find the rows.
    SemearLancamentos();
    const struct {
        const char* Classe;
        const char* Figura;
        // One window's dataset feeds several reports, each paired with the texts expected from it.
        QList<std::pair<const char*, QStringList>> Relatorios;
    } casos[] = {
        {"TnVyrDMCustoEscritFixo", "custo_escrit_fixo.png",
         {{"nVyrRRCustoEscritFixoDepartamento",
           {"Custos Fixos X Departamentos Escritório", "Competência: 05/2024", "Custo: 2 - 1.01 - Aluguel",
            "1 - Fiscal 1 2.500,00", "2 - Pessoal 2 100,25", "Total custo: 2.600,25", "Total geral: 2.910,75"}},
          {"nVyrRRDepartamentoCustoEscritFixo",
           {"Departamentos X Custos Fixos Escritório", "Departamento: 2 - Pessoal", "2 - 1.01 - Aluguel 2 100,25",
            "3 - 1.02 - Energia 1 310,50", "Total departamento: 410,75", "Total geral: 2.910,75"}}}},
        {"TnVyrDMCustoEscritApont", "custo_escrit_apont.png",
         {{"nVyrRRDptoEmpresaCustoEscrit",
           {"Departamento: 1 - Fiscal", "Empresa: 1 - Padaria Modelo", "5 - 2.01 - Salários 04/03/2025 1 1,50 120,0000 180,00",
            "Total departamento: 189,00", "Total geral: 194,00"}},
          {"nVyrRRCustoEscritEmpresaDpto",
           {"Custo: 3 - 1.02 - Energia", "Empresa: 2 - Loja Boa Vista", "1 - Fiscal 04/03/2025 1 4,00 2,2500 9,00",
            "Total custo: 14,00"}},
          {"nVyrRREmpresaDptoCustoEscrit",
           {"Empresa: 1 - Padaria Modelo", "Departamento: 2 - Pessoal", "3 - 1.02 - Energia 03/03/2025 1 10,00 0,5000 5,00",
            "Total empresa: 185,00"}},
          {"nVyrRRAtivEmpresaDptoCustoEscrit",
           {"Atividade: 1 - Digitação de notas", "Atividade: 2 - Conferência de guias", "Total atividade: 189,00",
            "Total geral: 194,00"}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        TnFrmVisDataSet& f = AbrirJanela(FForm, c.Classe, {640, 420});
        // SemearLancamentos puts three rows in each of the two tables.
        EXPECT_EQ(f.DataSet()->RecordCount(), 3);
        SalvarFigura(f, c.Figura);
        for (const auto& [relatorio, trechos] : c.Relatorios) ConferirRelatorioPdf(relatorio, *f.DataSet(), trechos);
        FForm.reset();
    }
}

// The total is shown, never typed.
TEST_F(FrmCustos, PostingShowsItsTotalDisabled) {
    // The register is empty here; the state of the editors comes from the window and not from a
    // row.
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMCustoEscritApont", {640, 420});
    EXPECT_FALSE(f.Editor("TOTALCUSTO")->isEnabled());
    EXPECT_TRUE(f.Editor("VALORUNITCUSTO")->isEnabled());
}

// Saving a chargeable contact opens the posting with its day and company;
// saving the posting closes it.
TEST_F(FrmCustos, ContactHistoryOpensAPostingFilledWithItsDayAndCompany) {
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA) values (1, 'Ana Souza', 1)");
    Executar("insert into CONTATOFONE (CODIGOCONTATO, DDD, FONE, RAMAL) values (1, 11, 33330001, 0)");
    // The last column marks the type as chargeable, which is what makes the save below open a
    // posting.
    Executar("insert into CONTATOTIPO (CODIGOTIPOCONTATO, DESCRTIPOCONTATO, GERARAPONTCUSTO) values (1, 'Consultoria', '1')");
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMContatoHistorico", {760, 560});
    f.Incluir();
    TnClientDataSet& h = *f.DataSet();
    h.FieldByName("CODIGOCONTATO").SetValue(1);
    // The contact carries a time of day; the posting is expected to keep the date alone.
    h.FieldByName("DATAHORACONTATO").SetValue(QDateTime(QDate(2025, 3, 3), QTime(14, 35)));
    h.FieldByName("CODIGOTIPOCONTATO").SetValue(1);
    h.FieldByName("DETALHCONTATO").SetValue("<p>Revisão do balanço</p>");

    // The posting opens modal inside the save: it is completed from a timer.
    QStringList visto;
    // The modal form runs its own event loop inside f.Gravar(), and that loop keeps firing this
    // timer. The locals the callback captures by reference stay alive meanwhile, because this
    // function is still waiting for the save.
    QTimer relogio;
    relogio.setInterval(20);
    int voltas = 0;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        TnFrmVisDataSet* posting = nullptr;
        // Takes a visible modal window other than the contact's own. The cast gives null for a
        // plain message dialog, which then counts as no posting yet.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &f && w->isVisible() && w->isModal()) posting = dynamic_cast<TnFrmVisDataSet*>(w);
        if (!posting) {
            // Gives up after about five seconds: 250 turns of 20 ms.
            if (++voltas > 250) relogio.stop();
            return;
        }
        // Stopped before anything below handles events; otherwise the next tick would enter this
        // callback again while the posting is being filled.
        relogio.stop();
        // Keys typed before the modal form is active would leave the field unvalidated.
        EXPECT_TRUE(QTest::qWaitForWindowActive(posting));
        TnClientDataSet& p = *posting->DataSet();
        // Read before any key is typed, so these are the values the window opened with.
        visto << p.FieldByName("DATACUSTO").AsDate().toString(Qt::ISODate) << p.FieldByName("CODIGOEMPRESA").AsString()
              << posting->windowTitle();
        QWidget* custo = posting->Editor("CODIGOCUSTOESCRIT")->Foco();
        custo->setFocus();
        QTest::keyClicks(custo, "3");
        // Leaving the field validates the code and brings the price of the cost. No quantity is
        // typed, yet the total already equals one unit: 310,5000 and 310,50.
        QTest::keyClick(custo, Qt::Key_Tab);
        visto << p.FieldByName("VALORUNITCUSTO").DisplayText() << p.FieldByName("TOTALCUSTO").DisplayText();
        SalvarFigura(*posting, "custo_escrit_apont_do_contato.png");
        auto* gravar = posting->findChild<QAction*>("actGravar");
        if (gravar) gravar->trigger();
        // A posting left open would keep its modal loop running and f.Gravar() would not return,
        // so it is cancelled and closed after noting the failure.
        if (posting->isVisible()) {   // refused: give up the posting
            ADD_FAILURE() << "lançamento não gravado";
            posting->Cancelar();
            posting->close();
        }
    });
    // Started before the save, since control comes back from f.Gravar() only once the posting is
    // closed.
    relogio.start();
    TnVigiaDialogos vigia(0);
    const bool gravou = f.Gravar();
    EXPECT_TRUE(vigia.Textos().isEmpty()) << vigia.Textos().join("; ").toStdString();
    ASSERT_TRUE(gravou);
    // Also proves that the callback found the posting: had it not, the list would be empty.
    EXPECT_EQ(visto, QStringList({"2025-03-03", "1", "Apontamentos Custos Variáveis Escritório", "310,5000", "310,50"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto ds = ExecutarSQL("select CODIGOEMPRESA, DATACUSTO, CODIGOCUSTOESCRIT, SEQAPONT, CODIGODPTOESCRIT, TOTALCUSTO "
                          "from CUSTOESCRITAPONT");
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("DATACUSTO").AsDate(), QDate(2025, 3, 3));
    EXPECT_EQ(ds->FieldByName("CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(ds->FieldByName("SEQAPONT").AsInteger(), 1);
    // Nobody typed the department; 2 is the one seeded for cost 3.
    EXPECT_EQ(ds->FieldByName("CODIGODPTOESCRIT").AsInteger(), 2);
    // The contact itself must be stored as well, not just the posting it opened.
    EXPECT_EQ(Valor("CONTATOHISTORICO", "CODIGOTIPOCONTATO", "CODIGOCONTATO = 1").toInt(), 1);
}

TEST_F(FrmCustos, ProcessesOpenWithTheirParameters) {
    const struct {
        const char* Classe;
        const char* Caption;
        QStringList Itens;
        const char* Figura;
    } casos[] = {
        {"TnVyrDPAlterarClassifCustoEscrit", "Alterar Estrutura dos Custos Escritório", {"pNewMasc", "pMascAtual"},
         "alterar_classif_custo.png"},
        {"TnVyrDPImportarPlanoEspec", "Importar Plano Específico para Custos", {"pCodigoEmpresa", "pClassifConta"},
         "importar_plano_espec.png"},
        {"TnVyrDPGerarCustosFixos", "Duplicar Custos Fixos", {"pCompetOrig", "pCompetDest"}, "duplicar_custos_fixos.png"},
        {"TnVyrDPImportarCustoEscritFixo", "Importar Custos Fixos - Contabilidade", {"pCompet", "pDataIni", "pDataFim"},
         "importar_custos_fixos.png"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        auto& f = AbrirJanela<TnFrmPowerParam>(FForm, c.Classe, {520, 360});
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.Caption));
        // The names are compared as a list, so their order counts as well as their presence.
        EXPECT_EQ(f.Parametros()->Nomes(), c.Itens);
        SalvarFigura(f, c.Figura);
        delete FForm.release();
        // Carries out pending deleteLater() calls now, so that nothing of this window lingers when
        // the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Leaving the origin with Tab proposes the month after it.
TEST_F(FrmCustos, DuplicationProposesTheMonthAfterTheOrigin) {
    auto& f = AbrirJanela<TnFrmPowerParam>(FForm, "TnVyrDPGerarCustosFixos", {520, 360});
    TnEditor* destino = f.Parametros()->Editor("pCompetDest");
    // A destination already filled in: the proposal has to replace it, not merely fill an empty
    // field.
    destino->SetTexto("03/2020");
    QWidget* origem = f.Parametros()->Editor("pCompetOrig")->Foco();
    origem->setFocus();
    // December is the case that crosses the year: 12/2024 must lead to January 2025, which the
    // editor gives back as the first day of the month.
    QTest::keyClicks(origem, "122024");
    QTest::keyClick(origem, Qt::Key_Tab);
    EXPECT_EQ(destino->Texto(), "01/01/2025");
    delete FForm.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
