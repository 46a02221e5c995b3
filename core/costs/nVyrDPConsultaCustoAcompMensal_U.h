// "Análise Custos Tempo - Acompanhamento Mensal": per company and month, hours, or the fixed cost with or without the profit margin.
#pragma once

#include "costs/nVyrDPAcompMensal_U.h"

class TnVyrDPConsultaCustoAcompMensal : public TnVyrDPAcompMensal {
public:
    explicit TnVyrDPConsultaCustoAcompMensal(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();
    QString GetFormClass() const override { return QStringLiteral("TnFrmConsultaCustoAcompMensal"); }

protected:
    std::unique_ptr<TnDadosAcompMensal> CriarDados() const override;
};
