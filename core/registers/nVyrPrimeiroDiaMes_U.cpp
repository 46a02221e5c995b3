/*
 * Moves a date field to its month's first day: 2024-03-17 becomes 2024-03-01.
 */
#include "nVyrPrimeiroDiaMes_U.h"

#include "nCampo_U.h"

#include <QDate>

void nVyrPrimeiroDiaMes(TnField& campo) {
    if (campo.IsNull()) return;
    const QDate d = campo.AsDate();
    // Skips the write when nothing would change.
    if (d.isValid() && d.day() != 1) campo.SetValue(QDate(d.year(), d.month(), 1));
}
