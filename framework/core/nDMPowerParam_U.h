// Process base: a parameter set, a message list, progress, and Executar.
#pragma once

#include "nArvoreMensagem_U.h"
#include "nDM_U.h"
#include "nExcecao_U.h"
#include "nFormulario_U.h"
#include "nListaMensagem_U.h"
#include "nPowerParam_U.h"
#include "nProgresso_U.h"
#include "nRegistroClasse_U.h"

#include <memory>

class TnDMPowerParam : public TnDM {
    Q_OBJECT
public:
    explicit TnDMPowerParam(QObject* owner = nullptr);
    ~TnDMPowerParam() override;

    static TnTipoObjeto PegarTipoObjeto() { return ntoProcesso; }

    TnpqPowerParam npqPowerParam;
    TnListaMensagem Mensagem;
    // The message tree, shown on the form when the process asks for it.
    TnArvoreMensagem ArvoreMensagem;
    void SetMsgTreeExibir(bool ligado) { FMsgTreeExibir = ligado; }
    bool MsgTreeExibir() const { return FMsgTreeExibir; }
    TnNoMensagem* MsgTree(int tipo, const QString& texto, TnNoMensagem* pai = nullptr) {
        return ArvoreMensagem.Adicionar(tipo, texto, pai);
    }

    // The framework opens no transaction around Executar: processes that
    // write without one keep what they wrote when they fail. A process that
    // opens and ends its own sets this, so that the windows never wrap it.
    bool NaoCriarTrans = false;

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
    // The item behind the form's control of that name, none when missing.
    TnItemPowerParam* EdFindFieldControl(const QString& nome) const { return npqPowerParam.EdFindFieldControl(nome); }

    // Values a process hands back are hidden "r" items of its set
    // ("rModulos"), declared with the parameters or made here on first use;
    // the text is kept exactly. Retorno is empty when there is none.
    void SetRetorno(const QString& nome, const QString& valor);
    QString Retorno(const QString& nome) const;

    // Rows the run refused and went on without (a process counts them and
    // tells them in its message list); a job that refused any fails.
    // Zeroed by the inherited Executar.
    int Recusados() const { return FRecusados; }
    void ContarRecusado(int quantos = 1) { FRecusados += quantos; }

    // Whether the form holds changes not yet saved (its close asks then).
    bool TemAlteracao() const { return FTemAlteracao; }
    void SetTemAlteracao(bool ligado) { FTemAlteracao = ligado; }

    // Runs the process. Overrides call the inherited one first: it checks
    // the parameters (ValidarDado) and raises EnParam on the first refusal.
    virtual void Executar();
    // The parameter check: required enabled items must have a value, and
    // values must be of their kind.
    virtual void ValidarDado();
    bool Executando() const { return FExecutando; }

    // Runs Executar once at a time: a second call while running is refused.
    // A transaction Executar opened and left open when it failed is undone;
    // a cancelled run says so in the message list (AvisarCancelado).
    void ExecutarProtegido();
    // The message list's last line says the run was cancelled (added once).
    void AvisarCancelado(const EnCancelado& e);
    // The end of a run that went well: "Operação concluída! Tempo decorrido: "
    // and the time since inicio (TempoInicio).
    void AvisarConcluido(qint64 inicio);

    // A process another one runs as a step of its own (nCriarProcessoInterno):
    // its progress shows nowhere, so the outer run's progress stays the one
    // on screen.
    bool Interno() const { return FInterno; }
    void SetInterno(bool ligado) { FInterno = ligado; }
    std::unique_ptr<TnProgresso> CriarProgresso() {
        return FInterno ? std::make_unique<TnProgresso>() : ::CriarProgresso(this);
    }

    // ---- The form: AntesConfigurar, the framework's build, DepoisConfigurar.
    // The form calls ConfigurarForm once its controls exist and DestruirForm
    // before it goes; Form() is the form in between.
    void ConfigurarForm(TnFormulario& form);
    void DestruirForm();
    TnFormulario* Form() const { return FForm; }
    // The registered form class the windows build for this process
    // (nRegistrarFormProcesso); empty: the framework's process form.
    virtual QString GetFormClass() const { return {}; }
    virtual void AntesConfigurar(TnFormulario&) {}
    virtual void DepoisConfigurar(TnFormulario&) {}
    // Before the form lets go: what a process made on it goes.
    virtual void DoFormDestroy() {}
    // The form's close: with changes not saved the user is asked whether to
    // leave them. False keeps the form open.
    virtual bool PodeFechar();
    // A process whose work is done on its form (a list the user ticks):
    // `nvyr run` refuses it and points to the window.
    virtual bool SomenteNaJanela() const { return false; }

private:
    void Interrompido(bool tinhaTransacao);

    bool FExecutando = false;
    int FRecusados = 0;
    bool FTemAlteracao = false;
    bool FMsgTreeExibir = false;
    bool FInterno = false;
    TnFormulario* FForm = nullptr;
};

// The registered process nome, created to run as a step of another's run
// (Interno); null when the class is missing or is not a T.
template <class T = TnDMPowerParam>
std::unique_ptr<T> nCriarProcessoInterno(const QString& nome) {
    std::unique_ptr<TnDM> dm = CriarDM(nome);
    auto* processo = dynamic_cast<T*>(dm.get());
    if (!processo) return nullptr;
    dm.release();
    processo->SetInterno(true);
    return std::unique_ptr<T>(processo);
}
