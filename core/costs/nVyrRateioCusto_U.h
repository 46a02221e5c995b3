// The arithmetic of the fixed and variable cost report: shares rounded to
// cents that always add up to what was shared, runs of equal keys summed,
// and the classification subtotals of the cost plan. No database here.
#pragma once

#include "nDecimal_U.h"

#include <QString>
#include <QVector>
#include <map>
#include <utility>

// Shares of valor by weights (percentages, entries), each valor × weight /
// total rounded to cents; the last share takes what is left, so the shares
// add up to valor. No weights: no shares.
QVector<TnDecimal> nVyrRatear(const TnDecimal& valor, const QVector<TnDecimal>& pesos, const TnDecimal& total);

// valor with margem percent on top, in cents.
TnDecimal nVyrComMargem(const TnDecimal& valor, const TnDecimal& margem);

// Cells of companies (rows) by departments (columns) whose rows add up to
// each company's amount and whose columns add up to each department's share
// of the sum, each cell near amount × share / sum.
QVector<QVector<TnDecimal>> nVyrRatearMatriz(const QVector<TnDecimal>& linhas, const QVector<TnDecimal>& colunas);

// Runs of equal keys, in key order, summed; a run at the end whose sum is
// zero is left out, one in the middle is kept.
template <class K>
QVector<std::pair<K, TnDecimal>> nVyrSomarCorridas(const std::map<K, TnDecimal>& valores) {
    QVector<std::pair<K, TnDecimal>> r;
    for (const auto& [k, v] : valores) r.append({k, v.ComEscala(2)});
    if (!r.isEmpty() && r.last().second.EhZero()) r.removeLast();
    return r;
}

// 1 + the dots of the text; an empty text has one level.
int nVyrContarNiveis(const QString& classificacao);

struct TnLinhaClassif {
    int Codigo = 0;
    QString Descricao;
    int Tipo = 2;  // 1 synthetic, 2 analytic
    QString Classificacao;
    TnDecimal Valor;
};

// The rows in classification order, each synthetic one holding the sum of the
// analytic rows below it; synthetic rows after the last analytic one are left
// out (none analytic: nothing).
QVector<TnLinhaClassif> nVyrTotalizarNiveis(QVector<TnLinhaClassif> linhas);
