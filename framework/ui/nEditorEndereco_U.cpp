/*
 * A one-line edit with a button that opens what is typed, as a mail address or as a web page.
 * Configurar sets the button's face and the length limit from the description, and Abrir tests the
 * same control kind at each click. Typing and leaving the edit are passed on as the base class's
 * signals.
 */
#include "nEditorEndereco_U.h"

#include "nExcecao_U.h"
#include "nFormularios_U.h"
#include "nPaginaInternet_U.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TnEditorEndereco::TnEditorEndereco(QWidget* parent)
    : TnEditor(parent), FEdit(new QLineEdit(this)), FBotao(new QToolButton(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(FEdit);
    l->addWidget(FBotao);
    setFocusProxy(FEdit);
    FBotao->setFocusPolicy(Qt::NoFocus);
    // textEdited fires for typing but not for setText, so loading a value through SetTexto raises
    // no Alterado.
    connect(FEdit, &QLineEdit::textEdited, this, &TnEditor::Alterado);
    connect(FEdit, &QLineEdit::editingFinished, this, &TnEditor::Concluido);
    connect(FBotao, &QToolButton::clicked, this, &TnEditorEndereco::Abrir);
}

void TnEditorEndereco::Configurar(const TnDescricaoEditor& d) {
    TnEditor::Configurar(d);
    const bool email = d.Controle == ntcActEmail;
    FBotao->setText(email ? QStringLiteral("@") : QStringLiteral("www"));
    FBotao->setToolTip(email ? QStringLiteral("Enviar e-mail") : QStringLiteral("Abrir a página"));
    // MaxLength wins over Tamanho: 0 and 80 give 80. With neither, the limit is 32767, QLineEdit's
    // own default.
    const int limite = d.MaxLength > 0 ? d.MaxLength : d.Tamanho;
    FEdit->setMaxLength(limite > 0 ? limite : 32767);
}

QSize TnEditorEndereco::sizeHint() const {
    // Between 20 and 60 characters: a Tamanho of 100 asks for 60, one of 5 for 20, none for 40.
    const int caracteres = std::clamp(FDescricao.Tamanho > 0 ? FDescricao.Tamanho : 40, 20, 60);
    return {fontMetrics().averageCharWidth() * caracteres + FBotao->sizeHint().width() + 14, FEdit->sizeHint().height()};
}

void TnEditorEndereco::Abrir() {
    try {
        if (FDescricao.Controle == ntcActEmail)
            nAbrirEmail(FEdit->text());
        else
            nAbrirPaginaInternet(FEdit->text());
    } catch (const EnErro& e) {
        nMostrarMensagem(this, e.Mensagem());
    }
}

QString TnEditorEndereco::Texto() const { return FEdit->text(); }

void TnEditorEndereco::SetTexto(const QString& texto) {
    if (FEdit->text() != texto) FEdit->setText(texto);
}

QWidget* TnEditorEndereco::Foco() { return FEdit; }

void TnEditorEndereco::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    FEdit->setReadOnly(ligado);
}
