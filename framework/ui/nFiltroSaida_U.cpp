/*
 * Turns a plain Tab or Enter in an editor into a call of FAoSair, and lets the focus leave only if
 * that step accepts.
 */
#include "nFiltroSaida_U.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

TnFiltroSaida::TnFiltroSaida(QWidget* editor, std::function<bool()> aoSair)
    : QObject(editor), FAoSair(std::move(aoSair)) {
    editor->installEventFilter(this);
}

bool TnFiltroSaida::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
    const auto* k = static_cast<QKeyEvent*>(evento);
    // The keypad's Enter carries a modifier of its own, removed here so it counts as plain;
    // Shift+Tab passes untouched.
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    const bool tab = k->key() == Qt::Key_Tab && m == Qt::NoModifier;
    const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m == Qt::NoModifier;
    if (!tab && !enter) return QObject::eventFilter(objeto, evento);
    // The step may destroy the editor, which the QPointer then shows as null.
    QPointer<QWidget> w = static_cast<QWidget*>(parent());
    const bool aceito = FAoSair();
    if (!w || !aceito) return true;
    if (w->window()->focusWidget() != w) return true;
    if (tab) return false;
    // Skips hidden, disabled and non-Tab controls; coming back to w ends the search.
    for (QWidget* p = w->nextInFocusChain(); p && p != w; p = p->nextInFocusChain())
        if ((p->focusPolicy() & Qt::TabFocus) && p->isVisible() && p->isEnabled()) {
            p->setFocus(Qt::TabFocusReason);
            break;
        }
    return true;
}
