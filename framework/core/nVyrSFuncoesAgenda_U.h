// The suite's agenda functions that the shell and the agenda call: the
// warning timer, the warning hook and the name of the agenda right.
#pragma once

#include <QString>
#include "nGancho_U.h"

// Set by each agenda register while it exists: whether the logged user has a
// due appointment that is not concluded.
extern TnGancho<bool()> FOnPodeAvisarAgenda;

// Interval of the main menu's agenda timer, in milliseconds.
int PegarTempoAtualizaAgenda();

// Shows the agenda notice when the hook says an appointment is due; answers
// whether it showed one.
bool ExibirAvisosAgenda();

// The name under which the agenda asks for the right to book for others.
QString actDireitoAgendaCompromisso();
