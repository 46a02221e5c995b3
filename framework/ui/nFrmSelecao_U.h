// The period selection dialog: one date per shown parameter of the
// selection's dialog state, "Confirmar" and "Cancelar".
#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class TnEstadoDialogoSelecao;

class TnFrmSelecao : public QDialog {
    Q_OBJECT
public:
    // Shows the state's texts, its refusal (Recusa) and focuses its Foco.
    explicit TnFrmSelecao(TnEstadoDialogoSelecao& estado, QWidget* parent = nullptr);

    // The date edit of the state's control indice; an empty edit is a null date.
    QLineEdit* Edit(int indice) const { return FEdits.value(indice); }
    QLabel* Recusa() const { return FRecusa; }

    // Closing writes the texts, which controls can take the focus and the
    // result (Confirmar: accepted) back into the state.
    void done(int resultado) override;

    // The hook FMostrarDialogoSelecao calls: the dialog over the active window.
    static void Mostrar(TnEstadoDialogoSelecao& estado);

private:
    TnEstadoDialogoSelecao& FEstado;
    QList<QLineEdit*> FEdits;
    QLabel* FRecusa;
};
