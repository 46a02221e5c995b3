/*
 * Splits amounts into shares of whole cents without losing a cent, and rolls cost plan rows up
 * into their subtotals. The matrix split calls the simple split once per column and lets the last
 * column absorb what rounding left in each row. The functions work on their arguments alone and
 * keep no state between calls.
 */
#include "costs/nVyrRateioCusto_U.h"

#include <algorithm>

QVector<TnDecimal> nVyrRatear(const TnDecimal& valor, const QVector<TnDecimal>& pesos, const TnDecimal& total) {
    QVector<TnDecimal> partes;
    TnDecimal soma;
    for (qsizetype i = 0; i < pesos.size(); ++i) {
        // Sharing 100.00 by weights 1, 1, 1 of total 3 gives 33.33, 33.33 and, as the remainder,
        // 33.34. A single weight receives the whole amount without any division.
        const TnDecimal parte = i + 1 < pesos.size() ? RoundValor(Dividir(valor * pesos[i], total), 2) : valor - soma;
        partes.append(parte.ComEscala(2));
        soma += parte;
    }
    return partes;
}

TnDecimal nVyrComMargem(const TnDecimal& valor, const TnDecimal& margem) {
    return (valor + valor * margem / TnDecimal(100)).ComEscala(2);
}

QVector<QVector<TnDecimal>> nVyrRatearMatriz(const QVector<TnDecimal>& linhas, const QVector<TnDecimal>& colunas) {
    QVector<QVector<TnDecimal>> m(linhas.size(), QVector<TnDecimal>(colunas.size()));
    if (colunas.isEmpty()) return m;
    TnDecimal soma;
    for (const TnDecimal& l : linhas) soma += l;
    // What each row still has to place. Rows 10 and 20 with columns 10 and 20: the first column
    // gets 3.33 and 6.67, leaving 6.67 and 13.33 for the last.
    QVector<TnDecimal> resto = linhas;
    for (qsizetype c = 0; c + 1 < colunas.size(); ++c) {
        const QVector<TnDecimal> partes = nVyrRatear(colunas[c], linhas, soma);
        for (qsizetype l = 0; l < linhas.size(); ++l) {
            m[l][c] = partes[l];
            resto[l] -= partes[l];
        }
    }
    // The last column's own amount is never read, so it is matched only if rows and columns have
    // the same sum.
    for (qsizetype l = 0; l < linhas.size(); ++l) m[l][colunas.size() - 1] = resto[l].ComEscala(2);
    return m;
}

int nVyrContarNiveis(const QString& classificacao) {
    return 1 + static_cast<int>(classificacao.trimmed().count(QLatin1Char('.')));
}

QVector<TnLinhaClassif> nVyrTotalizarNiveis(QVector<TnLinhaClassif> linhas) {
    // A classification sorts before the longer ones that start with it, so a parent precedes its
    // children; on equal text the synthetic row comes first.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TnLinhaClassif& a, const TnLinhaClassif& b) {
        return std::tie(a.Classificacao, a.Tipo, a.Descricao, a.Codigo) <
               std::tie(b.Classificacao, b.Tipo, b.Descricao, b.Codigo);
    });
    while (!linhas.isEmpty() && linhas.last().Tipo == 1) linhas.removeLast();
    // The synthetic rows still open above the current one, by level.
    QVector<std::pair<qsizetype, int>> abertos;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        TnLinhaClassif& l = linhas[i];
        const int nivel = nVyrContarNiveis(l.Classificacao);
        while (!abertos.isEmpty() && abertos.last().second >= nivel) abertos.removeLast();
        if (l.Tipo == 1) {
            l.Valor = TnDecimal(0).ComEscala(2);
            abertos.append({i, nivel});
        } else {
            // Depth alone decides what is open: a 50.00 row at "1.1.01" adds to "1" and "1.1", and
            // a following "1.2" closes "1.1" but leaves "1" open.
            for (const auto& a : abertos) linhas[a.first].Valor += l.Valor;
        }
    }
    return linhas;
}
