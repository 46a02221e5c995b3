// The cost items' split over departments: the 100% limit per item summed
// exactly from the table, with or without a screen, only analytic items
// split, and the running total the screen shows.
#include "nVyrTesteTarefas.h"

#include "nDecimal_U.h"
#include "nMensagens_U.h"

namespace {

// Checks that the shares of a cost item over departments add up to no more than 100, through the
// register's dataset with and without a form attached. The register is opened on first use and
// kept for the rest of the test. Semear replaces the table rows behind it and refreshes it, and
// Gravar posts a single share and returns "ok" or the refusal. The last test attaches a headless
// form and follows its total as rows are saved, typed, visited and deleted.
class CustoEscritDepart : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99'");
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "VALORCUSTO) values (1, 1, '1', 'Despesas', 0), (5, 2, '1.01', 'Aluguel', 2500), "
                 "(7, 2, '1.02', 'Energia', 300)");
    }
    TnClientDataSet& Ds() { return *Registro().nClientDataSet; }
    // Opens the register once and returns the same one afterwards. Ds() goes through here on each
    // call, so an Append and the field changes after it must reach the same dataset.
    TnDMDataSet& Registro() {
        if (!FRegistro) FRegistro = &Abrir("TnVyrDMCustoEscritDepart");
        return *FRegistro;
    }
    // Direct SQL skips the 100% rule. The refresh at the end matters because Gravar looks for
    // existing pairs in the open dataset, which would still hold the deleted rows.
    void Semear(const QList<std::tuple<int, int, const char*>>& linhas) {
        Executar("delete from CUSTOESCRITDEPART");
        for (const auto& [custo, depto, percentual] : linhas)
            ExecutarSQL("insert into CUSTOESCRITDEPART (CODIGOCUSTOESCRIT, CODIGODPTOESCRIT, PERCENTUALRATEIO) "
                        "values (:c, :d, :p)",
                        {custo, depto, TnDecimal::DeTexto(percentual).ParaVariant()}, false);
        Registro().AtualizarDados();
    }
    // Edits the row when the pair of item and department is already there, otherwise appends one.
    // A refused row is cancelled, so the next call starts from browse. The base version is called
    // by its qualified name because this overload hides it.
    QString Gravar(int custo, int depto, const char* percentual) {
        if (Ds().Locate("CODIGOCUSTOESCRIT;CODIGODPTOESCRIT", {custo, depto})) Ds().Edit();
        else Ds().Append();
        Ds().FieldByName("CODIGOCUSTOESCRIT").SetValue(custo);
        Ds().FieldByName("CODIGODPTOESCRIT").SetValue(depto);
        Ds().FieldByName("PERCENTUALRATEIO").SetAsString(percentual);
        const QString r = TnTesteTarefas::Gravar(Ds());
        if (Ds().State() != dsBrowse) Ds().Cancel();
        return r;
    }
    static QString Recusa() { return "PERCENTUALRATEIO: " + nMensagem("nVyrSPercentualRateioInvalido"); }

    TnDMDataSet* FRegistro = nullptr;
};

// Headless: the limit holds without any screen.
TEST_F(CustoEscritDepart, SharesOfAnItemNeverPassOneHundred) {
    // Moving 40 to 35 is accepted because the row's old share is left out: 60 + 35 = 95, where
    // counting both would give 135. Moving it to 45 gives 105 and is refused. The 90 of item 7
    // does not weigh on item 5, and 80.01 + 12.34 + 7.65 makes exactly 100, which is still
    // allowed.
    const struct {
        const char* Caso;
        QList<std::tuple<int, int, const char*>> Cadastrados;
        int Custo, Depto;
        const char* Percentual;
        bool Aceito;
    } casos[] = {
        {"60 e 40, mais 0,01", {{5, 1, "60"}, {5, 2, "40"}}, 5, 3, "0,01", false},
        {"60 e 40, mais 0", {{5, 1, "60"}, {5, 2, "40"}}, 5, 3, "0", true},
        {"40 passa a 45", {{5, 1, "60"}, {5, 2, "40"}}, 5, 2, "45", false},
        {"40 passa a 35", {{5, 1, "60"}, {5, 2, "40"}}, 5, 2, "35", true},
        {"outro item não conta", {{5, 1, "60"}, {7, 2, "90"}}, 5, 2, "40", true},
        // Sums a binary float gets wrong: 80.01 + 12.34 + 7.65 is not 100 in doubles.
        {"80,01 e 12,34, mais 7,65", {{5, 1, "80.01"}, {5, 2, "12.34"}}, 5, 3, "7,65", true},
        {"80,01 e 12,34, mais 7,66", {{5, 1, "80.01"}, {5, 2, "12.34"}}, 5, 3, "7,66", false},
        {"um de 100", {}, 5, 1, "100", true},
        {"um de 100,01", {}, 5, 1, "100,01", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Semear(c.Cadastrados);
        const QString r = Gravar(c.Custo, c.Depto, c.Percentual);
        EXPECT_EQ(r, c.Aceito ? QString("ok") : Recusa());
    }
}

TEST_F(CustoEscritDepart, OnlyAnalyticItemsAreSplit) {
    EXPECT_EQ(Gravar(1, 1, "50"), "CODIGOCUSTOESCRIT: " + nMensagem("nVyrSRateioCustoSintetico"));
    EXPECT_TRUE(Gravar(9, 1, "50").startsWith("CODIGOCUSTOESCRIT:"));   // no such item
    EXPECT_EQ(Gravar(5, 1, "50"), "ok");
    EXPECT_EQ(Gravar(5, 1, "10"), "ok");   // the same pair again edits the row
    EXPECT_EQ(TnDecimal::DeVariant(Valor("CUSTOESCRITDEPART", "PERCENTUALRATEIO", "CODIGOCUSTOESCRIT = 5")),
              TnDecimal(10));
    // Appends by hand, since the fixture's Gravar would find the pair and edit it. The shares
    // would add up to only 10 + 1 = 11, so the refusal does not come from the limit.
    Ds().Append();
    Ds().FieldByName("CODIGOCUSTOESCRIT").SetValue(5);
    Ds().FieldByName("CODIGODPTOESCRIT").SetValue(1);
    Ds().FieldByName("PERCENTUALRATEIO").SetValue(1);
    EXPECT_NE(TnTesteTarefas::Gravar(Ds()), "ok");   // a second row of the pair
    Ds().Cancel();
}

TEST_F(CustoEscritDepart, ScreenShowsTheItemsRunningTotal) {
    Semear({{5, 1, "60"}, {5, 2, "30"}, {7, 1, "25"}});
    TnFormularioHeadless form;
    Registro().ConfigurarForm(form);
    // 60 + 30 of item 5; the 25 of item 7 stays out of the sum.
    EXPECT_EQ(form.Total("Percentual de Rateio"), "5 - Aluguel: 90,00%");
    ASSERT_EQ(Gravar(5, 3, "10"), "ok");
    EXPECT_EQ(form.Total("Percentual de Rateio"), "5 - Aluguel: 100,00%");
    // A new row's item typed: that item's stored total.
    Ds().Append();
    Ds().FieldByName("CODIGOCUSTOESCRIT").SetValue(7);
    // The new row has no share yet and is not saved, so the total is the 25 already in the table.
    EXPECT_EQ(form.Total("Percentual de Rateio"), "7 - Energia: 25,00%");
    Ds().Cancel();
    ASSERT_TRUE(Ds().Locate("CODIGOCUSTOESCRIT;CODIGODPTOESCRIT", {5, 1}));
    EXPECT_EQ(form.Total("Percentual de Rateio"), "5 - Aluguel: 100,00%");   // moving to a row follows its item
    ASSERT_TRUE(Ds().Locate("CODIGOCUSTOESCRIT;CODIGODPTOESCRIT", {7, 1}));
    EXPECT_EQ(form.Total("Percentual de Rateio"), "7 - Energia: 25,00%");
    ASSERT_EQ(Excluir(Ds()), "ok");
    // Deleting item 7's row must also take its total off the screen.
    EXPECT_FALSE(form.Total("Percentual de Rateio").contains("25,00"));
    // The form is a local while the register outlives this body, so the register lets go of it
    // first.
    Registro().DestruirForm();
}

}  // namespace
