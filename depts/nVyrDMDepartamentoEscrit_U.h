// The office's departments (DEPARTAMENTOESCRIT), each with the share of the
// office's costs it bears; the shares of all departments never pass 100%.
#pragma once

#include "nDMDataSet_U.h"
#include "nDecimal_U.h"

class TnVyrDMDepartamentoEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGODPTOESCRIT"); }
    static TnPerModulos Modulos() { return {npmVyr, npmProtocolo}; }
    static TnDefinicaoForm Definicao();

    // The shares stored, of every department but the one of that code (null: all).
    TnDecimal PercentualCadastrado(const QVariant& excetoDepartamento = {}) const;
    // The total the screen shows, as of the last post or delete.
    const TnDecimal& PercentualMostrado() const { return FPercentual; }

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void ValidarDado() override;
    void nClientDataSetAfterPost(TnClientDataSet&) override { AtualizarPercentualCadastrado(); }
    void nClientDataSetAfterDelete(TnClientDataSet&) override { AtualizarPercentualCadastrado(); }

private:
    void AtualizarPercentualCadastrado();

    TnDecimal FPercentual;
};
