/*
 * A process window that clicks the first side bar button on its first show and registers itself
 * for its process.
 */
#include "nVyrFPConsultaGeral_U.h"

#include <QToolButton>

#include "nBarraBotoes_U.h"
#include "nFormularios_U.h"

TnVyrFPConsultaGeral::TnVyrFPConsultaGeral(TnDMPowerParam& processo, QWidget* parent)
    : TnFrmPowerParam(processo, parent) {
    SomenteEncaixe();
    resize(971, 431);
}

// The window always opens on the Geral group.
void TnVyrFPConsultaGeral::showEvent(QShowEvent* evento) {
    TnFrmPowerParam::showEvent(evento);
    // The flag is set before the other checks, so later shows keep the group already chosen.
    if (std::exchange(FMostrado, true) || !BarraLateral() || BarraLateral()->Botoes().isEmpty()) return;
    BarraLateral()->Botoes().constFirst()->click();
}

N_REGISTRAR_FORM_PROCESSO(TnVyrFPConsultaGeral)
