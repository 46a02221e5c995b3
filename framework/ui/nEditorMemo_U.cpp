/*
 * A multi-line text editor that holds either a plain or a rich text widget. Until Configurar makes
 * one, both pointers are null and the other methods have to cope with that. Changes are signalled
 * as they are typed, and the end of editing when the widget loses the focus.
 */
#include "nEditorMemo_U.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextEdit>

TnEditorMemo::TnEditorMemo(QWidget* parent) : TnEditor(parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

// The widget is made on the first description: a plain memo and a rich
// text differ in kind, not in a property.
void TnEditorMemo::Configurar(const TnDescricaoEditor& d) {
    TnEditor::Configurar(d);
    const bool rico = d.Controle == ntcHtml || d.Controle == ntcDBRichEditJedi || d.Controle == ntcRichEdit;
    // The first description settles the kind; later ones reach only the base class.
    if (FSimples || FRico) return;
    QWidget* w;
    if (rico) {
        FRico = new QTextEdit(this);
        FRico->setAcceptRichText(true);
        FRico->setTabChangesFocus(true);
        connect(FRico, &QTextEdit::textChanged, this, [this] {
            // textChanged also fires when SetTexto loads a text; the flag keeps that from counting
            // as an edit.
            if (!FCarregando) emit Alterado();
        });
        w = FRico;
    } else {
        FSimples = new QPlainTextEdit(this);
        FSimples->setTabChangesFocus(true);
        connect(FSimples, &QPlainTextEdit::textChanged, this, [this] {
            if (!FCarregando) emit Alterado();
        });
        w = FSimples;
    }
    // Text edits have no editingFinished signal, so eventFilter watches for FocusOut instead.
    w->installEventFilter(this);
    layout()->addWidget(w);
    setFocusProxy(w);
}

QSize TnEditorMemo::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 60, fontMetrics().lineSpacing() * 5 + 12};
}

bool TnEditorMemo::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut && (objeto == FSimples || objeto == FRico)) emit Concluido();
    return TnEditor::eventFilter(objeto, evento);
}

QString TnEditorMemo::Texto() const {
    // toHtml returns a whole HTML skeleton even for an empty document, so blankness is judged on
    // the plain text.
    if (FRico) return FRico->toPlainText().trimmed().isEmpty() ? QString() : FRico->toHtml();
    return FSimples ? FSimples->toPlainText() : QString();
}

void TnEditorMemo::SetTexto(const QString& texto) {
    if (Texto() == texto) return;
    FCarregando = true;
    // A plain text read as HTML would lose its line breaks, so it goes in through setPlainText.
    if (FRico && Qt::mightBeRichText(texto)) FRico->setHtml(texto);
    else if (FRico) FRico->setPlainText(texto);
    else if (FSimples) FSimples->setPlainText(texto);
    FCarregando = false;
}

QWidget* TnEditorMemo::Foco() {
    if (FRico) return FRico;
    if (FSimples) return FSimples;
    return this;
}

void TnEditorMemo::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    if (FRico) FRico->setReadOnly(ligado);
    if (FSimples) FSimples->setReadOnly(ligado);
}
