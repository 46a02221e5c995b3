// The spreadsheet window as the user works in it: formulas typed into the
// grid's cells and into the formula bar, their values shown.
#include "nDBXDataModel_U.h"
#include "nDMPlanilha_U.h"
#include "nFrmPlanilha_U.h"
#include "nPlanilha_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

namespace {

// Drives the spreadsheet window with simulated keys and reads the results back from the grid's
// model. Digitar enters text in a cell by its name, while Mostrado takes row and column counted
// from zero, so A2 is (1, 0). FForma owns the window, and TearDown destroys it before clearing the
// company and taking down the base fixture.
class FrmPlanilha : public TnTesteTarefas {
protected:
    void TearDown() override {
        FForma.reset();
        nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "");
        TnTesteTarefas::TearDown();
    }
    // Types the entry into the cell's editor, as F2 opens it, and Enter.
    static void Digitar(TnFrmPlanilha& f, const char* celula, const QString& texto) {
        QTableView* g = f.Grade();
        int linha = 0, coluna = 0;
        ASSERT_TRUE(nLerNomeCelula(celula, linha, coluna));
        g->setCurrentIndex(g->model()->index(linha, coluna));
        g->setFocus();
        QTest::keyClick(g, Qt::Key_F2);
        // The editor is whatever widget holds the focus after F2; a parent equal to the grid's
        // viewport tells that it is a cell editor.
        QWidget* editor = QApplication::focusWidget();
        EXPECT_EQ(editor->parentWidget(), g->viewport()) << celula;
        // With no editor open the focus stays on the grid, and the keys would go there instead.
        // The ASSERT leaves only Digitar, not the calling test.
        ASSERT_NE(editor, g) << celula;
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();   // the delegate commits after the key
        // Deletes the closed editor now, so that the next entry starts without it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString Mostrado(TnFrmPlanilha& f, int linha, int coluna) {
        return f.Grade()->model()->index(linha, coluna).data().toString();
    }
    std::unique_ptr<QWidget> FForma;
};

TEST_F(FrmPlanilha, TypedFormulasShowTheirValues) {
    nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "1");
    auto& f = AbrirJanela<TnFrmPlanilha>(FForma, "TnDMPlanilha", QSize(760, 360));
    EXPECT_EQ(f.windowTitle(), "Planilha");
    Digitar(f, "A1", "1234,5");
    Digitar(f, "A2", QString::fromUtf8("=FMTNUM(A1*2;\"#,##0.00\")"));
    Digitar(f, "A3", QString::fromUtf8("=qopEMP()&\" - pag. \"&qopPAG()"));
    // 1234,5 / 100 is 12,345, which REPT rounds to 12 dashes.
    Digitar(f, "A4", QString::fromUtf8("=REPT(\"-\";A1/100)"));
    Digitar(f, "A5", QString::fromUtf8("=A1/0"));
    EXPECT_EQ(Mostrado(f, 1, 0), "2.469,00");
    EXPECT_EQ(Mostrado(f, 2, 0), QString::fromUtf8("Padaria Modelo - pag. 1"));
    EXPECT_EQ(Mostrado(f, 3, 0), "------------");
    EXPECT_EQ(Mostrado(f, 4, 0), "#DIV/0!");

    // The formula bar shows the current cell's entry and changes it.
    f.Grade()->setCurrentIndex(f.Grade()->model()->index(1, 0));
    EXPECT_EQ(f.BarraFormula()->text(), QString::fromUtf8("=FMTNUM(A1*2;\"#,##0.00\")"));
    f.Grade()->setCurrentIndex(f.Grade()->model()->index(0, 0));
    // The bar already holds "1234,5"; without clearing, the typed digits would join that text.
    f.BarraFormula()->clear();
    QTest::keyClicks(f.BarraFormula(), "10");
    QTest::keyClick(f.BarraFormula(), Qt::Key_Return);
    EXPECT_EQ(Mostrado(f, 1, 0), "20,00");
    // With A1 at 10 the count is 0,1, rounded to 0, and REPT answers an empty text.
    EXPECT_EQ(Mostrado(f, 3, 0), "");
    // The whole part of the serial is the day, 5 March 2024, and the fraction ,5 is noon.
    Digitar(f, "B1", QString::fromUtf8("=FORMATARDATAHORA(45356,5;\"dddd, dd/mm/yyyy hh:nn\")"));
    Digitar(f, "B2", QString::fromUtf8("=A1*"));
    EXPECT_EQ(Mostrado(f, 0, 1), QString::fromUtf8("terça-feira, 05/03/2024 12:00"));
    EXPECT_EQ(Mostrado(f, 1, 1), "#NOME?");
    // The cell shows only the short error mark; the tooltip must carry some text besides.
    EXPECT_FALSE(f.Grade()->model()->index(1, 1).data(Qt::ToolTipRole).toString().isEmpty());
    f.Grade()->resizeColumnToContents(1);
    SalvarFigura(f, "nvyr-planilha.png");
}

}  // namespace
