// The calculation by module entries as the menu opens it: a month typed, the
// run storing the company's totals, F6 previewing the cost table, and the
// table in PDF. The picture and the PDF stay in the build folder.
#include "costs/nVyrDPApurarCustoModulo_U.h"
#include "costs/nVyrRRTabelaCustos_U.h"
#include "nClientDataSet_U.h"
#include "nDialogoJanela_U.h"
#include "nFormularios_U.h"
#include "nFraListaMensagem_U.h"
#include "nFraProgresso_U.h"
#include "nFrmPreview_U.h"
#include "nPacote_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

// One department with the month's fixed cost, all of it company 1's entries.
class FrmApurarCustoModulo : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        for (const char* pacote : {"nVyrSettings", "nVyrDepts"}) FPacotes.Abrir(TnPacotes::PastaDoPrograma(), pacote);
        ASSERT_TRUE(FPacotes.Erros().isEmpty()) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO, CODIGOMODULO) "
                 "values (1, 'Fiscal', 100, 5)");
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "VALORCUSTO) values (1, 2, '1', 'Aluguel', 0)");
        Executar("insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, SEQCUSTO, CODIGODPTOESCRIT, VALORCUSTO) "
                 "values ('2024-05-01', 1, 1, 1, 1250.5)");
        Executar("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, QTDADEIMPORT, "
                 "QTDADEAUTOM) values ('2024-05-01', 1, 5, 10, 0, 0)");
        Executar("insert into TEMPOUSO (DATAUSO, CODIGOEMPRESA, CODIGOUSUARIO, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
                 "values ('2024-05-02', 1, 1, 1, 1, 5430)");
    }
    void TearDown() override {
        if (FForm) FForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TnTesteTarefas::TearDown();
        FPacotes.FecharTodos();
    }

    QPointer<QWidget> FForm;
    TnVigiaDialogos FVigia{0};
    TnPacotes FPacotes;
};

}  // namespace

TEST_F(FrmApurarCustoModulo, RunsFromItsWindowAndPrintsTheCostTable) {
    FForm = ShowForm("TnVyrDPApurarCustoModulo", nullptr, nefJanela);
    auto* f = qobject_cast<TnFrmPowerParam*>(FForm.data());
    ASSERT_NE(f, nullptr);
    f->resize(f->sizeHint().expandedTo({700, 420}));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    for (const auto& [nome, mes] : {std::pair{"pDataInicial", "052024"}, std::pair{"pDataFinal", "062024"}}) {
        QWidget* e = f->Parametros()->Editor(nome)->Foco();
        e->setFocus();
        QTest::keyClicks(e, mes);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    EscolherParametro(*f, "pComplexidade", QStringLiteral("Não"));
    // As the button runs it: the progress on the form's frame, the run's own
    // over both months (the months' inner calculations show none).
    int seguidos = 0;
    QObject::connect(f->Progresso(), &TnFraProgresso::Solto, f, [&seguidos] { ++seguidos; });
    ASSERT_TRUE(f->Executar());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(seguidos, 1);
    EXPECT_TRUE(f->Mensagem()->TextoCopia().startsWith("Operação concluída! Tempo decorrido: "))
        << f->Mensagem()->TextoCopia().toStdString();
    SalvarFigura(*f, "nvyr-ApurarCustoModulo.png");
    EXPECT_EQ(Valor("TOTALCUSTOAPONT", "CUSTOFIXO", "CODIGOEMPRESA = 1 and DATAUSO = '2024-05-01'").toString().toDouble(),
              1250.5);
    EXPECT_EQ(Valor("TOTALCUSTOAPONT", "TEMPOUSO", "CODIGOEMPRESA = 1").toInt(), 5430);

    // F6 previews the table of the period.
    QTest::keyClick(f, Qt::Key_F6);
    TnFrmPreview* preview = PreviewAberto();
    ASSERT_NE(preview, nullptr);
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto& p = dynamic_cast<TnVyrDPApurarCustoModulo&>(*f->Processo());
    const auto linhas = nVyrLinhasTabelaCustos(p.TabelaPeriodo());
    ConferirRelatorioPdf("nVyrRRTabelaCustos", *linhas,
                         {"Tabela de Custos", "Competência: 05/2024", "Empresa: 0001 - Padaria Modelo",
                          "Tempo de Uso 01:30:30", "Impressão Relatório - Quantidade Páginas 0",
                          "Total Custos Fixos da Empresa 1.250,50", "Total Custos Fixos/Variáveis 1.250,50"});
}
