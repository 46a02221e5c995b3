// The cost-by-time report printed to PDF from the hand-worked month: the
// company headings, the department lines, the "Total: " lines, the chosen
// companies only, the office's totals and the parameters in the title.
#include "costs/nVyrRRAnaliseCustoTempo_U.h"
#include "nVyrTesteCustoTempo.h"
#include "nVyrTesteJanelas.h"

namespace {

// A calculated month becomes a row set and a set of title variables, both limited by the same
// company list, and these are printed to a PDF whose text the tests search. An empty list stands
// for all the companies. Since the calculation comes before this step, choosing companies changes
// what is printed but not how the cost was shared.
QString Imprimir(const TnVyrCustoTempoMes& m, const QString& empresas, const char* arquivo) {
    const QString pdf = QStringLiteral(NVYR_BUILD_DIR "/") + arquivo;
    // A file left by an earlier run must not be read as the result of this one.
    QFile::remove(pdf);
    std::unique_ptr<TnClientDataSet> linhas = nVyrLinhasAnaliseCustoTempo(m, empresas);
    const TnResultadoRelatorio r = nGerarRelatorioPdf("nVyrRRAnaliseCustoTempo", nVyrVariaveisAnaliseCustoTempo(m, empresas),
                                                      {{linhas->objectName(), linhas.get()}}, pdf);
    EXPECT_EQ(r.Paginas, 1);
    // Line breaks and runs of blanks become one blank, so a fragment can span table columns. The
    // single ligature character is split so that words such as "Oficina" and "Configurada" match.
    return TextoPdf(pdf).simplified().replace(QStringLiteral("ﬁ"), QStringLiteral("fi"));
}

void Conter(const QString& texto, const QStringList& trechos) {
    for (const QString& t : trechos) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

}  // namespace

TEST_F(TnTesteCustoTempo, TheReportPrintsEachCompanyWithItsDepartmentsAndTotal) {
    const QString texto =
        Imprimir(nVyrCalcularCustoTempo(QDate(2024, 5, 1), nrhPorEmpresa), {}, "nVyrRRAnaliseCustoTempo.pdf");
    // Fiscal goes by its own hours: 725.00 x 3600 / 10800 = 241,67. Pessoal has no hours, so all
    // the time counts: 1270.00 x 5400 / 14400 = 476,25, printed beside 00:00:00. With Contábil's
    // 403,33 and Diretoria's 30,00 company 1 reaches 1.151,25.
    Conter(texto, {"Análise Custos Tempo", "Período: 05/2024", "Competência: 05/2024",
                   "Rateio de Horas: Pelas Horas em Cada Empresa", "0001 - Padaria Modelo", "1 - Fiscal 01:00:00 241,67",
                   "2 - Contábil 00:30:00 403,33", "3 - Pessoal 00:00:00 476,25",
                   "Total: 01:30:00 1.151,25 50,01 1.201,26", "0002 - Loja Boa Vista",
                   "Total: 02:30:00 1.327,08 20,01 1.347,09", "0003 - Oficina Central",
                   "Total: 00:00:00 0,00 33,33 33,33", "Total geral: 04:00:00 2.478,33 103,35 2.581,68",
                   "Custo do escritório: 04:00:00 2.478,33 103,35 2.581,68"});
}

TEST_F(TnTesteCustoTempo, TheReportShowsTheChosenCompaniesTheMarginAndWhatNoCompanyTook) {
    QString texto = Imprimir(nVyrCalcularCustoTempo(QDate(2024, 5, 1), nrhTotalComMargem), QStringLiteral("2-3"),
                             "nVyrRRAnaliseCustoTempoEmpresas.pdf");
    // The general total covers companies 2 and 3 alone, with variable cost 20,01 + 33,33 = 53,34,
    // while the office line keeps the whole month. The margin column shows 0,00 because this test
    // sets none.
    Conter(texto, {"Pelo Total de Empresas Com Margem de Lucro Configurada", "Empresa: 2-3",
                   "Total: 02:30:00 1.548,96 20,01 0,00 1.568,97", "Total geral: 02:30:00 1.548,96 53,34 1.602,30",
                   "Custo do escritório: 04:00:00 2.478,33 103,35 2.581,68"});
    EXPECT_FALSE(texto.contains("Padaria")) << texto.toStdString();
    // Without hours there is nothing to share by: the 2.478,33 gets a line of its own and the
    // general total holds only the variable 103,35.
    Executar("delete from TEMPOUSO");
    texto = Imprimir(nVyrCalcularCustoTempo(QDate(2024, 5, 1), nrhTotalEmpresas), {},
                     "nVyrRRAnaliseCustoTempoSemTempo.pdf");
    Conter(texto, {"Sem tempo de uso no mês: custo fixo não distribuído às empresas 2.478,33",
                   "Total geral: 00:00:00 0,00 103,35 103,35"});
}
