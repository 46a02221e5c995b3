// The settings' windows as the menu opens them: the entry-count configuration
// with its whole check list and its two details, the company settings.
#include "nDBXDataModel_U.h"
#include "nDialogoJanela_U.h"
#include "nEditorMarcar_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nVyrTesteConfiguracoes.h"
#include "nVyrTesteJanelas.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// Opens the settings windows through ShowForm, as the menu would, and compares what the widgets
// show with what the data sets hold. A test writes its rows first and then calls Abrir, which
// keeps the window in FForm for TearDown to close. The current module and gCodigoEmpresa at the
// moment of opening decide whether the company settings come as a screen of their own or as the
// company's page.
class FrmConfiguracoes : public TnTesteConfiguracoes {
protected:
    void SetUp() override {
        TnTesteConfiguracoes::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
    }
    void TearDown() override {
        if (FForm) FForm->close();
        // No event loop runs between tests, so a deletion left pending by close() is delivered by
        // hand here, while the base fixture still stands.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TnTesteConfiguracoes::TearDown();
    }
    TnFrmVisDataSet& Abrir(const char* classe) {
        FForm = ShowForm(classe, nullptr, nefJanela);
        auto* f = qobject_cast<TnFrmVisDataSet*>(FForm.data());
        EXPECT_NE(f, nullptr) << classe;
        // Lets the show and layout events run, since tests read visibility and sizes right after
        // opening.
        QCoreApplication::processEvents();
        return *f;
    }
    // Finds an entry by the code kept under Qt::UserRole, not by its caption; null when no entry
    // carries the code.
    static QListWidgetItem* Item(QListWidget& l, const char* codigo) {
        for (int i = 0; i < l.count(); ++i)
            if (l.item(i)->data(Qt::UserRole).toString() == codigo) return l.item(i);
        return nullptr;
    }

    // Turns null by itself once the window is deleted, so TearDown can test it even after a test
    // closed its own window.
    QPointer<QWidget> FForm;
    TnVigiaDialogos FVigia{0};   // the messages the windows showed, closed as they come
};

TEST_F(FrmConfiguracoes, EntryCountConfigurationShowsEverySubdivisionAndItsDetails) {
    Configuracao(1, "1;45;60");
    Executar("insert into CFGAPONTMODULODET (CODIGOCFGAPONT, MODULOSUBDIVISAO, CODIGOSERVICOESCRIT) values (1, 1, 1)");
    TnFrmVisDataSet& f = Abrir("TnVyrDMCfgApontModulo");
    auto* marcar = qobject_cast<TnEditorMarcar*>(f.Editor("MODULOSUBDIVISAO"));
    ASSERT_NE(marcar, nullptr);
    QListWidget& lista = *marcar->Lista();
    ASSERT_EQ(lista.count(), 25);
    EXPECT_FALSE(lista.verticalScrollBar()->isVisible());
    // The list must be tall enough for its 25 rows at once, so no subdivision is hidden behind
    // scrolling.
    EXPECT_GE(lista.viewport()->height(), 25 * lista.sizeHintForRow(0));
    EXPECT_EQ(Item(lista, "122")->text(), "Protocolo - Movimento/Documento");
    ASSERT_EQ(f.Detalhes().size(), 2);
    EXPECT_EQ(f.Detalhes()[1]->DataSet()->RecordCount(), 1);

    // Ticking 46 unticks 45, as the user sees it; ticking 47 changes nothing else.
    Item(lista, "46")->setCheckState(Qt::Checked);
    QCoreApplication::processEvents();
    EXPECT_EQ(Item(lista, "45")->checkState(), Qt::Unchecked);
    Item(lista, "47")->setCheckState(Qt::Checked);
    // The field follows the ticks: from "1;45;60", 46 takes the place of 45 and 47 joins, each
    // code in ascending position.
    EXPECT_EQ(f.DataSet()->FieldByName("MODULOSUBDIVISAO").AsString(), "1;46;47;60");
    SalvarFigura(f, "nvyr-janela-configuracao-apontamentos.png");
    EXPECT_TRUE(f.Gravar());
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join('\n').toStdString();
}

// Here a screen of its own with the company to pick; inside the company
// register's module the company's page, its configurations on a second tab.
TEST_F(FrmConfiguracoes, CompanySettingsOnTheirOwnAndAsTheCompanyPage) {
    Executar("insert into CFGEMPRESAVYR (CODIGOEMPRESA, MARGEMLUCRO, COMPLEXIDADE) values (1, 10, 1.5)");
    Configuracao(1, "1;60");
    {
        TnFrmVisDataSet& f = Abrir("TnVyrDMCfgEmpresaVyr");
        EXPECT_EQ(f.Paginas(), nullptr);
        EXPECT_TRUE(f.Editor("CODIGOEMPRESA")->isVisible());
        EXPECT_EQ(f.Rotulo("COMPLEXIDADE")->text().left(13), "Complexidade:");
        SalvarFigura(f, "nvyr-janela-configuracao-empresa.png");
        f.close();
        // The first window is gone before FForm is given the second one; f must not be used past
        // this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DefinirModuloAtual(npmCadastro);
    nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "1");
    TnFrmVisDataSet& f = Abrir("TnVyrDMCfgEmpresaVyr");
    // Put back before the first ASSERT, which could leave the test early: TearDown does not reset
    // the module or the company. The checks below also show that the open window keeps its page
    // layout afterwards.
    DefinirModuloAtual(npmVyr);
    nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "");
    ASSERT_NE(f.Paginas(), nullptr);
    ASSERT_EQ(f.Paginas()->count(), 2);
    EXPECT_EQ(f.Paginas()->tabText(0), "Empresa");
    EXPECT_EQ(f.Paginas()->tabText(1), "Configuração Apontamentos (&2)");
    EXPECT_FALSE(f.Editor("CODIGOEMPRESA")->isVisible());
    EXPECT_EQ(f.Editor("MARGEMLUCRO")->Texto(), "10.00");
    ASSERT_EQ(f.Detalhes().size(), 1);
    EXPECT_EQ(f.Detalhes()[0]->DataSet()->RecordCount(), 1);
    SalvarFigura(f, "nvyr-pagina-empresa.png");
    f.Paginas()->setCurrentIndex(1);
    SalvarFigura(f, "nvyr-pagina-empresa-apontamentos.png");
}

}  // namespace
