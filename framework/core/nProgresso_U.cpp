#include "nProgresso_U.h"

#include <QCoreApplication>
#include <QElapsedTimer>

std::function<void(TnProgresso&)> FApresentarProgresso;

void TnProgresso::MostrarSimples(QObject*) {
    FModo = Simples;
    Avisar();
}

void TnProgresso::MostrarMultiplo(QObject*) {
    FModo = Multiplo;
    Avisar();
}

void TnProgresso::MostrarTexto(QObject*, const QString& texto) {
    FModo = Texto;
    FTexto = texto;
    Avisar();
}

void TnProgresso::ConfigurarProgressoTotal(int inicio, int total, const QString& caption) {
    FTotal = {inicio, total, caption};
    Avisar();
}

void TnProgresso::ConfigurarProgressoParcial(int inicio, int total, const QString& caption) {
    FParcial = {inicio, total, caption};
    Avisar();
}

void TnProgresso::IncProgressoTotal(int passo) {
    FTotal.Posicao += passo == 0 ? 1 : passo;
    Avisar();
}

void TnProgresso::IncProgressoParcial(int passo) {
    FParcial.Posicao += passo == 0 ? 1 : passo;
    Avisar();
}

void TnProgresso::LimparProgressoParcial() {
    FParcial.Posicao = 0;
    Avisar();
}

void TnProgresso::Avisar() {
    if (OnMudou) OnMudou(*this);
    nProcessarMensagens();
}

std::unique_ptr<TnProgresso> CriarProgresso(QObject*) {
    auto p = std::make_unique<TnProgresso>();
    if (FApresentarProgresso) FApresentarProgresso(*p);
    return p;
}

void nProcessarMensagens() {
    static QElapsedTimer relogio;
    if (!QCoreApplication::instance()) return;
    if (relogio.isValid() && relogio.elapsed() < 40) return;
    relogio.start();
    QCoreApplication::processEvents();
}
