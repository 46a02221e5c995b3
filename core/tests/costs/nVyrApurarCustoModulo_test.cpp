// The calculation by module entries over the hand-worked month of the cost
// fixture: each company's fixed cost, fixed plus variable cost, usage time in
// seconds and pages stored per month as the cost table gives them, with each
// way of weighing the complexity; a company filter, a failure in the
// calculation, a first month after the last, and the run as a job.
#include "costs/nVyrDPApurarCustoModulo_U.h"
#include "costs/nVyrRRTabelaCustos_U.h"
#include "nDataUtil_U.h"
#include "nDireitoUsuario_U.h"
#include "nVyrTesteCustoFixoCustoVariavel.h"
#include "nVyrTesteJanelas.h"

namespace {

class ApurarCustoModulo : public CustoFixoCustoVariavel {
protected:
    void SetUp() override {
        CustoFixoCustoVariavel::SetUp();
        // A code past four digits, with usage time only.
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (12345, 'Grande Rede')");
        Executar("insert into TEMPOUSO (DATAUSO, CODIGOEMPRESA, CODIGOUSUARIO, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
                 "values ('2024-05-02', 1, 1, 1, 1, 5400), ('2024-05-20', 1, 2, 1, 1, 1800), "
                 "('2024-05-21', 2, 1, 1, 1, 90000), ('2024-05-22', 12345, 1, 1, 1, 3600)");
        Executar("insert into IMPRESSAORELAT (DATAIMPRESSAO, CODIGOEMPRESA, CODIGOUSUARIO, NOMERELAT, CODIGOTIPOFORM, "
                 "CODIGOATIVIDADE, QTDEPAGINA, NUMEROVEZIMPRESSO) values ('2024-05-03', 2, 1, 'R', 1, 1, 7, 1)");
    }
    TnVyrDPApurarCustoModulo& Apurar(const char* empresas = "", const char* complexidade = "1",
                                     const char* inicio = "01/05/2024", const char* fim = "01/06/2024") {
        auto& p = Processo<TnVyrDPApurarCustoModulo>("TnVyrDPApurarCustoModulo");
        p.SetValues("pDataInicial", inicio);
        p.SetValues("pDataFinal", fim);
        p.SetValues("pCodigoEmpresa", empresas);
        p.SetValues("pComplexidade", complexidade);
        p.Executar();
        return p;
    }
    // "company month fixed total seconds pages" of each stored row.
    QStringList Totais() {
        auto r = ExecutarSQL("select CODIGOEMPRESA, DATAUSO, CUSTOFIXO, CUSTOTOTAL, TEMPOUSO, QTDEIMPRESSAO "
                             "from TOTALCUSTOAPONT order by DATAUSO, CODIGOEMPRESA");
        QStringList l;
        for (r->First(); !r->Eof(); r->Next())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(r->Fields(0).AsString(), MesAno(r->Fields(1).AsDate()), Dinheiro(r->Fields(2)),
                          Dinheiro(r->Fields(3)), r->Fields(4).AsString(), r->Fields(5).AsString());
        return l;
    }
    static QString Dinheiro(const TnField& f) { return f.IsNull() ? QString() : f.AsDecimal().ComEscala(2).ParaSQL(); }
    // The same of the cost table the report prints.
    static QStringList Tabela(const QVector<TnMesTabelaCustos>& meses) {
        QStringList l;
        for (const TnMesTabelaCustos& m : meses)
            for (const TnEmpresaTabelaCustos& e : m.Empresas)
                l << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(e.Empresa)
                         .arg(MesAno(m.Mes), e.CustoFixo.ParaSQL(), e.CustoTotal.ParaSQL())
                         .arg(e.TempoUso)
                         .arg(e.Paginas);
        return l;
    }
};

}  // namespace

// May as the cost report shows it per company (fixed 1561.26, 342.43, 574.64;
// variable 50.01, 20.01, 33.33; complexity 1.5, 1000 and none); June's fixed
// cost all company 3's, its variable cost company 1's.
TEST_F(ApurarCustoModulo, StoresEachCompanysFiguresOfTheCostTablePerMonth) {
    const QStringList junho{"1 06/2024 0.00 99.00 0 0", "3 06/2024 777.00 777.00 0 0"};
    const struct {
        const char* complexidade;
        QStringList maio;
    } casos[] = {
        {"1", {"1 05/2024 1561.26 1611.27 7200 0", "2 05/2024 342.43 362.44 90000 7", "3 05/2024 574.64 607.97 0 0"}},
        // Weighed and scaled back to the companies' 2478.33 and 103.35.
        {"2", {"1 05/2024 16.83 17.22 7200 0", "2 05/2024 2461.50 2564.46 90000 7", "3 05/2024 0.00 0.00 0 0"}},
        // Weighed.
        {"3", {"1 05/2024 2341.89 2416.91 7200 0", "2 05/2024 342430.00 362440.00 90000 7",
               "3 05/2024 0.00 0.00 0 0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.complexidade);
        // Each month's inner calculation shows no progress of its own.
        TnContarProgressos progressos;
        TnVyrDPApurarCustoModulo& p = Apurar("", c.complexidade);
        EXPECT_EQ(progressos.Mostrados, 1);
        const QStringList totais = Totais();
        EXPECT_EQ(totais.mid(0, 4).join('\n'), (c.maio + QStringList{"12345 05/2024 0.00 0.00 3600 0"}).join('\n'));
        if (QLatin1String(c.complexidade) == QLatin1String("1")) {
            EXPECT_EQ(totais.mid(4).join('\n'), junho.join('\n'));
        }
        EXPECT_EQ(Tabela(p.TabelaPeriodo()).join('\n'), totais.join('\n'));
        EXPECT_EQ(p.Totais(), 0);
        EXPECT_EQ(LinhasMensagem(p), QStringList{"1 Operação concluída! Tempo decorrido"});
    }
}

TEST_F(ApurarCustoModulo, AFilterReplacesOnlyTheChosenCompaniesAndAFailureNothing) {
    Executar("insert into TOTALCUSTOAPONT (CODIGOEMPRESA, DATAUSO, CUSTOFIXO) values (1, '2024-05-01', 12345), "
             "(3, '2024-05-01', 777), (3, '2024-07-01', 1)");
    Apurar("2-3");
    const QStringList filtrado{"1 05/2024 12345.00   ", "2 05/2024 342.43 362.44 90000 7",
                               "3 05/2024 574.64 607.97 0 0", "3 06/2024 777.00 777.00 0 0", "3 07/2024 1.00   "};
    EXPECT_EQ(Totais().join('\n'), filtrado.join('\n'));
    // The calculation fails after the period was deleted.
    Executar("drop table CFGEMPRESAVYR");
    EXPECT_THROW(Apurar("", "2"), EnErro);
    EXPECT_EQ(Totais().join('\n'), filtrado.join('\n'));
    // A first month after the last deletes and writes nothing.
    Apurar("", "1", "01/06/2024", "01/05/2024");
    EXPECT_EQ(Totais().join('\n'), filtrado.join('\n'));
}

TEST_F(ApurarCustoModulo, RunsAsAJobAndItsTablePrints) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    const TnSaida s = RodarNvyr({"TnVyrDPApurarCustoModulo", "pDataInicial=05/2024", "pDataFinal=05/2024"});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString() << s.Linhas.join('\n').toStdString();
    EXPECT_EQ(Totais().size(), 4);
    auto& p = Processo<TnVyrDPApurarCustoModulo>("TnVyrDPApurarCustoModulo");
    p.SetValues("pDataInicial", "01/05/2024");
    p.SetValues("pDataFinal", "01/06/2024");
    const auto linhas = nVyrLinhasTabelaCustos(p.TabelaPeriodo());
    const QString pdf = QStringLiteral(NVYR_BUILD_DIR "/nVyrRRTabelaCustosPeriodo.pdf");
    QFile::remove(pdf);
    nGerarRelatorioPdf("nVyrRRTabelaCustos", nVyrVariaveisTabelaCustos(p), {{linhas->objectName(), linhas.get()}}, pdf);
    const QString texto = TextoPdf(pdf).simplified();
    for (const char* t : {"Tabela de Custos", "Competência: 05/2024", "Empresa: 0002 - Loja Boa Vista",
                          "Tempo de Uso 25:00:00", "Impressão Relatório - Quantidade Páginas 7",
                          "Total Custos Fixos da Empresa 342,43", "Total Custos Fixos/Variáveis 362,44",
                          "Empresa: 12345 - Grande Rede", "Tempo de Uso 01:00:00", "Competência: 06/2024", "Empresa: 0003 -"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}
