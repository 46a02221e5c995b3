/*
 * Gives the process form a starting size of 900 by 460 and registers it.
 */
#include "costs/nFrmConsultaCustoAcompMensal_U.h"

#include "nFormularios_U.h"

TnFrmConsultaCustoAcompMensal::TnFrmConsultaCustoAcompMensal(TnDMPowerParam& processo, QWidget* parent)
    : TnFrmPowerParam(processo, parent) {
    resize(sizeHint());
}

N_REGISTRAR_FORM_PROCESSO(TnFrmConsultaCustoAcompMensal)
