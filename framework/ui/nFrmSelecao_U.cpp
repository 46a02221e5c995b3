/*
 * Edits the dates of a selection state in a modal dialog and hands them back when it closes. The
 * constructor builds one masked edit with a calendar button per parameter, in the parameters'
 * order, so an index in FEdits is also the index in the state. Closing goes through done, which
 * copies the texts and the result into the state. The state is held by reference and must outlive
 * the dialog.
 */
#include "nFrmSelecao_U.h"

#include "nDMSelecao_U.h"
#include "nDataUtil_U.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

const QLatin1String SufixoInicio("_MAIORIGUAL");
const QLatin1String SufixoFim("_MENORIGUAL");

// "__/__/____" typed over; a text with no digit in it is an empty date.
QString TextoDe(const QLineEdit& e) {
    // Under the mask an untouched edit reads "//", so the slashes are taken out before testing for
    // emptiness. A partly typed date is returned as it stands.
    QString t = e.text();
    QString digitos = t;
    digitos.remove(QLatin1Char('/'));
    return digitos.trimmed().isEmpty() ? QString() : t.trimmed();
}

// The column without its suffix, whatever the case: EMISSAO_MAIORIGUAL gives EMISSAO. A name with
// neither suffix comes back whole.
QString Coluna(const QString& nome) {
    for (const QLatin1String& s : {SufixoInicio, SufixoFim})
        if (nome.endsWith(s, Qt::CaseInsensitive)) return nome.left(nome.size() - s.size());
    return nome;
}

// Pairs read as start and end; the column only tells several pairs apart.
QString Rotulo(const QString& nome, bool variasColunas) {
    // EMISSAO_MAIORIGUAL reads "Data inicial:" alone and "EMISSAO - data inicial:" among several
    // columns; a name without a suffix is its own label.
    QString r;
    if (nome.endsWith(SufixoInicio, Qt::CaseInsensitive)) r = QStringLiteral("Data inicial");
    else if (nome.endsWith(SufixoFim, Qt::CaseInsensitive)) r = QStringLiteral("Data final");
    else return nome + QLatin1Char(':');
    if (variasColunas) r = Coluna(nome) + QStringLiteral(" - ") + r.toLower();
    return r + QLatin1Char(':');
}

// The calendar under the edit (the button beside it, or Alt+Down / F4).
class TnBotaoCalendario : public QToolButton {
public:
    explicit TnBotaoCalendario(QLineEdit* edit) : FEdit(edit) {
        setArrowType(Qt::DownArrow);
        // Keeps the button out of the tab order and the focus in the edit when it is clicked.
        setFocusPolicy(Qt::NoFocus);
        setToolTip(QStringLiteral("Calendário (Alt+Seta para baixo)"));
        connect(this, &QToolButton::clicked, this, &TnBotaoCalendario::Abrir);
    }

    void Abrir() {
        QMenu menu(this);
        // The action takes ownership of the calendar and the menu owns the action, so both go when
        // the menu leaves scope.
        auto* calendario = new QCalendarWidget;
        calendario->setGridVisible(true);
        // A text that is empty or no valid date opens the calendar on today.
        const QDate atual = ChaveParaData(TextoDe(*FEdit));
        calendario->setSelectedDate(atual.isValid() ? atual : QDate::currentDate());
        auto* acao = new QWidgetAction(&menu);
        acao->setDefaultWidget(calendario);
        menu.addAction(acao);
        // Activated also covers the keyboard's Enter. Capturing the local menu by reference works
        // because exec blocks until it closes.
        connect(calendario, &QCalendarWidget::activated, &menu, [&](QDate d) {
            FEdit->setText(DataParaChaveBR(d));
            menu.close();
        });
        connect(calendario, &QCalendarWidget::clicked, &menu, [&](QDate d) {
            FEdit->setText(DataParaChaveBR(d));
            menu.close();
        });
        calendario->setFocus();
        menu.exec(FEdit->mapToGlobal(QPoint(0, FEdit->height())));
        FEdit->setFocus();
    }

private:
    QLineEdit* FEdit;
};

class TnEditData : public QLineEdit {
public:
    TnEditData() {
        setInputMask(QStringLiteral("99/99/9999;_"));
        setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    }
    TnBotaoCalendario* Botao = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool abrir = e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier));
        if (abrir && Botao) Botao->Abrir();
        else QLineEdit::keyPressEvent(e);
    }
};

}  // namespace

TnFrmSelecao::TnFrmSelecao(TnEstadoDialogoSelecao& estado, QWidget* parent)
    : QDialog(parent), FEstado(estado), FRecusa(new QLabel) {
    setWindowTitle(QStringLiteral("Selecionar Período"));
    const TnSelecao& ps = estado.Parametros();
    // The two ends of a period share one column and count once, so a single pair gets labels
    // without the column name.
    QStringList colunas;
    for (int i = 0; i < ps.Count(); ++i)
        if (!colunas.contains(Coluna(ps.Nome(i)), Qt::CaseInsensitive)) colunas << Coluna(ps.Nome(i));

    auto* campos = new QFormLayout;
    campos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < ps.Count(); ++i) {
        auto* edit = new TnEditData;
        edit->setObjectName(ps.Nome(i));
        edit->setText(estado.TextoControle(i));
        edit->Botao = new TnBotaoCalendario(edit);
        auto* linha = new QHBoxLayout;
        linha->setSpacing(2);
        linha->addWidget(edit);
        linha->addWidget(edit->Botao);
        linha->addStretch();
        auto* rotulo = new QLabel(Rotulo(ps.Nome(i), colunas.size() > 1));
        rotulo->setBuddy(edit);
        campos->addRow(rotulo, linha);
        FEdits << edit;
    }

    FRecusa->setObjectName(QStringLiteral("Recusa"));
    FRecusa->setStyleSheet(QStringLiteral("color: #b00020"));
    FRecusa->setWordWrap(true);
    FRecusa->setText(estado.Recusa());
    FRecusa->setVisible(!estado.Recusa().isEmpty());

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Confirmar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(FRecusa);
    layout->addSpacing(6);
    layout->addWidget(botoes);
    setMinimumWidth(300);

    // A negative Foco means the first edit. Edit answers null for an index out of range, so a
    // state without parameters focuses nothing.
    QLineEdit* foco = Edit(estado.Foco() >= 0 ? estado.Foco() : 0);
    if (foco) {
        foco->setFocus();
        foco->selectAll();
    }
}

void TnFrmSelecao::done(int resultado) {
    // Accepting and rejecting both pass here, so the texts are written back even on cancel; the
    // confirmed flag is what tells the two apart.
    for (int i = 0; i < FEdits.size(); ++i) {
        FEstado.DefinirTextoControle(i, TextoDe(*FEdits[i]));
        FEstado.DefinirPodeFocar(i, FEdits[i]->isEnabled());
    }
    FEstado.DefinirConfirmado(resultado == Accepted);
    QDialog::done(resultado);
}

void TnFrmSelecao::Mostrar(TnEstadoDialogoSelecao& estado) {
    TnFrmSelecao f(estado, QApplication::activeWindow());
    f.exec();
}
