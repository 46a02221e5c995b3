// The program: the job commands run headless, anything else starts the desktop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("VYR - Halvern"));
    w.show();
    return app.exec();
}
