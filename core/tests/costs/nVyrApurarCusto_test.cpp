// "Apurar Custos por Tempo" over the hand-worked May and June 2024: the totals
// stored per month and company are the calculation's, a rerun replaces the
// period, a failure leaves the old totals, the follow-up inquiry reads them,
// and the run is held to the user's right like the menu.
#include "costs/nVyrDPApurarCusto_U.h"
#include "costs/nVyrEntidadeCustoAcompMensal_U.h"
#include "nDireitoUsuario_U.h"
#include "nVyrTesteCustoTempo.h"
#include "nVyrTesteJanelas.h"

namespace {

class ApurarCusto : public TnTesteCustoTempo {
protected:
    void SetUp() override {
        TnTesteCustoTempo::SetUp();
        // Before: May of company 1 and 3, and July, outside the period.
        Executar("insert into TOTALCUSTO (CODIGOEMPRESA, DATAUSO, TEMPOUSO, CUSTOTOTAL, CUSTOFIXO) values "
                 "(1, '2024-05-01', 1, 1, 1), (3, '2024-05-01', 3, 3, 3), (1, '2024-07-01', 7, 7, 7)");
    }
    TnVyrDPApurarCusto& Apurar(const char* rateio, const char* empresas = "") {
        auto& p = Processo<TnVyrDPApurarCusto>("TnVyrDPApurarCusto");
        p.SetValues("pDataInicial", "01/05/2024");
        p.SetValues("pDataFinal", "01/06/2024");
        p.SetValues("pCodigoEmpresa", empresas);
        p.SetValues("pRateioHoras", rateio);
        p.Executar();
        return p;
    }
    // "company mm/yyyy seconds total fixed" of the stored rows.
    static QStringList Totais() {
        auto r = ExecutarSQL("select CODIGOEMPRESA, DATAUSO, TEMPOUSO, CUSTOTOTAL, CUSTOFIXO from TOTALCUSTO "
                             "order by DATAUSO, CODIGOEMPRESA");
        QStringList l;
        for (r->First(); !r->Eof(); r->Next())
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r->Fields(0).AsString(), r->Fields(1).AsDate().toString("MM/yyyy"), r->Fields(2).AsString(),
                          r->Fields(3).AsDecimal().ComEscala(2).ParaSQL(), r->Fields(4).AsDecimal().ComEscala(2).ParaSQL());
        return l;
    }
    // The same from the calculation itself, for the months given.
    static QStringList Calculados(TnRateioHoras rateio, const QList<QDate>& meses) {
        QStringList l;
        for (const QDate& mes : meses)
            for (const TnVyrCustoTempoEmpresa& e : nVyrCalcularCustoTempo(mes, rateio).Empresas)
                l << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(e.CodigoEmpresa)
                         .arg(mes.toString("MM/yyyy"))
                         .arg(e.Segundos)
                         .arg(e.CustoTotal.ParaSQL(), e.CustoFixo.ParaSQL());
        return l;
    }
    const QList<QDate> Meses{QDate(2024, 5, 1), QDate(2024, 6, 1)};
};

}  // namespace

TEST_F(ApurarCusto, StoresTheCalculationsTotalsAndARerunReplacesThePeriod) {
    for (const auto& [texto, rateio] : {std::pair{"1", nrhPorEmpresa}, std::pair{"2", nrhTotalEmpresas},
                                        std::pair{"3", nrhTotalComMargem}}) {
        SCOPED_TRACE(texto);
        for (int vez = 0; vez < 2; ++vez) {
            // Each month's inner calculation shows no progress of its own.
            TnContarProgressos progressos;
            const TnVyrDPApurarCusto& p = Apurar(texto);
            EXPECT_EQ(progressos.Mostrados, 1);
            EXPECT_EQ(LinhasMensagem(p), QStringList{"1 Operação concluída! Tempo decorrido"});
            EXPECT_EQ(Totais(), Calculados(rateio, Meses) + QStringList{"1 07/2024 7 7.00 7.00"});
        }
    }
    // By hand, May by department; June's Pessoal has no time of its own and
    // goes whole to company 3, the only one with time.
    Apurar("1");
    EXPECT_EQ(Totais(), QStringList({"1 05/2024 5400 1201.26 1151.25", "2 05/2024 9000 1347.09 1327.08",
                                     "3 05/2024 0 33.33 0.00", "1 06/2024 0 99.00 0.00", "3 06/2024 3600 777.00 777.00",
                                     "1 07/2024 7 7.00 7.00"}));
    // Chosen companies: only theirs replaced.
    Executar("update TOTALCUSTO set CUSTOFIXO = 1 where CODIGOEMPRESA = 1");
    Apurar("2", "2-3");
    EXPECT_EQ(Totais(), QStringList({"1 05/2024 5400 1201.26 1.00", "2 05/2024 9000 1568.97 1548.96",
                                     "3 05/2024 0 33.33 0.00", "1 06/2024 0 99.00 1.00", "3 06/2024 3600 777.00 777.00",
                                     "1 07/2024 7 7.00 1.00"}));
}

TEST_F(ApurarCusto, TheFollowUpAddsTheMarginToTheFixedCostOnce) {
    Executar("update CFGEMPRESAVYR set MARGEMLUCRO = 10 where CODIGOEMPRESA = 2");
    Apurar("3");
    nVyrEntidadeCustoAcompMensal::TnDadosCustoTempo dados;
    dados.DataInicial = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    dados.DataFinal = QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59));
    dados.CodigoEmpresa = QStringLiteral("2");
    for (const auto& [listar, valor] : {std::pair{nlcCustoFixo, "1548.96"}, std::pair{nlcCustoFixoMargem, "1703.86"},
                                        std::pair{nlcHoras, "150"}}) {
        dados.Listar = listar;
        dados.CarregaDados();
        ASSERT_EQ(dados.Empresas.size(), 1);
        EXPECT_EQ(dados.Empresas[0].Meses[0].Valor.ComEscala(2), TnDecimal::DeTexto(valor).ComEscala(2)) << valor;
    }
}

TEST_F(ApurarCusto, AFailureLeavesTheOldTotalsAndAMonthWithoutTimeIsTold) {
    const QStringList antes = Totais();
    RecusarInsercao("TOTALCUSTO", "new.CODIGOEMPRESA = 3", "recusado");
    EXPECT_THROW(Apurar("1"), EnErro);
    EXPECT_EQ(Totais(), antes);
    EXPECT_EQ(static_cast<TnVyrDPApurarCusto&>(*FProcesso).Mensagem.Textos().last(), "Tudo cancelado");
    EXPECT_FALSE(FConexao->InTransaction());
    EXPECT_THROW(Apurar("4"), EnParam);
    EXPECT_EQ(Totais(), antes);

    Executar("delete from TEMPOUSO");
    auto& p = Apurar("2", "1-2");
    EXPECT_TRUE(p.Mensagem.Textos().contains(
        "Mes: 05/2024 - Sem tempo de uso no mês: custo fixo não distribuído às empresas 2.478,33"));
    EXPECT_TRUE(p.Mensagem.Textos().contains(
        "Mes: 06/2024 - Sem tempo de uso no mês: custo fixo não distribuído às empresas 777,00"));
    EXPECT_EQ(Totais(), QStringList({"1 05/2024 0 50.01 0.00", "2 05/2024 0 20.01 0.00", "3 05/2024 3 3.00 3.00",
                                     "1 06/2024 0 99.00 0.00", "1 07/2024 7 7.00 7.00"}));
}

// As a job, and only for a user the menu would let open it.
TEST_F(ApurarCusto, RunsAsAJobUnderTheUsersRight) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true);
    nDMDireitoUsuario.CriarUsuario(*FConexao, 8, "carla", "segredo-2", false);
    const QStringList apurar{"TnVyrDPApurarCusto", "pDataInicial=01/05/2024", "pDataFinal=31/05/2024",
                             "pRateioHoras=1"};
    TnSaida s = RodarNvyr(apurar, "carla", "segredo-2");
    EXPECT_EQ(s.Codigo, 1);
    EXPECT_EQ(s.Erro.trimmed(), "O usuário carla não tem permissão para \"Apurar Custos por Tempo\".");
    EXPECT_EQ(Totais().size(), 3);
    s = RodarNvyr(apurar);
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString() << s.Linhas.join('\n').toStdString();
    EXPECT_EQ(Totais(), QStringList({"1 05/2024 5400 1201.26 1151.25", "2 05/2024 9000 1347.09 1327.08",
                                     "3 05/2024 0 33.33 0.00", "1 07/2024 7 7.00 7.00"}));
    nDMDireitoUsuario.DefinirDireito(*FConexao, 8, "actTnVyrDPApurarCusto", true);
    s = RodarNvyr(apurar, "carla", "segredo-2");
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString();
}
