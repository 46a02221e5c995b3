// A value list as a drop-down: shows the texts, answers the stored values.
#pragma once

#include "nEditor_U.h"

class QComboBox;

class TnEditorLista : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorLista(QWidget* parent = nullptr);

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    void Configurar(const TnDescricaoEditor& descricao) override;

    QComboBox* Combo() const { return FCombo; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Preencher(const QStringList& nomesValores);

    QComboBox* FCombo;
    QStringList FLista;
};
