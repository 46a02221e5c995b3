// The program: the job commands run headless, anything else starts the desktop.
#include "nJob_U.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <memory>

int main(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    {
        QCoreApplication app(argc, argv);
        const int r = nExecutarLinhaComando(argumentos);
        if (r >= 0) return r;
    }
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("VYR - Halvern"));
    w.show();
    return app.exec();
}
