/*
 * Feeds the base's usage counter from two sources: a timer ticking every IntervaloContagem and an
 * application-wide event filter. Both first name the module on screen through Tela with the
 * clock's reading; the filter then reports the input through Entrada. A second timer has Gravar
 * write what was counted, and the stopwatch window only reads the current entry.
 */
#include "nGerenteTempo_U.h"

#include "nDMDataSet_U.h"
#include "nDMPowerParam_U.h"
#include "nFormularios_U.h"
#include "nFrmMenuHalvern_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmVisDataSet_U.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <exception>

namespace {

bool EhEntradaDoUsuario(QEvent::Type tipo) {
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Hours are not wrapped at 24. 3725000 ms gives 3725 s, shown as 01:02:05.
QString TextoHoras(qint64 milissegundos) {
    const qint64 s = milissegundos / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Climbs from the widget through its parents, so the nearest enclosing form answers; a null window
// gives nullptr.
TnDM* nDMDaJanela(QWidget* janela) {
    for (QWidget* w = janela; w; w = w->parentWidget()) {
        if (auto* f = qobject_cast<TnFrmVisDataSet*>(w)) return f->DM();
        if (auto* f = qobject_cast<TnFrmPowerParam*>(w)) return f->Processo();
    }
    return nullptr;
}

// When the active window belongs to no module, or there is none, the main window's active
// sub-window answers instead.
TnDM* nDMEmUso() {
    if (TnDM* dm = nDMDaJanela(QApplication::activeWindow())) return dm;
    TnFrmMenuHalvern* menu = TnFrmMenuHalvern::Principal();
    if (!menu || !menu->nMdiArea->activeSubWindow()) return nullptr;
    return nDMDaJanela(menu->nMdiArea->activeSubWindow()->widget());
}

TnGerenteTempo::TnGerenteTempo(QObject* parent) : TnGerenteTempoBase(parent) {
    FRelogio.start();
    FContagem.setInterval(IntervaloContagem);
    connect(&FContagem, &QTimer::timeout, this, [this] {
        Acompanhar();
        AtualizarCronometro();
    });
    FContagem.start();
    FGravacao.setInterval(IntervaloGravacaoPadrao);
    connect(&FGravacao, &QTimer::timeout, this, &TnGerenteTempo::GravarMostrandoErro);
    FGravacao.start();
    if (qApp) qApp->installEventFilter(this);
    Entrada(Agora());   // the user is at work when counting starts
}

TnGerenteTempo::~TnGerenteTempo() {
    if (qApp) qApp->removeEventFilter(this);
    // Null when the user already closed the window, since FCronometro is a QPointer and the window
    // deletes itself on close.
    delete FCronometro;
}

void TnGerenteTempo::Acompanhar() {
    const qint64 agora = Agora();
    Tela(nDMEmUso(), agora);
}

bool TnGerenteTempo::eventFilter(QObject* objeto, QEvent* e) {
    // Qt also delivers input to window objects that are not widgets; the test leaves those out.
    // The screen is followed before Entrada, so the input falls on the module now in use.
    if (EhEntradaDoUsuario(e->type()) && objeto->isWidgetType()) {
        Acompanhar();
        Entrada(Agora());
    }
    // The event is only watched and goes on to its receiver.
    return false;
}

// Runs from a timer, so exceptions are caught here rather than let into Qt's event loop.
// Acompanhar comes first so that the time up to now is in what is written.
void TnGerenteTempo::GravarMostrandoErro() {
    try {
        Acompanhar();
        Gravar();
    } catch (const std::exception& e) {
        nMostrarMensagem(nullptr, nMensagemErro(e));
    }
}

void TnGerenteTempo::Mostrartempodeusoatual() {
    // An open window is reused. Closing it clears both pointers, and the next call builds another.
    if (!FCronometro) {
        auto* janela = new QDialog(QApplication::activeWindow(), Qt::Tool);
        janela->setObjectName(QStringLiteral("nCronometroTempoUso"));
        janela->setWindowTitle(QStringLiteral("Tempo de uso"));
        janela->setAttribute(Qt::WA_DeleteOnClose);
        FRotuloCronometro = new QLabel(janela);
        FRotuloCronometro->setAlignment(Qt::AlignCenter);
        QFont fonte = FRotuloCronometro->font();
        fonte.setPointSize(fonte.pointSize() * 2);
        FRotuloCronometro->setFont(fonte);
        (new QVBoxLayout(janela))->addWidget(FRotuloCronometro);
        FCronometro = janela;
    }
    Acompanhar();
    AtualizarCronometro();
    FCronometro->show();
    FCronometro->raise();
}

void TnGerenteTempo::AtualizarCronometro() {
    if (!FRotuloCronometro) return;
    const int i = EntradaAtual();
    // A negative index means no current entry and shows 00:00:00.
    FRotuloCronometro->setText(TextoHoras(i < 0 ? 0 : GetTempos(i).Milissegundos));
}
