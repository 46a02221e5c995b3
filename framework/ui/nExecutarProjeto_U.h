// The desktop start of a program: main menu window (hidden), splash,
// packages and database, login, menus, then the event loop until the main
// window closes.
//
// Test hooks, read from the environment:
//   NVYR_PASSWORD    with --user USER, logs in without showing the dialog
//                    (a wrong password shows the dialog as usual)
//   NVYR_SCREENSHOT  a PNG path: once the main window shows, saves a picture
//                    of it there and closes the program
#pragma once

#include "nFrmMenuHalvern_U.h"
#include "nFrmSplashHalvern_U.h"

#include <QString>
#include <QStringList>
#include <functional>

using TnCriarSplash = std::function<TnFrmSplashHalvern*()>;
using TnCriarMenu = std::function<TnFrmMenuHalvern*()>;

// Answers the program's exit code. A QApplication must exist. The menu window
// is made first, so that the packages are asked of its PodeAbrirPacote; it
// lives in variavelMenu (when given) until the function returns, and is freed
// then. login empty: the framework's login dialog. argumentos empty: the
// program's command line (--database, --user).
int ExecutarProjeto(const QString& titulo, const TnCriarSplash& splash, const TnCriarMenu& menu,
                    TnFrmMenuHalvern** variavelMenu, const TnExecutarLogin& login = {},
                    const QStringList& argumentos = {});

// The same with the window classes: ExecutarProjeto<TnVyrSSplash, TnVyrSMenu>(titulo, &nVyrSMenu).
template <class TSplash, class TMenu>
int ExecutarProjeto(const QString& titulo, TMenu** variavelMenu, const TnExecutarLogin& login = {}) {
    const int r = ExecutarProjeto(
        titulo, [] { return new TSplash; },
        [variavelMenu] {
            auto* m = new TMenu;
            if (variavelMenu) *variavelMenu = m;
            return m;
        },
        nullptr, login);
    if (variavelMenu) *variavelMenu = nullptr;
    return r;
}

// What every window of the program relies on, before the first one opens:
// Portuguese (nInstalarIdioma), the look, the icon and the window services
// (nInstalarServicosJanela).
// ExecutarProjeto calls it first; the widget tests call it in their main, as
// their start.
void nIniciarJanelas();

// The title the running program was started with; empty before ExecutarProjeto.
QString nTituloProjeto();
