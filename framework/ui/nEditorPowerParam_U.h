// A parameter set of its own (a task's extra fields): a button that opens a
// dialog listing the set's items, kept as the set's object text. In value
// mode (EditarValores) it shows instead one editor per item of the set its
// owner answers, and stores the values typed through the owner.
#pragma once

#include "nEditor_U.h"

#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QPushButton;
class TnFraParametros;
class TnpqPowerParam;

class TnEditorPowerParam : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorPowerParam(QWidget* parent = nullptr);
    ~TnEditorPowerParam() override;

    QString Texto() const override { return FTexto; }
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    bool GravaSozinho() const override { return bool(FConjunto); }
    void Confirmar() override;

    // Value mode: conjunto answers the set to show (none: no editors), asked
    // again each time a value is shown; gravar stores the values typed.
    void EditarValores(std::function<const TnpqPowerParam*()> conjunto,
                       std::function<void(const TnpqPowerParam&)> gravar);
    // The items' editors of value mode (nullptr before it).
    TnFraParametros* Valores() const { return FValores; }

    // Opens the item list; true when the user confirmed a change.
    bool Editar();

    // The dialog's list, for whoever edits the items another way.
    static bool EditarItens(TnpqPowerParam& itens, QWidget* parent);
    // How the dialog is shown: modal by default; tests replace it.
    static std::function<bool(QDialog&)> FExecutarDialogo;

private:
    void MostrarResumo();
    void Recarregar();

    QPushButton* FBotao;
    QLabel* FResumo;
    QString FTexto;
    std::function<const TnpqPowerParam*()> FConjunto;
    std::function<void(const TnpqPowerParam&)> FGravar;
    TnFraParametros* FValores = nullptr;
    std::unique_ptr<TnpqPowerParam> FCopia;   // what the editors edit
};
