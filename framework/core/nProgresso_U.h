// Progress of a long run: one bar or two (total and partial), and a text.
// Headless: a window or the command line shows it through the presenter hook.
// Views hear of changes on a clock, not at every step, and may ask the run to
// end (Cancelar); the run ends at its next step by EnCancelado.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

struct TnBarraProgresso {
    int Posicao = 0;
    int Total = 0;
    QString Caption;
};

class TnProgresso {
public:
    enum TnModo { Oculto, Simples, Multiplo, Texto };

    // Views hear of steps at most this often (ms); a new mode and a new
    // total bar reach them at once.
    static constexpr int IntervaloAviso = 200;

    void MostrarSimples(QObject* parent = nullptr);
    void MostrarMultiplo(QObject* parent = nullptr);
    void MostrarTexto(QObject* parent, const QString& texto);
    void ConfigurarProgressoTotal(int inicio, int total, const QString& caption = {});
    void ConfigurarProgressoParcial(int inicio, int total, const QString& caption = {});
    // A step: raises EnCancelado when the run was asked to end.
    void IncProgressoTotal(int passo = 0);     // 0 means one step
    void IncProgressoParcial(int passo = 0);
    void LimparProgressoParcial();

    // Asks the run to end at its next step (the window's Cancel button).
    void Cancelar() { FCancelado = true; }
    bool Cancelado() const { return FCancelado; }
    // Raises EnCancelado when the run was asked to end; for steps that move no bar.
    void VerificarCancelado() const;

    TnModo Modo() const { return FModo; }
    const TnBarraProgresso& BarraTotal() const { return FTotal; }
    const TnBarraProgresso& BarraParcial() const { return FParcial; }
    const QString& TextoAtual() const { return FTexto; }

    std::function<void(const TnProgresso&)> OnMudou;

private:
    // Tells the view when the clock allows (always with jaJa), then, once
    // shown, lets the events in, where a Cancel click arrives.
    void Avisar(bool jaJa = false);

    TnModo FModo = Oculto;
    TnBarraProgresso FTotal;
    TnBarraProgresso FParcial;
    QString FTexto;
    QElapsedTimer FUltimoAviso;
    bool FCancelado = false;
};

// Called for every new progress, so a view can attach to it.
extern std::function<void(TnProgresso&)> FApresentarProgresso;

std::unique_ptr<TnProgresso> CriarProgresso(QObject* owner = nullptr);

// Lets the event loop run pending events during a long loop, on a clock (at
// most every nIntervaloEventos ms), so loops stay fast and a window still
// answers a few times a second.
constexpr int nIntervaloEventos = 100;
void nProcessarMensagens();
