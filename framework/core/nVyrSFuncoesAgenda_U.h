// The suite's agenda functions that the shell and the agenda call: the
// warning timer, the warning hook and its test, the user's agenda query, the
// person types, the access filter of interested parties, the name of the
// agenda right, and the mapping of an agenda row to a scheduler event.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include "nGancho_U.h"
#include "nModeloAgenda_U.h"

class TnClientDataSet;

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

// The appointments whose destination is the one parameter (a user code),
// with every column the scheduler maps.
QString SelectAgendaUsuario();

// The person types, "caption=value"; 3 stands for interested parties.
QStringList GetNomesValoresTipoPessoa();
constexpr int nTipoPessoaInteressado = 3;

// The condition on interested parties the logged user may see ("" for all).
QString FiltroAcessoInteressadoImobiliario(const QString& alias);

// Option bit of OPCAOTAREFA: the appointment takes whole days.
constexpr int nOpcaoDiaInteiro = 1;

// The scheduler event of the current row of a data set of AGENDAUSUARIO's
// columns; the columns without an event property become custom fields.
TnEventoAgenda nEventoAgendaDaLinha(const TnClientDataSet& ds);
// Every row of the data set as the events of a model.
void nCarregarModeloAgenda(TnModeloAgenda& modelo, TnClientDataSet& ds);

// The warning test over the events of the day of agora, in start order: true
// at the first open one (CONCLUIDA "0") that has started, false at the first
// that starts later. Events that began before the day and still run count.
bool nHaCompromissoAvisar(const TnModeloAgenda& modelo, const QDateTime& agora);
