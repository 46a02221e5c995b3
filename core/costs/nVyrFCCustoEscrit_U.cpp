/*
 * Points the inherited plan grid at the cost plan's classification and type columns after the base
 * form is created.
 */
#include "nVyrFCCustoEscrit_U.h"

#include "nFormularios_U.h"

void TnVyrFCCustoEscrit::FormCreate() {
    TnFrmConGridPlanos::FormCreate();
    SetCampoClassif(QStringLiteral("CLASSIFCUSTOESCRIT"));
    SetCampoTipo(QStringLiteral("TIPOCUSTOESCRIT"));
}

N_REGISTRAR_FORM(TnVyrFCCustoEscrit)
