// Variable cost postings: the item's defaults, the exact total rounded half
// away from zero, the next free sequence, the analytic-only rule and the
// period on both screens.
#include "nDecimal_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"

// Tests cost postings in CUSTOESCRITAPONT through the dataset behind the register screen. Setting
// the item, company, date, unit value or quantity makes the dataset propose or recompute other
// fields, which the tests read back as display text before and after a post. They lean on three
// items laid down in SetUp: 1 is synthetic, 2 has department 3 and a value of 12.5, 3 has no
// department and a value of 7. PrintTo sits in the global namespace beside QString so that
// googletest finds it and prints readable text on a failure.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class CustoEscritApont : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The mask allows one digit, a dot and two digits; the classifications inserted below,
        // such as 1 and 1.01, are written to fit it.
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99'");
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Loja Boa Vista')");
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "CODIGODPTOESCRIT, VALORCUSTO) values (1, 1, '1', 'Despesas', null, 0), "
                 "(2, 2, '1.01', 'Cópias', 3, 12.5), (3, 2, '1.02', 'Motoboy', null, 7)");
    }
    // Writes the row as given, without computing anything, so a test can store a total that
    // disagrees with quantity times unit value. Amounts go through TnDecimal from text and never
    // become binary floats on this side. The unit value is bound before the quantity, the reverse
    // of the parameter order.
    void Apontamento(int empresa, const char* dia, int custo, int seq, const char* qtde, const char* unit,
                     const char* total) {
        ExecutarSQL("insert into CUSTOESCRITAPONT (CODIGOEMPRESA, DATACUSTO, CODIGOCUSTOESCRIT, SEQAPONT, "
                    "VALORUNITCUSTO, QTDECUSTO, TOTALCUSTO) values (:e, :d, :c, :s, :u, :q, :t)",
                    {empresa, QDate::fromString(dia, Qt::ISODate), custo, seq, TnDecimal::DeTexto(unit).ParaVariant(),
                     TnDecimal::DeTexto(qtde).ParaVariant(), TnDecimal::DeTexto(total).ParaVariant()},
                    false);
    }
    // Leaves a row in insert with company 1 and March 3, 2025, but without an item, because
    // setting the item is what brings the defaults the tests look at.
    TnClientDataSet& Novo() {
        TnClientDataSet& ds = *Abrir("TnVyrDMCustoEscritApont").nClientDataSet;
        ds.Append();
        ds.FieldByName("CODIGOEMPRESA").SetValue(1);
        ds.FieldByName("DATACUSTO").SetValue(QDate(2025, 3, 3));
        return ds;
    }
    static QString Texto(TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo).DisplayText(); }
};

}  // namespace

TEST_F(CustoEscritApont, MenuEntriesOfTheRegisterAndConsult) {
    EXPECT_EQ(AcoesDoMenu(5, "CustoEscritApont"),
              QStringList({"actTnVyrDCCustoEscritApont|02 Movimentos\\25 Custos e Produtividade\\00 Consultas|100|0",
                           "actTnVyrDMCustoEscritApont|02 Movimentos\\25 Custos e Produtividade|5|1"}));
    EXPECT_TRUE(AcoesDoMenu(2, "CustoEscritApont").isEmpty());
}

TEST_F(CustoEscritApont, TheItemBringsItsDepartmentAndUnitValue) {
    TnClientDataSet& ds = Novo();
    EXPECT_FALSE(ds.PodeAlterarChave);
    // The quantity starts at 1, so choosing an item is enough to get a total.
    EXPECT_EQ(Texto(ds, "QTDECUSTO"), "1,00");
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(2);
    // The unit value was empty and takes the item's 12.5; with quantity 1 the total becomes 12.50.
    EXPECT_EQ(Texto(ds, "VALORUNITCUSTO"), "12,5000");
    EXPECT_EQ(ds.FieldByName("CODIGODPTOESCRIT").AsInteger(), 3);
    EXPECT_EQ(Texto(ds, "TOTALCUSTO"), "12,50");
    // A positive unit value stays; the department follows the item, none clearing it.
    ds.FieldByName("VALORUNITCUSTO").SetAsString("3,2");
    ds.FieldByName("QTDECUSTO").SetAsString("2,5");
    // 2.5 x 3.2 = 8.00.
    EXPECT_EQ(Texto(ds, "TOTALCUSTO"), "8,00");
    // Department 9 is typed only to be overwritten: item 3 has none, so the field ends up null,
    // while the positive 3.2 is kept over the item's 7.
    ds.FieldByName("CODIGODPTOESCRIT").SetValue(9);
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(3);
    EXPECT_EQ(Texto(ds, "VALORUNITCUSTO"), "3,2000");
    EXPECT_TRUE(ds.FieldByName("CODIGODPTOESCRIT").IsNull());
    // A unit value of zero takes the item's.
    ds.FieldByName("VALORUNITCUSTO").SetAsString("0");
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(2);
    EXPECT_EQ(Texto(ds, "VALORUNITCUSTO"), "12,5000");
    // The quantity is still 2.5 from before, so 2.5 x 12.5 = 31.25.
    EXPECT_EQ(Texto(ds, "TOTALCUSTO"), "31,25");
    EXPECT_EQ(Gravar(ds), "ok");
    // Reads the stored value back from the table, so the exact total is checked after the post as
    // well as on the screen.
    EXPECT_EQ(TnDecimal::DeVariant(Valor("CUSTOESCRITAPONT", "TOTALCUSTO", "CODIGOCUSTOESCRIT = 2")).Formatar("0.00"),
              "31,25");
}

// Amounts a binary float rounds the wrong way.
TEST_F(CustoEscritApont, TotalIsExactAndRoundsHalfAwayFromZero) {
    const struct {
        const char *Qtde, *Unit, *Total;
    } casos[] = {
        {"3", "0,005", "0,02"},      // 0.015 is 0.01499... in doubles
        {"1", "1,005", "1,01"},
        {"-3", "0,005", "-0,02"},
        {"2,5", "3,2", "8,00"},
        {"0,01", "0,4999", "0,00"},
    };
    TnClientDataSet& ds = Novo();
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(3);
    // The cases reuse one unsaved row. Setting the unit value first gives a passing total with the
    // previous quantity, so the check waits until both are set; 0.01 x 0.4999 = 0.004999, for
    // instance, ends as 0.00.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Qtde + std::string(" x ") + c.Unit);
        ds.FieldByName("VALORUNITCUSTO").SetAsString(c.Unit);
        ds.FieldByName("QTDECUSTO").SetAsString(c.Qtde);
        EXPECT_EQ(Texto(ds, "TOTALCUSTO"), c.Total);
    }
    // A total set by hand is computed again before the post.
    ds.FieldByName("TOTALCUSTO").SetAsString("99");
    ASSERT_EQ(Gravar(ds), "ok");
    // The last case left 0.01 and 0.4999 in the row, so recomputing gives 0.00 and the typed 99 is
    // lost.
    EXPECT_EQ(Texto(ds, "TOTALCUSTO"), "0,00");
}

TEST_F(CustoEscritApont, TheSequenceProposedIsTheNextFree) {
    // Company 1 holds numbers 1 and 4 for the day and item. The proposal is the highest plus one,
    // 5, and not the gap at 2; company 2 stands at 7 and gets 8.
    Apontamento(1, "2025-03-03", 2, 1, "1", "1", "1");
    Apontamento(1, "2025-03-03", 2, 4, "1", "1", "1");
    Apontamento(2, "2025-03-03", 2, 7, "1", "1", "1");
    TnClientDataSet& ds = Novo();
    // Without an item no number can be proposed, since numbering runs per company, day and item.
    EXPECT_TRUE(ds.FieldByName("SEQAPONT").IsNull());
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(2);
    EXPECT_EQ(ds.FieldByName("SEQAPONT").AsInteger(), 5);
    ds.FieldByName("CODIGOEMPRESA").SetValue(2);
    EXPECT_EQ(ds.FieldByName("SEQAPONT").AsInteger(), 8);
    ds.FieldByName("DATACUSTO").SetValue(QDate(2025, 3, 4));
    // Nothing is posted on March 4, so the numbering starts at 1.
    EXPECT_EQ(ds.FieldByName("SEQAPONT").AsInteger(), 1);
    // A number typed stays whatever changes after it.
    ds.FieldByName("SEQAPONT").SetValue(3);
    ds.FieldByName("CODIGOEMPRESA").SetValue(1);
    EXPECT_EQ(ds.FieldByName("SEQAPONT").AsInteger(), 3);
    // This row is saved on March 4, so it does not shift the numbers expected for March 3 below.
    EXPECT_EQ(Gravar(ds), "ok");
    // Saved one after the other, postings of the day take the next numbers.
    for (int esperado : {5, 6}) {
        ds.Append();
        ds.FieldByName("CODIGOEMPRESA").SetValue(1);
        ds.FieldByName("DATACUSTO").SetValue(QDate(2025, 3, 3));
        ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(2);
        ASSERT_EQ(Gravar(ds), "ok");
        EXPECT_EQ(ds.FieldByName("SEQAPONT").AsInteger(), esperado);
    }
}

TEST_F(CustoEscritApont, SyntheticItemsTakeNoPosting) {
    TnClientDataSet& ds = Novo();
    ds.FieldByName("CODIGOCUSTOESCRIT").SetValue(1);
    // The item's own value is zero, so one is typed in; the refusal then concerns the kind of item
    // and not a missing amount.
    ds.FieldByName("VALORUNITCUSTO").SetAsString("1");
    EXPECT_EQ(Gravar(ds), "CODIGOCUSTOESCRIT: " + nMensagem("nVyrSLctoSintetico"));
    // A refused post leaves the row open for correction, so it is cancelled before the table is
    // checked to be empty.
    EXPECT_EQ(ds.State(), dsInsert);
    ds.Cancel();
    EXPECT_TRUE(Valor("CUSTOESCRITAPONT", "SEQAPONT", {}).isNull());
}

// Reading rows computes nothing: a stored total stays as it is.
TEST_F(CustoEscritApont, ThePeriodKeepsItsDaysOnBothScreens) {
    // 2 x 3 would be 6; the stored 99 is wrong on purpose, so a recalculation while reading would
    // show.
    Apontamento(1, "2025-02-28", 2, 1, "2", "3", "99");
    // March 1 and March 31 sit exactly on the limits and must be kept, while the rows of February
    // 28 and April 1 fall just outside.
    Apontamento(1, "2025-03-01", 2, 1, "1", "1", "1");
    Apontamento(2, "2025-03-31", 3, 1, "1", "7", "7");
    Apontamento(2, "2025-04-01", 3, 1, "1", "7", "7");
    for (const char* classe : {"TnVyrDMCustoEscritApont", "TnVyrDCCustoEscritApont"}) {
        SCOPED_TRACE(classe);
        nSelecaoAtiva()->SetarValor("DataCusto_MAIORIGUAL", QDate(2025, 3, 1));
        nSelecaoAtiva()->SetarValor("DataCusto_MENORIGUAL", QDate(2025, 3, 31));
        TnClientDataSet& marco = *Abrir(classe).nClientDataSet;
        EXPECT_EQ(marco.RecordCount(), 2);
        // Setting the same names again replaces the March limits, and the screen is opened anew to
        // apply them.
        nSelecaoAtiva()->SetarValor("DataCusto_MAIORIGUAL", QDate(2025, 2, 1));
        nSelecaoAtiva()->SetarValor("DataCusto_MENORIGUAL", QDate(2025, 2, 28));
        TnClientDataSet& fevereiro = *Abrir(classe).nClientDataSet;
        ASSERT_EQ(fevereiro.RecordCount(), 1);
        EXPECT_EQ(Texto(fevereiro, "TOTALCUSTO"), "99,00");
        // Still browsing: opening the rows has not put one into edit.
        EXPECT_EQ(fevereiro.State(), dsBrowse);
    }
}
