// What a data module asks of the form built for it. The windows implement
// it; TnFormularioHeadless stands in where no window is shown.
#pragma once

#include "nAction_U.h"

#include <QObject>
#include <QString>
#include <QStringList>

class TnFormulario {
public:
    virtual ~TnFormulario() = default;

    // The framework's visual form (tool buttons are only made on it).
    virtual bool EhVisual() const = 0;
    virtual TnActionList& Acoes() = 0;
    // A tool button whose action is "act" + name, blanks as "_".
    virtual TnAction& CriarToolButton(const QString& nome, const QString& hint, int imagem,
                                      const TnExecuteHandler& clique, const QString& atalho = {});
    // The control generated for a field or parameter, or nullptr.
    virtual QObject* EdFindFieldControl(const QString&) { return nullptr; }
    virtual void SetarFocoPrimeiro() {}
    // Shows the state of the fields again (enabled, required, labels).
    virtual void AtualizarControles() {}

    static QString NomeAcaoBotao(const QString& nome);
};

class TnFormularioHeadless : public TnFormulario {
public:
    explicit TnFormularioHeadless(bool visual = true) : FVisual(visual) {}
    bool EhVisual() const override { return FVisual; }
    TnActionList& Acoes() override { return FAcoes; }

private:
    bool FVisual;
    TnActionList FAcoes;
};
