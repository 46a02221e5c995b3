// The window of "Demonstrativo de Custos - Acompanhamento Mensal": the process form, its grid on the "Demonstrativo" tab.
#pragma once

#include "nFrmPowerParam_U.h"

class TnFrmConsultaTabelaCustosAcompMensal : public TnFrmPowerParam {
public:
    explicit TnFrmConsultaTabelaCustosAcompMensal(TnDMPowerParam& processo, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {900, 460}; }
};
