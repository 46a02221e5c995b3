#include "nFraProgresso_U.h"

#include "nProgresso_U.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <memory>

namespace {

void Configurar(QProgressBar& barra, const TnBarraProgresso& b, const QString& formato) {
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
        if (FFrame && FFrame->FSeguido == FProgresso) FFrame->Soltar();
    }

private:
    QPointer<TnFraProgresso> FFrame;
    TnProgresso* FProgresso;
};

TnFraProgresso::TnFraProgresso(QWidget* parent)
    : QWidget(parent), FTexto(new QLabel), FTotal(new QProgressBar), FParcial(new QProgressBar) {
    setObjectName(QStringLiteral("Progresso"));
    FTexto->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(FTexto);
    layout->addWidget(FTotal);
    layout->addWidget(FParcial);
    setVisible(false);
}

TnFraProgresso::~TnFraProgresso() {
    if (TnProgresso* p = FSeguido) {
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

void TnFraProgresso::Mostrar(const TnProgresso& p) {
    const bool barras = p.Modo() == TnProgresso::Simples || p.Modo() == TnProgresso::Multiplo;
    FTexto->setText(p.Modo() == TnProgresso::Texto ? p.TextoAtual() : p.BarraTotal().Caption);
    FTexto->setVisible(!FTexto->text().isEmpty());
    Configurar(*FTotal, p.BarraTotal(), QStringLiteral("%v de %m"));
    const QString parcial = p.BarraParcial().Caption;
    Configurar(*FParcial, p.BarraParcial(), parcial.isEmpty() ? QStringLiteral("%p%") : parcial + QStringLiteral(" %p%"));
    FTotal->setVisible(barras);
    FParcial->setVisible(p.Modo() == TnProgresso::Multiplo);
    setVisible(p.Modo() != TnProgresso::Oculto);
}
