// A report a headless screen shows (a process's print button): the windows
// install the preview; without them it is refused.
#pragma once

#include "nGancho_U.h"
#include "nRelatorio_U.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

class TnClientDataSet;
class TnDM;

using TnMostrarRelatorio = void(const TnRelatorio& relatorio, const QVariantMap& parametros,
                                const QMap<QString, TnClientDataSet*>& dataSets, TnDM* dono);
extern TnGancho<TnMostrarRelatorio> FMostrarRelatorio;

// Raises EnErro when no window layer installed the preview.
void nMostrarRelatorio(const TnRelatorio& relatorio, const QVariantMap& parametros,
                       const QMap<QString, TnClientDataSet*>& dataSets, TnDM* dono);
