// The cost by time of May 2024 worked out by hand: the fixed cost shared by
// the time per department or in total, each company's own variable postings,
// the margin, companies without time and a month without any.
#include "nVyrTesteCustoTempo.h"

namespace {

TnDecimal Soma(const TnVyrCustoTempoMes& m, TnDecimal TnVyrCustoTempoEmpresa::* campo) {
    TnDecimal s;
    for (const TnVyrCustoTempoEmpresa& e : m.Empresas) s += e.*campo;
    return s;
}

}  // namespace

TEST_F(TnTesteCustoTempo, EachApportionmentOfTheHours) {
    Executar("update CFGEMPRESAVYR set MARGEMLUCRO = 10 where CODIGOEMPRESA = 2");
    const struct {
        TnRateioHoras Rateio;
        QStringList Empresas;
    } casos[] = {
        // Fiscal 725.00 by 3600:7200, Contábil 403.33 to company 1 alone,
        // Pessoal 1270.00 and Diretoria 80.00 (no time) by 5400:9000.
        {nrhPorEmpresa,
         {"1|5400|01:30:00|1151.25|50.01|1201.26", "2|9000|02:30:00|1327.08|20.01|1347.09", "3|0|00:00:00|0.00|33.33|33.33"}},
        // 2478.33 by 5400:9000.
        {nrhTotalEmpresas,
         {"1|5400|01:30:00|929.37|50.01|979.38", "2|9000|02:30:00|1548.96|20.01|1568.97", "3|0|00:00:00|0.00|33.33|33.33"}},
        // Company 2 with 10 % on its total; the fixed cost stays without it.
        {nrhTotalComMargem,
         {"1|5400|01:30:00|929.37|50.01|979.38", "2|9000|02:30:00|1548.96|20.01|1725.87", "3|0|00:00:00|0.00|33.33|33.33"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Rateio));
        const TnVyrCustoTempoMes m = nVyrCalcularCustoTempo(QDate(2024, 5, 17), c.Rateio);
        EXPECT_EQ(m.Mes, QDate(2024, 5, 1));
        EXPECT_EQ(Empresas(m), c.Empresas);
        EXPECT_EQ(m.Segundos, 14400);
        EXPECT_EQ(m.CustoFixo.ParaSQL(), "2478.33");
        EXPECT_EQ(m.CustoVariavel.ParaSQL(), "103.35");
        EXPECT_EQ(Soma(m, &TnVyrCustoTempoEmpresa::CustoFixo), m.CustoFixo);
        EXPECT_EQ(Soma(m, &TnVyrCustoTempoEmpresa::CustoVariavel), m.CustoVariavel);
        EXPECT_TRUE(m.NaoDistribuido.EhZero());
    }
}

TEST_F(TnTesteCustoTempo, DepartmentLinesAddUpAndTheLastCompanyTakesTheCent) {
    // Three equal hours on an activity without department: every department
    // goes by all the time, a third each, the last company in code order
    // taking what the rounding left.
    Executar("delete from TEMPOUSO");
    Executar(
        "insert into TEMPOUSO (DATAUSO, CODIGOEMPRESA, CODIGOUSUARIO, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
        "values ('2024-05-02', 1, 1, 9, 1, 3600), ('2024-05-02', 2, 1, 9, 1, 3600), ('2024-05-02', 3, 1, 9, 1, 3600)");
    const TnVyrCustoTempoMes m = nVyrCalcularCustoTempo(QDate(2024, 5, 1), nrhPorEmpresa);
    ASSERT_EQ(m.Empresas.size(), 3);
    QStringList deptos;
    for (const auto& [codigo, d] : m.Empresas[2].Deptos)
        deptos << QStringLiteral("%1 %2 %3 %4").arg(codigo).arg(d.Descricao).arg(d.Segundos).arg(d.CustoFixo.ParaSQL());
    EXPECT_EQ(deptos, QStringList({"1 Fiscal 0 241.66", "2 Contábil 0 134.45", "3 Pessoal 0 423.34", "4 Diretoria 0 26.66"}));
    EXPECT_EQ(m.Empresas[0].CustoFixo.ParaSQL(), "826.11");
    EXPECT_EQ(m.Empresas[2].CustoFixo.ParaSQL(), "826.11");
    EXPECT_EQ(Soma(m, &TnVyrCustoTempoEmpresa::CustoFixo), m.CustoFixo);
}

TEST_F(TnTesteCustoTempo, AMonthWithoutTimeLeavesTheFixedCostUndistributed) {
    Executar("delete from TEMPOUSO");
    for (TnRateioHoras r : {nrhPorEmpresa, nrhTotalEmpresas, nrhTotalComMargem}) {
        const TnVyrCustoTempoMes m = nVyrCalcularCustoTempo(QDate(2024, 5, 1), r);
        EXPECT_EQ(m.NaoDistribuido.ParaSQL(), "2478.33");
        EXPECT_EQ(Empresas(m), QStringList({"1|0|00:00:00|0.00|50.01|50.01", "2|0|00:00:00|0.00|20.01|20.01",
                                            "3|0|00:00:00|0.00|33.33|33.33"}));
    }
    // Nothing at all in the month: nothing to share.
    const TnVyrCustoTempoMes vazio = nVyrCalcularCustoTempo(QDate(2023, 1, 1), nrhTotalEmpresas);
    EXPECT_TRUE(vazio.Empresas.isEmpty());
    EXPECT_TRUE(vazio.CustoFixo.EhZero());
    EXPECT_TRUE(vazio.NaoDistribuido.EhZero());
}
