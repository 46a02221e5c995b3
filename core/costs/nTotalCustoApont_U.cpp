/*
 * Appends a month's totals as column and value pairs, skipping unset ones, so an absent total
 * stays distinct from a zero.
 */
#include "costs/nTotalCustoApont_U.h"

void TTotalCustoApont::ValoresMes(QList<QPair<QString, QVariant>>& v) const {
    if (TempoUso) v.append({QStringLiteral("TEMPOUSO"), *TempoUso});
    if (CustoTotal) v.append({QStringLiteral("CUSTOTOTAL"), CustoTotal->ComEscala(2).ParaVariant()});
    if (CustoFixo) v.append({QStringLiteral("CUSTOFIXO"), CustoFixo->ComEscala(2).ParaVariant()});
    if (QtdeImpressao) v.append({QStringLiteral("QTDEIMPRESSAO"), *QtdeImpressao});
}
