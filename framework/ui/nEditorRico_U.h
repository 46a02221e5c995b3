// Rich-text field control: a text edit with a formatting bar (bold, italic,
// underline, font size, alignment, lists), its text kept as Qt's HTML form.
#pragma once

#include "nEditor_U.h"

class QComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

class TnEditorRico : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorRico(QWidget* parent = nullptr);

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    QSize sizeHint() const override;

    QTextEdit* Edit() const { return FEdit; }
    QToolBar* Barra() const { return FBarra; }
    // The bar's actions by name: "Negrito", "Italico", "Sublinhado",
    // "Esquerda", "Centro", "Direita", "Justificado", "Marcadores", "Numeracao".
    QAction* Acao(const QString& nome) const;
    QComboBox* Tamanho() const { return FTamanho; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QAction* NovaAcao(const QString& nome, const QString& rotulo, const QString& dica, const QKeySequence& atalho,
                      bool marcavel);
    void Formatar(const QTextCharFormat& formato);
    void MostrarFormato();

    QTextEdit* FEdit;
    QToolBar* FBarra;
    QComboBox* FTamanho;
    bool FCarregando = false;
};
