// What a data module asks of the form built for it. The windows implement
// it; TnFormularioHeadless stands in where no window is shown.
#pragma once

#include "nAction_U.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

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
    // After a key is released in the field's editor: tratar gets the key and
    // the editor's text and answers the text it should show. Windows only.
    virtual void AoSoltarTecla(const QString& campo, std::function<QString(int tecla, const QString& texto)> tratar) {
        (void)campo;
        (void)tratar;
    }
    // Makes the field's editor taller than its own size (a long check list).
    virtual void AumentarAltura(const QString& campo, int pixels) {
        (void)campo;
        (void)pixels;
    }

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
