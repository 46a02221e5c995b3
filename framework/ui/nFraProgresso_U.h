// Progress of a run inside a window: a text, one or two bars (total and
// partial) and a Cancel button that follow a TnProgresso while it lives.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class TnProgresso;

class TnFraProgresso : public QWidget {
    Q_OBJECT
public:
    explicit TnFraProgresso(QWidget* parent = nullptr);
    ~TnFraProgresso() override;

    // Follows the progress through its OnMudou until the progress is freed
    // (the frame then hides) or another one is followed.
    void Seguir(TnProgresso& progresso);
    bool Seguindo() const { return FSeguido != nullptr; }

    QLabel* Texto() const { return FTexto; }
    QProgressBar* BarraTotal() const { return FTotal; }
    QProgressBar* BarraParcial() const { return FParcial; }
    // Asks the run followed to end at its next step.
    QPushButton* BotaoCancelar() const { return FCancelar; }

signals:
    // The progress followed was freed.
    void Solto();

private:
    friend class TnVigiaProgresso;
    void Mostrar(const TnProgresso& p);
    void Soltar();
    void Cancelar();

    QLabel* FTexto;
    QProgressBar* FTotal;
    QProgressBar* FParcial;
    QPushButton* FCancelar;
    TnProgresso* FSeguido = nullptr;
};
