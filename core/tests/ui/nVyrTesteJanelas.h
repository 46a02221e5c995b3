// What the module's widget tests do in a window as a user would.
#pragma once

#include "nEditor_U.h"
#include "nFraParametros_U.h"
#include "nFrmPowerParam_U.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

// Picks the text in a parameter's combo box with the arrow keys.
inline void EscolherParametro(TnFrmPowerParam& f, const char* nome, const QString& texto) {
    auto* c = qobject_cast<QComboBox*>(f.Parametros()->Editor(nome)->Foco());
    ASSERT_NE(c, nullptr) << nome;
    const int alvo = c->findText(texto);
    ASSERT_GE(alvo, 0) << texto.toStdString();
    c->setFocus();
    if (c->currentIndex() < 0) QTest::keyClick(c, Qt::Key_Down);
    while (c->currentIndex() != alvo) QTest::keyClick(c, c->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
}

// The window's picture in the build folder, after the layouts the last
// changes asked for.
inline void SalvarFigura(QWidget& f, const QString& nome) {
    QCoreApplication::processEvents();
    f.grab().save(QStringLiteral(NVYR_BUILD_DIR "/") + nome);
}
