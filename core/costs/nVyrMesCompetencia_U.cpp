/*
 * Adds the parameter and returns it by reference, so the caller can go on setting its properties.
 */
#include "costs/nVyrMesCompetencia_U.h"

#include "nPowerParam_U.h"

TnItemPowerParam& nVyrParamCompetencia(TnpqPowerParam& p, const char* nome, const char* caption, const char* hint) {
    TnItemPowerParam& i = p.Adicionar(nome, caption, ntcMesAno, ftDate, true);
    i.Dicionario = QStringLiteral("DICDATAMESANO");
    i.Hint = QString::fromUtf8(hint);
    return i;
}
