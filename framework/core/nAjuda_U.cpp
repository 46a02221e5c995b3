/*
 * Passes the help page on to FMostrarAjuda when one is set.
 */
#include "nAjuda_U.h"

TnGancho<void(const QString& pagina)> FMostrarAjuda;

void MostrarAjuda(const QString& pagina) {
    if (FMostrarAjuda) FMostrarAjuda(pagina);
}
