/*
 * Holds the single definitions of the three report hooks.
 */
#include "nImpressaoRelatorio_U.h"

TnGancho<void(const TnImpressaoRelatorio&)> FDepoisImprimir;
TnGancho<void(QStringList&, QString&)> FPegarTiposRelatorio;
TnGancho<void(QStringList&, QString&)> FPegarAtividadesRelatorio;
