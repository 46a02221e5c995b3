// "Apurar Custos por Tempo" opened as the menu opens it, run from its window
// over May 2024; the picture stays in the build folder.
#include "nFraListaMensagem_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteCustoTempo.h"
#include "nVyrTesteJanelas.h"

namespace {

// The window is driven as a user would drive it: both months typed, the apportionment picked, the
// run started, and then the stored total read back from TOTALCUSTO, so the parameters, the
// calculation and the writing are checked in one pass. The fixture puts a user on the connection
// once the base has set it up and owns the window, which goes before the base is torn down.
class FrmApurarCusto : public TnTesteCustoTempo {
protected:
    void SetUp() override {
        TnTesteCustoTempo::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
    }
    void TearDown() override {
        FForm.reset();
        // Objects given to deleteLater wait for an event loop that doesn't run here; this call
        // destroys them while the fixture still stands.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nInstalarServicosJanela();
        TnTesteCustoTempo::TearDown();
    }
    std::unique_ptr<QWidget> FForm;
};

}  // namespace

TEST_F(FrmApurarCusto, RunsFromItsWindow) {
    auto& f = AbrirJanela<TnFrmPowerParam>(FForm, "TnVyrDPApurarCusto", {560, 380});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.windowTitle(), "Apurar Custos por Tempo");
    EXPECT_EQ(f.Parametros()->Nomes(), QStringList({"pDataInicial", "pDataFinal", "pCodigoEmpresa", "pRateioHoras"}));
    for (const char* nome : {"pDataInicial", "pDataFinal"}) {
        // Keys go to the inner widget that takes the focus, and Tab leaves it as a user would
        // after typing.
        QWidget* mes = f.Parametros()->Editor(nome)->Foco();
        mes->setFocus();
        QTest::keyClicks(mes, "052024");
        QTest::keyClick(mes, Qt::Key_Tab);
    }
    EscolherParametro(f, "pRateioHoras", "Pelo Total de Empresas");
    EXPECT_TRUE(f.Executar()) << f.Mensagem()->TextoCopia().toStdString();
    EXPECT_TRUE(f.Mensagem()->TextoCopia().startsWith("Operação concluída! Tempo decorrido: "))
        << f.Mensagem()->TextoCopia().toStdString();
    // Shares are stored per company, so their sum must give the whole fixed cost: 929.37 + 1548.96
    // + 0.00 = 2478.33.
    EXPECT_EQ(ExecutarSQL("select sum(CUSTOFIXO) as T from TOTALCUSTO where DATAUSO = '2024-05-01'")
                  ->FieldByName("T")
                  .AsDecimal()
                  .ComEscala(2)
                  .ParaSQL(),
              "2478.33");
    SalvarFigura(f, "nvyr-apurar-custos-tempo.png");
}
