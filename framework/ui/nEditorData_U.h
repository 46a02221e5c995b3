// Date, date-time and month/year pickers with a calendar; an empty value is allowed.
#pragma once

#include "nEditor_U.h"

#include <QDateTime>

class QDateTimeEdit;

class TnEditorData : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorData(QWidget* parent = nullptr);

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    void Configurar(const TnDescricaoEditor& descricao) override;

    bool Vazio() const;
    void Limpar();
    QDateTimeEdit* Edit() const { return FEdit; }
    // The value shown while none is stored.
    static QDateTime Nulo();

private:
    QDateTimeEdit* FEdit;
    bool FCarregando = false;
};
