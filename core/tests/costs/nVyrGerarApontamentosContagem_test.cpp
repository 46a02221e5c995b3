// The module entry generation over the counting's real result: a small month
// of fiscal and accounting entries folded into one row per company and suite
// module, the month replaced in one transaction once the user agrees.
#include "nVyrTesteGerarApontamentos.h"
#include "nVyrTesteJanelas.h"

namespace {

class GerarApontamentosContagem : public GerarApontamentosModulos {
protected:
    void SetUp() override {
        GerarApontamentosModulos::SetUp();
        SemearMaio();
    }
};

}  // namespace

TEST_F(GerarApontamentosContagem, TheCountingsResultFoldsPerCompanyAndModule) {
    auto& p = Gerar();
    // The counting's own progress stays hidden: the generation's two show.
    TnContarProgressos progressos;
    p.Executar();
    EXPECT_EQ(progressos.Mostrados, 2);
    EXPECT_EQ(Linhas(), Maio);
    EXPECT_EQ(LinhasMensagem(p), QStringList({"4 3 Apontamentos gerados", "1 Operação concluída! Tempo decorrido"}));
    EXPECT_TRUE(FRoteiro->Perguntas().isEmpty());
}

TEST_F(GerarApontamentosContagem, ASecondGenerationReplacesTheMonthOnlyWhenTheUserAgrees) {
    Contagem("2024-05-01", 9, 7, 50);   // a company and module the counting no longer yields
    Contagem("2024-06-01", 1, 5, 8);
    auto& nao = Gerar({"Não"});
    nao.Executar();
    EXPECT_EQ(FRoteiro->Perguntas(), QStringList({nMensagem("nVyrSApontCompetExiste")}));
    EXPECT_EQ(LinhasMensagem(nao), QStringList({"4 0 Apontamentos gerados", "1 Operação concluída! Tempo decorrido"}));
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 9/7 50/0/0", "2024-06-01 1/5 8/0/0"}));

    auto& sim = Gerar({"Sim"});
    sim.Executar();
    EXPECT_EQ(LinhasMensagem(sim).first(), "4 3 Apontamentos gerados");
    EXPECT_EQ(Linhas(), Maio + QStringList{"2024-06-01 1/5 8/0/0"});
}

TEST_F(GerarApontamentosContagem, AFailedReplacementLeavesTheMonthAsItWas) {
    Contagem("2024-05-01", 9, 7, 50);
    RecusarInsercao("CONTROLEMODULO", "new.CODIGOEMPRESA = 2", "empresa bloqueada");
    EXPECT_THROW(Gerar({"Sim"}).Executar(), EnBanco);
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 9/7 50/0/0"}));
}

TEST_F(GerarApontamentosContagem, RunsFromTheCommandLine) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    const TnSaida s = RodarNvyr({"TnVyrDPGerarApontamentosModulos", "pCompet=01/05/2024", "pCodigoCfgApont=1"});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    EXPECT_TRUE(s.Linhas.contains("3 Apontamentos gerados")) << s.Linhas.join('\n').toStdString();
    EXPECT_EQ(Linhas(), Maio);
}
