// Number pictures: 0 and # placeholders, "." for the decimal separator, ","
// for grouping by thousands, E+ E- e+ e- for scientific notation, quoted text,
// and ";" between the pictures of positive, negative and zero values; printed
// with the locale's separators. An empty picture gives the general format
// with 15 significant digits.
#pragma once

#include <QString>

// Rounds half away from zero on the value's shortest decimal form, so that
// 2.675 with "0.00" prints 2,68. Raises EnErro for an unclosed quote or a
// value that is not finite.
QString nFormatarNumero(double valor, const QString& picture);
