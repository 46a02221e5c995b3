// Base of a module's period selection: holds the selection object, runs the
// dialog that edits it and keeps one instance for the whole program.
#pragma once

#include "nDM_U.h"
#include "nSelecao_U.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

// What the steps see of the dialog while it closes. Controls follow the shown
// parameters: control 0 edits the first one (the start), 1 the second (the end).
class TnDialogoSelecao {
public:
    virtual ~TnDialogoSelecao() = default;
    // The shown parameters with the values as edited.
    virtual const TnSelecao& Parametros() const = 0;
    virtual bool Confirmado() const = 0;
    // The text typed in an edit control, which may not read as a date.
    virtual QString TextoControle(int indice) const = 0;
    virtual bool PodeFocar(int indice) const = 0;
    virtual void Focar(int indice) = 0;
};

// The dialog's state, which the window layer (or a test) shows and edits.
// It is shown again, values as typed, while a close step refuses the values.
class TnEstadoDialogoSelecao final : public TnDialogoSelecao {
public:
    explicit TnEstadoDialogoSelecao(const TnSelecao& parametros);

    const TnSelecao& Parametros() const override { return FParametros; }
    bool Confirmado() const override { return FConfirmado; }
    QString TextoControle(int indice) const override;
    bool PodeFocar(int indice) const override;
    void Focar(int indice) override { FFoco = indice; }

    // The window's side. Setting a value rewrites its control's text; setting
    // a text sets the value it reads as (null when it does not read as a date).
    void DefinirValor(int indice, const QVariant& valor);
    void DefinirTextoControle(int indice, const QString& texto);
    void DefinirConfirmado(bool confirmado) { FConfirmado = confirmado; }
    void DefinirPodeFocar(int indice, bool pode);
    int Foco() const { return FFoco; }                 // control to focus on showing; -1 none
    const QString& Recusa() const { return FRecusa; }  // why the last close was refused, to show
    int Exibicoes() const { return FExibicoes; }

private:
    friend class TnDMSelecao;
    void Indice(int indice) const;

    TnSelecao FParametros;
    QStringList FTextos;
    QList<bool> FPodeFocar;
    bool FConfirmado = false;
    int FFoco = -1;
    QString FRecusa;
    int FExibicoes = 0;
};

class TnDMSelecao : public TnDM {
    Q_OBJECT
public:
    explicit TnDMSelecao(QObject* owner = nullptr);
    ~TnDMSelecao() override;

    // The selection component: every dated screen of the module reads its pair here.
    TnSelecao nSelecao;

    QVariant PegarValor(const QString& nome) const { return nSelecao.PegarValor(nome); }
    void SetarValor(const QString& nome, const QVariant& valor) { nSelecao.SetarValor(nome, valor); }
    void CriarParam(const QString& nome, const QVariant& valor = {}) { nSelecao.CriarParam(nome, valor); }
    bool DeletarParam(const QString& nome) { return nSelecao.DeletarParam(nome); }

    // What the "Selecionar Período" action runs: ShowSelecionar under a guard
    // of the whole selection, so that whatever a subclass hid from the dialog
    // is back afterwards (cancelled or failed: all values as they were).
    bool Selecionar(const QStringList& nomes = {});

    // The start of the active period as last loaded (CarregarDataPeridoAtivo);
    // the framework reads it here. "" until a period is loaded.
    const QString& DataPeriodoAtivo() const { return FDataPeriodoAtivo; }

    // Steps, in the order of the class's slots.
    //
    // Confirmation: copies the dialog's values into the selection for the
    // names given (";" between them) that the dialog shows. True when some
    // value was written.
    virtual bool Atualizar(TnDialogoSelecao& dialogo, const QString& nomes);
    // The dialog is closing (confirmed or not). podeFechar false or Abort()
    // keeps it open; so does an EnErro, whose message the dialog then shows.
    virtual void FormCloseQuery(TnDialogoSelecao& dialogo, bool& podeFechar);
    // Shows the named parameters (all when none are named; the selection's
    // order), at most QuantidadeDeParametrosMostrar() of them, through
    // FMostrarDialogoSelecao. Once confirmed and accepted by FormCloseQuery,
    // runs Atualizar with the names whose value changed, then
    // DepoisConfirmacao. True when confirmed.
    // A subclass that hides parameters by deleting them holds a TnCopiaSelecao
    // across the inherited call and confirms it only when that answers true;
    // cancelled or failed in any step, the guard gives every value back:
    //     TnCopiaSelecao guarda(nSelecao);
    //     ... delete the hidden parameters ...
    //     const bool ok = TnDMSelecao::ShowSelecionar(nomesMostrados);
    //     if (ok) guarda.Confirmar();
    //     return ok;
    virtual bool ShowSelecionar(const QStringList& nomes);
    virtual void DepoisConfirmacao(TnDialogoSelecao& dialogo);
    virtual int QuantidadeDeParametrosMostrar() const { return nSelecao.Count(); }
    virtual void CarregarDataPeridoAtivo(const QString& texto) { FDataPeriodoAtivo = texto; }

private:
    bool ExibirAteFechar(TnEstadoDialogoSelecao& dialogo);
    QString NomesAlterados(const TnDialogoSelecao& dialogo, const TnSelecao& antes) const;

    QString FDataPeriodoAtivo;
};

// The module's selection class. A plain function pointer, not std::function:
// the hook outlives the package that sets it, and destroying it must not run
// the package's code.
using TnDMSelecaoClass = std::unique_ptr<TnDMSelecao> (*)();
extern TnDMSelecaoClass FnDMSelecaoClass;

template <class T>
std::unique_ptr<TnDMSelecao> nCriarDMSelecao() {
    return std::make_unique<T>();
}

// Shows the dialog and returns when the user closes it, leaving the values
// and the result in the state (a state left alone reads as cancelled). Shows
// Recusa() when it is set and focuses Foco().
using TnMostrarDialogoSelecao = std::function<void(TnEstadoDialogoSelecao& dialogo)>;
extern TnMostrarDialogoSelecao FMostrarDialogoSelecao;

// The program's selection: made on first use through FnDMSelecaoClass (the
// base when no module set it), kept until the program ends and put on the
// connection (nDMConexao->Selecao()). Main thread only.
TnDMSelecao* nSelecaoAtiva();
// Frees the program's selection; the next nSelecaoAtiva makes a new one. For
// the tests, and before unloading the package whose class made it.
void nLiberarSelecaoAtiva();
