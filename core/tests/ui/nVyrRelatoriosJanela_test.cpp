// The movement reports as a user meets them: chosen by title from the
// register's print menu, previewed at the page's width and saved as a PDF
// named after the report, long names whole and group headings repeated.
#include "nDialogoJanela_U.h"
#include "nDireitoUsuario_U.h"
#include "nFormularios_U.h"
#include "nFrmPreview_U.h"
#include "nFrmVisDataSet_U.h"
#include "nRelatorios_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

// googletest finds this overload through QString's own namespace, the global one, so it has to
// stay outside the anonymous namespace; failures then show the text itself.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Code and name as the reports print them; the names must match the ones SetUp writes to EMPRESA
// and ESTAB.
const QString Empresa = QStringLiteral("1 - Padaria e Confeitaria Modelo Ltda");
const QString Filial = QStringLiteral("2 - Filial do Centro Comercial Norte");

// Each test starts with a seeded plan, a signed-in user with the right to the movement register,
// and a documents folder of its own. The tests open the register with AbrirRegistro, choose a
// report through its print menu, then look at the preview or at the PDF's text.
class RelatoriosJanela : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The plan comes before the movements below, which refer to its tasks.
        SemearPlano();
        // A user granted the register, as the administrator grants it.
        nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "actTnVyrDMTarefaMovim", true);
        // The session changes to user 2 only after that user's right is stored.
        FConexao->DefinirUsuario(2, "bruno", false);
        Executar("update EMPRESA set NOMEEMPRESA = 'Padaria e Confeitaria Modelo Ltda'");
        Executar("update ESTAB set NOMEESTAB = 'Filial do Centro Comercial Norte' where CODIGOESTAB = 2");
        // 56 movements of one task: more than a page holds.
        for (int dia = 1; dia <= 28; ++dia)
            for (int estab : {1, 2}) {
                // Day 3 gives 2025-01-03. The byte array is a named variable because both inserts
                // below use the pointer from constData.
                const QByteArray data = QStringLiteral("2025-01-%1").arg(dia, 2, 10, QChar('0')).toLatin1();
                // Days divisible by 3 get situation 1, so 18 of the 56 movements have it; day 1
                // gets 0, which the saved report shows as "Aberta".
                InserirMovimento({.Estab = estab, .Data = data.constData(), .Situacao = dia % 3 ? "0" : "1"});
                // Days 7, 14, 21 and 28 add a movement of task 3 in both establishments, 8 more
                // rows and 64 in all.
                if (dia % 7 == 0) InserirMovimento({.Estab = estab, .Tarefa = 3, .Data = data.constData()});
            }
        // The user's documents folder, as the desktop names it.
        FConfiguracao = qgetenv("XDG_CONFIG_HOME");
        QDir().mkpath(FPasta.filePath("Documentos"));
        QFile dirs(FPasta.filePath("user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        // Qt reads the documents folder from user-dirs.dirs inside XDG_CONFIG_HOME, so this entry
        // decides where the preview proposes to save.
        dirs.write("XDG_DOCUMENTS_DIR=\"" + FPasta.filePath("Documentos").toUtf8() + "\"\n");
        // Closing writes the text out before the variable below points Qt to the folder.
        dirs.close();
        qputenv("XDG_CONFIG_HOME", FPasta.path().toUtf8());
    }
    void TearDown() override {
        // qgetenv returns an empty array for an unset variable too, so an empty saved value means
        // removing the variable.
        if (FConfiguracao.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", FConfiguracao);
        // Windows a test left open are closed here, so that none carries over into the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TnFrmPreview*>(w) || qobject_cast<TnFrmVisDataSet*>(w)) w->close();
        // Deletions asked for with deleteLater are carried out now, before the base fixture takes
        // down the database those windows were reading.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TnTesteTarefas::TearDown();
    }

    // The movement register as the menu opens it.
    TnFrmVisDataSet& AbrirRegistro() {
        QPointer<QWidget> w = ShowForm("TnVyrDMTarefaMovim", nullptr, nefJanela);
        auto* f = qobject_cast<TnFrmVisDataSet*>(w.data());
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Ctrl+P: what the print menu offers, and the report chosen with the keys.
    QStringList EscolherRelatorio(TnFrmVisDataSet& f, int linha, const QString& figura = {}) {
        // The timer is started before Ctrl+P is sent because the list is returned right after the
        // key press: the menu has to be read and answered from the timer while it holds the event
        // loop.
        QStringList itens;
        QElapsedTimer relogio;
        relogio.start();
        auto* espera = new QTimer(&f);
        QObject::connect(espera, &QTimer::timeout, espera, [&, espera] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Polls every 10 ms until a popup is up; after 5 seconds it gives up and the list
            // stays empty.
            if (!menu && relogio.elapsed() < 5000) return;
            espera->deleteLater();
            if (!menu) return;
            for (QAction* a : menu->actions()) itens << a->text();
            FMenuEm = menu->geometry().topLeft();
            // The picture is taken before the keys, which close the menu.
            if (!figura.isEmpty()) SalvarComMenu(f, *menu, figura);
            for (int i = 0; i <= linha; ++i) QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        espera->start(10);
        f.activateWindow();
        // The shortcut only reaches a window that is active, hence the wait before the key.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        return itens;
    }
    // The window with its open menu over it, as the screen shows them.
    static void SalvarComMenu(QWidget& janela, QMenu& menu, const QString& nome) {
        const QPoint origem = janela.mapToGlobal(QPoint(0, 0));
        // The rectangle covers window and menu, in window coordinates. A window of 1000 by 600 at
        // (100, 100) with a menu of 200 by 150 at (1050, 140) gives 1150 by 600 from (0, 0).
        const QRect area = QRect(origem, janela.size()).united(menu.geometry()).translated(-origem);
        QImage imagem(area.size(), QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        // A menu that starts 30 pixels left of the window makes the area's left -30, so the window
        // is drawn 30 pixels in and nothing falls outside the image.
        p.drawPixmap(-area.topLeft(), janela.grab());
        p.drawPixmap(menu.geometry().topLeft() - origem - area.topLeft(), menu.grab());
        // The painter lets go of the image before it is saved.
        p.end();
        imagem.save(QStringLiteral(NVYR_BUILD_DIR "/") + nome);
    }
    static TnFrmPreview* Preview() { return PreviewAberto(); }
    // Blank lines are dropped and runs of spaces collapsed, so an index into the result counts
    // only lines that carry text.
    static QStringList Linhas(const QString& texto) {
        QStringList r;
        for (const QString& l : texto.split('\n'))
            if (!l.simplified().isEmpty()) r << l.simplified();
        return r;
    }

    // Holds the documents folder, user-dirs.dirs and the PDFs of a test, and is removed along with
    // the fixture.
    QTemporaryDir FPasta;
    QByteArray FConfiguracao;
    QPoint FMenuEm;   // where the last print menu opened
};

}  // namespace

TEST_F(RelatoriosJanela, PrintMenuNamesEachReportByItsTitle) {
    TnFrmVisDataSet& f = AbrirRegistro();
    // Too narrow for the whole tool bar: the menu drops under the bar.
    f.resize(600, f.height());
    // The tool bar hides or shows its buttons during layout, which has to run before visibility is
    // asked.
    QCoreApplication::processEvents();
    auto* barra = f.findChild<QToolBar*>();
    ASSERT_NE(barra, nullptr);
    EXPECT_FALSE(barra->widgetForAction(f.Acao("actImprimir"))->isVisible());
    EXPECT_EQ(EscolherRelatorio(f, 1).size(), 8);
    // With the button hidden, the menu's corner is the bottom left corner of the bar.
    EXPECT_EQ(FMenuEm, barra->mapToGlobal(QPoint(0, barra->height())));
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->Documento().Nome, "nVyrRRTarefaMovimAnalporTrf");
    // Preview() returns the first visible preview it meets, so this one has to be gone before the
    // second report is chosen.
    Preview()->close();
    // Wide enough, it drops from the button.
    f.resize(1000, f.height());
    QCoreApplication::processEvents();
    QWidget* botao = barra->widgetForAction(f.Acao("actImprimir"));
    ASSERT_TRUE(botao->isVisible());
    const QStringList itens = EscolherRelatorio(f, 0, "nvyr-relatorios-menu.png");
    EXPECT_EQ(FMenuEm.y(), botao->mapToGlobal(QPoint(0, botao->height())).y());   // moved left at the screen's edge
    EXPECT_EQ(itens, QStringList({"Resumo do Movimento de Tarefas", "Movimento de Tarefas por Tarefa",
                                  "Movimento de Tarefas por Empresa", "Resumo do Movimento de Tarefas por Usuário",
                                  "Movimento de Tarefas por Usuário e Empresa",
                                  "Movimento de Tarefas por Usuário e Tarefa", "Demonstrativo de Tarefas Diversas",
                                  "Demonstrativo por Empresa e Tarefa"}));
    TnFrmPreview* p = Preview();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Documento().Nome, "nVyrRRTarefaMovimResumo");
    EXPECT_EQ(p->parentWidget(), &f);   // over the window it was asked from
}

TEST_F(RelatoriosJanela, NoReportCutsATextThePageHasRoomFor) {
    // Wider than each column is declared, narrower than the page leaves.
    Executar("update EMPRESA set NOMEEMPRESA = 'Padaria Modelo Ltda'");
    // The name belongs to establishment 2, which the cases below look for as filial.
    Executar("update ESTAB set NOMEESTAB = 'Filial Centro Norte' where CODIGOESTAB = 2");
    Executar("update USUARIO set NOMEUSUARIO = 'Bruno Albuquerque Lima' where CODIGOUSUARIO = 2");
    Executar("update TAREFA set DESCRTAREFA = 'Folha de Pagamento e Encargos' where CODIGOTAREFA = 5");
    Executar("update TAREFA set CODIGOUSUARIORESP = 2 where CODIGOTAREFA = 5");
    // Beside the observation, a portrait movement report has no room for a long responsible.
    Executar("update TAREFAMOVIM set CODIGOUSUARIORESP = 1, OBSERVMOVIM = 'Conferido com o cliente pelo telefone' "
             "where CODIGOESTAB = 2");
    // Gives the reports on TnVyrDMTarefaEstab an assignment with the long task and the long
    // responsible, beside an ordinary one.
    Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP, PREVISAOHORA) "
             "values (1, 2, 5, 2, 90), (1, 1, 2, 1, 30)");
    // One row for TnVyrDMCfgEstabVyr, so that its report has the establishment and its responsible
    // to print.
    Executar("insert into CFGESTABVYR (CODIGOEMPRESA, CODIGOESTAB, CODIGOUSUARIO) values (1, 2, 2)");
    const QString empresa = "1 - Padaria Modelo Ltda", filial = "2 - Filial Centro Norte",
                  usuario = "2 - Bruno Albuquerque Lima", tarefa = "2.01 - Folha de Pagamento e Encargos";
    // A report, the register class whose rows it prints, and the texts that must come out whole.
    struct TnCaso {
        QString Relatorio, Cadastro;
        QStringList Inteiros;
    };
    QList<TnCaso> casos = {
        {"nVyrRRTarefa", "TnVyrDMTarefa", {"Folha de Pagamento e Encargos", usuario}},
        {"nVyrRREstabTarefa", "TnVyrDMTarefaEstab", {tarefa, usuario}},
        {"nVyrRRTarefaEstab", "TnVyrDMTarefaEstab", {empresa, filial, usuario}},
        {"nVyrRREmpresaTarefaporUsuario", "TnVyrDMTarefaEstab", {empresa + " / " + filial, tarefa}},
        {"nVyrRRUsuarioResponsavel", "TnVyrDMCfgEstabVyr", {filial, usuario}},
    };
    // The movement reports are taken from the register's own definition, so one added there is
    // tested without a change here.
    for (const QString& nome : nFindClass("TnVyrDMTarefaMovim")->Definicao().DataSet.Relatorios)
        casos.append({nome, "TnVyrDMTarefaMovim", {filial}});
    for (const TnCaso& caso : casos) {
        // Names the report in any failure inside the loop.
        SCOPED_TRACE(caso.Relatorio.toStdString());
        TnClientDataSet& ds = *Abrir(caso.Cadastro.toLatin1().constData()).nClientDataSet;
        const QString pdf = FPasta.filePath(caso.Relatorio + ".pdf");
        nGerarRelatorioPdf(caso.Relatorio, {}, {{ds.objectName(), &ds}}, pdf);
        // Only the first page is read, so each expected text has to appear there.
        const QString texto = TextoPdf(pdf, 1);
        // U+2026 is the ellipsis that stands where a text was shortened; its absence covers the
        // texts not listed in Inteiros as well.
        EXPECT_FALSE(texto.contains(QChar(0x2026))) << texto.toStdString();
        for (const QString& t : caso.Inteiros) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
}

TEST_F(RelatoriosJanela, PreviewFitsThePageWidthAndSavesUnderTheTitleInDocuments) {
    TnFrmVisDataSet& f = AbrirRegistro();
    EscolherRelatorio(f, 0);
    TnFrmPreview* p = Preview();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    QCoreApplication::processEvents();
    // The page, with its grey border, as wide as the room shown.
    const auto* rolagem = p->findChild<QScrollArea*>();
    const auto* pagina = p->findChild<QLabel*>("imagemPagina");
    ASSERT_TRUE(rolagem && pagina);
    // Two pixels of tolerance leave room for rounding when the page is scaled.
    EXPECT_NEAR(pagina->width(), rolagem->viewport()->width(), 2);
    EXPECT_GT(p->Zoom(), 0.5);
    SalvarFigura(*p, "nvyr-relatorio-visualizacao.png");

    const QString proposto = FPasta.filePath("Documentos/Resumo do Movimento de Tarefas.pdf");
    EXPECT_EQ(p->ArquivoPdfProposto(), proposto);
    QString mostrado;
    // The answer is prepared before Ctrl+S, because the dialog is dealt with while the key press
    // is still being handled.
    nResponderDialogo({}, [&](QDialog& d) {
        auto* arquivo = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(arquivo, nullptr);
        mostrado = arquivo->selectedFiles().value(0);
        d.accept();   // the file dialog's own accept: the name it shows
    });
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    QTest::keyClick(p, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(mostrado, proposto);
    // An assertion, since the rest of the test reads this file.
    ASSERT_TRUE(QFile::exists(proposto));
    // QFile::copy does not overwrite, so the copy of an earlier run is removed first.
    QFile::remove(QStringLiteral(NVYR_BUILD_DIR "/nvyr-relatorio-resumo.pdf"));
    QFile::copy(proposto, QStringLiteral(NVYR_BUILD_DIR "/nvyr-relatorio-resumo.pdf"));

    // Company and branch whole where the page has room; the task's heading
    // again on top of the page its movements go on to.
    const QStringList pagina1 = Linhas(TextoPdf(proposto, 1));
    // The movement of day 1 in establishment 2: the date is 2025-01-01 and, as 1 is not divisible
    // by 3, the situation is open.
    EXPECT_TRUE(pagina1.contains(Empresa + " / " + Filial + " 01/01/2025 Aberta")) << pagina1.join('\n').toStdString();
    const QStringList pagina2 = Linhas(TextoPdf(proposto, 2));
    ASSERT_GE(pagina2.size(), 6);
    EXPECT_EQ(pagina2[3], "Empresa / Filial Data Situação");
    EXPECT_EQ(pagina2[4], "Tarefa: 1.01 - Apuração do ICMS");
    EXPECT_TRUE(pagina2[5].startsWith(Empresa + " / ")) << pagina2[5].toStdString();
}
