// Process base: a parameter set, a message list, progress, and Executar.
#pragma once

#include "nDM_U.h"
#include "nListaMensagem_U.h"
#include "nPowerParam_U.h"
#include "nProgresso_U.h"

class TnDMPowerParam : public TnDM {
    Q_OBJECT
public:
    explicit TnDMPowerParam(QObject* owner = nullptr);
    ~TnDMPowerParam() override;

    static TnTipoObjeto PegarTipoObjeto() { return ntoProcesso; }

    TnpqPowerParam npqPowerParam;
    TnListaMensagem Mensagem;

    TnItemPowerParam& Param(const QString& nome) const { return npqPowerParam.Param(nome); }
    QString GetValues(const QString& nome) const { return npqPowerParam.GetValues(nome); }
    void SetValues(const QString& nome, const QString& texto) { npqPowerParam.SetValues(nome, texto); }
    int GetAsInteger(const QString& nome) const { return Param(nome).GetAsInteger(); }
    QDate GetAsDate(const QString& nome) const { return Param(nome).GetAsDate(); }
    QString GetAsString(const QString& nome) const { return Param(nome).GetAsString(); }
    bool EdEnabledField(const QString& nome) const { return Param(nome).Habilitado; }
    void EdEnabledField(const QString& nome, bool ligado) { Param(nome).Habilitado = ligado; }
    bool EdRequiredField(const QString& nome) const { return Param(nome).Obrigatorio; }
    void EdRequiredField(const QString& nome, bool ligado) { Param(nome).Obrigatorio = ligado; }

    // Runs the process. Overrides call the inherited one first: it checks
    // the parameters (ValidarDado) and raises EnParam on the first refusal.
    virtual void Executar();
    // The parameter check: required enabled items must have a value, and
    // values must be of their kind.
    virtual void ValidarDado();
    bool Executando() const { return FExecutando; }

    // Runs Executar once at a time: a second call while running is refused.
    void ExecutarProtegido();

    std::unique_ptr<TnProgresso> CriarProgresso() { return ::CriarProgresso(this); }

private:
    bool FExecutando = false;
};
