/*
 * Passes a report request unchanged to the preview hook, and raises EnErro before the call when
 * none is installed.
 */
#include "nMostrarRelatorio_U.h"

#include "nExcecao_U.h"

TnGancho<TnMostrarRelatorio> FMostrarRelatorio;

void nMostrarRelatorio(const TnRelatorio& relatorio, const QVariantMap& parametros,
                       const QMap<QString, TnClientDataSet*>& dataSets, TnDM* dono) {
    if (!FMostrarRelatorio) throw EnErro(QStringLiteral("A impressão de relatórios não está disponível."));
    FMostrarRelatorio(relatorio, parametros, dataSets, dono);
}
