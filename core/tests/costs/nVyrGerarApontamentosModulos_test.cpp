// The module entry generation where the counting finds nothing or is not
// reached: the fold of subdivisions into suite modules, a counted module
// without a department, a counting that fails, a stored month kept when the
// counting finds nothing.
#include "nVyrTesteGerarApontamentos.h"

TEST_F(GerarApontamentosModulos, SubdivisionsFoldIntoTheirSuiteModules) {
    const std::pair<int, int> casos[] = {{1, 2},   {19, 2},   {20, 7},   {21, 7},   {40, 5},  {45, 5},  {48, 5},
                                         {60, 3},  {65, 3},   {80, 4},   {100, 13}, {102, 13}, {120, 14}, {122, 14},
                                         {139, 14}, {140, 0}, {0, 0}};
    for (auto [subdivisao, modulo] : casos)
        EXPECT_EQ(TnVyrDPGerarApontamentosModulos::ModuloDaSubdivisao(subdivisao), modulo) << subdivisao;
    EXPECT_EQ(AcoesDoMenu(5, "GerarApontamentosModulos"),
              QStringList({"actTnVyrDPGerarApontamentosModulos|02 Movimentos\\25 Custos e Produtividade|25|1"}));
}

TEST_F(GerarApontamentosModulos, ACountedModuleWithoutADepartmentWritesNothing) {
    Executar("delete from DEPARTAMENTOESCRIT where CODIGOMODULO = 5");
    auto& p = Gerar();
    try {
        p.Executar();
        FAIL() << "aceito";
    } catch (const EnErro& e) {
        EXPECT_EQ(e.Mensagem(), nMensagem("nVyrSInfoCadastroModuloDepart"));
    }
    EXPECT_EQ(LinhasMensagem(p), QStringList({"0 Módulo Escrita Fiscal não possuí relacionamento com departamento"}));
    EXPECT_TRUE(Linhas().isEmpty());
}

TEST_F(GerarApontamentosModulos, AFailedCountingIsToldAndNothingWritten) {
    Contagem("2024-05-01", 9, 7, 50);
    auto& p = Gerar({}, "7");
    p.Executar();
    EXPECT_EQ(LinhasMensagem(p), QStringList({"0 Configuração dos apontamentos não encontrada."}));
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 9/7 50/0/0"}));
}

TEST_F(GerarApontamentosModulos, AnEmptyCountingKeepsAStoredMonth) {
    Contagem("2024-05-01", 9, 7, 50);
    auto& p = Gerar({"Sim"});
    EXPECT_THROW(p.Executar(), EnAbort);
    EXPECT_EQ(LinhasMensagem(p), QStringList({"4 " + nMensagem("nVyrSCompetSemDados")}));
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 9/7 50/0/0"}));
}
