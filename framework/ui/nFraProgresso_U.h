// Progress of a run inside a window: a text and one or two bars (total and
// partial) that follow a TnProgresso while it lives.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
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

signals:
    // The progress followed was freed.
    void Solto();

private:
    friend class TnVigiaProgresso;
    void Mostrar(const TnProgresso& p);
    void Soltar();

    QLabel* FTexto;
    QProgressBar* FTotal;
    QProgressBar* FParcial;
    TnProgresso* FSeguido = nullptr;
};
