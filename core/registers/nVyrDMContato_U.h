// Contacts (CONTATO): the people and entities the office deals with, tied to a
// company, branch, partner, client or person, with their addresses and phones.
#pragma once

#include "nDMDataSet_U.h"

class TnVyrDMContato : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCONTATO"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;
    // The phones of the current contact, once the form is configured.
    TnDMDataSet* Fones() const { return FFones; }

    void nClientDataSetENDERECOChange(TnField& campo) { ChecarConfigurarCampo(campo); }
    void SincroInserirOuAlterar(const QString& consulta, TnClientDataSet& origem) override;
    void SincroDeletar(const QString& consulta, const QString& campos, const QVariantList& valores) override;
    void DepoisLocalizar(const QVariantMap& escolhida) override;

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void DoFormDestroy() override { FFones = nullptr; }
    void ConfigurarCampo(TnField* campo) override;
    void ConfigurarAutoRequerido(TnField* campo) override;
    void ConfigurarAutoValor() override;

private:
    TnDMDataSet* FFones = nullptr;
};
