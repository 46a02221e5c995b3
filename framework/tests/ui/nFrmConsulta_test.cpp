// The generated consult forms: incremental search in the chosen order, the
// chooser of several rows, the plan tree, the grid over a large data set.
#include "nDMDataSet_U.h"
#include "nDialogoJanela_U.h"
#include "nDireitoUsuario_U.h"
#include "nEditor_U.h"
#include "nEsquema_U.h"
#include "nFormularios_U.h"
#include "nFrmConGridPlanos_U.h"
#include "nFrmConGrid_U.h"
#include "nModeloDataSet_U.h"
#include "nModeloPlano_U.h"
#include "nPacote_U.h"
#include "nTesteBanco.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTreeView>

// The plan consult's own form: the tree of its classification.
class TnTesteFCPlano : public TnFrmConGridPlanos {
public:
    using TnFrmConGridPlanos::TnFrmConGridPlanos;

protected:
    // The base sets itself up first, then the two field names are given. CLASSIFPLANO holds the
    // dotted codes that place a row in the tree, and TIPOPLANO tells titles from ordinary rows.
    void FormCreate() override {
        TnFrmConGridPlanos::FormCreate();
        SetCampoClassif("CLASSIFPLANO");
        SetCampoTipo("TIPOPLANO");
    }
};

// Makes the class known by name, so that CriarForm("TnTesteDCPlano") can give the plan test this
// form. Abrir checks the result with a cast.
N_REGISTRAR_FORM(TnTesteFCPlano)

namespace {

class FrmConsulta : public TnBancoTeste {
protected:
    // The package is opened before nConverterBanco, and the inserts come last because they need
    // the tables. If the ASSERT fails, GoogleTest skips the test body but still runs TearDown.
    void SetUp() override {
        TnBancoTeste::SetUp();
        ASSERT_TRUE(FPacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTeste")) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        FConexao->DefinirUsuario(1, "ADMIN", true);
        // Code order and name order differ on purpose: by name the codes run 3, 2, 4, 1. A search
        // in the wrong order would land on another record number.
        for (const char* p : {"(1, 'Lápis', 2)", "(2, 'Borracha', 2)", "(3, 'Apontador', 1)", "(4, 'Caderno', 2)"})
            FConexao->ExecuteDirect(QStringLiteral("insert into TESTEPRODUTO (CODIGOPRODUTO, DESCRPRODUTO, TIPOPRODUTO) values ") + p);
        for (const char* g : {"(1, 'Papelaria')", "(2, 'Limpeza')", "(3, 'Copa')"})
            FConexao->ExecuteDirect(QStringLiteral("insert into TESTEGRUPO values ") + g);
    }
    // The form goes before the packages close, while the code of its classes is still loaded. The
    // choice hook is static, so a lambda left in it would reach into the next test.
    void TearDown() override {
        FForm.reset();
        TnFrmConGrid::FExecutarEscolha = nullptr;
        FPacotes.FecharTodos();
        TnBancoTeste::TearDown();
    }
    // FForm owns the window and the caller gets a reference, good until the next Abrir or
    // TearDown. The cast is checked with EXPECT because ASSERT needs a function that returns void.
    template <class F = TnFrmConGrid>
    F& Abrir(const char* classe) {
        FForm.reset(CriarForm(classe));
        auto* f = dynamic_cast<F*>(FForm.get());
        EXPECT_NE(f, nullptr);
        FForm->show();
        return *f;
    }
    static QString Atual(TnFrmConGrid& f, const char* campo) { return f.DataSet()->FieldByName(campo).AsString(); }

    TnPacotes FPacotes;
    std::unique_ptr<QWidget> FForm;
    TnVigiaDialogos FVigia{0};   // the messages the windows showed, closed as they come
};

}  // namespace

TEST_F(FrmConsulta, IncrementalSearchInTheChosenOrder) {
    TnFrmConGrid& f = Abrir("TnTesteDCProduto");
    ASSERT_EQ(f.ComboIndice()->count(), 2);
    EXPECT_EQ(f.ComboIndice()->itemText(0), "Código");
    EXPECT_EQ(f.ComboIndice()->itemText(1), "Rótulo");
    QTest::keyClicks(f.Busca(), "3");
    EXPECT_EQ(Atual(f, "CODIGOPRODUTO"), "3");
    // RecNo counts from 1 and the rows of the view from 0, hence the minus one.
    EXPECT_EQ(f.Vista()->currentIndex().row(), f.DataSet()->RecNo() - 1);

    QTest::keyClick(f.ComboIndice(), Qt::Key_Down);   // "Rótulo"
    EXPECT_EQ(f.CampoBusca(), "ROTULO");
    EXPECT_TRUE(f.Busca()->text().isEmpty());
    struct Passo {
        const char* Tecla;
        const char* Rotulo;
    };
    // The keys add up in the search box: "c", "ca", "cax". The last text matches nothing, and the
    // current row must then stay where the previous match left it.
    const Passo passos[] = {{"c", "Caderno (2)"}, {"a", "Caderno (2)"}, {"x", "Caderno (2)"}};
    for (const Passo& p : passos) {
        QTest::keyClicks(f.Busca(), p.Tecla);
        EXPECT_EQ(Atual(f, "ROTULO"), p.Rotulo) << f.Busca()->text().toStdString();
    }
    f.Busca()->clear();
    QTest::keyClicks(f.Busca(), "b");
    EXPECT_EQ(Atual(f, "ROTULO"), "Borracha (2)");
    EXPECT_EQ(f.DataSet()->RecNo(), 2);   // Apontador, Borracha, Caderno, Lápis
    // The arrows walk the grid while the search keeps the focus.
    QTest::keyClick(f.Busca(), Qt::Key_Down);
    EXPECT_EQ(Atual(f, "ROTULO"), "Caderno (2)");
}

TEST_F(FrmConsulta, FindInTheRegisterGoesThroughItsConsult) {
    std::unique_ptr<QWidget> cadastro(CriarForm("TnTesteDMProduto"));
    auto* f = qobject_cast<TnFrmVisDataSet*>(cadastro.get());
    ASSERT_NE(f, nullptr);
    // The hook stands in for the user at the chooser. It must be set before Localizar, which calls
    // it. Index 1 is the order by "Rótulo", where "apon" finds "Apontador (1)"; a true result
    // accepts the row, and the register moves to it.
    TnFrmConGrid::FExecutarEscolha = [](TnFrmConGrid& c) {
        c.SetIndice(1);
        return c.Buscar("apon");
    };
    f->Localizar();
    EXPECT_EQ(f->DataSet()->FieldByName("DESCRPRODUTO").AsString(), "Apontador");
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join('\n').toStdString();
}

// The register opened from its consult asks the right the menu asks.
TEST_F(FrmConsulta, RegisterOpenedFromItsConsultNeedsItsRight) {
    // Maria gets the right to the consult alone, so the first AbrirCadastro leaves a message and
    // the consult stays the one open window.
    nDMDireitoUsuario.CriarUsuario(*FConexao, 2, "maria", "senha-maria", false);
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "actTnTesteDCProduto", true);
    FConexao->DefinirUsuario(2, "maria", false);
    TnFrmConGrid& f = Abrir("TnTesteDCProduto");
    f.AbrirCadastro();
    EXPECT_EQ(FVigia.Textos(), QStringList{"O usuário maria não tem permissão para \"Produtos\"."});
    EXPECT_EQ(nFormsAbertos().size(), 1);

    // Granted while the consult is already open: the next AbrirCadastro must see the new right
    // without a new login or a new form.
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "actTnTesteDMProduto", true);
    f.AbrirCadastro();
    const QList<QWidget*> abertos = nFormsAbertos();
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_NE(qobject_cast<TnFrmVisDataSet*>(abertos.last()), nullptr);
    // FForm owns just the consult, so the register opened from it is deleted here by hand.
    delete abertos.last();
}

TEST_F(FrmConsulta, ChooserOfSeveralRowsGivesAnInterval) {
    TnDescricaoEditor d;
    d.Controle = ntcMultiSelecao;
    d.Tipo = ftSmallint;
    d.Nome = "pGrupos";
    d.LinkKeyFields = "CODIGOGRUPO";
    d.LinkLookupDataSetNome = "nTesteDCGrupo";
    std::unique_ptr<TnEditor> e(nCriarEditor(d));
    int alterados = 0;
    QObject::connect(e.get(), &TnEditor::Alterado, [&] { ++alterados; });
    // Plays the user marking rows 0 and 2. Select without Clear adds to the selection, so the
    // second call keeps the first row. The groups there have codes 1 and 3, which the editor joins
    // as "1;3".
    TnFrmConGrid::FExecutarEscolha = [](TnFrmConGrid& c) {
        EXPECT_TRUE(c.Multi());
        auto* s = c.Vista()->selectionModel();
        s->select(c.Vista()->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        s->select(c.Vista()->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return true;
    };
    QTest::keyClick(e->Foco(), Qt::Key_F5);
    EXPECT_EQ(e->Texto(), "1;3");
    // Two rows were chosen, but the editor must report a single change for the whole choice.
    EXPECT_EQ(alterados, 1);
}

TEST_F(FrmConsulta, PlanShowsTheTreeWithTitlesInBold) {
    struct Linha {
        int Codigo, Tipo;
        const char *Classif, *Descr;
    };
    // Codes do not follow the classification: "1.02" and "1.03" are inserted after "2.01". The
    // tree must therefore be built from CLASSIFPLANO, which puts "Pessoal" third under
    // "Administrativo", at row 2.
    const Linha plano[] = {{1, 1, "1", "Administrativo"}, {2, 2, "1.01", "Aluguel"},   {3, 1, "2", "Operacional"},
                           {4, 2, "2.01", "Combustível"},  {5, 2, "1.02", "Energia"},  {6, 1, "1.03", "Pessoal"},
                           {7, 2, "1.03.001", "Salários"}};
    for (const Linha& l : plano)
        FConexao->ExecuteDirect(QStringLiteral("insert into TESTEPLANO values (%1, %2, '%3', '%4')")
                                    .arg(l.Codigo).arg(l.Tipo).arg(l.Classif, l.Descr));
    auto& f = Abrir<TnTesteFCPlano>("TnTesteDCPlano");   // its own form, found by name
    TnModeloPlano* m = f.Modelo();
    ASSERT_EQ(m->rowCount(), 2);
    // Takes an index of whatever column and reads the named field from the same row under the same
    // parent. Keeping the parent matters, as row numbers start again at 0 in each branch.
    auto texto = [&](const QModelIndex& i, const char* campo) {
        return m->index(i.row(), m->ColunaDoCampo(campo), i.parent()).data().toString();
    };
    const QModelIndex adm = m->index(0, 0), oper = m->index(1, 0);
    EXPECT_EQ(texto(adm, "DESCRPLANO"), "Administrativo");
    ASSERT_EQ(m->rowCount(adm), 3);
    const QModelIndex pessoal = m->index(2, 0, adm);
    EXPECT_EQ(texto(pessoal, "DESCRPLANO"), "Pessoal");
    ASSERT_EQ(m->rowCount(pessoal), 1);
    EXPECT_EQ(texto(m->index(0, 0, pessoal), "DESCRPLANO"), "Salários");
    EXPECT_EQ(m->rowCount(oper), 1);
    EXPECT_EQ(m->ColunaArvore(), m->ColunaDoCampo("DESCRPLANO"));
    EXPECT_EQ(m->ColunaDoCampo("CLASSIFPLANO"), -1);   // hidden by its definition
    // Bold follows the type, not the depth: "Pessoal" is a title on the second level and is bold,
    // while "Aluguel" beside it is not.
    auto negrito = [&](const QModelIndex& i) { return m->data(i, Qt::FontRole).value<QFont>().bold(); };
    EXPECT_TRUE(negrito(adm));
    EXPECT_TRUE(negrito(pessoal));
    EXPECT_FALSE(negrito(m->index(0, 0, adm)));
    EXPECT_FALSE(negrito(m->index(0, 0, pessoal)));
    EXPECT_EQ(texto(adm, "TIPOPLANO"), "S");
    // RecNo turns a place in the tree into a record number, which Nivel takes. "1.03.001" has
    // three parts, so its level is 3.
    EXPECT_EQ(m->Nivel(m->RecNo(m->index(0, 0, pessoal))), 3);
    // The search moves the data set; the tree stands on the same row.
    QTest::keyClicks(f.Busca(), "sal");
    EXPECT_EQ(Atual(f, "DESCRPLANO"), "Salários");
    EXPECT_EQ(m->RecNo(f.Vista()->currentIndex()), f.DataSet()->RecNo());
    // And a click in the tree moves the data set.
    auto* arvore = qobject_cast<QTreeView*>(f.Vista());
    arvore->setCurrentIndex(oper);
    EXPECT_EQ(Atual(f, "DESCRPLANO"), "Operacional");
}

// A large data set shows at once: the view gets its rows in chunks, and the
// current row travels both ways.
TEST_F(FrmConsulta, GridHandsALargeDataSetToTheViewInChunks) {
    TnClientDataSet ds;
    // The recursive query makes the 100000 rows by itself, so no table has to be filled.
    ds.CommandText = "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000) "
                     "select i as CODIGO, 'Item' as NOME from n";
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), 100000);
    QElapsedTimer relogio;
    relogio.start();
    // Declared after the data set and before the view, so that they are destroyed in the reverse
    // order: view, model, data set.
    TnModeloDataSet m(&ds);
    QTableView v;
    m.Ligar(&v);
    v.show();
    QApplication::processEvents();
    EXPECT_LT(relogio.elapsed(), 2000);
    EXPECT_EQ(m.rowCount(), TnModeloDataSet::Bloco);
    EXPECT_EQ(m.index(0, 0).data().toString(), "1");
    // Going to the last record forces the remaining chunks into the model, because its row must
    // exist before the view can stand on it. Record 100000 is row 99999.
    ds.Last();
    EXPECT_EQ(m.rowCount(), 100000);
    EXPECT_EQ(v.currentIndex().row(), 99999);
    // The other way round: row 41 of the view is record 42, and since the codes start at 1 its
    // CODIGO is also 42.
    v.setCurrentIndex(m.index(41, 1));
    EXPECT_EQ(ds.RecNo(), 42);
    EXPECT_EQ(m.index(41, 0).data().toString(), "42");
}
