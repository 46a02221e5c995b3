/*
 * Tells the base plan grid which fields hold the classification and the type.
 */
#include "nVyrFCTarefa_U.h"

#include "nFormularios_U.h"

void TnVyrFCTarefa::FormCreate() {
    TnFrmConGridPlanos::FormCreate();
    SetCampoClassif(QStringLiteral("CLASSIFTAREFA"));
    SetCampoTipo(QStringLiteral("TIPOTAREFA"));
}

N_REGISTRAR_FORM(TnVyrFCTarefa)
