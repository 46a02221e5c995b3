// The spreadsheet engine: formulas over a sheet's cells, the functions of the
// repository, errors and recalculation.
#include "nExcecao_U.h"
#include "nFuncoesPlanilha_U.h"
#include "nPlanilha_U.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

// SOMA2(a; b): a + b, b optional; FALHA(): raises.
void Soma2(TnResultadoFormula& r, const TnTokenFormula* p) {
    // A failed extraction returns without adding a value, and the argument's error becomes the
    // result: "=SOMA2(1/0;1)" shows #DIV/0!. An optional b that was left out is no failure and
    // counts as zero, so "=SOMA2(A1)" gives 2.
    QVariant a, b;
    if (!r.ExtractNumericParameter(a, p, 0) || !r.ExtractNumericParameter(b, p, 1)) return;
    r.AddValue(nVariantParaNumero(a) + nVariantParaNumero(b));
}
// Declares how many arguments the function takes and of which kind. The count has to match the
// list, and the engine uses it to turn down "=SOMA2(1;2;3)".
void InfoSoma2(int& n, QList<int>& tipos) {
    n = 2;
    tipos = {ntpValor, ntpValorOpcional};
}
// The exception must not leave the sheet: a cell with "=FALHA()" shows #VALOR!.
void Falha(TnResultadoFormula&, const TnTokenFormula*) { throw EnErro("deu errado"); }
void InfoNenhum(int& n, QList<int>& tipos) {
    n = 0;
    tipos.clear();
}

// The functions go into a repository shared by the whole program, so TearDown has to take them out
// again; otherwise they would pile up from one test to the next.
class FormulaPlanilha : public ::testing::Test {
protected:
    void SetUp() override {
        nRepositorioFuncoesPlanilha().Add("SOMA2", Soma2, InfoSoma2, ntrValor, 9001, nfpComum);
        nRepositorioFuncoesPlanilha().Add("FALHA", Falha, InfoNenhum, ntrValor, 9002, nfpComum);
        FPlanilha.SetCelula("A1", "2");
        FPlanilha.SetCelula("A2", "2,5");
        FPlanilha.SetCelula("A3", "abc");
    }
    void TearDown() override {
        // Removal names the evaluator as well, because one name can have several registrations.
        nRepositorioFuncoesPlanilha().Remove("SOMA2", Soma2);
        nRepositorioFuncoesPlanilha().Remove("FALHA", Falha);
    }
    TnPlanilha FPlanilha;
};

TEST_F(FormulaPlanilha, FormulasGiveTheirValuesOrErrorCodes) {
    const struct {
        const char* Formula;
        const char* Texto;   // as the cell shows it
        int Erro;
    } casos[] = {
        {"=1+2*3", "7", nepNenhum},
        {"=(1+2)*3", "9", nepNenhum},
        {"=-A1+10", "8", nepNenhum},
        {"=A1*A2", "5", nepNenhum},
        {"=7/2", "3,5", nepNenhum},
        {"=1,5+1.5", "3", nepNenhum},
        {"=$A$1+A$2", "4,5", nepNenhum},
        {"=\"a\"\"b\"&A1", "a\"b2", nepNenhum},
        {"=A1&\" \"&A2", "2 2,5", nepNenhum},
        {"=A1=2", "VERDADEIRO", nepNenhum},
        {"=A1<>2", "FALSO", nepNenhum},
        {"=A2>=2,5", "VERDADEIRO", nepNenhum},
        {"=\"abc\"=A3", "VERDADEIRO", nepNenhum},   // texts compare without case
        {"=\"B\"<\"a\"", "FALSO", nepNenhum},
        {"=1+2<4", "VERDADEIRO", nepNenhum},        // arithmetic before comparison
        {"=Z99", "0", nepNenhum},                   // an empty cell
        {"=Z99&\"x\"", "x", nepNenhum},
        {"=1E+3/4", "250", nepNenhum},
        {"=soma2(A1;3)", "5", nepNenhum},           // names without regard to case
        {"=SOMA2(A1)", "2", nepNenhum},             // the optional argument left out
        {"=SOMA2(SOMA2(1;1);A2)", "4,5", nepNenhum},
        {"=1/0", "#DIV/0!", nepDivZero},
        {"=A3+1", "#VALOR!", nepValor},
        {"=SOMA2(A3;1)", "#VALOR!", nepValor},
        {"=SOMA2(1/0;1)", "#DIV/0!", nepDivZero},   // an argument's error passes on
        {"=SOMA2()", "#VALOR!", nepValor},          // a required argument missing
        {"=SOMA2(1;2;3)", "#VALOR!", nepValor},     // more than declared
        {"=FALHA()", "#VALOR!", nepValor},
        {"=NADA(1)", "#NOME?", nepNome},
        {"=1+", "#NOME?", nepNome},
        {"=(1", "#NOME?", nepNome},
        {"=\"aberto", "#NOME?", nepNome},
        {"=A0", "#NOME?", nepNome},
        {"=SOMA2(1,2)", "1,2", nepNenhum},          // the comma is the decimal separator
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Formula);
        // The cases reuse C1, so each formula also has to clear the value or error left by the one
        // before.
        FPlanilha.SetCelula("C1", QString::fromUtf8(c.Formula));
        const TnValorPlanilha v = FPlanilha.Valor("C1");
        EXPECT_EQ(v.Texto(), QString::fromUtf8(c.Texto));
        EXPECT_EQ(v.Erro, c.Erro);
        // Entrada counts row and column from zero, so (0, 2) is C1. The text typed is kept even
        // when the formula gives an error.
        EXPECT_EQ(FPlanilha.Entrada(0, 2), QString::fromUtf8(c.Formula));
    }
}

// In "1.234,5" the point groups thousands and the comma starts the decimals, giving 1234.5. A lone
// "=" has no formula to evaluate and stays text, and an empty entry clears the cell.
TEST_F(FormulaPlanilha, EntriesAreNumbersTextsOrFormulas) {
    FPlanilha.SetCelula("B1", "1.234,5");
    FPlanilha.SetCelula("B2", "12 de maio");
    FPlanilha.SetCelula("B3", "=");
    EXPECT_EQ(FPlanilha.Valor("B1").Valor, QVariant(1234.5));
    EXPECT_EQ(FPlanilha.Valor("B2").Valor, QVariant(QString("12 de maio")));
    EXPECT_EQ(FPlanilha.Valor("B3").Valor, QVariant(QString("=")));
    FPlanilha.SetCelula("B1", "");
    EXPECT_TRUE(FPlanilha.Valor("B1").EhVazio());
    EXPECT_THROW(FPlanilha.SetCelula("1A", "x"), EnErro);
}

// B3 is reached through B2: with A1 = 2 it is (2 + 1) * 2 = 6, with 10 it is 22, and with A1
// emptied, which counts as zero, it is 2.
TEST_F(FormulaPlanilha, ChangingACellRecalculatesWhatDependsOnIt) {
    FPlanilha.SetCelula("B3", "=B2*2");
    FPlanilha.SetCelula("B2", "=A1+1");   // set after the cell that reads it
    EXPECT_EQ(FPlanilha.Texto(2, 1), "6");
    int recalculada = 0;
    // Connected after the cells are filled, so the count covers just the change to A1. One signal
    // is expected although two formulas depend on it.
    QObject::connect(&FPlanilha, &TnPlanilha::Recalculada, [&] { ++recalculada; });
    FPlanilha.SetCelula("A1", "10");
    EXPECT_EQ(FPlanilha.Texto(2, 1), "22");
    EXPECT_EQ(recalculada, 1);
    FPlanilha.SetCelula("A1", "");
    EXPECT_EQ(FPlanilha.Texto(2, 1), "2");
}

TEST_F(FormulaPlanilha, CircularReferencesGiveARefError) {
    FPlanilha.SetCelula("D1", "=D2+1");
    FPlanilha.SetCelula("D2", "=D1");
    FPlanilha.SetCelula("D3", "=D3");
    EXPECT_EQ(FPlanilha.Valor("D1").Erro, nepRef);
    EXPECT_EQ(FPlanilha.Valor("D2").Erro, nepRef);
    EXPECT_EQ(FPlanilha.Valor("D3").Erro, nepRef);
    // A value in D2 breaks the circle, and D1 has to recover from its error: 5 + 1 gives 6.
    FPlanilha.SetCelula("D2", "5");
    EXPECT_EQ(FPlanilha.Texto(0, 3), "6");
}

TEST(RepositorioFuncoesPlanilha, OneDefinitionPerNameUntilItsLastRegistrationGoes) {
    // A repository of its own, so the registrations here do not touch the shared one.
    TnRepositorioFuncoesPlanilha r;
    r.Add("F", Soma2, InfoSoma2, ntrValor, 1, nfpComum);
    r.Add("f", Falha, InfoNenhum, ntrValor, 1, nfpComum);   // another copy of the unit
    EXPECT_EQ(r.Nomes(), QStringList{"F"});
    // Names ignore case, so "f" adds a second registration to "F" instead of a new name, and the
    // first definition goes on answering.
    EXPECT_EQ(r.Registros("F"), 2);
    EXPECT_EQ(r.Procurar("f")->Avaliador, Soma2);
    r.Remove("F", Soma2);   // the copy whose definition answered goes: the other one answers
    // Stops the test here if the token is gone, because the next line reads through the pointer.
    ASSERT_NE(r.PorToken(1), nullptr);
    EXPECT_EQ(r.PorToken(1)->Avaliador, Falha);
    r.Remove("F", Falha);
    EXPECT_EQ(r.Procurar("F"), nullptr);
    EXPECT_TRUE(r.Nomes().isEmpty());
}

}  // namespace
