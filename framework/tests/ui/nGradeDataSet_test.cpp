// The richer grid, the read-only parameter display, the side button bar and
// a process form docked in another's page control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "nBarraBotoes_U.h"
#include "nClientDataSet_U.h"
#include "nDMPowerParamTab_U.h"
#include "nFormularios_U.h"
#include "nFraExibicaoParametros_U.h"
#include "nFrmPowerParam_U.h"
#include "nGradeDataSet_U.h"
#include "nGradeProcesso_U.h"
#include "nModeloDataSet_U.h"
#include "nPowerParam_U.h"

namespace {

// Four rows, out of order on purpose: b 10 x, a 9 y, b 2 z, a 100 w. The tests address columns by
// the order of adding, so GRUPO is 0, VALOR 1, NOME 2 and CALC 3.
std::unique_ptr<TnClientDataSet> Tabela() {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->nLogChanges = false;
    ds->AdicionarCampo("GRUPO", ftString, 10);
    ds->AdicionarCampo("VALOR", ftInteger);
    ds->AdicionarCampo("NOME", ftString, 20);
    ds->AdicionarCampo("CALC", ftString, 10).FieldKind = fkCalculated;
    ds->CreateDataSet();
    for (auto [g, v, n] : {std::tuple{"b", 10, "x"}, {"a", 9, "y"}, {"b", 2, "z"}, {"a", 100, "w"}}) {
        ds->Append();
        ds->FieldByName("GRUPO").SetValue(g);
        ds->FieldByName("VALOR").SetValue(v);
        ds->FieldByName("NOME").SetValue(n);
        ds->Post();
    }
    return ds;
}

// Reads the column in the dataset's current order. It moves the cursor and leaves it at the end,
// so a test must not count on the current row afterwards.
QStringList Coluna(TnClientDataSet& ds, const char* campo) {
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName(campo).AsString();
    return r;
}

void ClicarTitulo(TnGradeDataSet& g, int coluna, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QHeaderView* h = g.horizontalHeader();
    // A header receives its mouse events on the viewport. The point lies 5 pixels inside the
    // section, whose position already takes scrolling into account.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, teclas, QPoint(h->sectionViewportPosition(coluna) + 5, 5));
}

}   // namespace

TEST(GradeDataSet, TitleClicksOrderCtrlAddsColumnsOrderedTitlesMarked) {
    auto ds = Tabela();
    TnGradeDataSet g(ds.get());
    g.resize(500, 300);
    g.show();
    // As text the order would be 10, 100, 2, 9.
    ClicarTitulo(g, 1);   // numbers order as numbers
    EXPECT_EQ(Coluna(*ds, "VALOR"), QStringList({"2", "9", "10", "100"}));
    // A plain click replaces the earlier order, so VALOR is gone from the index; with Ctrl, as
    // below, the column is added after the one already there.
    ClicarTitulo(g, 0);
    EXPECT_EQ(ds->IndexFieldNames(), "GRUPO");
    ClicarTitulo(g, 1, Qt::ControlModifier);
    EXPECT_EQ(ds->IndexFieldNames(), "GRUPO;VALOR");
    // Group a comes first with 9 and 100 (y, w), then group b with 2 and 10 (z, x).
    EXPECT_EQ(Coluna(*ds, "NOME"), QStringList({"y", "w", "z", "x"}));
    const auto cor = [&](int c) { return g.model()->headerData(c, Qt::Horizontal, Qt::BackgroundRole); };
    EXPECT_EQ(cor(0).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(cor(1).value<QColor>(), QColor(Qt::yellow));
    EXPECT_FALSE(cor(2).isValid());
    EXPECT_FALSE(g.OrdenarPorColuna(3, false));   // a calculated column does not order
    EXPECT_EQ(ds->IndexFieldNames(), "GRUPO;VALOR");
    // With ordering by title switched off, a click on NOME must leave the index as it was.
    g.SetOrdenarPorTitulo(false);
    ClicarTitulo(g, 2);
    EXPECT_EQ(ds->IndexFieldNames(), "GRUPO;VALOR");
}

TEST(GradeDataSet, RowStyleHookColoursAndBolds) {
    auto ds = Tabela();
    TnGradeDataSet g(ds.get());
    g.SetEstiloLinha([](const TnClientDataSet& d, int recNo, TnEstiloLinha& e) {
        // The hook looks at VALOR whichever cell is being painted. The first row has 10 and is
        // styled; the second has 9, which is not above the limit.
        if (d.ValorLinha(recNo, 1).toInt() > 9) {
            e.Cor = QStringLiteral("#ffe0e0");
            e.Negrito = true;
        }
    });
    const QModelIndex alto = g.model()->index(0, 0), baixo = g.model()->index(1, 2);
    EXPECT_EQ(g.model()->data(alto, Qt::BackgroundRole).value<QColor>(), QColor("#ffe0e0"));
    EXPECT_TRUE(g.model()->data(alto, Qt::FontRole).value<QFont>().bold());
    // Without a style the model gives no value at all, so the view keeps its normal colours and
    // font.
    EXPECT_FALSE(g.model()->data(baixo, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(g.model()->data(baixo, Qt::FontRole).isValid());
}

TEST(GradeDataSet, DetailOpensUnderTheRowAndFollowsIt) {
    auto ds = Tabela();
    TnGradeDataSet g(ds.get());
    auto* painel = new QLineEdit;
    QStringList vistos;
    g.SetPainelDetalhe(painel, 100);
    // Both hooks write to the same list, so its final content shows which of them ran and in what
    // order.
    g.AoAbrirDetalhe = [&] { vistos << ds->FieldByName("NOME").AsString(); };
    g.AoFecharDetalhe = [&] { vistos << QStringLiteral("-"); };
    g.resize(500, 400);
    g.show();
    QTest::qWait(10);
    // Taken before anything opens, as the measure for the row with its detail and after closing.
    const int altura = g.rowHeight(0);
    // Grid rows count from 0 and records from 1, so row 2 puts the dataset on record 3, the one
    // named z.
    g.AbrirDetalhe(2);
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_EQ(g.LinhaDetalhe(), 2);
    EXPECT_EQ(g.rowHeight(2), altura + 100);
    EXPECT_TRUE(painel->isVisible());
    // The panel belongs just below the row's own line: the top of the viewport, plus the row's
    // position in it, plus the height the row had before.
    EXPECT_EQ(painel->y(), g.viewport()->y() + g.rowViewportPosition(2) + altura);
    EXPECT_EQ(g.model()->headerData(2, Qt::Vertical).toString(), "-");
    QTest::keyClick(&g, Qt::Key_Minus);
    EXPECT_EQ(g.LinhaDetalhe(), -1);
    EXPECT_FALSE(painel->isVisible());
    EXPECT_EQ(g.rowHeight(2), altura);
    g.AbrirDetalhe(0);
    ds->SetIndexFieldNames("NOME");   // other order: the detail closes
    EXPECT_EQ(g.LinhaDetalhe(), -1);
    // Row 2 opened (z), the minus key closed it (-) and row 0 opened (x). The change of order
    // closes the detail without calling AoFecharDetalhe, so no second dash follows.
    EXPECT_EQ(vistos, QStringList({"z", "-", "x"}));
}

TEST(GradeDataSet, FrozenColumnsAndSeveralRowsSelected) {
    auto ds = Tabela();
    TnGradeDataSet g(ds.get());
    g.SetColunasFixas(1);
    g.SetSelecaoMultipla(true);
    g.resize(200, 300);
    g.show();
    QTest::qWait(10);
    ASSERT_NE(g.VistaFixa(), nullptr);
    // The fixed view shows just the frozen column, hides the next one and is exactly as wide as
    // the column it shows.
    EXPECT_FALSE(g.VistaFixa()->isColumnHidden(0));
    EXPECT_TRUE(g.VistaFixa()->isColumnHidden(1));
    EXPECT_EQ(g.VistaFixa()->width(), g.columnWidth(0));
    QList<int> selecao;
    QObject::connect(&g, &TnGradeDataSet::SelecaoMudou, [&] { selecao = g.LinhasSelecionadas(); });
    g.selectRow(3);
    // Select without Clear adds this row to the one already selected.
    g.selectionModel()->select(g.model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The result holds record numbers, counted from 1 and in ascending order: rows 3 and 1 give 2
    // and 4.
    EXPECT_EQ(selecao, QList<int>({2, 4}));
}

TEST(ExibicaoParametros, ShowsItemsReadOnlyAndFollowsThem) {
    TnpqPowerParam p;
    p.Adicionar("pNome", "Nome");
    p.Adicionar("pTipo", "Tipo", ntcComboBox).NomesValores = {"Normal=1", "MicroEmpresa=3"};
    p.Adicionar("pOculto", "Oculto").Visivel = false;
    p.Adicionar("pTexto", "Texto", ntcHtml);
    // Built before the values are set, so it has to read them, and the disabled state, again in
    // Atualizar.
    TnFraExibicaoParametros e(p);
    p.Param("pNome").SetValue("Padaria");
    p.Param("pTipo").SetValue("3");
    p.Param("pTexto").SetValue("linha 1\nlinha 2");
    p.Param("pNome").Habilitado = false;
    e.Atualizar();
    EXPECT_EQ(e.Texto("pNome"), "Padaria");
    // Shows the caption that belongs to the stored 3, not the number.
    EXPECT_EQ(e.Texto("pTipo"), "MicroEmpresa");
    EXPECT_EQ(e.Texto("pTexto"), "linha 1\nlinha 2");
    // An item that is not visible gets no control, so a caller has to expect null here.
    EXPECT_EQ(e.Controle("pOculto"), nullptr);
    EXPECT_FALSE(e.Controle("pNome")->isEnabled());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(e.Controle("pTipo"))->isReadOnly());
}

namespace {

class TnPainelTeste : public TnDMPowerParamTab {
public:
    TnPainelTeste() {
        ParametrosAcima = true;
        // The tab's title is taken from this caption: what follows the colon, without the outer
        // spaces, gives "Painel".
        npqPowerParam.Caption = QStringLiteral("Consulta: Painel ");
        npqPowerParam.Adicionar("pCodigo", "Código");
    }
};

}   // namespace

TEST(EncaixeProcesso, FormsDockBorderlessInTabsAndGoWhenFreed) {
    TnPainelTeste host;
    // Declared after its process, so the form is destroyed first.
    TnFrmPowerParam form(host);
    QStringList clicados;
    form.CriarBotaoLateral("&Geral", 77, [&] { clicados << "g"; });
    form.CriarBotaoLateral("&Adm / Fin", 217, [&] { clicados << "a"; });
    ASSERT_NE(form.BarraLateral(), nullptr);
    EXPECT_EQ(form.BarraLateral()->Botoes().size(), 2);
    // The button is found by its caption without the ampersand that marks the shortcut letter.
    form.BarraLateral()->Botao("Adm / Fin")->click();
    EXPECT_EQ(clicados, QStringList({"a"}));

    // The processes stay owned by the test; docking hands over only a reference, so they outlive
    // the forms made for them.
    auto a = std::make_unique<TnPainelTeste>(), b = std::make_unique<TnPainelTeste>();
    form.EncaixarProcesso(*a);
    form.EncaixarProcesso(*b);
    QTabWidget* abas = form.AbasEncaixe();
    ASSERT_EQ(abas->count(), 2);
    EXPECT_EQ(abas->tabText(0), "Painel");
    // TnPainelTeste has no Q_OBJECT of its own, so Qt reports the class it derives from, and both
    // docked pages get the same name.
    EXPECT_EQ(abas->widget(0)->objectName(),
              "tabnDMPowerParamTab");   // "tab" + its class without the T
    auto* docado = abas->widget(0)->findChild<TnFrmPowerParam*>();
    ASSERT_NE(docado, nullptr);
    EXPECT_FALSE(docado->isWindow());
    EXPECT_FALSE(docado->findChild<QPushButton*>(QString(), Qt::FindChildrenRecursively)->text().isEmpty());
    // Becomes null by itself when the form is deleted, which lets the check below avoid the plain
    // pointer that dangles by then.
    QPointer<TnFrmPowerParam> vigiado(docado);
    form.LiberarEncaixados();
    EXPECT_EQ(abas->count(), 0);
    // No event loop runs in between, so the docked forms have to be deleted within the call and
    // not left for later.
    EXPECT_TRUE(vigiado.isNull());
    EXPECT_EQ(a->Form(), nullptr);   // the freed form let go of its process
}
