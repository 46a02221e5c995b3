// The program: the job commands run headless, anything else starts the desktop.
#include "nExecutarProjeto_U.h"
#include "nJob_U.h"
#include "nVyrSMenu_U.h"
#include "nVyrSSplash_U.h"

#include <QApplication>
#include <QCoreApplication>

namespace {
// The main menu window while the desktop runs.
TnVyrSMenu* nVyrSMenu = nullptr;
}  // namespace

int main(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    {
        QCoreApplication app(argc, argv);
        const int r = nExecutarLinhaComando(argumentos);
        if (r >= 0) return r;
    }
    QApplication app(argc, argv);
    return ExecutarProjeto<TnVyrSSplash, TnVyrSMenu>(QStringLiteral("VYR - Halvern"), &nVyrSMenu);
}
