// "Financeiro": how a company's clients pay the office. Six groups of the
// receivable parcels (the greatest delay, the average delay, received on
// time, received late, open and overdue, all open), one summary row each,
// the group's parcels under its row.
#pragma once

#include "nClientDataSet_U.h"
#include "nDMPowerParamTab_U.h"

class TnVyrDPConsultaGeralFinanceiro : public TnDMPowerParamTab {
    Q_OBJECT
public:
    explicit TnVyrDPConsultaGeralFinanceiro(QObject* owner = nullptr);

    static TnPerModulos Modulos();
    static TnDefinicaoForm Definicao();

    void Executar() override;
    void DepoisConfigurar(TnFormulario& form) override;
    void MostrarDetalhe();

    TnClientDataSet* const nClientDataSet = new TnClientDataSet(this);
    TnClientDataSet* const nClientDataSetDet = new TnClientDataSet(this);

private:
    using TnFiltroParcela = std::function<bool(int diasAtraso)>;
    // Copies the parcels the filter takes into the group and writes its summary
    // row.
    void Grupo(int tipo, const QString& info, TnClientDataSet& parcelas, const TnFiltroParcela& filtro);
    void GrupoMaiorAtraso(TnClientDataSet& recebidas);
};
