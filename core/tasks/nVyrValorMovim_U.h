// VALORMOVIM: the values of a task's extra fields, in the order of the items
// of its CAMPOTAREFA set, each followed by "|" ("A|B|C|"; an empty value
// still leaves its bar; no extra fields give "").
#pragma once

#include <QString>
#include <QStringList>

class TnpqPowerParam;

// The values joined as stored.
QString nVyrMontarValorMovim(const QStringList& valores);
// The values of the set's items, in order.
QString nVyrValorMovim(const TnpqPowerParam& conjunto);
// As typed in bulk completion: every value a single blank means none given.
QString nVyrValorMovimDigitado(const TnpqPowerParam& conjunto);
// The stored text split back into its values; a missing last bar is
// tolerated, so "A|B" reads as A and B.
QStringList nVyrPartesValorMovim(const QString& texto);
// Puts the stored values into the set's items, in order; items beyond the
// text keep their value, values beyond the items are ignored.
void nVyrCarregarValorMovim(TnpqPowerParam& conjunto, const QString& texto);
