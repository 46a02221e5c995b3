// Long texts: a plain memo, or rich text kept as HTML.
#pragma once

#include "nEditor_U.h"

class QPlainTextEdit;
class QTextEdit;

class TnEditorMemo : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorMemo(QWidget* parent = nullptr);

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    void Configurar(const TnDescricaoEditor& descricao) override;
    QSize sizeHint() const override;

    // False also before the first Configurar, when no widget exists yet.
    bool Rico() const { return FRico != nullptr; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // At most one of these two is set, by the first Configurar, and it then stays for the editor's
    // life.
    QPlainTextEdit* FSimples = nullptr;
    QTextEdit* FRico = nullptr;
    bool FCarregando = false;
};
