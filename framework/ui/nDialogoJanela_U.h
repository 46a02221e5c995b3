// The dialog service of the desktop: questions and notices as real windows,
// and a way for the widget tests to answer them.
#pragma once

#include "nDialogo_U.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include <QDialog>

// Shows a modal message window: an icon by kind, the text, the buttons in
// the order given. Enter takes the default button, Esc the cancel button
// (without one, Esc and the window's close do nothing: an answer is needed).
class TnDialogoJanela : public TnServicoDialogo {
public:
    int MessageDlg(const QString& texto, TnTipoDialogo tipo, const QStringList& botoes, int padrao,
                   int cancelar, const QString& titulo = {}) override;
    void ShowMessage(const QString& texto) override;
};

// ---- For the widget tests

// One answer: the button to click (its caption without "&", any letter
// case) and what to do first with the dialog (type into it, read it). With
// no button, Antes answers the dialog itself (a key, a click).
struct TnRespostaDialogo {
    QString Botao;
    std::function<void(QDialog&)> Antes;
};

// Answers the next modal dialogs, one answer each, in order, as they appear.
// Call it before the code that opens them. Each dialog is awaited for at most
// limiteMs; the answers left then are dropped with a warning.
void nResponderDialogos(const QList<TnRespostaDialogo>& respostas, int limiteMs = 5000);
inline void nResponderDialogo(const QString& botao, const std::function<void(QDialog&)>& antes = {}) {
    nResponderDialogos({{botao, antes}});
}
// Drops the answers no dialog took yet (the code ran without asking).
void nDescartarRespostas();
// The text a message window shows (a TnDialogoJanela window or a QMessageBox),
// "" for other dialogs.
QString nTextoDialogo(const QDialog& dialogo);

// While it lives, a modal dialog left unanswered for esperaMs is noted (its
// text, or its title when it has none) and closed the safe way: its cancel, or
// else its last button. A test that meets a question it did not expect fails
// on the texts instead of waiting for ever.
class TnVigiaDialogos : public QObject {
public:
    explicit TnVigiaDialogos(int esperaMs = 1000);
    const QStringList& Textos() const { return FTextos; }
    void Limpar() { FTextos.clear(); }

private:
    void Verificar();

    int FEspera;
    QStringList FTextos;
    QPointer<QDialog> FVisto;
    QElapsedTimer FDesde;
    QTimer FTimer;
};
