// A check list of a value list: the ticked values, stored joined by ";".
#pragma once

#include "nEditor_U.h"

class QListWidget;

class TnEditorMarcar : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorMarcar(QWidget* parent = nullptr);

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    void Configurar(const TnDescricaoEditor& descricao) override;
    QSize sizeHint() const override;

    QListWidget* Lista() const { return FLista; }

private:
    QListWidget* FLista;
    QStringList FNomesValores;
    bool FCarregando = false;
};
