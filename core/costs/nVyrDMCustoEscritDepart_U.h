// Each analytic cost item's split over the office's departments
// (CUSTOESCRITDEPART): the share of the item each department bears, the
// shares of one item never above 100%.
#pragma once

#include "nDMDataSet_U.h"
#include "nDecimal_U.h"

class TnVyrDMCustoEscritDepart : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCUSTOESCRIT;CODIGODPTOESCRIT"); }
    static TnDefinicaoForm Definicao();

    // The item's shares stored, but for that department's row (null: all).
    TnDecimal PercentualDoCusto(const QVariant& custo, const QVariant& excetoDepartamento = {}) const;
    // The current item's total the screen shows ("" before any).
    const QString& TotalMostrado() const { return FTotal; }

    void nClientDataSetCODIGOCUSTOESCRITChange(TnField& campo) { ChecarConfigurarCampo(campo); }

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void ConfigurarCampo(TnField* campo) override;
    void ValidarDado() override;
    void nClientDataSetAfterPost(TnClientDataSet&) override { AtualizarPercentualRateio(); }
    void nClientDataSetAfterDelete(TnClientDataSet&) override { AtualizarPercentualRateio(); }

private:
    void AtualizarPercentualRateio();

    QVariant FCustoMostrado;
    QString FTotal;
};
