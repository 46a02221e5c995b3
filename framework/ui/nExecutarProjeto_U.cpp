/*
 * Runs a desktop program from command line to exit code. ExecutarProjeto builds the hidden menu,
 * then the splash; Entrar uses both to load packages, open the database and log in, and Mostrar
 * puts the menu on screen before the event loop starts. The order matters because the menu decides
 * which packages may open. Once the menu exists, the returns go through encerrar, which takes
 * things down in a fixed order.
 */
#include "nExecutarProjeto_U.h"

#include "nConexao_U.h"
#include "nConfig_U.h"
#include "nDMImage_U.h"
#include "nDireitoUsuario_U.h"
#include "nEstadoJanela_U.h"
#include "nExcecao_U.h"
#include "nFormularios_U.h"
#include "nFrmLogin_U.h"
#include "nIdioma_U.h"
#include "nJob_U.h"
#include "nPacote_U.h"
#include "nServicosJanela_U.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <memory>

namespace {

QString TituloProjeto;

// Loads the module's packages (and the extra ones NVYR_PACOTES_EXTRA names),
// asking the menu first for each and telling the splash which one loads.
void CarregarPacotes(TnFrmMenuHalvern& menu, TnFrmSplashHalvern& splash) {
    // A configuration initialised earlier by the caller is kept.
    if (!nConfig().Inicializado()) nConfig().Inicializar(TnPacotes::PastaDoPrograma());
    QList<QFileInfo> arquivos;
    for (const QString& nome : TnPacotes::PacotesDoModulo())
        arquivos.append(QFileInfo(QDir(TnPacotes::PastaDoPrograma()), nome + QStringLiteral(".so")));
    for (const QString& extra : qEnvironmentVariable("NVYR_PACOTES_EXTRA").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        arquivos.append(QFileInfo(extra));
    const auto pode = [&menu](const QString& nome) { return menu.PodeAbrirPacote(nome); };
    int feitos = 0;
    for (const QFileInfo& f : arquivos) {
        splash.Mensagem(QStringLiteral("Carregando %1...").arg(f.completeBaseName()));
        nPacotes().Abrir(f.absolutePath(), f.completeBaseName(), pode);
        // The total counts one step more than the packages, so three of them report 1/4, 2/4 and
        // 3/4. The bar fills only when the database is open, with the 1/1 in Entrar.
        splash.Progresso(++feitos, static_cast<int>(arquivos.size()) + 1);
    }
}

bool LoginAutomatico(const QString& usuario) {
    const QString senha = qEnvironmentVariable("NVYR_PASSWORD");
    // Both the user and the password are needed; with either missing, the dialog is used.
    if (usuario.isEmpty() || senha.isEmpty()) return false;
    try {
        nDMDireitoUsuario.Login(*nDMConexao, usuario, senha);
        return true;
    } catch (const EnErro&) {
        return false;
    }
}

// Opens the database and logs in; false when the program should stop (the
// reason was shown, or the user gave up the login).
bool Entrar(const QString& titulo, const TnLinhaComando& linha, TnFrmMenuHalvern& menu, TnFrmSplashHalvern& splash,
            int& codigo) {
    try {
        CarregarPacotes(menu, splash);
        splash.Mensagem(QStringLiteral("Abrindo o banco de dados..."));
        nAbrirBancoDoPrograma(linha.Banco, false,
                              [&menu](const QString& nome) { return menu.PodeAbrirPacote(nome); });
        splash.Progresso(1, 1);
        // The splash goes before any dialog can appear, here and in the catch below.
        splash.hide();
        // Checked inside the try so that an empty user table ends like a failed opening, with a
        // message and exit code 1.
        if (!nDMDireitoUsuario.TemUsuarios(*nDMConexao))
            throw EnErro(QStringLiteral("Nenhum usuário cadastrado: execute nvyr init."));
    } catch (const EnErro& e) {
        splash.hide();
        QMessageBox::critical(nullptr, titulo, e.Mensagem());
        codigo = 1;
        return false;
    }
    const QString usuario = linha.Usuario;
    // Tried in order, stopping at the first success: the automatic login, then the menu's own
    // login if it has one, else the framework's dialog. A refused automatic login thus falls
    // through to a dialog with the user name already passed.
    const bool entrou = LoginAutomatico(usuario) ||
                        (menu.ExecutarLogin ? menu.ExecutarLogin(*nDMConexao, titulo, usuario)
                                            : TnFrmLogin::Executar(*nDMConexao, titulo, usuario));
    // Giving up the login returns false but is no failure, so the program ends with code 0.
    codigo = 0;
    return entrou;
}

void Mostrar(TnFrmMenuHalvern& menu) {
    const QString foto = qEnvironmentVariable("NVYR_SCREENSHOT");
    if (foto.isEmpty()) {
        // Without a kept geometry, as on a first run, the window opens maximized.
        if (nLembrarJanela(menu, QString::fromLatin1(menu.metaObject()->className()))) menu.show();
        else menu.showMaximized();
    } else {
        menu.show();
        // Once the window has laid itself out: its picture, then the end.
        QTimer::singleShot(400, &menu, [&menu, foto] {
            if (!menu.grab().save(foto, "PNG")) qWarning("Não foi possível gravar %s", qPrintable(foto));
            menu.close();
        });
    }
    // A zero timer fires from the event loop, so DepoisMostrar runs after this function has
    // returned and exec has started.
    QTimer::singleShot(0, &menu, [&menu] { menu.DepoisMostrar(); });
}

}  // namespace

QString nTituloProjeto() { return TituloProjeto; }

void nIniciarJanelas() {
    nInstalarIdioma();
    // A style chosen through the environment variable is left in force.
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(nDMImage.IconePrograma());
    nInstalarServicosJanela();
}

int ExecutarProjeto(const QString& titulo, const TnCriarSplash& splash, const TnCriarMenu& menu,
                    TnFrmMenuHalvern** variavelMenu, const TnExecutarLogin& login, const QStringList& argumentos) {
    TituloProjeto = titulo;
    nIniciarJanelas();
    TnLinhaComando linha;
    try {
        // The first argument is the program's own path and is dropped; a list given by the caller
        // is parsed whole.
        linha = TnLinhaComando::Analisar(argumentos.isEmpty() ? QCoreApplication::arguments().mid(1) : argumentos);
    } catch (const EnErro& e) {
        QMessageBox::critical(nullptr, titulo, e.Mensagem());
        return 1;
    }

    // The menu first, hidden: the packages about to load are asked of it.
    std::unique_ptr<TnFrmMenuHalvern> m(menu ? menu() : new TnFrmMenuHalvern);
    if (variavelMenu) *variavelMenu = m.get();
    if (m->windowTitle().isEmpty()) m->setWindowTitle(titulo);
    // An empty login leaves whatever the menu set for itself in its constructor.
    if (login) m->ExecutarLogin = login;
    m->TornarPrincipal();
    // The menu is destroyed before the database closes, so its destructor and those of its
    // children still run with the database open. The caller's pointer is cleared so that it does
    // not dangle.
    const auto encerrar = [&](int codigo) {
        m.reset();
        FAbrirClasse = nullptr;
        if (variavelMenu) *variavelMenu = nullptr;
        nFecharBancoDoPrograma();
        return codigo;
    };

    int codigo = 0;
    {
        // This block limits the splash's life: after a successful login it is destroyed before the
        // menus are built.
        std::unique_ptr<TnFrmSplashHalvern> s(splash ? splash() : new TnFrmSplashHalvern);
        s->show();
        s->Mensagem(QStringLiteral("Iniciando..."));
        if (!Entrar(titulo, linha, *m, *s, codigo)) return encerrar(codigo);
    }
    try {
        m->Inicializar();
    } catch (const EnErro& e) {
        QMessageBox::critical(nullptr, titulo, e.Mensagem());
        return encerrar(1);
    }
    // Queued, so the quit is handled back in the event loop, after the code that emitted Fechado
    // has returned.
    QObject::connect(m.get(), &TnFrmMenuHalvern::Fechado, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    Mostrar(*m);
    return encerrar(QApplication::exec());
}
