/*
 * Shows a running progress as a text, up to two bars and a cancel button. Seguir sets the
 * progress's OnMudou to a lambda that redraws through Mostrar and holds a TnVigiaProgresso. When
 * the progress is freed, its callback goes and the watcher with it, whose destructor calls Soltar:
 * the frame forgets the progress, hides and emits Solto. Code that removes the callback on purpose
 * clears FSeguido first, so the watcher stays quiet.
 */
#include "nFraProgresso_U.h"

#include "nProgresso_U.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

void Configurar(QProgressBar& barra, const TnBarraProgresso& b, const QString& formato) {
    // A range of 0 to 0 would turn the bar into a busy indicator, so a missing total becomes 1.
    // The position is brought into the range because setValue ignores one outside it: 12 of 10
    // shows 10.
    barra.setRange(0, b.Total > 0 ? b.Total : 1);
    barra.setValue(qBound(0, b.Posicao, barra.maximum()));
    barra.setFormat(formato);
}

}  // namespace

// Lives in the progress's OnMudou: freeing the progress frees it, and the
// frame learns that the progress is gone.
class TnVigiaProgresso {
public:
    TnVigiaProgresso(TnFraProgresso* frame, TnProgresso* progresso) : FFrame(frame), FProgresso(progresso) {}
    ~TnVigiaProgresso() {
        // FFrame is null when the frame went first. FProgresso is only compared, not read, since
        // the progress may be half destroyed; the comparison also keeps a former progress's
        // watcher from letting go of the current one.
        if (FFrame && FFrame->FSeguido == FProgresso) FFrame->Soltar();
    }

private:
    QPointer<TnFraProgresso> FFrame;
    TnProgresso* FProgresso;
};

TnFraProgresso::TnFraProgresso(QWidget* parent)
    : QWidget(parent),
      FTexto(new QLabel),
      FTotal(new QProgressBar),
      FParcial(new QProgressBar),
      FCancelar(new QPushButton(QStringLiteral("&Cancelar"))) {
    setObjectName(QStringLiteral("Progresso"));
    FTexto->setWordWrap(true);
    FCancelar->setObjectName(QStringLiteral("Cancelar"));
    FCancelar->setToolTip(QStringLiteral("Encerrar a execução no próximo passo"));
    connect(FCancelar, &QPushButton::clicked, this, &TnFraProgresso::Cancelar);
    auto* barras = new QVBoxLayout;
    barras->setSpacing(2);
    barras->addWidget(FTotal);
    barras->addWidget(FParcial);
    auto* linha = new QHBoxLayout;
    linha->addLayout(barras, 1);
    linha->addWidget(FCancelar, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(FTexto);
    layout->addLayout(linha);
    setVisible(false);
}

TnFraProgresso::~TnFraProgresso() {
    if (TnProgresso* p = FSeguido) {
        // Cleared before the callback: the QPointer still reaches this frame here, and the watcher
        // would otherwise call Soltar in the middle of the destruction.
        FSeguido = nullptr;
        p->OnMudou = nullptr;
    }
}

void TnFraProgresso::Seguir(TnProgresso& progresso) {
    if (TnProgresso* anterior = FSeguido) {
        FSeguido = nullptr;
        anterior->OnMudou = nullptr;
    }
    FSeguido = &progresso;
    FCancelar->setEnabled(!progresso.Cancelado());
    // Shared so that the lambda can be copied; the watcher is destroyed with the last copy.
    auto vigia = std::make_shared<TnVigiaProgresso>(this, &progresso);
    progresso.OnMudou = [this, vigia](const TnProgresso& p) {
        (void)vigia;
        Mostrar(p);
    };
    Mostrar(progresso);
}

void TnFraProgresso::Soltar() {
    FSeguido = nullptr;
    setVisible(false);
    emit Solto();
}

// The run sees the request at its next step; the button waits for it.
void TnFraProgresso::Cancelar() {
    if (!FSeguido) return;
    FSeguido->Cancelar();
    FCancelar->setEnabled(false);
}

void TnFraProgresso::Mostrar(const TnProgresso& p) {
    const bool barras = p.Modo() == TnProgresso::Simples || p.Modo() == TnProgresso::Multiplo;
    FTexto->setText(p.Modo() == TnProgresso::Texto ? p.TextoAtual() : p.BarraTotal().Caption);
    FTexto->setVisible(!FTexto->text().isEmpty());
    // QProgressBar puts the value in %v, the maximum in %m and the percentage in %p: 3 of 10 reads
    // "3 de 10" here and "30%" in the partial bar, after its caption if it has one.
    Configurar(*FTotal, p.BarraTotal(), QStringLiteral("%v de %m"));
    const QString parcial = p.BarraParcial().Caption;
    Configurar(*FParcial, p.BarraParcial(), parcial.isEmpty() ? QStringLiteral("%p%") : parcial + QStringLiteral(" %p%"));
    FTotal->setVisible(barras);
    FParcial->setVisible(p.Modo() == TnProgresso::Multiplo);
    setVisible(p.Modo() != TnProgresso::Oculto);
}
