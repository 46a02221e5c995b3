/*
 * Replaces the tokens of a text in one pass from left to right, asking a callback for each value,
 * and cuts the token out of a menu caption.
 */
#include "nFormulaTexto_U.h"

QString nSubstituirFormulas(const QString& texto, const TnValorFormula& valor) {
    const QString inicio = QString::fromLatin1(nInicioFormula);
    QString r;
    qsizetype de = 0;
    for (;;) {
        const qsizetype i = texto.indexOf(inicio, de, Qt::CaseInsensitive);
        const qsizetype f = i < 0 ? -1 : texto.indexOf(QLatin1Char(')'), i + inicio.size());
        if (f < 0) break;
        r += texto.mid(de, i - de);
        QStringList partes = texto.mid(i + inicio.size(), f - i - inicio.size()).split(QLatin1Char(';'));
        for (QString& p : partes) p = p.trimmed();
        // split answers one part even for "@var()", so takeFirst has something to take; the
        // function name is then empty.
        const QString funcao = partes.takeFirst();
        r += valor(funcao, partes);
        // Resumes after the ")", so a token inside an answer is not expanded again.
        de = f + 1;
    }
    return r + texto.mid(de);
}

QString nTokenDaLegenda(const QString& legenda) {
    QString token = legenda.section(QLatin1Char('-'), 0, 0).trimmed();
    return token.remove(QLatin1Char('&'));
}
