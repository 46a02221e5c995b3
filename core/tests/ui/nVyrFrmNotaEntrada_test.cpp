// The purchase notes as the menu opens them: the items under the note with
// their total, a new note opening its payable pre-filled in the payables
// register, and the two reports in PDF. Pictures and PDFs stay in the build
// folder to be looked at.
#include "nDecimal_U.h"
#include "nDialogoJanela_U.h"
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QApplication>
#include <QTimer>

// Runs the purchase note window and its reports against one note of two items that SetUp writes
// straight to the tables. The window tests read or edit through the data sets of the window held
// in FForm, then check the database or the shown text. Saving a new note brings up a second window
// modally, so what to do in it is registered before the save and has run by the time the save
// returns. The report test needs no window, just the open registers. PrintTo makes a failed
// QString comparison print readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class FrmNotaEntrada : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into UNIDADEMEDIDA (CODIGOUNIDMED, SIGLAUNIDMED, DESCRUNIDMED) values "
                 "(1, 'UN', 'Unidade'), (2, 'CX', 'Caixa')");
        // One unit 2 makes 12 of unit 1, the factor behind the converted quantity of the first
        // item below.
        ExecutarSQL("insert into UNIDMEDCONVERSAO (CODIGOUNIDMEDORIG, CODIGOUNIDMEDDEST, VALORCONVERSAO) values (2, 1, :f)",
                    {TnDecimal(12).ParaVariant()}, false);
        Executar("insert into MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, CODIGOUNIDMED, ESTOQUEMINIMO, "
                 "ESTOQUEMAXIMO) values (1, 'Papel A4', 1, 0, 0), (2, 'Toner', 1, 0, 0)");
        Executar("insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL) values "
                 "(7, 'Papelaria Central', 1, '12345678000190')");
        // The note's value must equal the sum of its items, 80 + 10.5 = 90.5, since the window and
        // the report are both checked for 90,50.
        Executar("insert into NOTAENTRESCRIT (CODIGOPESSOA, NUMERONE, SERIENE, DATAEMISSAONE, DATAENTRADANE, VALORNE) "
                 "values (7, 1, '1', '2025-03-02', '2025-03-03', 90.5)");
        // First item: 4 boxes at 20 make 80, and 4 x 12 = 48 in the material's own unit. Second
        // item: already in that unit, so the quantity stays 1. Both rows share the one :h, so a
        // single value is bound.
        ExecutarSQL("insert into ITEMNEESCRIT (CODIGOPESSOA, NUMERONE, SERIENE, CODIGOMATLESCRIT, CODIGOUNIDMED, "
                    "VALORUNITMATL, QTDEMATL, TOTALMATL, QTDEMATLCONV, DATAHORALCTO) values "
                    "(7, 1, '1', 1, 2, 20, 4, 80, 48, :h), (7, 1, '1', 2, 1, 10.5, 1, 10.5, 1, :h)",
                    {QDateTime(QDate(2025, 3, 3), QTime(9, 0))}, false);
    }
    void TearDown() override {
        // The window is destroyed while the base fixture is still set up; the base TearDown comes
        // last.
        FForm.reset();
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
    }

    std::unique_ptr<QWidget> FForm;
};

}  // namespace

TEST_F(FrmNotaEntrada, NoteShowsItsItemsAndTheirTotal) {
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMNotaEntrEscrit", {820, 600});
    // Stops the test here if there is no detail, because first() on an empty list is undefined.
    ASSERT_EQ(f.Detalhes().size(), 1);
    TnFrmVisDataSet& itens = *f.Detalhes().first();
    EXPECT_EQ(itens.DataSet()->RecordCount(), 2);
    EXPECT_EQ(itens.Total("Total Itens"), "90,50");
    SalvarFigura(f, "nvyr-notas-entrada.png");
}

TEST_F(FrmNotaEntrada, NewNoteOpensItsPayablePreFilled) {
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMNotaEntrEscrit", {820, 600});
    QStringList preenchido;
    // The lambda holds preenchido by reference and reads the fields before saving, so the values
    // are what the payable was opened with and not what its save made of them.
    QuandoModal([&](TnFrmVisDataSet& contas) {
        TnClientDataSet& ds = *contas.DataSet();
        for (const char* c : {"NUMERONF", "SERIENF", "DATALANCAMENTOPAGCAB", "DATAENTRADAPAGCAB", "VALORPAGCAB"})
            preenchido << ds.FieldByName(c).DisplayText();
        SalvarFigura(contas, "nvyr-notas-entrada-conta-pagar.png");
        contas.Acao("actGravar")->trigger();   // F10: saved, the form closes
    });
    f.Incluir();
    // The supplier typed by name.
    TnClientDataSet& nota = *f.DataSet();
    nota.FieldByName("CODIGOPESSOA").SetAsString("papelaria");
    nota.FieldByName("NUMERONE").SetValue(5);
    nota.FieldByName("SERIENE").SetValue("a");
    nota.FieldByName("DATAEMISSAONE").SetValue(QDate(2025, 3, 10));
    nota.FieldByName("DATAENTRADANE").SetValue(QDate(2025, 3, 12));
    nota.FieldByName("VALORNE").SetAsString("1234,56");
    EXPECT_TRUE(f.Gravar());
    // The note was given series "a" and value "1234,56"; the payable shows "A" and "1.234,56", so
    // the texts are compared after normalising and formatting.
    EXPECT_EQ(preenchido, QStringList({"5", "A", "10/03/2025", "12/03/2025", "1.234,56"}));
    const QVariant pessoaFin = Valor("PESSOAFINANCEIRO", "CODIGOPESSOAFIN", "CODIGOPESSOA = 7");
    // SetUp puts no row for person 7 in this table, so one must have appeared by now. Without this
    // check two null results could compare equal below and hide a payable that was never written.
    ASSERT_FALSE(pessoaFin.isNull());
    EXPECT_EQ(Valor("WUQCONTAPAGARCAB", "CODIGOPESSOAFIN", "NUMERONF = '5'"), pessoaFin);
    // Editing the note later opens no payable.
    f.Alterar();
    nota.FieldByName("VALORNE").SetAsString("1234,57");
    EXPECT_TRUE(f.Gravar());
    // The one row is the payable from the first save; a second one opened by the edit would make
    // it 2.
    EXPECT_EQ(nDMSQLDataSet.PegarQtdRegistro("WUQCONTAPAGARCAB", "CODIGOPAGCAB", {}), 1);
}

TEST_F(FrmNotaEntrada, NoteReportsRenderToPdf) {
    ConferirRelatorioPdf("nVyrRRNotaEntrEscrit", *Abrir("TnVyrDMNotaEntrEscrit").nClientDataSet,
                         {"Notas Entrada Escritório", "7 - Papelaria Central 1 1 02/03/2025 03/03/2025 90,50", "Notas: 1"});
    // The item report prints unit prices with four decimals and totals with two, and closes the
    // note with 80,00 + 10,50 = 90,50.
    ConferirRelatorioPdf("nVyrRRItemNEEscrit", *Abrir("TnVyrDCItemNEEscrit").nClientDataSet,
                         {"Nota 1 série 1, fornecedor 7 - Papelaria Central", "1 - Papel A4 2 - CX 20,0000 4 80,00",
                          "2 - Toner 1 - UN 10,5000 1 10,50",
                          "Total da nota: 90,50"});
}
