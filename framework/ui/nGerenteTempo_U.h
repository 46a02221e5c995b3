// The windows' usage-time manager: follows the screen in use (the active
// window, or the main window's active sub-window) and the user's keys and
// mouse over the whole application, counts on a clock and has the recorder
// write what was counted from time to time.
#pragma once

#include "nGerenteTempoBase_U.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

class QLabel;
class QWidget;

class TnGerenteTempo : public TnGerenteTempoBase {
    Q_OBJECT
public:
    static constexpr int IntervaloContagem = 1000;      // ms between counts
    static constexpr int IntervaloGravacaoPadrao = 300000;

    explicit TnGerenteTempo(QObject* parent = nullptr);
    ~TnGerenteTempo() override;

    // Milliseconds on the manager's clock; tests put their own clock here.
    std::function<qint64()> Relogio;
    void SetIntervaloGravacao(int milissegundos) { FGravacao.setInterval(milissegundos); }
    // Looks at the screen in use and counts up to now.
    void Acompanhar();
    // Writes through the recorder; a failure is shown and the time kept.
    void GravarMostrandoErro();
    // A small window with the time of the screen in use, updated each count.
    void Mostrartempodeusoatual() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    qint64 Agora() const { return Relogio ? Relogio() : FRelogio.elapsed(); }
    void AtualizarCronometro();

    QElapsedTimer FRelogio;
    QTimer FContagem;
    QTimer FGravacao;
    QPointer<QWidget> FCronometro;
    QPointer<QLabel> FRotuloCronometro;
};

// The data module of the screen a window shows (a register, consult or
// process form, or a main window's active sub-window); none otherwise.
TnDM* nDMDaJanela(QWidget* janela);
// The screen in use: the active window's, else the main window's active sub-window's.
TnDM* nDMEmUso();
