// The run both cost calculations share, over a calculation of the test's own:
// the period's totals of the chosen companies replaced in one transaction,
// companies outside the register or the choice not stored, a failure leaving
// the old totals, and the month's messages.
#include "costs/nVyrDPApuracaoCusto_U.h"
#include "nDataUtil_U.h"
#include "nDecimal_U.h"
#include "nVyrTesteTarefas.h"

namespace {

class TnTotalTeste : public TnTotalCustoMes {
public:
    using TnTotalCustoMes::TnTotalCustoMes;
    QString Tabela() const override { return QStringLiteral("TOTALCUSTOAPONT"); }
    TnDecimal Custo;

protected:
    void ValoresMes(QList<QPair<QString, QVariant>>& v) const override {
        v.append({QStringLiteral("CUSTOFIXO"), Custo.ParaVariant()});
    }
};

// Companies 1, 2, 3 and 9 (not in the register), each month's cost the month
// times 100 plus the company; June has a message; FFalharEm fails a month.
class TnApuracaoTeste : public TnVyrDPApuracaoCusto {
public:
    TnApuracaoTeste() : TnVyrDPApuracaoCusto(nullptr, "Apuração de teste", "TOTALCUSTOAPONT") {}
    QDate FFalharEm;
    QList<QDate> FMeses;

protected:
    QString CalcularMes(const QDate& mes) override {
        FMeses << mes;
        if (mes == FFalharEm) throw EnErro(QStringLiteral("falhou"));
        for (int empresa : {1, 2, 3, 9}) NovoTotal<TnTotalTeste>(empresa, mes).Custo = TnDecimal(mes.month() * 100 + empresa);
        return mes.month() == 6 ? QStringLiteral("aviso de junho") : QString();
    }
};

class ApuracaoCusto : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Loja Boa Vista'), (3, 'Oficina Central')");
        // Stored before: May of 1 and 3, July of 1.
        Executar("insert into TOTALCUSTOAPONT (CODIGOEMPRESA, DATAUSO, CUSTOFIXO) values (1, '2024-05-01', 1), "
                 "(3, '2024-05-01', 3), (1, '2024-07-01', 7)");
    }
    void Apurar(const char* inicio, const char* fim, const char* empresas = "") {
        FProcesso.SetValues("pDataInicial", inicio);
        FProcesso.SetValues("pDataFinal", fim);
        FProcesso.SetValues("pCodigoEmpresa", empresas);
        FProcesso.Executar();
    }
    QStringList Totais() {
        auto r = ExecutarSQL("select CODIGOEMPRESA, DATAUSO, CUSTOFIXO from TOTALCUSTOAPONT order by DATAUSO, CODIGOEMPRESA");
        QStringList l;
        for (r->First(); !r->Eof(); r->Next())
            l << QStringLiteral("%1 %2 %3").arg(r->Fields(0).AsString(), MesAno(r->Fields(1).AsDate()),
                                                r->Fields(2).AsDecimal().Formatar("0"));
        return l;
    }
    TnApuracaoTeste FProcesso;
};

}  // namespace

TEST_F(ApuracaoCusto, ReplacesThePeriodOfTheChosenCompanies) {
    const struct {
        const char* empresas;
        QStringList totais;
    } casos[] = {
        {"", {"1 05/2024 501", "2 05/2024 502", "3 05/2024 503", "1 06/2024 601", "2 06/2024 602", "3 06/2024 603",
              "1 07/2024 7"}},
        {"2-3;9", {"1 05/2024 1", "2 05/2024 502", "3 05/2024 503", "2 06/2024 602", "3 06/2024 603", "1 07/2024 7"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresas);
        // Twice: the second run replaces what the first stored.
        for (int vez = 0; vez < 2; ++vez) {
            Apurar("01/05/2024", "30/06/2024", c.empresas);
            EXPECT_EQ(Totais(), c.totais);
            EXPECT_EQ(FProcesso.Totais(), 0);
        }
        Executar("delete from TOTALCUSTOAPONT");
        Executar("insert into TOTALCUSTOAPONT (CODIGOEMPRESA, DATAUSO, CUSTOFIXO) values (1, '2024-05-01', 1), "
                 "(3, '2024-05-01', 3), (1, '2024-07-01', 7)");
    }
    const QList<QDate> meses{QDate(2024, 5, 1), QDate(2024, 6, 1)};
    EXPECT_EQ(FProcesso.FMeses, meses + meses + meses + meses);
}

TEST_F(ApuracaoCusto, TellsEachMonthsMessagesAndEndsInTheFirstMonthAfterTheLast) {
    Apurar("01/05/2024", "01/07/2024");
    QStringList textos = FProcesso.Mensagem.Textos();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], "Mes: 06/2024 - aviso de junho");
    EXPECT_TRUE(textos[1].startsWith("Operação concluída! Tempo decorrido: ")) << textos[1].toStdString();
    const QStringList antes = Totais();
    FProcesso.FMeses.clear();
    FProcesso.Mensagem.Limpar();
    Apurar("01/08/2024", "01/07/2024");
    EXPECT_TRUE(FProcesso.FMeses.isEmpty());
    EXPECT_EQ(Totais(), antes);
    textos = FProcesso.Mensagem.Textos();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].startsWith("Operação concluída! Tempo decorrido: ")) << textos[0].toStdString();
}

TEST_F(ApuracaoCusto, AFailureLeavesTheOldTotals) {
    const QStringList antes = Totais();
    // In the calculation of a month, and in the write.
    FProcesso.FFalharEm = QDate(2024, 6, 1);
    EXPECT_THROW(Apurar("01/05/2024", "31/07/2024"), EnErro);
    EXPECT_EQ(Totais(), antes);
    EXPECT_EQ(FProcesso.Mensagem.Textos().last(), "Tudo cancelado");
    EXPECT_EQ(FProcesso.Totais(), 0);
    FProcesso.FFalharEm = {};
    RecusarInsercao("TOTALCUSTOAPONT", "new.CODIGOEMPRESA = 2", "recusado");
    EXPECT_THROW(Apurar("01/05/2024", "31/07/2024"), EnErro);
    EXPECT_EQ(Totais(), antes);
    EXPECT_FALSE(FConexao->InTransaction());
    // A company text that does not parse deletes nothing either.
    EXPECT_THROW(Apurar("01/05/2024", "31/07/2024", "1;x"), EnErro);
    EXPECT_EQ(Totais(), antes);
}
