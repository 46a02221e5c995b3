/*
 * Fills a menu from a list of actions, nesting submenus by each action's category path, and gives
 * text editors their standard edit actions and text insertion by testing which of three Qt editor
 * classes the widget is.
 */
#include "nMenuForm_U.h"

#include "nAction_U.h"

#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QMenu* Submenu(QMenu& raiz, const QString& categoria, QHash<QString, QMenu*>& feitos) {
    QMenu* atual = &raiz;
    QString caminho;
    for (const QString& nivel : categoria.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        caminho += QLatin1Char('\\') + nivel;
        // A reference into the hash, so a newly made submenu is remembered under its whole path.
        // "A\B" then "A\C" share the menu kept as "\A".
        QMenu*& m = feitos[caminho];
        if (!m) m = atual->addMenu(nivel);
        atual = m;
    }
    return atual;
}

template <class E>
void AcoesDe(QMenu& menu, E* e) {
    menu.addAction(QStringLiteral("Desfazer"), QKeySequence::Undo, e, &E::undo);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Recortar"), QKeySequence::Cut, e, &E::cut);
    menu.addAction(QStringLiteral("Copiar"), QKeySequence::Copy, e, &E::copy);
    menu.addAction(QStringLiteral("Colar"), QKeySequence::Paste, e, &E::paste);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Selecionar tudo"), QKeySequence::SelectAll, e, &E::selectAll);
}

}  // namespace

void nPreencherMenu(QMenu& menu, const QList<TnAction*>& itens) {
    QHash<QString, QMenu*> feitos;
    QMenu* ultimo = &menu;
    for (TnAction* a : itens) {
        if (!a) {
            // The separator goes to the submenu of the action before it, or to the root menu when
            // no action came yet.
            ultimo->addSeparator();
            continue;
        }
        ultimo = Submenu(menu, a->Category, feitos);
        QAction* q = ultimo->addAction(a->Caption);
        q->setToolTip(a->Hint);
        q->setEnabled(a->Enabled);
        // Caption, hint and enabled state were read once above, but the click goes to the action
        // itself, so it must outlive this menu.
        QObject::connect(q, &QAction::triggered, q, [a] { a->Execute(); });
    }
}

void nAdicionarAcoesEdicao(QMenu& menu, QWidget* editor) {
    if (auto* t = qobject_cast<QTextEdit*>(editor)) AcoesDe(menu, t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(editor)) AcoesDe(menu, p);
    else if (auto* l = qobject_cast<QLineEdit*>(editor)) AcoesDe(menu, l);
}

bool nInserirTexto(QWidget* editor, const QString& texto) {
    if (auto* t = qobject_cast<QTextEdit*>(editor)) t->textCursor().insertText(texto);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(editor)) p->textCursor().insertText(texto);
    else if (auto* l = qobject_cast<QLineEdit*>(editor)) l->insert(texto);
    else return false;
    return true;
}
