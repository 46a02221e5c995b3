/*
 * Builds modal message windows whose result is the position of the button clicked, and supplies
 * two timer-driven helpers that act on modal dialogs. The caller blocks in exec(), but its nested
 * event loop still delivers timers, so a helper created beforehand can find the dialog through
 * activeModalWidget(). One helper clicks queued answers; the other closes dialogs left open too
 * long. They share one parent object: an answering helper stays its child while answers are
 * waiting, and the closing helper holds back as long as that object has children.
 */
#include "nDialogoJanela_U.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>

namespace {

QStyle::StandardPixmap Icone(TnTipoDialogo tipo) {
    switch (tipo) {
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    // Information leaves the switch and shares the final return with any value outside the
    // enumeration, so an icon always results.
    case mtInformation: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// "&" before the first letter no other button took, so each answer has a key.
QStringList ComAtalhos(const QStringList& botoes) {
    QString usadas;
    QStringList r;
    for (const QString& b : botoes) {
        // {"Sim", "Não", "Sair"} becomes "&Sim", "&Não", "S&air": the S is taken, so the next
        // letter gets the mark. A caption that already has "&" passes unchanged, and one with no
        // free letter or digit stays unmarked.
        QString c = b;
        if (!c.contains(QLatin1Char('&')))
            for (qsizetype i = 0; i < c.size(); ++i)
                if (c[i].isLetterOrNumber() && !usadas.contains(c[i].toLower())) {
                    usadas += c[i].toLower();
                    c.insert(i, QLatin1Char('&'));
                    break;
                }
        r << c;
    }
    return r;
}

// Captions get their "&" in ComAtalhos, so it must come out before comparing with an answer:
// "&Sim" matches "Sim".
QString SemAtalho(QString texto) {
    texto.remove(QLatin1Char('&'));
    return texto;
}

// The buttons stay in the order given: a platform's button box would reorder
// them by role, and the caller's indexes are positions.
class TnJanelaMensagem : public QDialog {
public:
    TnJanelaMensagem(const QString& texto, TnTipoDialogo tipo, const QStringList& botoes, int padrao, int cancelar,
                     const QString& titulo, QWidget* parent)
        : QDialog(parent), FCancelar(cancelar) {
        setWindowTitle(titulo.isEmpty() ? QGuiApplication::applicationDisplayName() : titulo);
        auto* icone = new QLabel;
        const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icone->setPixmap(style()->standardIcon(Icone(tipo), nullptr, this).pixmap(lado, lado));
        icone->setAlignment(Qt::AlignTop);
        auto* rotulo = new QLabel(texto);
        // nTextoDialogo finds the label by this object name; change both together.
        rotulo->setObjectName(QStringLiteral("Texto"));
        rotulo->setWordWrap(true);
        rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Short texts on one line, long ones wrapped at a readable width.
        int largura = 0;
        for (const QString& linha : texto.split(QLatin1Char('\n')))
            largura = qMax(largura, rotulo->fontMetrics().horizontalAdvance(linha));
        // The widest line plus 8, kept within 240 to 460: 50 gives 240, 300 gives 308, and 600
        // gives 460 and wraps.
        rotulo->setFixedWidth(qBound(240, largura + 8, 460));

        auto* linha = new QHBoxLayout;
        linha->addWidget(icone);
        linha->addSpacing(8);
        linha->addWidget(rotulo, 1);

        auto* barra = new QHBoxLayout;
        barra->addStretch();
        const QStringList captions = ComAtalhos(botoes);
        for (int i = 0; i < captions.size(); ++i) {
            auto* b = new QPushButton(captions[i]);
            b->setMinimumWidth(80);
            // The position becomes the result of exec(): with {"Sim", "Não"}, clicking "Não"
            // returns 1.
            connect(b, &QPushButton::clicked, this, [this, i] { done(i); });
            barra->addWidget(b);
            if (i == padrao) {
                b->setDefault(true);
                FPadrao = b;
            }
        }
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(linha);
        layout->addSpacing(12);
        layout->addLayout(barra);
        // The window follows its layout's size hint, so the user can't resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    int Executar() {
        if (FPadrao) FPadrao->setFocus();
        // A run may have put up the wait cursor; the question needs the arrow.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        // Guarded because the asking window may be destroyed while exec() runs its event loop.
        const QPointer<QWidget> antes = QApplication::activeWindow();
        const int r = exec();
        // Override cursors are stacked: this removes only the arrow, and a wait cursor set earlier
        // shows again.
        QApplication::restoreOverrideCursor();
        // The keys go back to the window that asked, whatever the platform does.
        if (antes && antes->isVisible()) antes->activateWindow();
        return r;
    }

    // QDialog sends Esc here, and its closeEvent does too, so both give the cancel position. With
    // a negative FCancelar the window stays open.
    void reject() override {
        if (FCancelar >= 0) done(FCancelar);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (FCancelar < 0) e->ignore();
        else QDialog::closeEvent(e);
    }

    // A button's key answers with or without Alt, whatever the platform
    // does with mnemonics.
    void keyPressEvent(QKeyEvent* e) override {
        // Digits from the numeric keypad carry this modifier and must count as plain digits.
        const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
        // With Alt held the event may carry no text; the key's own name, such as "S", stands in
        // for it.
        const QString tecla = e->text().isEmpty() ? QKeySequence(e->key()).toString() : e->text();
        if ((m == Qt::NoModifier || m == Qt::AltModifier) && tecla.size() == 1 && tecla[0].isLetterOrNumber()) {
            for (QPushButton* b : findChildren<QPushButton*>()) {
                const qsizetype i = b->text().indexOf(QLatin1Char('&'));
                if (i >= 0 && i + 1 < b->text().size() && b->text()[i + 1].toLower() == tecla[0].toLower()) {
                    b->click();
                    return;
                }
            }
        }
        // Keys that match no button go on to QDialog, which handles Enter and Esc.
        QDialog::keyPressEvent(e);
    }

private:
    // Position returned for Esc and for closing the window; negative when an answer is compulsory.
    int FCancelar;
    // Stays null when the default position matches no button.
    QPushButton* FPadrao = nullptr;
};

// Waits for each modal dialog and clicks the button of its answer.
class TnRespondedor : public QObject {
public:
    TnRespondedor(const QList<TnRespostaDialogo>& respostas, int limiteMs)
        : FRespostas(respostas.begin(), respostas.end()), FLimite(limiteMs) {
        connect(&FTimer, &QTimer::timeout, this, &TnRespondedor::Verificar);
        FTimer.start(10);
        FRelogio.start();
    }

private:
    // Runs every 10 ms. A dialog takes one answer only: while the one last answered stays open it
    // is skipped, and the time limit goes on counting.
    void Verificar() {
        if (FRespostas.empty()) return;
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->isVisible() && d != FUltimo) {
            Responder(*d);
        } else if (FRelogio.elapsed() > FLimite) {
            qWarning("Nenhum diálogo para a resposta \"%s\"", qPrintable(FRespostas.front().Botao));
            FRespostas.clear();
        }
        if (FRespostas.empty()) {
            // Deletion is deferred because this runs inside the object's own slot; stopping the
            // timer prevents further ticks until then.
            FTimer.stop();
            setParent(nullptr);   // no longer among the answers waiting
            deleteLater();
        }
    }

    void Responder(QDialog& d) {
        // Copied, since pop_front() destroys the queued element.
        const TnRespostaDialogo r = FRespostas.front();
        FRespostas.pop_front();
        FUltimo = &d;
        // The limit applies to each wait separately, counted from the previous answer.
        FRelogio.restart();
        if (r.Antes) r.Antes(d);
        if (r.Botao.isEmpty()) return;
        // Only visible buttons count, and the first match is clicked. Without a match the answer
        // is already used up and the dialog stays open.
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (b->isVisible() && SemAtalho(b->text()).compare(r.Botao, Qt::CaseInsensitive) == 0) {
                b->click();
                return;
            }
        qWarning("O diálogo não tem o botão \"%s\"", qPrintable(r.Botao));
    }

    std::deque<TnRespostaDialogo> FRespostas;
    int FLimite;
    QTimer FTimer;
    QElapsedTimer FRelogio;
    // Becomes null when the dialog is destroyed, so a later dialog at the same address still
    // counts as new.
    QPointer<QDialog> FUltimo;
};

}  // namespace

int TnDialogoJanela::MessageDlg(const QString& texto, TnTipoDialogo tipo, const QStringList& botoes, int padrao,
                                int cancelar, const QString& titulo) {
    // With no captions given, a single OK button keeps the window answerable; clicking it returns
    // 0.
    const QStringList captions = botoes.isEmpty() ? QStringList{QStringLiteral("OK")} : botoes;
    TnJanelaMensagem janela(texto, tipo, captions, padrao, cancelar, titulo, QApplication::activeWindow());
    return janela.Executar();
}

void TnDialogoJanela::ShowMessage(const QString& texto) {
    // Position 0 is also the cancel button, so Esc closes a notice just as OK does.
    MessageDlg(texto, mtInformation, {QStringLiteral("OK")}, 0, 0);
}

namespace {
// The answers waiting for their dialogs.
QObject& Respondedores() {
    // Created on first use and never deleted, so its children are not destroyed along with the
    // static objects at exit.
    static auto* r = new QObject;
    return *r;
}
}  // namespace

void nResponderDialogos(const QList<TnRespostaDialogo>& respostas, int limiteMs) {
    // An empty list would create an object that ticks without ever reaching its own cleanup, and
    // TnVigiaDialogos would stand aside for it.
    if (!respostas.isEmpty()) (new TnRespondedor(respostas, limiteMs))->setParent(&Respondedores());
}

void nDescartarRespostas() { qDeleteAll(Respondedores().children()); }

QString nTextoDialogo(const QDialog& dialogo) {
    if (const auto* caixa = qobject_cast<const QMessageBox*>(&dialogo)) return caixa->text();
    const auto* rotulo = dialogo.findChild<QLabel*>(QStringLiteral("Texto"));
    return rotulo ? rotulo->text() : QString();
}

TnVigiaDialogos::TnVigiaDialogos(int esperaMs) : FEspera(esperaMs) {
    connect(&FTimer, &QTimer::timeout, this, &TnVigiaDialogos::Verificar);
    FTimer.start(50);
}

// Checked every 50 ms. The first sight of a dialog only starts the clock; it is closed at the
// first check after FEspera has passed.
void TnVigiaDialogos::Verificar() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A dialog the test means to answer is left to its answer.
    if (!d || !d->isVisible() || !Respondedores().children().isEmpty()) {
        // Forgetting the dialog makes its wait start afresh once no answers are pending.
        FVisto = nullptr;
        return;
    }
    if (d != FVisto) {
        FVisto = d;
        FDesde.start();
        return;
    }
    if (FDesde.elapsed() < FEspera) return;
    const QString texto = nTextoDialogo(*d);
    FTextos << (texto.isEmpty() ? d->windowTitle() : texto);
    // A message window without a cancel position ignores reject(), so visibility decides whether
    // the last button must be clicked.
    d->reject();
    if (!d->isVisible()) return;
    const QList<QPushButton*> botoes = d->findChildren<QPushButton*>();
    if (!botoes.isEmpty()) botoes.last()->click();
    else d->done(QDialog::Rejected);
}
