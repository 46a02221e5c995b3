// The module entry counts as the menu opens them, and their four reports in
// PDF. Pictures and PDFs stay in the build folder to be looked at.
#include "nEditorArquivo_U.h"
#include "nFraListaMensagem_U.h"
#include "nFraParametros_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmVisDataSet_U.h"
#include "nSQLDataSet_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// Checks the module counts from three sides: the register window, four groupings of the same rows
// in print, and an import from a text file. Register and reports work on three seeded rows for May
// 2024; the import adds June, so its result cannot be confused with them. The register window is
// owned by FForm, while the import window comes from ShowForm and is only watched through
// FProcesso. Both must be gone before the base fixture is torn down.
class FrmControleModulo : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Loja Boa Vista')");
        // The report totals derive from these rows. Typed entries give 120 + 40 + 7 = 167,
        // imported 30 + 0 + 2 = 32 and automatic 1500 + 8 + 0 = 1508, together 1707.
        Executar("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, QTDADEIMPORT, "
                 "QTDADEAUTOM) values ('2024-05-01', 1, 2, 120, 30, 1500), ('2024-05-01', 1, 5, 40, 0, 8), "
                 "('2024-05-01', 2, 5, 7, 2, 0)");
    }
    void TearDown() override {
        FForm.reset();
        // The QPointer turns null if the window was already deleted, hence the test before
        // closing.
        if (FProcesso) FProcesso->close();
        // No event loop runs at this point, so deletions put off by the close are carried out by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
    }
    std::unique_ptr<QWidget> FForm;
    QPointer<QWidget> FProcesso;
};

}  // namespace

TEST_F(FrmControleModulo, RegisterOpensAsTheMenuOpensIt) {
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMControleModulo", {760, 480});
    EXPECT_EQ(f.DataSet()->RecordCount(), 3);
    // The field holds the code 2; the display text is the module's name.
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOMODULO").DisplayText(), "Contabilidade");
    SalvarFigura(f, "nvyr-apontamentos-modulos.png");
}

TEST_F(FrmControleModulo, ReportsRenderToPdf) {
    // All four reports read the same register, so the cases name no window. By company, the first
    // one sums to 160 + 30 + 1508 = 1698.
    const struct {
        const char* Relatorio;
        QStringList Trechos;
    } casos[] = {
        {"nVyrRRControleCustoModuloAnal",
         {"Apontamentos por Módulo - Analítico", "Competência: 05/2024", "Módulo: 5 - Escrita Fiscal",
          "1 - Padaria Modelo 40 0 8 48", "2 - Loja Boa Vista 7 2 0 9", "Total do módulo: 47 2 8 57",
          "Total geral: 167 32 1.508 1.707"}},
        {"nVyrRRControleCustoModuloSint",
         {"Apontamentos por Módulo - Sintético", "2 - Contabilidade 120 30 1.500 1.650", "5 - Escrita Fiscal 47 2 8 57",
          "Total da competência: 167 32 1.508 1.707"}},
        {"nVyrRRControleCustoEmpresaAnal",
         {"Empresa: 1 - Padaria Modelo", "2 - Contabilidade 120 30 1.500 1.650", "Total da empresa: 160 30 1.508 1.698"}},
        {"nVyrRRControleCustoEmpresaSint",
         {"1 - Padaria Modelo 160 30 1.508 1.698", "2 - Loja Boa Vista 7 2 0 9"}},
    };
    for (const auto& c : casos) ConferirRelatorioPdf(c.Relatorio, *Abrir("TnVyrDMControleModulo").nClientDataSet, c.Trechos);
}

// The file is picked with the file-open control's dialog, then the import
// runs from its window.
TEST_F(FrmControleModulo, ImportPicksTheFileWithTheOpenDialogAndRuns) {
    // Removes the folder with its file when the test ends.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("apontamentos.txt");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Columns are aligned with spaces and lines end in CR LF. The second line stops after its
    // first count, and the import must still take it.
    arquivo.write("X01/06/2024    1    5        12         3\r\nX01/06/2024    2    5         4\r\n");
    // Closing writes out the buffer before the import opens the file by its path.
    arquivo.close();

    FProcesso = ShowForm("TnVyrDPImportarControleModulo", nullptr, nefJanela);
    auto* f = qobject_cast<TnFrmPowerParam*>(FProcesso.data());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
    auto* editor = qobject_cast<TnEditorArquivo*>(f->Parametros()->Editor("pArquivo"));
    ASSERT_NE(editor, nullptr);
    bool escolhido = false;
    // Has to be queued before the click: the click does not return while the modal dialog is open,
    // and the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed assertion here leaves just the lambda, not the test; escolhido then stays false
        // and the check after the click reports it.
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->fileMode(), QFileDialog::ExistingFile);
        dialogo->selectFile(caminho);
        // Called by name because QFileDialog declares accept as protected.
        QMetaObject::invokeMethod(dialogo, "accept");
        escolhido = true;
    });
    QTest::mouseClick(editor->findChild<QToolButton*>(), Qt::LeftButton);
    EXPECT_TRUE(escolhido);
    EXPECT_EQ(editor->Texto(), caminho);
    EXPECT_TRUE(f->Executar());
    // The 12 is the first count on company 1's line, stored under the first day of June 2024.
    EXPECT_EQ(nDMSQLDataSet.PegarValorCampo("CONTROLEMODULO", "QTDADEDIGIT",
                                            "COMPETCONTROLE = '2024-06-01' and CODIGOEMPRESA = 1").toInt(), 12);
    EXPECT_TRUE(f->Mensagem()->TextoCopia().contains("2 apontamento(s) importado(s).")) << f->Mensagem()->TextoCopia().toStdString();
    SalvarFigura(*f, "nvyr-importar-apontamentos-modulos.png");
}
