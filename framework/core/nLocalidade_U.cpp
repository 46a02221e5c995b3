/*
 * Formats through an explicit pt-BR QLocale, so counts do not depend on the default.
 */
#include "nLocalidade_U.h"

QLocale nLocalidade() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

void nAplicarLocalidade() { QLocale::setDefault(nLocalidade()); }

QString nFormatarInteiro(qint64 valor) { return nLocalidade().toString(valor); }
