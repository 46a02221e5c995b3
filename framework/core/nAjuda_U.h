// Help pages: the windows open a page of the program's help folder; without
// them nothing is shown.
#pragma once

#include "nGancho_U.h"

#include <QString>

extern TnGancho<void(const QString& pagina)> FMostrarAjuda;
// Opens the page ("TnVyrDMTarefa.htm").
void MostrarAjuda(const QString& pagina);
