/*
 * Keeps the state of a long run and tells its view about it. Setters and steps change the mode,
 * the text or a bar and end in Avisar, which calls OnMudou on a clock and then pumps events, so a
 * Cancelar made by an event handler is met by the next step. Each progress has its own clock for
 * notices, while the clock for events is shared by the whole process.
 */
#include "nProgresso_U.h"

#include "nExcecao_U.h"

#include <QCoreApplication>
#include <QElapsedTimer>

std::function<void(TnProgresso&)> FApresentarProgresso;

void TnProgresso::MostrarSimples(QObject*) {
    FModo = Simples;
    Avisar(true);
}

void TnProgresso::MostrarMultiplo(QObject*) {
    FModo = Multiplo;
    Avisar(true);
}

void TnProgresso::MostrarTexto(QObject*, const QString& texto) {
    FModo = Texto;
    FTexto = texto;
    Avisar(true);
}

void TnProgresso::ConfigurarProgressoTotal(int inicio, int total, const QString& caption) {
    FTotal = {inicio, total, caption};
    Avisar(true);
}

void TnProgresso::ConfigurarProgressoParcial(int inicio, int total, const QString& caption) {
    FParcial = {inicio, total, caption};
    Avisar();
}

void TnProgresso::IncProgressoTotal(int passo) {
    // Thrown before the addition, so a cancelled run leaves Posicao where it was.
    VerificarCancelado();
    FTotal.Posicao += passo == 0 ? 1 : passo;
    Avisar();
}

void TnProgresso::IncProgressoParcial(int passo) {
    VerificarCancelado();
    FParcial.Posicao += passo == 0 ? 1 : passo;
    Avisar();
}

void TnProgresso::LimparProgressoParcial() {
    FParcial.Posicao = 0;
    Avisar();
}

void TnProgresso::VerificarCancelado() const {
    if (FCancelado) throw EnCancelado();
}

void TnProgresso::Avisar(bool jaJa) {
    // A plain step 150 ms after the last notice stays silent; at 200 ms it goes out.
    if (jaJa || !FUltimoAviso.isValid() || FUltimoAviso.elapsed() >= IntervaloAviso) {
        FUltimoAviso.start();
        if (OnMudou) OnMudou(*this);
    }
    // Nothing shown, nothing to paint and no Cancel to click: the run keeps
    // the user's input out until its progress shows.
    if (FModo != Oculto) nProcessarMensagens();
}

std::unique_ptr<TnProgresso> CriarProgresso(QObject*) {
    auto p = std::make_unique<TnProgresso>();
    if (FApresentarProgresso) FApresentarProgresso(*p);
    return p;
}

void nProcessarMensagens() {
    static QElapsedTimer relogio;
    if (!QCoreApplication::instance()) return;
    if (relogio.isValid() && relogio.elapsed() < nIntervaloEventos) return;
    // Started before the events run, so a handler that gets back here within 100 ms returns
    // instead of nesting another processEvents.
    relogio.start();
    QCoreApplication::processEvents();
}
