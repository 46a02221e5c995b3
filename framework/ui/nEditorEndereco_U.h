// E-mail address and web page edits, with a button that opens them.
#pragma once

#include "nEditor_U.h"

#include <QUrl>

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

    // What the button opens: "mailto:" for an address, "https://" added to a bare page.
    QUrl Endereco() const;
    void Abrir();

private:
    QLineEdit* FEdit;
    QToolButton* FBotao;
};
