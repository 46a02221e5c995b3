/*
 * Rewrites a statement's ":NOME" parameters to "?" in one pass from left to right. At each
 * position the constructor first offers the text to CopiarTrecho, which moves quoted text and
 * comments over whole, so a colon inside them is never taken for a parameter. Only what it
 * declines is tested for a parameter or copied as a single character.
 */
#include "nComandoSQL_U.h"

namespace {

bool InicioNome(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool ParteNome(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Copies a quoted run or comment starting at i to out; answers the index after it.
qsizetype CopiarTrecho(const QString& s, qsizetype i, QString& out) {
    const QChar c = s[i];
    const QChar prox = i + 1 < s.size() ? s[i + 1] : QChar();
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < s.size()) {
            if (s[j] == c) {
                // In 'a''b' the middle pair is skipped as data, so the run ends at the last quote.
                // A run left open reaches the end of the text.
                if (j + 1 < s.size() && s[j + 1] == c) { j += 2; continue; }   // doubled quote
                ++j;
                break;
            }
            ++j;
        }
        out += s.mid(i, j - i);
        return j;
    }
    if (c == QLatin1Char('-') && prox == QLatin1Char('-')) {
        qsizetype j = s.indexOf(QLatin1Char('\n'), i);
        j = j < 0 ? s.size() : j;
        out += s.mid(i, j - i);
        return j;
    }
    if (c == QLatin1Char('/') && prox == QLatin1Char('*')) {
        qsizetype j = s.indexOf(QLatin1String("*/"), i + 2);
        j = j < 0 ? s.size() : j + 2;
        out += s.mid(i, j - i);
        return j;
    }
    // No quote or comment starts here and out is untouched: the caller handles the character
    // itself.
    return -1;
}

}  // namespace

TnComandoSQL::TnComandoSQL(const QString& sql) : FOriginal(sql) {
    FPosicional.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype depois = CopiarTrecho(sql, i, FPosicional);
        if (depois >= 0) { i = depois; continue; }
        const QChar c = sql[i];
        if (c == QLatin1Char(':')) {
            // "::" is a PostgreSQL cast, not a parameter.
            if (i + 1 < sql.size() && sql[i + 1] == QLatin1Char(':')) {
                FPosicional += QStringLiteral("::");
                i += 2;
                continue;
            }
            if (i + 1 < sql.size() && InicioNome(sql[i + 1])) {
                qsizetype j = i + 1;
                while (j < sql.size() && ParteNome(sql[j])) ++j;
                // "A = :cod OR B = :Cod" becomes "A = ? OR B = ?", with COD twice in FOcorrencias,
                // one for each "?", and once in FNomes.
                const QString nome = sql.mid(i + 1, j - i - 1).toUpper();
                FOcorrencias << nome;
                if (!FNomes.contains(nome)) FNomes << nome;
                FPosicional += QLatin1Char('?');
                i = j;
                continue;
            }
        }
        FPosicional += c;
        ++i;
    }
}
