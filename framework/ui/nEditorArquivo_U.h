// The path of an existing file, typed or picked with the open dialog.
#pragma once

#include "nEditor_U.h"

class QLineEdit;
class QToolButton;

class TnEditorArquivo : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorArquivo(QWidget* parent = nullptr);

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    QSize sizeHint() const override;

    // Opens the dialog in the folder of the path shown; the file chosen
    // replaces the path.
    void Escolher();

private:
    QLineEdit* FEdit;
    QToolButton* FBotao;
};
