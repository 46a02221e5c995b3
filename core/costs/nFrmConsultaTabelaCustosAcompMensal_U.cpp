/*
 * Starts the process form at its own size hint, 900 by 460, and registers the class.
 */
#include "costs/nFrmConsultaTabelaCustosAcompMensal_U.h"

#include "nFormularios_U.h"

TnFrmConsultaTabelaCustosAcompMensal::TnFrmConsultaTabelaCustosAcompMensal(TnDMPowerParam& processo, QWidget* parent)
    : TnFrmPowerParam(processo, parent) {
    resize(sizeHint());
}

N_REGISTRAR_FORM_PROCESSO(TnFrmConsultaTabelaCustosAcompMensal)
