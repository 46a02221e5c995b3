// "Faturamento": the service invoices the office issued to a company's
// clients in a date range, each invoice's items and taxes under its row.
#pragma once

#include "nClientDataSet_U.h"
#include "nDMPowerParamTab_U.h"

class TnVyrDPConsultaGeralFaturamento : public TnDMPowerParamTab {
    Q_OBJECT
public:
    explicit TnVyrDPConsultaGeralFaturamento(QObject* owner = nullptr);

    static TnPerModulos Modulos();
    static TnDefinicaoForm Definicao();

    void Executar() override;
    void DepoisConfigurar(TnFormulario& form) override;
    // The detail shows the items and taxes of the invoice the grid stands on.
    void MostrarDetalhe();

    TnClientDataSet* const nClientDataSet = new TnClientDataSet(this);
    TnClientDataSet* const nClientDataSetDet = new TnClientDataSet(this);

private:
    void CarregarNotas(const QVariantList& valores);
    void CarregarItens(const QVariantList& valores);
};
