// The plain edit of texts and numbers, and of minutes shown as hours.
#pragma once

#include "nEditor_U.h"

class QLineEdit;

class TnEditorTexto : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorTexto(QWidget* parent = nullptr);
    // The line edit's signals stop first: losing the focus as the editor goes
    // would call into a half-destroyed editor.
    ~TnEditorTexto() override;

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    void Configurar(const TnDescricaoEditor& descricao) override;
    QSize sizeHint() const override;

    QLineEdit* Edit() const { return FEdit; }

private:
    bool EmHoras() const;
    bool Decimal() const;
    void AoDigitar(const QString& texto);

    QLineEdit* FEdit;
};
