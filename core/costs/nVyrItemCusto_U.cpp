/*
 * Looks up one CUSTOESCRIT row by its code, either to return its department and value or to refuse
 * an item whose type is 1.
 */
#include "costs/nVyrItemCusto_U.h"

#include "nClientDataSet_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nSQLDataSet_U.h"

namespace {

QString CondicaoItem(const QVariant& codigo) {
    return QStringLiteral("CODIGOCUSTOESCRIT = ") + ValorParaSQL(codigo, ftSmallint);
}

}  // namespace

TnVyrItemCusto nVyrLerItemCusto(const QVariant& codigo, TnDMConexao* conexao) {
    const QVariantList valores = nDMSQLDataSet
                                     .PegarValorCampo(QStringLiteral("CUSTOESCRIT"),
                                                      QStringLiteral("CODIGODPTOESCRIT, VALORCUSTO"),
                                                      CondicaoItem(codigo), conexao)
                                     .toList();
    // Both columns are needed; without them the caller gets two null variants.
    if (valores.size() < 2) return {};
    return {valores.at(0), valores.at(1)};
}

void nVyrChecarItemLancavel(const TnField& campo, TnDMConexao* conexao) {
    // An empty field names no item, so no query is run.
    if (campo.IsNull()) return;
    const QVariant tipo = nDMSQLDataSet.PegarValorCampo(QStringLiteral("CUSTOESCRIT"), QStringLiteral("TIPOCUSTOESCRIT"),
                                                        CondicaoItem(campo.Value()), conexao);
    // A null type, as for a code without a row, passes here.
    if (!tipo.isNull() && tipo.toInt() == 1)
        throw EnField(campo.FieldName, nMensagem(QStringLiteral("nVyrSLctoSintetico")));
}
