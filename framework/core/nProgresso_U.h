// Progress of a long run: one bar or two (total and partial), and a text.
// Headless: a window or the command line shows it through the presenter hook.
#pragma once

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

    void MostrarSimples(QObject* parent = nullptr);
    void MostrarMultiplo(QObject* parent = nullptr);
    void MostrarTexto(QObject* parent, const QString& texto);
    void ConfigurarProgressoTotal(int inicio, int total, const QString& caption = {});
    void ConfigurarProgressoParcial(int inicio, int total, const QString& caption = {});
    void IncProgressoTotal(int passo = 0);     // 0 means one step
    void IncProgressoParcial(int passo = 0);
    void LimparProgressoParcial();

    TnModo Modo() const { return FModo; }
    const TnBarraProgresso& BarraTotal() const { return FTotal; }
    const TnBarraProgresso& BarraParcial() const { return FParcial; }
    const QString& TextoAtual() const { return FTexto; }

    std::function<void(const TnProgresso&)> OnMudou;

private:
    void Avisar();

    TnModo FModo = Oculto;
    TnBarraProgresso FTotal;
    TnBarraProgresso FParcial;
    QString FTexto;
};

// Called for every new progress, so a view can attach to it.
extern std::function<void(TnProgresso&)> FApresentarProgresso;

std::unique_ptr<TnProgresso> CriarProgresso(QObject* owner = nullptr);

// Lets the event loop run pending events during a long loop (at most every
// few tens of milliseconds, so loops stay fast).
void nProcessarMensagens();
