// A narrow bar of large buttons, one under the other, on the left of a
// window: each picks one view of the window (the one pressed stays marked).
#pragma once

#include <QFrame>

class QButtonGroup;
class QToolButton;
class QVBoxLayout;

class TnBarraBotoes : public QFrame {
    Q_OBJECT
public:
    explicit TnBarraBotoes(QWidget* parent = nullptr);

    // A button under those made before; the caption's "&" gives its Alt key.
    QToolButton* Adicionar(const QString& caption, int imagem);
    QToolButton* Botao(const QString& caption) const;   // "&" ignored; nullptr when missing
    QList<QToolButton*> Botoes() const;

private:
    QVBoxLayout* FLayout;
    QButtonGroup* FGrupo;
};
