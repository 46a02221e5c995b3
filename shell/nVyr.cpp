// The program: the job commands run headless, anything else starts the desktop.
#include "nConexao_U.h"
#include "nExcecao_U.h"
#include "nFrmLogin_U.h"
#include "nJob_U.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {

int Desktop(int argc, char* argv[], const TnLinhaComando& linha) {
    QApplication app(argc, argv);
    const QString titulo = QStringLiteral("VYR - Halvern");
    try {
        nAbrirBancoDoPrograma(linha.Banco, false);
    } catch (const EnErro& e) {
        QMessageBox::critical(nullptr, titulo, e.Mensagem());
        return 1;
    }
    if (!TnFrmLogin::Executar(*nDMConexao, titulo, linha.Usuario)) return 0;
    QMainWindow w;
    w.setWindowTitle(titulo);
    w.resize(1024, 700);
    w.show();
    const int r = app.exec();
    nFecharBancoDoPrograma();
    return r;
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    TnLinhaComando linha;
    {
        QCoreApplication app(argc, argv);
        const int r = nExecutarLinhaComando(argumentos);
        if (r >= 0) return r;
        linha = TnLinhaComando::Analisar(argumentos);
    }
    return Desktop(argc, argv, linha);
}
