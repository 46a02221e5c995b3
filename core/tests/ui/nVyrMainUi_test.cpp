// The module's widget tests run with a real QApplication on the offscreen platform.
#include "nExecutarProjeto_U.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What windows keep (their sizes, the user's ini) goes to a folder of this run.
    QTemporaryDir configuracao;
    qputenv("XDG_CONFIG_HOME", configuracao.path().toLocal8Bit());
    QApplication app(argc, argv);
    nIniciarJanelas();   // the program's own start: its look and window services
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
