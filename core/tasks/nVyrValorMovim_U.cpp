/*
 * Turns a parameter set's values into one text with a bar after each and loads such text back,
 * tying value to item by position alone.
 */
#include "nVyrValorMovim_U.h"

#include "nPowerParam_U.h"

namespace {

QStringList Valores(const TnpqPowerParam& conjunto) {
    QStringList r;
    for (int i = 0; i < conjunto.GetCount(); ++i) r << conjunto.GetParams(i).Valor();
    return r;
}

}  // namespace

QString nVyrMontarValorMovim(const QStringList& valores) {
    QString r;
    for (const QString& v : valores) r += v + QLatin1Char('|');
    return r;
}

QString nVyrValorMovim(const TnpqPowerParam& conjunto) { return nVyrMontarValorMovim(Valores(conjunto)); }

QString nVyrValorMovimDigitado(const TnpqPowerParam& conjunto) {
    const QStringList valores = Valores(conjunto);
    // One item that differs is enough to keep the blanks of the others too.
    for (const QString& v : valores)
        if (v != QLatin1String(" ")) return nVyrMontarValorMovim(valores);
    return {};
}

QStringList nVyrPartesValorMovim(const QString& texto) {
    if (texto.isEmpty()) return {};
    QStringList partes = texto.split(QLatin1Char('|'));
    // The closing bar makes split give one empty part too many: "A||" gives A and two empties, and
    // dropping one keeps the real empty value.
    if (texto.endsWith(QLatin1Char('|'))) partes.removeLast();
    return partes;
}

void nVyrCarregarValorMovim(TnpqPowerParam& conjunto, const QString& texto) {
    const QStringList partes = nVyrPartesValorMovim(texto);
    for (int i = 0; i < conjunto.GetCount() && i < partes.size(); ++i) conjunto.GetParams(i).SetValue(partes[i]);
}
