// The main menu window: menus from the action tree, tool buttons, rights,
// screens in the work area, and the desktop start of the program.
#include "nDMDataSet_U.h"
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nExecutarProjeto_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nMenuAcoes_U.h"
#include "nPacote_U.h"
#include "nTesteBanco.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Objects given to deleteLater() wait for an event loop, and the test body runs outside one. This
// delivers those deletions at once, for all objects of the thread.
void LiberarAdiados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The menus as lines "Cadastros / Testes / Produtos"; "-" for a separator.
void Listar(QMenu* menu, const QString& caminho, QStringList& linhas) {
    // Goes down depth first. A submenu adds no line of its own, just those of its entries, so an
    // empty one leaves no trace in the list. Separators are tested first because they carry no
    // caption.
    for (QAction* a : menu->actions()) {
        const QString nome = caminho + " / " + TnFrmMenuHalvern::CaptionSemNumero(a->text());
        if (a->isSeparator()) linhas << caminho + " / -";
        else if (a->menu()) Listar(a->menu(), nome, linhas);
        else linhas << nome;
    }
}

// The bar's texts carry an accelerator mark, which CaptionSemNumero also takes out, so the titles
// compare as plain words.
QStringList TitulosDaBarra(const TnFrmMenuHalvern& m) {
    QStringList r;
    for (QAction* a : m.menuBar()->actions()) r << TnFrmMenuHalvern::CaptionSemNumero(a->text());
    return r;
}

QStringList MenusDoModulo(const TnFrmMenuHalvern& m) {
    QStringList linhas;
    const QList<QAction*> barra = m.menuBar()->actions();
    // Skips the first title and the last two. With seven titles i runs from 1 to 4, which gives
    // Cadastros, Movimentos, Alfa and Zeta in the numbered order test.
    for (qsizetype i = 1; i + 2 < barra.size(); ++i)   // between Sistema and Janela, Ajuda
        Listar(barra[i]->menu(), TnFrmMenuHalvern::CaptionSemNumero(barra[i]->text()), linhas);
    return linhas;
}

// Follows a path as Listar writes it. For "Cadastros / Testes / Produtos" the first part picks the
// menu in the bar, the second goes down a level and the last returns the entry. A part that is not
// found gives nullptr, and so does a path of one title alone.
QAction* Item(const TnFrmMenuHalvern& m, const QString& caminho) {
    QMenu* menu = nullptr;
    const QStringList partes = caminho.split(" / ");
    for (QAction* a : m.menuBar()->actions())
        if (TnFrmMenuHalvern::CaptionSemNumero(a->text()) == partes[0]) menu = a->menu();
    for (qsizetype i = 1; menu && i < partes.size(); ++i) {
        QMenu* proximo = nullptr;
        for (QAction* a : menu->actions()) {
            if (TnFrmMenuHalvern::CaptionSemNumero(a->text()) != partes[i]) continue;
            if (i + 1 == partes.size()) return a;
            proximo = a->menu();
        }
        menu = proximo;
    }
    return nullptr;
}

class Menu : public TnBancoTeste {
protected:
    // Leaves two users but no session: an administrator, and ana, who has been given no right.
    // Each test chooses who enters by calling Entrar.
    void SetUp() override {
        TnBancoTeste::SetUp();
        ASSERT_TRUE(FPacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTeste")) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        nDMDireitoUsuario.CriarUsuario(*FConexao, 1, "ADMIN", "admin", true);
        nDMDireitoUsuario.CriarUsuario(*FConexao, 7, "ana", "ana", false);
    }
    // Screens are closed and their pending deletions delivered first, then the menu goes, and the
    // packages close last, since windows and actions may still use their code. The action hook is
    // global and must not reach the next test.
    void TearDown() override {
        for (QWidget* w : nFormsAbertos()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FMenu.reset();
        FOnGerarPrincActionMods = nullptr;
        FPacotes.FecharTodos();
        TnBancoTeste::TearDown();
    }
    // The login comes before the menu is made, so that Inicializar finds the user whose rights
    // count. A hook that adds actions must be set before this call. The window is not shown here;
    // tests that need it visible call show().
    TnFrmMenuHalvern& Entrar(const QString& usuario, const QString& senha) {
        nDMDireitoUsuario.Login(*FConexao, usuario, senha);
        FMenu = std::make_unique<TnFrmMenuHalvern>();
        FMenu->Inicializar();
        return *FMenu;
    }

    // "caption@class" of each screen the program opened, in order.
    static QStringList Abertas() {
        QStringList r;
        for (QWidget* w : nFormsAbertos()) {
            auto* f = qobject_cast<TnFrmVisDataSet*>(w);
            // The class is added because two entries may open the same one under different
            // captions. A window that is not a data set form shows "?" in its place.
            r << w->windowTitle() + "@" + (f ? f->DM()->NomeClasse() : QStringLiteral("?"));
        }
        return r;
    }

    TnPacotes FPacotes;
    std::unique_ptr<TnFrmMenuHalvern> FMenu;
};

struct TnAcaoExtra {
    const char* Categoria;
    const char* Caption;
    int Index;
    bool Separador;
    bool CriarMenu;
};

}  // namespace

TEST_F(Menu, ListsTheActionTreeUnderItsCategoriesInNumberedOrder) {
    // Numbers order the levels, not the captions; a level of the same caption
    // under another number joins the first; hidden entries make no menu.
    static const TnAcaoExtra extras[] = {
        {"05 Zeta", "Última", 1, false, true},
        {"03 Alfa\\20 Beta", "Beta Dois", 2, true, true},
        {"03 Alfa\\20 Beta", "Beta Um", 1, true, true},
        {"03 Alfa\\10 Gama", "Gama", 1, false, true},
        {"03 Alfa", "Direta", 5, false, true},
        {"10 Movimentos", "Importar", 4, false, true},
        {"03 Alfa\\00 Consultas", "Oculta", 1, false, false},
    };
    // The table is static, so the lambda can read it without a capture. Switching ControlaDireito
    // off keeps these entries out of the rights check, and OnExecute gets the handler passed to
    // the hook.
    FOnGerarPrincActionMods = [](TnActionList& lista, const TnExecuteHandler& h, const TnPerModulos&) {
        for (const TnAcaoExtra& e : extras) {
            TnAction& a = lista.Adicionar();
            a.Name = QStringLiteral("actExtra%1").arg(e.Caption);
            a.Category = e.Categoria;
            a.Caption = e.Caption;
            a.Index = e.Index;
            a.Separador = e.Separador;
            a.CriarMenu = e.CriarMenu;
            a.ControlaDireito = false;
            a.OnExecute = h;
        }
    };
    TnFrmMenuHalvern& m = Entrar("ADMIN", "admin");
    // Both entries of Beta ask for a separator, but the list has just one, before "Beta Dois":
    // above the first entry there is nothing to separate. Index puts "Beta Um" first although it
    // is added second.
    EXPECT_EQ(TitulosDaBarra(m),
              QStringList({"Sistema", "Cadastros", "Movimentos", "Alfa", "Zeta", "Janela", "Ajuda"}));
    // The consults of the test package (Produtos, Grupos under "00 Consultas") appear nowhere.
    EXPECT_EQ(MenusDoModulo(m), QStringList({
                                    "Cadastros / Testes / Produtos",
                                    "Movimentos / Testes / Produtos (atalho)",
                                    "Movimentos / Importar",
                                    "Alfa / Direta",
                                    "Alfa / Gama / Gama",
                                    "Alfa / Beta / Beta Um",
                                    "Alfa / Beta / -",
                                    "Alfa / Beta / Beta Dois",
                                    "Zeta / Última",
                                }));

    QAction* produtos = Item(m, "Cadastros / Testes / Produtos");
    ASSERT_NE(produtos, nullptr);
    EXPECT_EQ(produtos->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    EXPECT_FALSE(produtos->icon().isNull());
    // The menu entry and the action in the list must lead to the same QAction, as rights and
    // enabling are applied through it.
    EXPECT_EQ(produtos, m.ItemMenu(*m.nActionList.FindAction("actTnTesteDMProduto")));
    produtos->trigger();
    EXPECT_EQ(Abertas(), QStringList({"Produtos@TnTesteDMProduto"}));

    // Every level gets an accelerator no sibling shares.
    QSet<QChar> letras;
    // Accelerators ignore case, so the letters are compared in lower case. A letter used twice
    // would fall together in the set and leave it smaller than the number of titles.
    for (QAction* a : m.menuBar()->actions()) {
        const qsizetype e = a->text().indexOf('&');
        ASSERT_GE(e, 0) << a->text().toStdString();
        letras.insert(a->text().at(e + 1).toLower());
    }
    EXPECT_EQ(letras.size(), m.menuBar()->actions().size());
}

TEST_F(Menu, ToolButtonsOpenTheirClassAndAreDisabledWhenItIsNotRegistered) {
    struct {
        const char* Classe;
        bool IniciaGrupo;
        bool Habilitado;
    } const casos[] = {
        {"TnTesteDMProduto", true, true},
        {"TnNaoRegistrada", false, false},
        {"TnTesteDCGrupo", true, true},   // a consult: no menu entry, but it opens
    };
    TnFrmMenuHalvern& m = Entrar("ADMIN", "admin");
    for (const auto& c : casos) {
        // The count before the call is also the position of the first action added. A button that
        // starts a group puts a separator there and itself after it, so the bar grows by two
        // instead of one.
        const int antes = m.nToolBarPrinc->actions().size();
        QToolButton* b = m.CriarToolButtonMain(c.Classe, QStringLiteral("Abre %1").arg(c.Classe), c.IniciaGrupo, "Botão");
        ASSERT_NE(b, nullptr) << c.Classe;
        const QList<QAction*> acoes = m.nToolBarPrinc->actions();
        EXPECT_EQ(acoes.size(), antes + (c.IniciaGrupo ? 2 : 1)) << c.Classe;
        EXPECT_EQ(acoes[antes]->isSeparator(), c.IniciaGrupo) << c.Classe;
        EXPECT_EQ(b->isEnabled(), c.Habilitado) << c.Classe;
        EXPECT_EQ(b->text(), "Botão");
        EXPECT_TRUE(b->toolTip().startsWith(QStringLiteral("Abre %1").arg(c.Classe)));
        // Only enabled buttons are clicked, so the list of open screens below must hold two
        // entries and nothing for the unregistered class.
        if (c.Habilitado) QTest::mouseClick(b, Qt::LeftButton);
    }
    // The register opens through its menu action, the consult by its name.
    EXPECT_EQ(Abertas(), QStringList({"Produtos@TnTesteDMProduto", "Grupos@TnTesteDCGrupo"}));
}

TEST_F(Menu, AUserWithoutTheRightSeesTheEntryAndItsButtonDisabled) {
    TnFrmMenuHalvern& m = Entrar("ana", "ana");
    QToolButton* b = m.CriarToolButtonMain("TnTesteDMProduto", "Produtos", false, "Produtos");
    QAction* cadastro = Item(m, "Cadastros / Testes / Produtos");
    // The shortcut entry depends on the same right as the register, actTnTesteDMProduto. That is
    // why the single grant further down enables both entries and the button.
    QAction* atalho = Item(m, "Movimentos / Testes / Produtos (atalho)");
    ASSERT_TRUE(cadastro && atalho);
    EXPECT_FALSE(cadastro->isEnabled());
    EXPECT_FALSE(atalho->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    // Qt ignores trigger() on a disabled action, so no screen may open.
    cadastro->trigger();
    EXPECT_TRUE(Abertas().isEmpty());

    nDMDireitoUsuario.DefinirDireito(*FConexao, 7, "actTnTesteDMProduto", true);
    // Applies the rights to the existing menu. The pointers taken above are used again afterwards,
    // so entries and button must be updated in place and not built anew.
    m.AplicarDireitos();
    EXPECT_TRUE(cadastro->isEnabled());
    EXPECT_TRUE(atalho->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    cadastro->trigger();
    EXPECT_EQ(Abertas(), QStringList({"Produtos@TnTesteDMProduto"}));
}

TEST_F(Menu, EdEnabledMenuFindsTheItemInsideItsParentMenu) {
    // Afetado is the path of the entry the call should disable, or null when nothing should be
    // found. "Testes" exists under two titles, and the search has to reach the one that holds the
    // caption. "produtos" fails under Movimentos because "Produtos (atalho)" is not a whole match.
    struct {
        const char* Caption;
        const char* Pai;
        bool Acha;
        const char* Afetado;
    } const casos[] = {
        {"Produtos", "Cadastros", true, "Cadastros / Testes / Produtos"},
        {"Produtos (atalho)", "Movimentos", true, "Movimentos / Testes / Produtos (atalho)"},
        {"Produtos (atalho)", "Testes", true, "Movimentos / Testes / Produtos (atalho)"},
        {"produtos", "02 Movimentos", false, nullptr},
        {"Produtos", "Sistema", false, nullptr},
        {"Inexistente", "", false, nullptr},
    };
    TnFrmMenuHalvern& m = Entrar("ADMIN", "admin");
    const QStringList todos{"Cadastros / Testes / Produtos", "Movimentos / Testes / Produtos (atalho)"};
    for (const auto& c : casos) {
        EXPECT_EQ(m.EdEnabledMenu(c.Caption, false, c.Pai), c.Acha) << c.Caption << " em " << c.Pai;
        // Both entries are looked at in each case, so disabling the wrong one shows up as well as
        // missing the right one.
        for (const QString& caminho : todos)
            EXPECT_EQ(Item(m, caminho)->isEnabled(), !(c.Afetado && caminho == c.Afetado)) << c.Caption << " " << c.Pai;
        // Undoes the change, so that the next case starts with both entries enabled.
        m.EdEnabledMenu(c.Caption, true, c.Pai);
    }
    // The item's action follows, so the tool buttons and the tree agree.
    m.EdEnabledMenu("Produtos", false, "Cadastros");
    EXPECT_FALSE(m.nActionList.FindAction("actTnTesteDMProduto")->Enabled);
}

TEST_F(Menu, ScreensOpenInTheWorkAreaAndAreFreedWhenClosed) {
    TnFrmMenuHalvern& m = Entrar("ADMIN", "admin");
    // Screens are not hosted until a menu becomes the principal one; TornarPrincipal sets the
    // hook.
    EXPECT_FALSE(FHospedarForm);
    m.TornarPrincipal();
    EXPECT_EQ(TnFrmMenuHalvern::Principal(), &m);
    ASSERT_TRUE(FHospedarForm);

    // Closed by its tab, and closing itself: either way both are freed.
    QPointer<QWidget> a = new QWidget, b = new QWidget;
    a->setWindowTitle("Produtos");
    b->setWindowTitle("Grupos");
    // Only b deletes itself on close. It stands for the screen that closes itself, while a is
    // closed through its sub-window.
    b->setAttribute(Qt::WA_DeleteOnClose);
    FHospedarForm(a);
    FHospedarForm(b);
    ASSERT_EQ(m.nMdiArea->subWindowList().size(), 2);
    // The list comes in order of creation by default, so index 0 holds a and index 1 holds b.
    QPointer<QMdiSubWindow> telaA = m.nMdiArea->subWindowList()[0];
    QPointer<QMdiSubWindow> telaB = m.nMdiArea->subWindowList()[1];
    EXPECT_EQ(telaA->widget(), a.data());
    telaA->close();
    b->close();
    LiberarAdiados();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(telaA.isNull());
    // The sub-window of b may go a little later than b itself, so the test lets events run for up
    // to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(telaB.isNull(), 2000);
    EXPECT_TRUE(m.nMdiArea->subWindowList().isEmpty());

    // Destroying the principal menu must clear both the pointer and the hosting hook, or the next
    // screen would be handed to a window that no longer exists.
    FMenu.reset();
    EXPECT_EQ(TnFrmMenuHalvern::Principal(), nullptr);
    EXPECT_FALSE(FHospedarForm);
}

TEST_F(Menu, StatusBarPanelsShowTheSessionAndTheLastOneTakesTheRest) {
    TnFrmMenuHalvern& m = Entrar("ana", "ana");
    TnStatusBar& s = *m.nStatusBar;
    EXPECT_EQ(s.Texto(0), "ana");
    EXPECT_EQ(s.Texto(2), FConexao->Parametros().Descricao());
    // The last width, 230, is not kept: that panel takes what the bar has left. On a bar 900 wide
    // it would get 900 - 70 - 100 - 50 - 2 = 678.
    s.DefinirPaineis({70, 100, 50, 230});
    EXPECT_EQ(s.Paineis(), 4);
    m.resize(900, 600);
    m.show();
    // The widths are real only after the window has been shown and its layout events have run.
    QApplication::processEvents();
    EXPECT_EQ(s.Largura(0), 70);
    EXPECT_EQ(s.Largura(2), 50);
    EXPECT_EQ(s.Largura(3), s.width() - 70 - 100 - 50 - 2);
    // Panel 0 covers x from 0 to 69, so 69 is its last point and 70 already belongs to panel 1.
    EXPECT_EQ(s.PainelEm(69), 0);
    EXPECT_EQ(s.PainelEm(70), 1);
    s.SetTexto(9, "fora");   // out of range: ignored
    EXPECT_EQ(s.Texto(9), "");
}

TEST_F(Menu, TheTimerFiresTheAgendaWarningOnlyWhileItIsOn) {
    TnFrmMenuHalvern& m = Entrar("ADMIN", "admin");
    int avisos = 0;
    m.OnAvisoAgenda = [&] { ++avisos; };
    // Calls the handler directly, so the silent case needs no waiting: with AvisarAgenda off it
    // must not reach the callback.
    m.nTimerTimer();
    EXPECT_EQ(avisos, 0);
    m.AvisarAgenda = true;
    m.nTimer->setInterval(1);
    m.nTimer->start();
    // The timer may tick more than once while waiting, so the test asks for at least one warning
    // and not for an exact count.
    QTRY_VERIFY_WITH_TIMEOUT(avisos > 0, 2000);
}

TEST_F(Menu, MenuTreeFindsAnEntryByPartOfItsCaptionAndRunsIt) {
    TnFrmMenuHalvern& m = Entrar("ADMIN", "admin");
    m.show();
    m.actMenuTree->trigger();
    auto* dlg = m.findChild<QDialog*>("nDlgMenuTree");
    ASSERT_NE(dlg, nullptr);
    auto* arvore = dlg->findChild<QTreeWidget*>("tvMenu");
    // Typed in capitals to show that the filter ignores case.
    QTest::keyClicks(dlg->findChild<QLineEdit*>("edLocalizar"), "ATALHO");
    QStringList visiveis;
    // Walks the whole tree and keeps the visible entries without children, because the levels
    // above a match stay visible too.
    for (QTreeWidgetItemIterator it(arvore); *it; ++it)
        if (!(*it)->isHidden() && (*it)->childCount() == 0) visiveis << (*it)->text(0);
    EXPECT_EQ(visiveis, QStringList({"Produtos (atalho)"}));
    QTest::keyClick(dlg->findChild<QLineEdit*>("edLocalizar"), Qt::Key_Return);
    // The screen takes the caption of the entry that opened it, although its class is the one
    // "Produtos" opens.
    EXPECT_EQ(Abertas(), QStringList({"Produtos (atalho)@TnTesteDMProduto"}));
    EXPECT_FALSE(dlg->isVisible());
}

namespace {

// A menu that tells what the start-up asked of it, and when.
class TnMenuRegistro : public TnFrmMenuHalvern {
public:
    QStringList Perguntas;
    bool VisivelAoPerguntar = false;
    bool Criado = false;
    QString Aviso;   // the notice of packages that failed, if shown without blocking

    // A question asked after FormCreate is marked " depois". The test expects names without the
    // mark, which proves the order. The visible flag, once set, stays set, so a single question
    // from a visible window is enough to fail.
    bool PodeAbrirPacote(const QString& nome) override {
        Perguntas << nome + (Criado ? " depois" : "");
        VisivelAoPerguntar = VisivelAoPerguntar || isVisible();
        return TnFrmMenuHalvern::PodeAbrirPacote(nome);
    }
    void FormCreate() override { Criado = true; }
    // The base runs first because the notice is looked for right after it. The text is kept only
    // if the box is visible and not modal. Closing is queued with a zero timer, so the window
    // closes after this call has returned and the program can end.
    void DepoisMostrar() override {
        TnFrmMenuHalvern::DepoisMostrar();
        if (auto* aviso = findChild<QMessageBox*>("nAvisoPacotes"); aviso && aviso->isVisible() && !aviso->isModal())
            Aviso = aviso->informativeText();
        QTimer::singleShot(0, this, &QWidget::close);
    }
};

class Projeto : public TnBancoTeste {
protected:
    // The variable belongs to the whole process and would make the next test try the extra package
    // again. The packages closed here are those of nPacotes(), as this fixture has no list of its
    // own.
    void TearDown() override {
        qunsetenv("NVYR_PACOTES_EXTRA");
        nPacotes().FecharTodos();
        TnBancoTeste::TearDown();
    }
};

}  // namespace

TEST_F(Projeto, TheMenuIsAskedForEachPackageBeforeItLoadsAndAFailedOneIsOnlyNoticed) {
    nConverterBanco(*FConexao);
    nDMDireitoUsuario.CriarUsuario(*FConexao, 1, "ADMIN", "admin", true);
    QTemporaryDir vazia;
    // The path points into an empty temporary folder, so loading must fail. The package is known
    // by the file name without its extension, nVyrFalta.
    qputenv("NVYR_PACOTES_EXTRA", vazia.filePath("nVyrFalta.so").toLocal8Bit());
    TnMenuRegistro* durante = nullptr;
    QString aviso;
    TnFrmMenuHalvern* variavel = nullptr;
    QStringList logins;
    const int r = ExecutarProjeto(
        "Teste",
        [] { return new TnFrmSplashHalvern; },
        [&] { return durante = new TnMenuRegistro; },
        &variavel,
        [&](TnDMConexao& c, const QString& titulo, const QString& usuario) {
            // The user given on the command line arrives here as a suggestion; the login itself is
            // made with another name.
            logins << titulo + ":" + usuario;
            EXPECT_EQ(variavel, durante);
            // By the time of the login, the module's packages and then the extra one have each
            // been asked for once, before FormCreate and with the window hidden.
            EXPECT_EQ(durante->Perguntas, TnPacotes::PacotesDoModulo() + QStringList{"nVyrFalta"});
            EXPECT_FALSE(durante->VisivelAoPerguntar);
            // The text is copied when the window closes, because the menu no longer exists once
            // ExecutarProjeto returns.
            QObject::connect(durante, &TnFrmMenuHalvern::Fechado, [&] { aviso = durante->Aviso; });
            nDMDireitoUsuario.Login(c, "ADMIN", "admin");
            return true;
        },
        {"--database", EnderecoBanco(), "--user", "fulano"});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(logins, QStringList({"Teste:fulano"}));
    EXPECT_TRUE(aviso.startsWith("Pacote nVyrFalta não carregado")) << aviso.toStdString();
    EXPECT_EQ(aviso.count('\n'), 0) << aviso.toStdString();   // told once, though tried twice
    EXPECT_EQ(variavel, nullptr);
    EXPECT_EQ(nDMConexao, nullptr);   // the program's connection went with the window
}

TEST_F(Projeto, TheProgramLogsInAndSavesAPictureOfItsMainWindow) {
    const QString foto = QStringLiteral(NVYR_BUILD_DIR) + "/nvyr-menu.png";
    // An old picture from an earlier run would let the test pass without the program saving
    // anything.
    QFile::remove(foto);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NVYR_PASSWORD", "segredo");
    env.insert("NVYR_PACOTES_EXTRA", QStringLiteral(NVYR_TEST_PACOTES) + "/nVyrTeste.so");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    // The first run only prepares the database. It must end well before the second can log in, and
    // both read the password from the same environment.
    p.start(NVYR_PROGRAMA, {"init", "--database", EnderecoBanco()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    env.insert("NVYR_SCREENSHOT", foto);
    // The process holds its own copy of the environment, so the variable added for the picture
    // reaches it only when the environment is set again.
    p.setProcessEnvironment(env);
    p.start(NVYR_PROGRAMA, {"--database", EnderecoBanco(), "--user", "ADMIN"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    const QImage img(foto);
    ASSERT_FALSE(img.isNull()) << foto.toStdString();
    EXPECT_GE(img.width(), 800);
    EXPECT_GE(img.height(), 500);
    // Not blank: menus, tool bar, the work area's mark and the status bar.
    QSet<QRgb> cores;
    // One pixel in three each way is enough: a picture of 800 by 500 still gives 267 x 167 = 44589
    // samples.
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) cores.insert(img.pixel(x, y));
    EXPECT_GT(cores.size(), 100);
}
