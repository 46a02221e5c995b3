// The document windows as the menu opens them: each register and process with
// its picture left in the build folder; the issued-document register proposing
// its due date and its next request as the user moves through it; the
// request's web-page button; a report in PDF.
#include "nDialogoJanela_U.h"
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmVisDataSet_U.h"
#include "nPaginaInternet_U.h"
#include "nRelatorios_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Works the document windows through ShowForm and real key strokes, then checks the editors, the
// stored rows, the address asked for and the report's page count. SetUp seeds two document types
// with their terms, the branches that need them, one request and two issued documents; the dates
// proposed later are computed from these. AbrirTela keeps one window at a time in FForm and
// AbrirCadastro narrows it to a register, while FVigia and FAbertos gather the messages and
// addresses for the tests to compare.
class FrmDocumentos : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        // Page requests are recorded in FAbertos instead of reaching a browser. The function
        // captures the fixture, so it must not be called once the test object is gone.
        FAbrirUrl = [this](const QUrl& url) { FAbertos << url.toString(); };
        // Type 1 has a page without a scheme, two days for issue and 180 of validity; type 3 has
        // no page and 30 days.
        Executar("insert into TIPODOCTO (CODIGOTIPODOCTO, DESCRTIPODOCTO, DIASEMISSAODOCTO, DIASVALIDADE, "
                 "PAGINAINTERNET) values (1, 'Certidão Negativa Federal', 2, 180, 'www.receita.gov.br'), "
                 "(3, 'CND do FGTS', 1, 30, null)");
        Executar("insert into DOCTOESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO) values (1, 1, 1), (1, 1, 3), "
                 "(1, 2, 3)");
        Executar("insert into DOCTOSOLIC (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO, DATASOLICDOCTO, SOLICITADO) "
                 "values (1, 1, 1, '2025-01-03', '1')");
        // The due dates follow the validity of each type: 6 January plus 180 days is 5 July, and
        // 20 January plus 30 days is 19 February.
        Executar("insert into DOCTOEMIT (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO, DATAEMISSAODOCTO, "
                 "DATASOLICDOCTO, DATAVCTODOCTO, NUMERODOCTO) values (1, 1, 1, '2025-01-06', '2025-01-03', "
                 "'2025-07-05', '2025/000123'), (1, 2, 3, '2025-01-20', null, '2025-02-19', null)");
    }
    void TearDown() override {
        if (FForm) FForm->close();
        // Closing may leave the deletion of the window pending; it is carried out here, before the
        // base class takes its own things down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
    }
    // Closes the window opened before, so a reference returned by an earlier call must not be used
    // after this one. It waits for the new window to be active because the tests depend on focus
    // moving between editors.
    QWidget& AbrirTela(const char* classe) {
        if (FForm) FForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FForm = ShowForm(classe, nullptr, nefJanela);
        EXPECT_NE(FForm.data(), nullptr) << classe;
        FForm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.data()));
        return *FForm;
    }
    TnFrmVisDataSet& AbrirCadastro(const char* classe) {
        auto* f = qobject_cast<TnFrmVisDataSet*>(&AbrirTela(classe));
        EXPECT_NE(f, nullptr) << classe;
        return *f;
    }
    // Replaces the content as a user would: select, delete, type, and leave with Tab so that the
    // editor validates. A null editor ends this helper alone, and the calling test goes on with
    // the failure noted.
    static void Digitar(TnEditor* e, const QString& texto) {
        ASSERT_NE(e, nullptr);
        QWidget* w = e->Foco();
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, Qt::Key_Tab);
    }

    // A guarded pointer, since the fixture does not delete the window: it turns null by itself
    // once the window is destroyed.
    QPointer<QWidget> FForm;
    QStringList FAbertos;
    TnVigiaDialogos FVigia{0};   // the messages the windows showed, closed as they come
};

}  // namespace

TEST_F(FrmDocumentos, EachWindowOpensAsTheMenuOpensIt) {
    const struct {
        const char *Classe, *Caption, *Figura;
    } casos[] = {
        {"TnVyrDMTipoDocto", "Tipos Documentos", "nvyr-tipos-documentos.png"},
        {"TnVyrDMDoctoEstab", "Documentos por Filial", "nvyr-documentos-por-filial.png"},
        {"TnVyrDMDoctoSolic", "Solicitações Documentos", "nvyr-solicitacoes-documentos.png"},
        {"TnVyrDMDoctoEmit", "Documentos Emitidos", "nvyr-documentos-emitidos.png"},
        {"TnVyrDPAtualizarDoctoEstab", "Gerar Documentos por Filial", "nvyr-gerar-documentos-por-filial.png"},
        {"TnVyrDPTransportarDoctoEstab", "Duplicar Documentos por Filial", "nvyr-duplicar-documentos-por-filial.png"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        QWidget& f = AbrirTela(c.Classe);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.Caption));
        SalvarFigura(f, QString::fromLatin1(c.Figura));
    }
}

// A new document: the due date proposed on entering it, the next request's
// date on entering that, both written by Gravar.
TEST_F(FrmDocumentos, IssuedDocumentProposesItsDatesAndItsNextRequest) {
    TnFrmVisDataSet& f = AbrirCadastro("TnVyrDMDoctoEmit");
    // The next-request controls belong to a new document: hidden while browsing, shown after
    // Incluir and hidden again once Gravar has stored the row.
    EXPECT_TRUE(f.EditorControle("GerarNovaSolic")->isHidden());
    f.Incluir();
    QLabel* rotulo = f.RotuloControle("DataNovaSolic");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_TRUE(rotulo->isVisible());
    EXPECT_TRUE(rotulo->font().bold());
    Digitar(f.Editor("CODIGOEMPRESA"), "1");
    Digitar(f.Editor("CODIGOESTAB"), "1");
    Digitar(f.Editor("CODIGOTIPODOCTO"), "1");
    Digitar(f.Editor("DATAEMISSAODOCTO"), "10012025");   // the sections advance by themselves
    // Focus alone triggers the proposal; nothing is typed. The date is that of the seeded request
    // for this company, branch and type.
    f.Editor("DATASOLICDOCTO")->Foco()->setFocus();
    EXPECT_EQ(f.Editor("DATASOLICDOCTO")->Texto(), "03/01/2025");
    f.Editor("DATAVCTODOCTO")->Foco()->setFocus();
    // 10 January 2025 plus the type's 180 days of validity.
    EXPECT_EQ(f.Editor("DATAVCTODOCTO")->Texto(), "09/07/2025");
    Digitar(f.Editor("NUMERODOCTO"), "2025/000200");
    f.EditorControle("DataNovaSolic")->Foco()->setFocus();
    // Two days before the due date, the time type 1 takes to be issued: 9 July back to 7 July.
    EXPECT_EQ(f.EditorControle("DataNovaSolic")->Texto(), "07/07/2025");
    f.resize(f.sizeHint());
    SalvarFigura(f, "nvyr-documento-emitido-novo.png");
    ASSERT_TRUE(f.Gravar()) << FVigia.Textos().join("; ").toStdString();
    EXPECT_TRUE(f.EditorControle("GerarNovaSolic")->isHidden());
    // Saving wrote a second row in another table, the next request, still marked as not made.
    EXPECT_EQ(Valor("DOCTOSOLIC", "SOLICITADO", "DATASOLICDOCTO = " + ValorParaSQL(QDate(2025, 7, 7), ftDate)), "0");
    EXPECT_EQ(Valor("DOCTOEMIT", "NUMERODOCTO", "DATAEMISSAODOCTO = " + ValorParaSQL(QDate(2025, 1, 10), ftDate)),
              "2025/000200");
}

TEST_F(FrmDocumentos, RequestButtonOpensTheTypesPage) {
    TnFrmVisDataSet& f = AbrirCadastro("TnVyrDMDoctoSolic");
    QAction* botao = f.Acao("actHomePage");
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->shortcut(), QKeySequence(Qt::Key_F6));
    botao->trigger();
    EXPECT_EQ(FAbertos, QStringList({"http://www.receita.gov.br"}));
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join("; ").toStdString();
}

TEST_F(FrmDocumentos, IssuedDocumentsReportInPdf) {
    // No window is needed: the data module is created and opened directly, and its dataset is
    // handed to the report under the name nClientDataSet.
    auto dm = CriarDM("TnVyrDMDoctoEmit");
    auto* cadastro = dynamic_cast<TnDMDataSet*>(dm.get());
    ASSERT_NE(cadastro, nullptr);
    cadastro->Abrir();
    const QString pdf = QStringLiteral(NVYR_BUILD_DIR "/nvyr-documentos-emitidos.pdf");
    const TnResultadoRelatorio r = nGerarRelatorioPdf("nVyrRRDoctoEstabEmit", {},
                                                      {{"nClientDataSet", cadastro->nClientDataSet}}, pdf);
    // The two seeded documents fit on a single page.
    EXPECT_EQ(r.Paginas, 1);
}
