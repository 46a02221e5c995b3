// The fixed and variable cost report's calculation over a month worked out by
// hand: costs per item and department, entries and cost per entry, each
// company's share and complexity, classification subtotals, and the faults
// it must not have (rows piling up, cents lost to rounding, a department's
// cost lost for want of entries, shared modules counted twice, subtotals
// doubled or taken from a sibling).
#include "costs/nVyrRateioCusto_U.h"
#include "nDireitoUsuario_U.h"
#include "nVyrTesteCustoFixoCustoVariavel.h"

#include <QRegularExpression>

namespace {

// Rounding is settled inside each item, so its rows add up to the item's cost: Limpeza's 166.67 +
// 100.00 + 66.66 is 333.33. Summed by department instead, Fiscal's 550.00 + 8.33 + 166.67 gives
// the 725.00 the tests below expect.
const QStringList FixoPorItemEDepto{
    "3 Aluguel 1 Fiscal 550.00",    "3 Aluguel 2 Contábil 300.00",  "3 Aluguel 3 Pessoal 200.00",
    "3 Aluguel 4 Diretoria 80.00",  "4 Energia 1 Fiscal 8.33",      "4 Energia 2 Contábil 3.33",
    "4 Energia 3 Pessoal 3.34",     "6 Salários 3 Pessoal 1000.00", "11 Limpeza 1 Fiscal 166.67",
    "11 Limpeza 2 Contábil 100.00", "11 Limpeza 3 Pessoal 66.66"};
// The same rows must come out with and without the company breakdown, which is why two further
// tests compare against this list.
const QStringList VariavelPorItemEDepto{"8 Cópias 1 Fiscal 56.67", "8 Cópias 2 Contábil 20.00",
                                        "8 Cópias 3 Pessoal 6.66", "9 Correio 1 Fiscal 12.01",
                                        "9 Correio 2 Contábil 8.01"};
// The columns the subtotal tests compare: classification, department and value.
const QStringList Classif{"ClassifCustoEscrit", "CodigoDptoEscrit", "ValorCusto"};

}  // namespace

TEST_F(CustoFixoCustoVariavel, DepartmentsAndItemsWithoutTheClientBreakdown) {
    auto& p = Rodar({"pQuebra=0"});
    EXPECT_EQ(Linhas("cdsCustoFixo"), FixoPorItemEDepto);
    EXPECT_EQ(Linhas("cdsDptoFixo"),
              QStringList({"1 Fiscal 725.00", "2 Contábil 403.33", "3 Pessoal 1270.00", "4 Diretoria 80.00"}));
    EXPECT_EQ(Linhas("cdsCustoEscritFixo"),
              QStringList({"3 Aluguel 1130.00", "4 Energia 15.00", "6 Salários 1000.00", "11 Limpeza 333.33"}));
    // The three variable lists are views of one cost: 68.68 + 28.01 + 6.66 by department and 83.33
    // + 20.02 by item both make 103.35.
    EXPECT_EQ(Linhas("cdsCustoVariavel"), VariavelPorItemEDepto);
    EXPECT_EQ(Linhas("cdsDptoVariavel"), QStringList({"1 Fiscal 68.68", "2 Contábil 28.01", "3 Pessoal 6.66"}));
    EXPECT_EQ(Linhas("cdsCustoEscritVariavel"), QStringList({"8 Cópias 83.33", "9 Correio 20.02"}));
    // Module 5 serves departments 1 and 4: its 500 entries count for each of
    // them and once in the month's 700.
    EXPECT_EQ(Linhas("cdsCustoDptoConModFixo"),
              QStringList({"1 Fiscal 725.00 500.00 1.45", "2 Contábil 403.33 200.00 2.02",
                           "3 Pessoal 1270.00 0.00 0.00", "4 Diretoria 80.00 500.00 0.16"}));
    // Cost per entry is the department's cost over its entries, 68.68 / 500 rounding to 0.14.
    // Pessoal has no entries, and the division by zero is answered with 0.00.
    EXPECT_EQ(Linhas("cdsCustoDptoConModVariavel"),
              QStringList({"1 Fiscal 68.68 500.00 0.14", "2 Contábil 28.01 200.00 0.14", "3 Pessoal 6.66 0.00 0.00"}));
    EXPECT_EQ(p.GetValues("pTotalCustoFixo"), "2478,33");
    EXPECT_EQ(p.GetValues("pTotalCustoVariavel"), "103,35");
    EXPECT_EQ(p.GetValues("pTotalLancamento"), "700");
    // Without the breakdown these lists hold no rows, the module lists included, although the
    // entries per department above are still counted.
    for (const char* vazio : {"cdsCustoVariavelEmp", "cdsModulo", "cdsModuloEmp", "cdsCustoDptoConModFixoEmp",
                              "cdsCustoDptoConModVariavelEmp", "cdsEmpresaDptoFixo", "cdsEmpresaDptoVariavel",
                              "cdsCustoFixoClassif", "cdsCustoDptoTotalFixo", "cdsCustoDptoTotalVariavel"})
        EXPECT_TRUE(Linhas(vazio).isEmpty()) << vazio;
    // Blank, not "0": the weighed totals are not given a figure in this run.
    EXPECT_EQ(p.GetValues("pTotalValorComplexidadeFixo"), "");
    EXPECT_EQ(p.GetValues("pTotalValorComplexidadeVariavel"), "");
}

TEST_F(CustoFixoCustoVariavel, CompaniesTheirEntriesAndComplexity) {
    auto& p = Rodar({"pQuebra=1", "pComplexidade=2"});
    // The departments' entries add up to 1,200 because module 5 is in two of them, while the
    // companies' below add up to the month's 700. A share of the whole month therefore has to be
    // taken over the company figures.
    EXPECT_EQ(Linhas("cdsModulo"), QStringList({"1 500.00", "2 200.00", "4 500.00"}));
    EXPECT_EQ(Linhas("cdsModuloEmp"), QStringList({"1 450.00", "2 100.00", "3 150.00"}));
    // Correio's 10.01 of each company: 12.01 and 8.01 for the departments
    // whichever way it is looked at.
    EXPECT_EQ(Linhas("cdsCustoVariavelEmp"),
              QStringList({"1 Padaria Modelo 8 Cópias 1 Fiscal 40.00", "1 Padaria Modelo 9 Correio 1 Fiscal 6.01",
                           "1 Padaria Modelo 9 Correio 2 Contábil 4.00", "2 Loja Boa Vista 8 Cópias 2 Contábil 10.00",
                           "2 Loja Boa Vista 9 Correio 1 Fiscal 6.00", "2 Loja Boa Vista 9 Correio 2 Contábil 4.01",
                           "3 Oficina Central 8 Cópias 1 Fiscal 16.67", "3 Oficina Central 8 Cópias 2 Contábil 10.00",
                           "3 Oficina Central 8 Cópias 3 Pessoal 6.66"}));
    // Adding the companies' rows gives the department rows back to the cent: Cópias for Fiscal is
    // 40.00 + 16.67 = 56.67.
    EXPECT_EQ(Linhas("cdsCustoVariavel"), VariavelPorItemEDepto);
    // Variable cost already belongs to a company, so the last column, which holds the share by
    // entries in the fixed list, has no value here. Padaria Modelo's 46.01 + 4.00 is the 50.01
    // that the complexity check below starts from.
    EXPECT_EQ(Linhas("cdsCustoDptoConModVariavelEmp"),
              QStringList({"1 Padaria Modelo 1 Fiscal 46.01 400.00 -", "1 Padaria Modelo 2 Contábil 4.00 50.00 -",
                           "2 Loja Boa Vista 1 Fiscal 6.00 100.00 -", "2 Loja Boa Vista 2 Contábil 14.01 0.00 -",
                           "3 Oficina Central 1 Fiscal 16.67 0.00 -", "3 Oficina Central 2 Contábil 10.00 150.00 -",
                           "3 Oficina Central 3 Pessoal 6.66 0.00 -"}));
    // Pessoal has no entries in May: its 1,270.00 go to every company with
    // entries, by its share of the month's 700.
    EXPECT_EQ(
        Linhas("cdsCustoDptoConModFixoEmp"),
        QStringList(
            {"1 Padaria Modelo 1 Fiscal 725.00 400.00 580.00", "2 Loja Boa Vista 1 Fiscal 725.00 100.00 145.00",
             "1 Padaria Modelo 2 Contábil 403.33 50.00 100.83", "3 Oficina Central 2 Contábil 403.33 150.00 302.50",
             "1 Padaria Modelo 3 Pessoal 1270.00 0.00 816.43", "2 Loja Boa Vista 3 Pessoal 1270.00 0.00 181.43",
             "3 Oficina Central 3 Pessoal 1270.00 0.00 272.14", "1 Padaria Modelo 4 Diretoria 80.00 400.00 64.00",
             "2 Loja Boa Vista 4 Diretoria 80.00 100.00 16.00"}));
    // A factor of 1,000 fits; company 3 has none.
    EXPECT_EQ(Linhas("cdsEmpresaDptoFixo"),
              QStringList({"1 1561.26 2341.89 1.50", "2 342.43 342430.00 1000.00", "3 574.64 0.00 0.00"}));
    // Company, cost, weighed cost and factor. The weighing rounds each company's cost to the cent,
    // 50.01 x 1.5 = 75.015 giving 75.02, and a company without a factor weighs 0.00 rather than
    // keeping its cost.
    EXPECT_EQ(Linhas("cdsEmpresaDptoVariavel"),
              QStringList({"1 50.01 75.02 1.50", "2 20.01 20010.00 1000.00", "3 33.33 0.00 0.00"}));
    // The sum of the weighed costs, 2341.89 + 342430.00 + 0.00; the plain total checked last is
    // not touched by the weighing.
    EXPECT_EQ(p.GetValues("pTotalValorComplexidadeFixo"), "344771,89");
    EXPECT_EQ(p.GetValues("pTotalValorComplexidadeVariavel"), "20085,02");
    EXPECT_EQ(p.GetValues("pTotalCustoFixo"), "2478,33");
}

TEST_F(CustoFixoCustoVariavel, ComplexityOffLeavesItsListsEmpty) {
    auto& p = Rodar({"pQuebra=2", "pComplexidade=1"});
    EXPECT_TRUE(Linhas("cdsEmpresaDptoFixo").isEmpty());
    EXPECT_TRUE(Linhas("cdsEmpresaDptoVariavel").isEmpty());
    // The two totals are not alike with the weighing off: the variable one reads "0" and the fixed
    // one is blank, so a reader of these parameters must accept both forms.
    EXPECT_EQ(p.GetValues("pTotalValorComplexidadeVariavel"), "0");
    EXPECT_EQ(p.GetValues("pTotalValorComplexidadeFixo"), "");
}

// Setting 1 gives one tree for the whole office, setting 2 one tree per department. In the office
// tree a title has no department, shown as a dash, and an item has 0.
TEST_F(CustoFixoCustoVariavel, ClassificationSubtotalsForTheOfficeAndPerDepartment) {
    Rodar({"pOrdenar=3", "pQuebraTotDpto=1"});
    // Energia's own 5.00 of Fiscal and its share of the split are one row.
    EXPECT_EQ(Linhas("cdsCustoDptoTotalFixo", Classif),
              QStringList({"1 - 2478.33", "1.01 - 1478.33", "1.01.001 0 1130.00", "1.01.002 0 15.00",
                           "1.01.003 0 333.33", "1.02 - 1000.00", "1.02.001 0 1000.00"}));
    // The titles of branch 1 stay at 0.00 because they stand before the first variable item in the
    // plan, whereas the fixed list above has no title 2, which comes after its last item.
    EXPECT_EQ(Linhas("cdsCustoDptoTotalVariavel", Classif),
              QStringList({"1 - 0.00", "1.01 - 0.00", "1.02 - 0.00", "2 - 103.35", "2.01 0 83.33", "2.02 0 20.02"}));

    // Each department's tree starts its sums afresh: 1.01 is 725.00 for department 1 and 270.00
    // for department 3. Only department 3 has branch 1.02, since the others have no cost in it.
    Rodar({"pQuebraTotDpto=2"});
    EXPECT_EQ(Linhas("cdsCustoDptoTotalFixo", Classif),
              QStringList({"1 1 725.00",         "1.01 1 725.00",     "1.01.001 1 550.00", "1.01.002 1 8.33",
                           "1.01.003 1 166.67",  "1 2 403.33",        "1.01 2 403.33",     "1.01.001 2 300.00",
                           "1.01.002 2 3.33",    "1.01.003 2 100.00", "1 3 1270.00",       "1.01 3 270.00",
                           "1.01.001 3 200.00",  "1.01.002 3 3.34",   "1.01.003 3 66.66",  "1.02 3 1000.00",
                           "1.02.001 3 1000.00", "1 4 80.00",         "1.01 4 80.00",      "1.01.001 4 80.00"}));
    EXPECT_EQ(Linhas("cdsCustoDptoTotalFixo", {"DescrDptoEscrit"}).first(), "Fiscal");
}

// The new item has four levels under a mask of three and no title 1.02.002 above it. Its 7.00 must
// still reach the titles that do exist, taking 1.02 from 1000.00 to 1007.00 and 1 from 1270.00 to
// 1277.00.
TEST_F(CustoFixoCustoVariavel, AClassificationDeeperThanTheMaskIsToldAndStillAdded) {
    Executar(
        "insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, "
        "CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
        "VALORCUSTO) values (12, 2, '1.02.002.01', 'Encargos', 0)");
    Executar(
        "insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, "
        "SEQCUSTO, CODIGODPTOESCRIT, VALORCUSTO) "
        "values ('2024-05-01', 12, 1, 3, 7)");
    auto& p = Rodar({"pOrdenar=3", "pQuebraTotDpto=2"});
    EXPECT_TRUE(
        LinhasMensagem(p).contains("0 O custo 12 (1.02.002.01) tem mais níveis "
                                   "que a máscara da classificação (3)."));
    // Keeps the rows whose second column is department 3, the only one the new cost touches.
    const QStringList d3 = Linhas("cdsCustoDptoTotalFixo", Classif).filter(QRegularExpression("^\\S+ 3 "));
    EXPECT_EQ(d3, QStringList({"1 3 1277.00", "1.01 3 270.00", "1.01.001 3 200.00", "1.01.002 3 3.34",
                               "1.01.003 3 66.66", "1.02 3 1007.00", "1.02.001 3 1000.00", "1.02.002.01 3 7.00"}));
}

TEST_F(CustoFixoCustoVariavel, ASecondRunGivesTheSameFiguresAndTheBreakdownKeepsTheTotals) {
    // Every breakdown is switched on so that the comparison of the two runs covers as many filled
    // lists as possible; a list not cleared between runs would show doubled rows.
    const QStringList todos{"pQuebra=2", "pComplexidade=3", "pOrdenar=3", "pQuebraTotDpto=2", "pDemonstrar=1"};
    Rodar(todos);
    const QStringList primeira = Todos();
    Rodar(todos);
    EXPECT_EQ(Todos(), primeira);

    // Company fixed shares add up to each department's cost.
    TnDecimal fixo;
    // Summed as decimals, so the comparison is exact; a cent lost in a single company's share
    // would show.
    for (const QString& l : Linhas("cdsCustoDptoConModFixoEmp", {"ValorLancamento"})) fixo += TnDecimal::DeTexto(l);
    EXPECT_EQ(fixo, TnDecimal::DeTexto("2478.33"));
    const QStringList deptos = Linhas("cdsDptoVariavel");
    // With the breakdown the variable cost is split by company first, without it by department
    // directly, and the department figures must agree.
    Rodar({"pQuebra=0"});
    EXPECT_EQ(Linhas("cdsDptoVariavel"), deptos);
    EXPECT_EQ(Linhas("cdsCustoVariavel"), VariavelPorItemEDepto);
}

TEST_F(CustoFixoCustoVariavel, TheCompanyChoiceNarrowsOnlyThePerCompanyLists) {
    // Companies 2 and 3 still get the shares worked out over the whole office, as the unchanged
    // 2478,33 shows; the choice drops rows and does not share the cost again.
    auto& p = Rodar({"pQuebra=1", "pCodigoEmpresa=2-3"});
    EXPECT_EQ(Linhas("cdsCustoDptoConModFixoEmp", {"CodigoEmpresa", "CodigoDptoEscrit"}),
              QStringList({"2 1", "3 2", "2 3", "3 3", "2 4"}));
    EXPECT_EQ(Linhas("cdsCustoDptoConModVariavelEmp", {"CodigoEmpresa"}).join(','), "2,2,3,3,3");
    // This list keeps the rows of all three companies, three each, whatever the choice.
    EXPECT_EQ(Linhas("cdsCustoVariavelEmp").size(), 9);
    EXPECT_EQ(p.GetValues("pTotalCustoFixo"), "2478,33");
}

TEST_F(CustoFixoCustoVariavel, EntriesOfTheChosenKindsOnly) {
    // Fewer entries raise the cost per entry and leave the cost alone: 725.00 / 400 is 1.81,
    // against 1.45 with all 500.
    auto& p = Rodar({"pDigitImport=2"});  // typed only: 300 + 100 in module 5, 150 in module 2
    EXPECT_EQ(p.GetValues("pTotalLancamento"), "550");
    EXPECT_EQ(Linhas("cdsCustoDptoConModFixo").first(), "1 Fiscal 725.00 400.00 1.81");
    // Several kinds are given with a semicolon. These 150 and the 550 typed make up the month's
    // 700, so no entry is counted under two kinds.
    Rodar({"pDigitImport=1;3"});
    EXPECT_EQ(p.GetValues("pTotalLancamento"), "150");
}

// The rows sit on the month's edges on purpose: usage on 31 May counts and the 9 pages of 1 June
// do not. The department comes from the activity, so activity 2 puts its 5 pages under Contábil.
TEST_F(CustoFixoCustoVariavel, UsageTimeAndPagesPerCompanyAndDepartment) {
    Executar(
        "insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, "
        "CODIGODPTOESCRIT) values (1, 'Escrituração', 1), "
        "(2, 'Balancete', 2)");
    Executar(
        "insert into IMPRESSAORELAT (DATAIMPRESSAO, CODIGOEMPRESA, "
        "CODIGOUSUARIO, NOMERELAT, CODIGOTIPOFORM, "
        "CODIGOATIVIDADE, QTDEPAGINA, NUMEROVEZIMPRESSO) values "
        "('2024-05-10', 1, 1, 'RRA', 1, 1, 30, 1), "
        "('2024-05-11', 1, 1, 'RRB', 1, 2, 5, 1), ('2024-06-01', 1, 1, "
        "'RRB', 1, 2, 9, 1)");
    Executar(
        "insert into TEMPOUSO (DATAUSO, CODIGOEMPRESA, CODIGOUSUARIO, "
        "CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
        "values ('2024-05-31', 1, 1, 2, 1, 600), ('2024-05-02', 1, 1, 1, 1, "
        "1200)");
    Rodar({"pQuebra=2", "pDemonstrar=1"});
    EXPECT_EQ(Linhas("cdsImpressaoRelat"),
              QStringList({"1 Padaria Modelo 1 Fiscal 30", "1 Padaria Modelo 2 Contábil 5"}));
    EXPECT_EQ(Linhas("cdsTempoUso", {"CODIGOATIVIDADE", "TEMPOUSO"}), QStringList({"1 1200", "2 600"}));
    // By company alone the two departments' pages merge into one row, 30 + 5 = 35.
    Rodar({"pQuebra=1"});
    EXPECT_EQ(Linhas("cdsImpressaoRelat"), QStringList({"1 Padaria Modelo 35"}));
    Rodar({"pQuebra=0"});
    // Without the breakdown these data sets do not exist at all, unlike the lists that exist and
    // are empty, so callers must test the pointer.
    EXPECT_EQ(FCalculo->DataSet("cdsTempoUso"), nullptr);
    EXPECT_EQ(FCalculo->DataSet("cdsImpressaoRelat"), nullptr);
}

TEST_F(CustoFixoCustoVariavel, AnEmptyMonthGivesZeroTotals) {
    auto& p = Rodar({"pCompet=01/01/2023", "pQuebra=1", "pComplexidade=2", "pOrdenar=3"});
    // The classification input lists still hold the plan's titles.
    for (const QString& nome : TnVyrDPCustoFixoCustoVariavel::NomesDataSets())
        if (FCalculo->DataSet(nome) && !nome.endsWith("Classif")) {
            EXPECT_TRUE(Linhas(nome.toLatin1().constData()).isEmpty()) << nome.toStdString();
        }
    // With breakdown and weighing both on, an empty month writes "0" in all five totals, where a
    // run without the breakdown leaves the weighed ones blank.
    for (const char* total : {"pTotalCustoFixo", "pTotalCustoVariavel", "pTotalLancamento",
                              "pTotalValorComplexidadeFixo", "pTotalValorComplexidadeVariavel"})
        EXPECT_EQ(p.GetValues(total), "0") << total;
}

TEST_F(CustoFixoCustoVariavel, RunFromTheCommandLine) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    const TnSaida s = RodarNvyr({"TnVyrDPCustoFixoCustoVariavel", "pCompet=01/05/2024", "pQuebra=1"});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    // The printed figures carry a thousands point, which the parameters do not, and each company's
    // total is fixed plus variable: 1.561,26 + 50,01 = 1.611,27.
    for (const char* linha :
         {"Departamento | Custo Fixo | Custo Variável", "1 - Fiscal | 725,00 | 68,68", "3 - Pessoal | 1.270,00 | 6,66",
          "Total | 2.478,33 | 103,35", "Empresa | Custo Fixo | Custo Variável | Total",
          "1 - Padaria Modelo | 1.561,26 | 50,01 | 1.611,27", "3 - Oficina Central | 574,64 | 33,33 | 607,97"})
        EXPECT_TRUE(s.Linhas.contains(QString::fromUtf8(linha))) << linha << "\n" << s.Linhas.join('\n').toStdString();
}

// The subtotal walk on its own, over the plan's shapes that matter.
TEST(TotalizarNiveis, EachTitleHoldsTheSumOfItsSubtree) {
    // Builds a plan row from its classification, its kind (1 a title, 2 an item) and its value; a
    // title starts at zero and gets its figure from the walk.
    const auto linha = [](const char* classif, int tipo, const char* valor = "0") {
        return TnLinhaClassif{0, QString(), tipo, QString::fromLatin1(classif), TnDecimal::DeTexto(valor)};
    };
    // A title is kept when an item follows it anywhere later in the plan, even one outside its
    // branch, and then shows 0.00. Titles after the last item are dropped, so title 2 is missing
    // from the first result and a plan of titles alone gives nothing.
    const struct {
        QVector<TnLinhaClassif> Plano;
        QStringList Esperado;
    } casos[] = {
        {{linha("1", 1), linha("1.01", 1), linha("1.01.001", 2, "100"), linha("1.01.002", 2, "50"), linha("1.02", 1),
          linha("1.02.001", 2, "30"), linha("2", 1)},
         {"1 180.00", "1.01 150.00", "1.01.001 100", "1.01.002 50", "1.02 30.00", "1.02.001 30"}},
        // An empty group followed by a sibling item holds nothing of it.
        {{linha("1", 1), linha("1.01", 1), linha("1.02", 2, "10")}, {"1 10.00", "1.01 0.00", "1.02 10"}},
        {{linha("2", 1), linha("1", 1)}, {}},
        {{}, {}},
    };
    for (const auto& c : casos) {
        QStringList r;
        for (const TnLinhaClassif& l : nVyrTotalizarNiveis(c.Plano)) r << l.Classificacao + " " + l.Valor.ParaSQL();
        EXPECT_EQ(r, c.Esperado);
    }
    // Levels are the parts between dots, and an empty text still counts as one.
    for (auto [texto, niveis] : {std::pair{"", 1}, std::pair{"1.2.3", 3}, std::pair{"9.99.999", 3}})
        EXPECT_EQ(TnVyrDPCustoFixoCustoVariavel::CountLevels(texto), niveis) << texto;
}

TEST(Ratear, SharesAddUpToTheAmount) {
    const auto d = [](const char* t) { return TnDecimal::DeTexto(t); };
    const auto partes = [](const QVector<TnDecimal>& v) {
        QStringList r;
        for (const TnDecimal& x : v) r << x.ParaSQL();
        return r.join(' ');
    };
    // Each share is rounded by itself and the last takes what is left: 3.33 and 3.33 leave 3.34 of
    // 10.
    EXPECT_EQ(partes(nVyrRatear(d("10"), {d("33.33"), d("33.33"), d("33.34")}, 100)), "3.33 3.33 3.34");
    // The weights add up to 99.99 of 100, and the amount is still handed out in full.
    EXPECT_EQ(partes(nVyrRatear(d("100"), {d("33.33"), d("33.33"), d("33.33")}, 100)), "33.33 33.33 33.34");
    EXPECT_EQ(partes(nVyrRatear(d("1"), {}, 100)), "");
    // Rows and columns must both close. The two rows are equal, so splitting each alone would give
    // them the same cents and a first column of 12.02 or 12.00; the cent has to move between rows
    // to reach 12.01 and 8.01.
    const auto m = nVyrRatearMatriz({d("10.01"), d("10.01")}, {d("12.01"), d("8.01")});
    EXPECT_EQ(partes(m[0]) + " / " + partes(m[1]), "6.01 4.00 / 6.00 4.01");
}
