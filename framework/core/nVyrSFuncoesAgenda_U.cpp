#include "nVyrSFuncoesAgenda_U.h"

#include "nDialogo_U.h"

TnGancho<bool()> FOnPodeAvisarAgenda;

int PegarTempoAtualizaAgenda() { return 60 * 1000; }

bool ExibirAvisosAgenda() {
    if (!FOnPodeAvisarAgenda || !FOnPodeAvisarAgenda()) return false;
    nShowMessage(QStringLiteral("Existem compromissos da agenda a vencer."));
    return true;
}

QString actDireitoAgendaCompromisso() { return QStringLiteral("DireitoPodeAgendarCompromisso"); }
