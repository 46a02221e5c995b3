// The cost report printed to PDF from the hand-worked month: the department
// table, the companies with their complexity, the cost no company took, the
// classification subtotals, the period and the parameters in the title.
#include "costs/nVyrRRCustoFixoCustoVariavel_U.h"
#include "nVyrTesteCustoFixoCustoVariavel.h"
#include "nVyrTesteJanelas.h"

namespace {

// Each test runs the calculation with its parameters first and prints afterwards, because the
// printing takes both the rows and the title variables from the result held in FCalculo. The PDF's
// text is then searched for fragments worked out by hand. Calling Imprimir again without a new run
// would print the same result.
class RelatorioCustoFixoCustoVariavel : public CustoFixoCustoVariavel {
protected:
    // The report of the last run in the build folder; its text, blanks folded.
    QString Imprimir(const char* arquivo, int paginas = 1) {
        const QString pdf = QStringLiteral(NVYR_BUILD_DIR "/") + arquivo;
        // Removing the old file keeps a failed print from passing on the text of an earlier run.
        QFile::remove(pdf);
        std::unique_ptr<TnClientDataSet> linhas = nVyrLinhasCustoFixoCustoVariavel(*FCalculo);
        // The row set is handed over as a plain pointer under its object name, so its owner has to
        // live until the PDF is written.
        const TnResultadoRelatorio r =
            nGerarRelatorioPdf("nVyrRRCustoFixoCustoVariavel", nVyrVariaveisCustoFixoCustoVariavel(*FCalculo),
                               {{linhas->objectName(), linhas.get()}}, pdf);
        // The page count depends on the parameters: the run with classification subtotals takes
        // two pages, the plain one fits on one.
        EXPECT_EQ(r.Paginas, paginas);
        // Fragments are written with single blanks and plain letters, so the extracted text is
        // brought to that form; "Classificação" would otherwise miss on its ligature.
        return TextoPdf(pdf).simplified().replace(QStringLiteral("ﬁ"), QStringLiteral("fi"));
    }
};

}  // namespace

TEST_F(RelatorioCustoFixoCustoVariavel, DepartmentsCompaniesAndClassification) {
    Rodar({"pQuebra=2", "pComplexidade=2", "pOrdenar=3", "pQuebraTotDpto=1"});
    const QString texto = Imprimir("nVyrRRCustoFixoCustoVariavel.pdf", 2);
    // Department unit costs divide by the count: 725,00 / 500 = 1,45 and 68,68 / 500 = 0,14, with
    // 0,00 where the count is 0, as in Pessoal. Company costs are multiplied by the complexity:
    // 1.561,26 x 1,50 = 2.341,89 and 50,01 x 1,50 = 75,02, and a complexity of 0,00 gives 0,00.
    // The totals add the rounded lines: 75,02 + 20.010,00 + 0,00 = 20.085,02.
    for (const char* trecho : {"Custos Fixos Custos Variáveis",
                               "Período: 05/2024",
                               "Competência: 05/2024",
                               "Demonstrar Custo p/ Cliente: Departamento",
                               "Complexidade: Fechar Total Custo",
                               "Ordenar: Classificação",
                               "Custos por Departamento",
                               "1 Fiscal 725,00 68,68 793,68 500 1,45 0,14",
                               "3 Pessoal 1.270,00 6,66 1.276,66 0 0,00 0,00",
                               "4 Diretoria 80,00 0,00 80,00 500 0,16 0,00",
                               "Total 2.478,33 103,35 2.581,68 700",
                               "Custos por Empresa",
                               "1 Padaria Modelo 1.561,26 50,01 1.611,27 1,50 2.341,89 75,02",
                               "Pessoal 816,43 0,00 816,43",
                               "2 Loja Boa Vista 342,43 20,01 362,44 1.000,00 342.430,00 20.010,00",
                               "3 Oficina Central 574,64 33,33 607,97 0,00 0,00 0,00",
                               "Total 2.478,33 103,35 2.581,68 344.771,89 20.085,02",
                               "Custos Fixos por Classificação",
                               "1 Despesas Fixas 2.478,33",
                               "1.01.002 Energia 15,00",
                               "Custos Variáveis por Classificação",
                               "2 Despesas Variáveis 103,35",
                               "Página 1 de 2"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
}

TEST_F(RelatorioCustoFixoCustoVariavel, AFixedCostNoCompanyCouldTakeIsShown) {
    // The module entries are what the fixed cost is shared by here, so without them no company can
    // take a part. The variable cost belongs to companies already and stays at 103,35.
    Executar("delete from CONTROLEMODULO");
    Rodar({"pQuebra=1"});
    const QString texto = Imprimir("nVyrRRCustoFixoCustoVariavelSemLancamentos.pdf");
    // The undistributed amount is named on its own line, and a total line must still carry the
    // full 2.478,33 + 103,35 = 2.581,68.
    EXPECT_TRUE(texto.contains("Não distribuído às empresas 2.478,33")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Total 2.478,33 103,35 2.581,68")) << texto.toStdString();
}
