// The configuration tree of the usage-time recording: every module's screens
// and the users' files with their activity and form type, loaded from and
// saved to ATIVIDADEOBJETO / TIPOFORMULARIOOBJETO.
#include "nAjuda_U.h"
#include "nConfig_U.h"
#include "nDireitoUsuario_U.h"
#include "nFraArvoreDados_U.h"
#include "nGerenteDadosTreeView_U.h"
#include "nNomeModulo_U.h"
#include "nVyrDPControlesTempoImpressao_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The name of a leaf's action carries its module identifier in front. The object code is made from
// the rest, "actTnVyrDMTempoUso", as the first test checks.
const char* const TempoUsoVyr = "npmVyr_actTnVyrDMTempoUso";

// Fixture with two activities, one form type and three report files. Tests reach the tree either
// through Abrir and Folha, without windows, or through a real window kept in FForma.
class ArvoreTempoImpressao : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The tests refer to these codes by number: activities 3 and 4, form type 2. In order of
        // description "Apuração" (4) comes before "Escrituração" (3), which decides what the
        // window test picks.
        Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values (3, 'Escrituração', 1)");
        Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values (4, 'Apuração', 1)");
        Executar("insert into TIPOFORMULARIO (CODIGOTIPOFORM, DESCRTIPOFORM, VALORCUSTO) values (2, 'Formulário contínuo', 0)");
        ASSERT_TRUE(FPastas.isValid());
        QDir(FPastas.path()).mkpath("rel");
        // With the prefix "arq" the last two names give the same object code, 551391103, which the
        // repeated code message needs. Renaming either one would break that check and the row
        // count of the window test.
        for (const char* nome : {"rel/Faturamento.nrw", "rel/uejgtcuo.nrw", "rel/iiwucoup.nrw"}) {
            // Opening for writing is enough to create each file, empty.
            QFile f(QDir(FPastas.path()).filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // These folders point at a path the fixture never creates, so the user files in the tree
        // come from the "rel" folder set below.
        for (const char* chave : {"Relatorio", "RelatorioSeq", "PlanilhaJUP", "Processos", "UsuRelatorioSeq",
                                  "UsuPlanilhaJUP", "UsuProcessos"})
            nConfig().Sobrepor("PowerCaminhos", chave, QDir(FPastas.path()).filePath("nada"));
        nConfig().Sobrepor("PowerCaminhos", "UsuRelatorio", QDir(FPastas.path()).filePath("rel"));
    }
    void TearDown() override {
        // The window goes before the process and before the base fixture is torn down, and the
        // folder overrides are cleared so that they do not reach the next test.
        FForma.reset();
        FProcesso.reset();
        nConfig().LimparSobreposicoes();
        // The help test stores a lambda here that holds a reference to one of its local lists, so
        // it must not outlive that test.
        FMostrarAjuda = nullptr;
        TnTesteTarefas::TearDown();
    }
    // A fresh process with its tree built on a form without windows.
    TnVyrDPControlesTempoImpressao& Abrir() {
        // The old process is destroyed before the next one is made, otherwise both would live at
        // once. References to it or to its nodes, taken before a second Abrir, are no longer
        // valid.
        FProcesso.reset();
        std::unique_ptr<TnDM> dm = CriarDM("TnVyrDPControlesTempoImpressao");
        FProcesso.reset(dynamic_cast<TnVyrDPControlesTempoImpressao*>(dm.release()));
        FProcesso->DepoisConfigurar(FForm);
        return *FProcesso;
    }
    // Finds a leaf by the full name of its action and returns the live node, so a value written to
    // it is what Executar saves. Valor[0] is the activity and Valor[1] the form type, with -1 for
    // none.
    TnNoDados& Folha(const QString& nome) {
        TnNoDados* achada = nullptr;
        for (const auto& raiz : FProcesso->GerenteArvore()->Raizes())
            TnGerenteDadosTreeView::Percorrer(*raiz, [&](TnNoDados& n) {
                // The data check comes first, so that Acao is read only on nodes that have data.
                if (n.TemDados() && n.Acao->Name == nome) achada = &n;
            });
        EXPECT_NE(achada, nullptr) << nome.toStdString();
        return *achada;
    }
    // "module|object|value" of each row of the mapping table.
    QStringList Linhas(const char* tabela, const char* coluna) {
        QStringList r;
        auto ds = ExecutarSQL(QStringLiteral("select CODIGOMODULO, CODIGOOBJETO, %1 from %2 order by CODIGOMODULO, "
                                             "CODIGOOBJETO").arg(coluna, tabela));
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1|%2|%3").arg(ds->Fields(0).AsString(), ds->Fields(1).AsString(),
                                                ds->Fields(2).AsString());
        // Sorted again as text, the order Ordenadas gives the expected rows. The query's numeric
        // order can differ: 5 comes before 10, but "10|" comes before "5|".
        r.sort();
        return r;
    }

    // Expected rows contain computed object codes, so their order is not known when they are
    // written. Sorting both sides makes the comparison independent of it.
    static QStringList Ordenadas(QStringList l) {
        l.sort();
        return l;
    }

    QTemporaryDir FPastas;
    TnFormularioHeadless FForm;
    std::unique_ptr<TnVyrDPControlesTempoImpressao> FProcesso;
    std::unique_ptr<QWidget> FForma;
};

}  // namespace

// The tree is configured twice on the same process. The second pass must add no actions and must
// not tell the repeated code a second time.
TEST_F(ArvoreTempoImpressao, EveryModuleListsItsScreensAndTheUsersFilesOnce) {
    TnVyrDPControlesTempoImpressao& p = Abrir();
    const int acoes = p.nActionList.Count();
    p.DepoisConfigurar(FForm);
    EXPECT_EQ(p.nActionList.Count(), acoes);   // built once per process

    // The top level holds the modules; a screen's code is the menu's.
    EXPECT_EQ(STR_nPerModuloToEnum(p.GerenteArvore()->Raizes().front()->Texto), FnPerModuloLow());
    TnNoDados& tempo = Folha(TempoUsoVyr);
    // The leaf's code equals the one of the name without "npmVyr_". A screen listed under several
    // modules thus has one code, and only CODIGOMODULO tells its rows apart.
    EXPECT_EQ(tempo.Acao->GerarHash(), nCodigoObjeto("actTnVyrDMTempoUso"));
    EXPECT_FALSE(tempo.Duplo);
    EXPECT_EQ(Folha("npmCadastro_actTnVyrDCAtividade").Acao->GerarHash(), nCodigoObjeto("actTnVyrDCAtividade"));
    EXPECT_TRUE(Folha("npmVyr_arqFaturamento.nrw").Duplo);   // reports carry a form type
    EXPECT_TRUE(Folha("npmCadastro_arqFaturamento.nrw").Duplo);
    // Compares addresses: the path of texts, module, category and file parted by backslashes, must
    // lead to the very node found by its action name.
    EXPECT_EQ(p.GerenteArvore()->Procurar(STR_nPerModulo(npmVyr) + "\\Relatórios\\Faturamento.nrw"),
              &Folha("npmVyr_arqFaturamento.nrw"));

    // Two objects of one code are told once, however many modules list them.
    EXPECT_EQ(p.Mensagem.Textos(), QStringList({"Os objetos \"arqiiwucoup.nrw\" e \"arquejgtcuo.nrw\" têm o mesmo código 551391103: "
                                   "o tempo e as impressões de um contam para o outro."}));
}

// Saves the tree twice on two processes. The first round adds rows, the second changes one, drops
// two and leaves the others as they were.
TEST_F(ArvoreTempoImpressao, SavingAddsChangesAndDropsTheRowsOfEachModule) {
    const qint64 tempo = nCodigoObjeto("actTnVyrDMTempoUso"), relatorio = nCodigoObjeto("arqFaturamento.nrw");
    const qint64 atividade = nCodigoObjeto("actTnVyrDCAtividade");
    // A screen's own form-type row is never touched.
    ExecutarSQL("insert into TIPOFORMULARIOOBJETO (CODIGOMODULO, CODIGOOBJETO, CODIGOTIPOFORM) values (5, :o, 2)",
                {tempo}, false);
    TnVyrDPControlesTempoImpressao& p = Abrir();
    Folha(TempoUsoVyr).Valor[0] = 3;
    Folha("npmVyr_arqFaturamento.nrw").Valor[0] = 4;   // form type none
    // The same screen gets activity 3 in one module and 4 in the other, so the rows must be kept
    // apart by module although the object code is equal.
    Folha("npmVyr_actTnVyrDCAtividade").Valor[0] = 3;
    Folha("npmCadastro_actTnVyrDCAtividade").Valor[0] = 4;
    Folha("npmCadastro_arqFaturamento.nrw").Valor[1] = 2;   // a form type and no activity
    p.Executar();
    // npmVyr is 5 here, so this prefix also matches the row inserted by hand above.
    const QString m = QString::number(npmVyr) + "|";
    // Five leaves were set but four rows are expected, because the last one has a form type and no
    // activity. An activity of -1 writes no row.
    EXPECT_EQ(Linhas("ATIVIDADEOBJETO", "CODIGOATIVIDADE"),
              Ordenadas({"0|" + QString::number(atividade) + "|4", m + QString::number(relatorio) + "|4",
                         m + QString::number(atividade) + "|3", m + QString::number(tempo) + "|3"}));
    // One row comes from the report leaf and the other is the one inserted by hand, which saving
    // the screen's activity must leave in place.
    EXPECT_EQ(Linhas("TIPOFORMULARIOOBJETO", "CODIGOTIPOFORM"),
              Ordenadas({"0|" + QString::number(relatorio) + "|2", m + QString::number(tempo) + "|2"}));

    // Loaded again as saved; cleared leaves drop their rows.
    Abrir();
    EXPECT_EQ(Folha(TempoUsoVyr).Valor[0], 3);
    EXPECT_EQ(Folha("npmCadastro_actTnVyrDCAtividade").Valor[0], 4);
    // A leaf with a row in only one of the tables loads the other value as -1.
    EXPECT_EQ(Folha("npmCadastro_arqFaturamento.nrw").Valor[0], -1);
    EXPECT_EQ(Folha("npmCadastro_arqFaturamento.nrw").Valor[1], 2);
    Folha(TempoUsoVyr).Valor[0] = -1;
    Folha("npmCadastro_arqFaturamento.nrw").Valor[1] = -1;
    Folha("npmVyr_actTnVyrDCAtividade").Valor[0] = 4;
    // Goes through FProcesso because the second Abrir destroyed the process that p refers to.
    FProcesso->Executar();
    // The row of the cleared screen is gone and the activity changed from 3 to 4 in place of a
    // second row. The two leaves not touched since loading keep their rows.
    EXPECT_EQ(Linhas("ATIVIDADEOBJETO", "CODIGOATIVIDADE"),
              Ordenadas({"0|" + QString::number(atividade) + "|4", m + QString::number(relatorio) + "|4",
                         m + QString::number(atividade) + "|4"}));
    // Only the row inserted by hand is left, even though that same screen has just lost its
    // activity.
    EXPECT_EQ(Linhas("TIPOFORMULARIOOBJETO", "CODIGOTIPOFORM"), QStringList({m + QString::number(tempo) + "|2"}));
}

TEST_F(ArvoreTempoImpressao, HelpOpensTheSelectedLeafsPage) {
    QStringList paginas;
    FMostrarAjuda = [&](const QString& pagina) { paginas << pagina; };
    TnVyrDPControlesTempoImpressao& p = Abrir();
    p.AjudaItem();   // nothing selected
    p.GerenteArvore()->Selecionado = p.GerenteArvore()->Raizes().front().get();
    p.AjudaItem();   // a module
    p.GerenteArvore()->Selecionado = &Folha(TempoUsoVyr);
    p.AjudaItem();
    p.GerenteArvore()->Selecionado = &Folha("npmVyr_arqFaturamento.nrw");
    p.AjudaItem();
    // Four calls give two pages, since no selection and a module open nothing. The page is the
    // name without module identifier and "act" or "arq", plus ".htm": "npmVyr_arqFaturamento.nrw"
    // gives "Faturamento.nrw.htm".
    EXPECT_EQ(paginas, QStringList({"TnVyrDMTempoUso.htm", "Faturamento.nrw.htm"}));
}

TEST_F(ArvoreTempoImpressao, TheWindowGivesACategoryAndItsLeavesAnActivityAndF4Saves) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "x1", true);
    nDMDireitoUsuario.Login(*FConexao, "gerente", "x1");
    auto& f = AbrirJanela<TnFrmPowerParam>(FForma, "TnVyrDPControlesTempoImpressao", QSize(760, 600));
    // Focus and key presses need an active window, so the test stops here if it does not become
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TnFraArvoreDados* arvore = f.ArvoreDados();
    ASSERT_NE(arvore, nullptr);
    auto* processo = dynamic_cast<TnVyrDPControlesTempoImpressao*>(f.Processo());
    ASSERT_NE(processo, nullptr);
    FProcesso.release();
    TnGerenteDadosTreeView& g = *processo->GerenteArvore();
    TnNoDados* modulo = g.Procurar(STR_nPerModulo(npmVyr));
    ASSERT_NE(modulo, nullptr);
    TnNoDados* relatorios = g.Procurar(STR_nPerModulo(npmVyr) + "\\Relatórios");
    ASSERT_NE(relatorios, nullptr);

    // The category of the module's reports gets an activity and a form type.
    arvore->Arvore()->expandItem(arvore->Item(modulo));
    arvore->Arvore()->expandItem(arvore->Item(relatorios));
    arvore->Arvore()->setCurrentItem(arvore->Item(relatorios));
    // Choice 0 is the activity and choice 1 the form type; their results show in columns 1 and 2
    // of the tree item.
    for (int i = 0; i < 2; ++i) {
        QComboBox* c = arvore->Escolha(i);
        ASSERT_TRUE(c->isEnabled());
        c->setFocus();
        // One step down leaves the empty choice, -1, for the first entry by description: activity
        // 4 rather than 3, and form type 2, the only one inserted.
        QTest::keyClick(c, Qt::Key_Down);
        EXPECT_NE(c->currentData().toInt(), -1);
    }
    EXPECT_EQ(arvore->Item(relatorios)->text(1), "4 - Apuração");   // by description
    EXPECT_EQ(arvore->Item(relatorios)->text(2), "2 - Formulário contínuo");
    EXPECT_EQ(arvore->Item(modulo)->text(1), "");   // the module's screens have none
    EXPECT_EQ(arvore->Item(modulo)->text(2), "2 - Formulário contínuo");   // its only reports have it

    // A screen takes no form type.
    TnNoDados* tempo = nullptr;
    // Folha searches the tree of FProcesso, which this test never fills, so the window's own tree
    // is walked instead.
    for (const auto& raiz : g.Raizes())
        TnGerenteDadosTreeView::Percorrer(*raiz, [&](TnNoDados& n) {
            if (n.TemDados() && n.Acao->Name == TempoUsoVyr) tempo = &n;
        });
    ASSERT_NE(tempo, nullptr);
    arvore->Arvore()->setCurrentItem(arvore->Item(tempo));
    EXPECT_FALSE(arvore->Escolha(1)->isEnabled());
    SalvarFigura(f, "nvyr-arvore-tempo-impressao.png");

    // F4 saves the values chosen on the category, which must have reached its leaves for the rows
    // below to exist.
    QTest::keyClick(&f, Qt::Key_F4);
    const QString m = QString::number(npmVyr) + "|";
    // The three report files; two of them share a code.
    EXPECT_EQ(Linhas("ATIVIDADEOBJETO", "CODIGOATIVIDADE").size(), 2);
    EXPECT_TRUE(Linhas("TIPOFORMULARIOOBJETO", "CODIGOTIPOFORM")
                    .contains(m + QString::number(nCodigoObjeto("arqFaturamento.nrw")) + "|2"));
}
