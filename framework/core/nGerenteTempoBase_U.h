// The usage-time manager as the headless core sees it: the milliseconds the
// user spent per client company and activity, the counting modes and the idle
// time, and the save and activity handlers a recorder installs. The windows'
// manager (TnGerenteTempo) feeds it the screen in use and the user's input.
#pragma once

#include "nGancho_U.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "nDM_U.h"

struct TnTempoEntrada {
    int CodigoEmpresa = 0;
    int CodigoAtividade = 0;
    qint64 Milissegundos = 0;
};

enum TnModoContagem {
    nmcAutomatico,          // while the user works: not past the idle time after the last input
    nmcParada,              // nothing is counted
    nmcSempre,              // every moment a screen is in use, idle or not
    nmcSempreConfigurado,   // always on screens that have an activity, automatic on the others
};

class TnGerenteTempoBase : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 TempoOciosoPadrao = 600000;

    explicit TnGerenteTempoBase(QObject* parent = nullptr);
    ~TnGerenteTempoBase() override;

    void SetTempoOcioso(qint64 milissegundos) { FTempoOcioso = milissegundos; }
    qint64 TempoOcioso() const { return FTempoOcioso; }

    // Writes the entries; sets each entry it wrote back to 0 (Zerar).
    using TnGravarTempo = std::function<void(TnGerenteTempoBase& sender)>;
    void SetOnGravarTempo(TnGravarTempo handler) { FOnGravarTempo = std::move(handler); }
    // Refines the activity of a screen; atividade holds the screen's own.
    using TnPegarAtividade = std::function<void(TnGerenteTempoBase& sender, TnDM& dm, int& atividade)>;
    void SetOnPegarAtividade(TnPegarAtividade handler) { FOnPegarAtividade = std::move(handler); }

    int GetTempoCount() const { return static_cast<int>(FTempos.size()); }
    const TnTempoEntrada& GetTempos(int indice) const { return FTempos.at(indice); }
    void Zerar(int indice) { FTempos[indice].Milissegundos = 0; }
    // Milliseconds not yet written, over every entry.
    qint64 TempoPendente() const;

    // ---- The counting modes (the menu's usage-time actions)
    void Automatico() { Modo(nmcAutomatico); }
    void PararContagem() { Modo(nmcParada); }
    void ContaSempre() { Modo(nmcSempre); }
    void ContaSempreConfigurado() { Modo(nmcSempreConfigurado); }
    // The windows show a stopwatch of the screen in use; headless nothing.
    virtual void Mostrartempodeusoatual() {}
    TnModoContagem Modo() const { return FModo; }
    void Modo(TnModoContagem modo);

    // ---- What the windows tell, with the time on the manager's clock (ms)
    // The user typed or clicked.
    void Entrada(qint64 agora);
    // The screen in use changed (none: nothing is counted); its activity is
    // asked once here.
    void Tela(TnDM* dm, qint64 agora);
    // Counts the time since the last call for the screen in use.
    void Contar(qint64 agora);
    TnDM* TelaAtual() const { return FTela; }
    int AtividadeAtual() const { return FAtividade; }
    // The entry of the screen in use, -1 when none has been counted.
    int EntradaAtual() const;

    // Hands the entries to the save handler when there is time to write.
    void Gravar();

private:
    TnTempoEntrada& EntradaDe(int empresa, int atividade);
    qint64 Contavel(qint64 de, qint64 ate) const;

    QList<TnTempoEntrada> FTempos;
    qint64 FTempoOcioso = TempoOciosoPadrao;
    TnModoContagem FModo = nmcAutomatico;
    TnGravarTempo FOnGravarTempo;
    TnPegarAtividade FOnPegarAtividade;
    QPointer<TnDM> FTela;
    int FAtividade = 0;
    qint64 FUltimaContagem = -1;
    qint64 FUltimaEntrada = -1;
};

// Makes the manager the windows install (TnGerenteTempo); headless none, and
// nCriarGerenteTempo makes the plain one.
extern TnGancho<std::unique_ptr<TnGerenteTempoBase>()> FCriarGerenteTempo;
// The connection's manager, made and handed to it when it holds none.
TnGerenteTempoBase& nCriarGerenteTempo();

// The recorder that lives as long as the program's menu when the usage-time
// switch is on (the package that holds it sets this).
extern TnGancho<std::unique_ptr<TnDM>()> FCriarGravadorTempo;
