// Progress of a run: views told on a clock, not at every step, and a cancel
// request that ends the run at its next step, keeping what it committed.
#include "nClientDataSet_U.h"
#include "nDMPowerParam_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nMensagens_U.h"
#include "nProgresso_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

TEST(Progresso, ViewsHearOfStepsOnAClockNotAtEveryStep) {
    TnProgresso p;
    QList<int> vistos;
    p.OnMudou = [&](const TnProgresso& x) { vistos << x.BarraTotal().Posicao; };
    QElapsedTimer relogio;
    relogio.start();
    p.MostrarSimples();
    p.ConfigurarProgressoTotal(0, 200000, "Gravando...");
    EXPECT_EQ(vistos, (QList<int>{0, 0}));   // a new mode and a new bar at once
    for (int i = 0; i < 200000; ++i) p.IncProgressoTotal();
    const qint64 decorrido = relogio.elapsed();
    EXPECT_LE(vistos.size(), 2 + decorrido / TnProgresso::IntervaloAviso + 1) << decorrido;

    // Once the interval has passed, the next step reaches the view as it is now.
    QThread::msleep(TnProgresso::IntervaloAviso + 20);
    p.IncProgressoTotal(5);
    EXPECT_EQ(vistos.last(), 200005);
}

TEST(Progresso, ACancelRequestEndsTheNextStep) {
    TnProgresso p;
    p.MostrarMultiplo();
    p.ConfigurarProgressoTotal(0, 10);
    p.IncProgressoTotal();
    EXPECT_NO_THROW(p.VerificarCancelado());
    p.Cancelar();
    EXPECT_TRUE(p.Cancelado());
    EXPECT_THROW(p.IncProgressoTotal(), EnCancelado);
    EXPECT_THROW(p.IncProgressoParcial(), EnCancelado);
    EXPECT_THROW(p.VerificarCancelado(), EnCancelado);
    EXPECT_EQ(p.BarraTotal().Posicao, 1);   // the refused step did not count
    // Quiet like an abort, worded for the message list.
    try {
        p.VerificarCancelado();
    } catch (const EnAbort& e) {
        EXPECT_EQ(e.Mensagem(), nMensagem("nFwSOperacaoCancelada"));
    }
}

namespace {

// Writes pQuantidade rows, committing every second one; Passo runs after each
// row, as the events a window lets in between steps.
class TnProcessoLongo : public TnDMPowerParam {
public:
    TnProcessoLongo() { npqPowerParam.Adicionar("pQuantidade", "Quantidade", ntcEdit, ftInteger, true); }
    void Executar() override {
        TnDMPowerParam::Executar();
        Mensagem.Limpar();
        auto progresso = CriarProgresso();
        progresso->MostrarSimples();
        progresso->ConfigurarProgressoTotal(0, GetAsInteger("pQuantidade"));
        TnFDQuery q;
        q.SetSQL("insert into LONGO (CODIGO) values (:C)");
        nDMConexao->StartTransaction(1, true, false);
        for (int i = 1; i <= GetAsInteger("pQuantidade"); ++i) {
            progresso->IncProgressoTotal();
            q.SetValores({i});
            q.ExecSQL();
            if (i % 2 == 0) {
                nDMConexao->Commit(1);
                nDMConexao->StartTransaction(1, true, false);
            }
            if (Passo) Passo(i);
        }
        nDMConexao->Commit(1);
        Mensagem.Adicionar(1, "Operação concluída!");
    }
    std::function<void(int)> Passo;
};

class ProgressoBanco : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        FConexao->ExecuteDirect("create table LONGO (CODIGO integer not null primary key)");
        FApresentarProgresso = [this](TnProgresso& p) { FProgresso = &p; };
    }
    void TearDown() override {
        FApresentarProgresso = nullptr;
        TnBancoTeste::TearDown();
    }
    TnProgresso* FProgresso = nullptr;
};

}  // namespace

TEST_F(ProgressoBanco, ACancelledRunKeepsWhatItCommittedAndSaysSo) {
    TnProcessoLongo p;
    p.SetValues("pQuantidade", "10");
    p.Passo = [this](int i) {
        if (i == 5) FProgresso->Cancelar();   // the window's button, between steps
    };
    EXPECT_THROW(p.ExecutarProtegido(), EnAbort);
    EXPECT_FALSE(p.Executando());
    EXPECT_FALSE(FConexao->InTransaction());
    // Rows 1 to 4 were committed; row 5 was not, and no row came after it.
    EXPECT_EQ(ExecutarSQL("select CODIGO from LONGO")->RecordCount(), 4);
    ASSERT_GE(p.Mensagem.Count(), 1);
    EXPECT_EQ(p.Mensagem.Linhas().back().Texto, nMensagem("nFwSOperacaoCancelada"));
    EXPECT_EQ(p.Mensagem.Linhas().back().Tipo, 0);
    EXPECT_EQ(p.Mensagem.Count(), 1);

    // The next run starts afresh.
    p.Passo = nullptr;
    FConexao->ExecuteDirect("delete from LONGO");
    EXPECT_NO_THROW(p.ExecutarProtegido());
    EXPECT_EQ(ExecutarSQL("select CODIGO from LONGO")->RecordCount(), 10);
    EXPECT_EQ(p.Mensagem.Textos(), QStringList{"Operação concluída!"});
}
