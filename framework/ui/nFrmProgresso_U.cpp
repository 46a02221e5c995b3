/*
 * Wraps a progress frame in an application-modal window whose visibility follows the frame and not
 * its creator. Apresentar builds the window without showing it; the event filter shows or hides it
 * when the frame itself is shown or hidden, and the frame's Solto signal hides and deletes it.
 */
#include "nFrmProgresso_U.h"

#include "nFraProgresso_U.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QVBoxLayout>

TnFrmProgresso::TnFrmProgresso(TnProgresso& progresso, QWidget* parent)
    : QDialog(parent), FProgresso(new TnFraProgresso) {
    setObjectName(QStringLiteral("FrmProgresso"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);   // the run owns the program until it ends
    const QWidget* dono = parent ? parent->window() : nullptr;
    setWindowTitle(dono && !dono->windowTitle().isEmpty() ? dono->windowTitle()
                                                          : QGuiApplication::applicationDisplayName());
    setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FProgresso);
    FProgresso->installEventFilter(this);
    connect(FProgresso, &TnFraProgresso::Solto, this, [this] {
        hide();
        deleteLater();
    });
    // Comes after the filter and the Solto connection, so a show or a release raised while
    // following starts is already handled.
    FProgresso->Seguir(progresso);
}

void TnFrmProgresso::Apresentar(TnProgresso& progresso) {
    new TnFrmProgresso(progresso, QApplication::activeWindow());
}

// The window shows and hides with its frame, which follows the progress's mode.
bool TnFrmProgresso::eventFilter(QObject* objeto, QEvent* evento) {
    // The frame gets ShowToParent even while this window is still hidden, when a plain Show would
    // not reach it.
    if (objeto == FProgresso && evento->type() == QEvent::ShowToParent) {
        adjustSize();
        show();
    } else if (objeto == FProgresso && evento->type() == QEvent::HideToParent) {
        hide();
    }
    return QDialog::eventFilter(objeto, evento);
}

// Only the end of the run closes it.
void TnFrmProgresso::closeEvent(QCloseEvent* e) {
    if (FProgresso->Seguindo()) e->ignore();
    else QDialog::closeEvent(e);
}
