/*
 * Finds the user's Modulo.ini, making its folder when needed, and names its sections.
 */
#include "nIniModulo_U.h"

#include "nConfig_U.h"

#include <QDir>
#include <QStandardPaths>

std::unique_ptr<TnArquivoIni> CriarINIModuloCfg() {
    // Before nConfig is initialised, Qt's standard configuration folder serves instead.
    const QString pasta = nConfig().Inicializado() ? nConfig().PastaUsuario()
                                                   : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(pasta);
    return std::make_unique<TnArquivoIni>(QDir(pasta).filePath(QStringLiteral("Modulo.ini")));
}

// "Tela" and 7 give "Tela_7".
QString PegarSectionUsuario(const QString& componente, int usuario) {
    return QStringLiteral("%1_%2").arg(componente).arg(usuario);
}
