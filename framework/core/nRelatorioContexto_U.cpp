/*
 * Reads fields through the virtual Campo, turning a null answer into an empty text or an invalid
 * QVariant.
 */
#include "nRelatorioContexto_U.h"

#include "nCampo_U.h"

QString TnContextoRelatorio::Texto(const QString& campo, const QString& dataSet) const {
    const TnField* f = Campo(campo, dataSet);
    return f ? f->DisplayText() : QString();
}

QVariant TnContextoRelatorio::Valor(const QString& campo, const QString& dataSet) const {
    const TnField* f = Campo(campo, dataSet);
    return f ? f->Value() : QVariant();
}
