// Data modules over one data set: registers and consults. The data set, its
// fields and handlers come from the class's form definition; the class
// overrides only the hooks below, which the framework calls at their moment.
#pragma once

#include "nClientDataSet_U.h"
#include "nDM_U.h"
#include "nFiltroSQL_U.h"
#include "nFormulario_U.h"

#include <QVariantMap>
#include <memory>
#include <vector>

class TnDMDataSet : public TnDM {
    Q_OBJECT
public:
    explicit TnDMDataSet(QObject* owner = nullptr);
    ~TnDMDataSet() override;

    // The data set, component name "nClientDataSet".
    TnClientDataSet* nClientDataSet;

    // Builds the data set from the definition; overrides call it first.
    void DataModuleCreate() override;
    // The current row's CODIGOEMPRESA when the data set has one, else TnDM's.
    int EmpresaDaTela() const override;

    // ---- Opening: the statement, PrepararSQL, DoMontarFiltro, then open.
    void Abrir();
    void Fechar();
    void AtualizarDados() override;   // refreshes keeping the row
    QString SQLEfetivo(QVariantMap& parametros);
    // A condition the caller adds to the statement at each opening, after
    // DoMontarFiltro (a lookup's filter on its chooser's consult).
    void SetCondicaoAdicional(const TnCondicaoSQL& condicao) { FCondicaoAdicional = condicao; }
    const TnCondicaoSQL& CondicaoAdicional() const { return FCondicaoAdicional; }

    // ---- The form: AntesConfigurar, the framework's build, DepoisConfigurar.
    // The kind of form built for this instance: the definition's unless set.
    TnTipoForm TipoForm() const { return FTipoForm; }
    void SetTipoForm(TnTipoForm tipo) { FTipoForm = tipo; }
    void ConfigurarForm(TnFormulario& form);
    void DestruirForm();
    TnFormulario* Form() const { return FForm; }

    // ---- Field state the form shows
    void EdEnabledField(const QString& campo, bool ligado);
    bool EdEnabledField(const QString& campo) const;
    void EdRequiredField(const QString& campo, bool ligado);
    bool EdRequiredField(const QString& campo) const;
    // Runs the field rules for one field (ConfigurarCampo, ConfigurarAutoRequerido).
    void ChecarConfigurarCampo(TnField& campo);
    // The lookup check of one field, as a post runs it: a value that its
    // consult does not list raises EnField.
    void ValidarPesquisa(TnField& campo);
    TnField& Campo(const QString& nome) const { return nClientDataSet->FieldByName(nome); }

    // ---- Hooks, in the order of the base's slots
    virtual void DoFormDestroy() {}
    virtual void AntesConfigurar(TnFormulario&) {}
    virtual void DepoisConfigurar(TnFormulario&) {}
    // After each opening and refresh, the rows read: may position the data set.
    virtual void ConfigurarTabela() {}
    virtual void ConfigurarCampo(TnField* campo) { (void)campo; }        // nullptr: the whole row
    virtual void ConfigurarAutoValor() {}
    virtual void ConfigurarAutoRequerido(TnField* campo) { (void)campo; }
    // Before a post: the framework's checks (required, size, range, digits,
    // lookups). Overrides call it first and raise EnField.
    virtual void ValidarDado();
    virtual void PrepararSQL(QString& sql) { (void)sql; }
    // Copies the source row's values into this (consult) data set's row.
    virtual void SincroCopiarDados(TnClientDataSet& origem);
    // Puts the source row into the open consult named by its component name.
    virtual void SincroInserirOuAlterar(const QString& consulta, TnClientDataSet& origem);
    virtual void SincroDeletar(const QString& consulta, const QString& campos, const QVariantList& valores);
    // Adds the conditions of the statement: the period pair and the master link.
    virtual void DoMontarFiltro(QString& sql, QVariantMap& parametros);
    virtual void AtualizarParametro() {}
    virtual void LimparChaveConfig() {}
    // The user's filter on one field (an empty field: the filter cleared).
    // True lets the framework build the field's condition; false keeps the
    // field out of it, for the module's record filter to decide.
    virtual bool DoMontarFiltro(const QString& campo, const QString& texto) {
        (void)campo;
        (void)texto;
        return true;
    }
    // Filters the rows by one field holding the text typed (DoMontarFiltro
    // asked first); an empty field clears the filter.
    void FiltrarCampo(const QString& campo, const QString& texto);
    // After the register's consult moved it to the row chosen there; the
    // chosen row's values by field name.
    virtual void DepoisLocalizar(const QVariantMap& escolhida) { (void)escolhida; }
    // The button of a field's lookup: true when the module has a picker of
    // its own for the field and ran it; false leaves the framework's chooser.
    virtual bool PesquisarCampo(TnField& campo) {
        (void)campo;
        return false;
    }

    // The question asked before a row is deleted; empty: the framework's.
    QString MensagemExclusao;

    // ---- Data set handlers, wired by the framework
    virtual void nClientDataSetAfterOpen(TnClientDataSet&) {}
    virtual void nClientDataSetAfterClose(TnClientDataSet&) {}
    virtual void nClientDataSetAfterRefresh(TnClientDataSet&) {}
    virtual void nClientDataSetAfterInsert(TnClientDataSet&) {}
    virtual void nClientDataSetOnNewRecord(TnClientDataSet&) {}
    virtual void nClientDataSetAfterEdit(TnClientDataSet&) {}
    virtual void nClientDataSetBeforePost(TnClientDataSet&) {}
    virtual void nClientDataSetAfterPost(TnClientDataSet&) {}
    virtual void nClientDataSetAfterCancel(TnClientDataSet&) {}
    virtual void nClientDataSetBeforeDelete(TnClientDataSet&) {}
    virtual void nClientDataSetAfterDelete(TnClientDataSet&) {}
    virtual void nClientDataSetAfterScroll(TnClientDataSet&) {}
    virtual void nClientDataSetCalcFields(TnClientDataSet&) {}
    virtual void nClientDataSetFilterRecord(TnClientDataSet&, bool& aceito) { (void)aceito; }

    // ---- Details: another register's rows linked by key fields ("A;B", or
    // "DETALHE=MESTRE" where the detail's field has a name of its own)
    TnDMDataSet* CriarDetalhe(const QString& nomeClasse, const QString& campos, TnFormulario* form = nullptr,
                              const QString& caption = {}, QObject* parent = nullptr, bool abrir = true);
    TnDMDataSet* Mestre() const { return FMestre; }

    // True while rows come from the framework's import (rules that apply to
    // typed rows only can look at it).
    bool Importando() const { return FImportando; }
    void SetImportando(bool ligado) { FImportando = ligado; }

signals:
    void CamposMudaram();   // enabled, required or labels changed

protected:
    // Changes this (consult) data set's rows in memory, as a synchronisation
    // does: without the rules of a post. A failure cancels the edit.
    void SincronizarLinhas(const std::function<void()>& alterar);

private:
    void LigarEventos();
    void AbrirDataSet();
    void ValidarPesquisas();
    void SincronizarConsulta();
    void AtualizarDetalhes();
    QVariantList ValoresChave() const;

    TnFormulario* FForm = nullptr;
    TnTipoForm FTipoForm = ntfCadScrollBox;
    TnDMDataSet* FMestre = nullptr;
    QStringList FCamposMestre;
    QString CampoLigado(int i) const;
    QString CampoDoMestre(int i) const;
    std::vector<std::unique_ptr<TnDM>> FDetalhes;
    QVariantList FChaveExcluida;
    bool FEmSincronia = false;
    bool FImportando = false;
    TnCondicaoSQL FCondicaoAdicional;
};

// The base of the module's registers and consults.
class TnDMClientDataSet : public TnDMDataSet {
    Q_OBJECT
public:
    explicit TnDMClientDataSet(QObject* owner = nullptr) : TnDMDataSet(owner) {}

    bool PodeRefresh() const { return FPodeRefresh; }
    void SetPodeRefresh(bool ligado) { FPodeRefresh = ligado; }

protected:
    // Whether a stored field of the row being edited differs from its value
    // before the edit (calculated fields left out).
    bool HouveAlteracoes() const;

private:
    bool FPodeRefresh = true;
};
