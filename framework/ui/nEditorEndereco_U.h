// E-mail address and web page edits, with a button that opens them.
#pragma once

#include "nEditor_U.h"

class QLineEdit;
class QToolButton;

class TnEditorEndereco : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorEndereco(QWidget* parent = nullptr);

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    void Configurar(const TnDescricaoEditor& descricao) override;
    QSize sizeHint() const override;

    // The button: a new mail to the address, or the page in the browser,
    // through the framework's checked openers; a refused text is shown.
    void Abrir();

private:
    QLineEdit* FEdit;
    QToolButton* FBotao;
};
