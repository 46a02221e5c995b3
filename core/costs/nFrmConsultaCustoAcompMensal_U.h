// The window of "Análise Custos Tempo - Acompanhamento Mensal": the process form, its grid on the "Demonstrativo" tab.
#pragma once

#include "nFrmPowerParam_U.h"

class TnFrmConsultaCustoAcompMensal : public TnFrmPowerParam {
public:
    explicit TnFrmConsultaCustoAcompMensal(TnDMPowerParam& processo, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {900, 460}; }
};
