// "Demonstrativo de Custos - Acompanhamento Mensal": per company and month, the fixed or the fixed and variable cost, with or without the profit margin.
#pragma once

#include "costs/nVyrDPAcompMensal_U.h"

class TnVyrDPConsultaTabelaCustosAcompMensal : public TnVyrDPAcompMensal {
public:
    explicit TnVyrDPConsultaTabelaCustosAcompMensal(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();
    QString GetFormClass() const override { return QStringLiteral("TnFrmConsultaTabelaCustosAcompMensal"); }

protected:
    std::unique_ptr<TnDadosAcompMensal> CriarDados() const override;
};
