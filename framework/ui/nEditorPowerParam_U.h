// A parameter set of its own (a task's extra fields): a button that opens a
// dialog listing the set's items, kept as the set's object text.
#pragma once

#include "nEditor_U.h"

#include <functional>

class QDialog;
class QLabel;
class QPushButton;
class TnpqPowerParam;

class TnEditorPowerParam : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorPowerParam(QWidget* parent = nullptr);

    QString Texto() const override { return FTexto; }
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;

    // Opens the item list; true when the user confirmed a change.
    bool Editar();

    // The dialog's list, for whoever edits the items another way.
    static bool EditarItens(TnpqPowerParam& itens, QWidget* parent);
    // How the dialog is shown: modal by default; tests replace it.
    static std::function<bool(QDialog&)> FExecutarDialogo;

private:
    void MostrarResumo();

    QPushButton* FBotao;
    QLabel* FResumo;
    QString FTexto;
};
