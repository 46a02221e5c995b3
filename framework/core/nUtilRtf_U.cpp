/*
 * Turns HTML text into plain lines by a chain of replacements whose order matters: head, source
 * line breaks, block ends, remaining tags, entities, and last the spacing of each line. PareceHtml
 * guards the chain, so text with none of its known tags skips it and keeps even its entities.
 */
#include "nUtilRtf_U.h"

#include <QRegularExpression>

namespace {

bool PareceHtml(const QString& t) {
    static const QRegularExpression tag(QStringLiteral("<\\s*(html|body|p|br|div|span|b|i|u|ul|ol|li)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return t.contains(tag);
}

// Numeric entities are rebuilt piece by piece first, then the named ones are replaced.
QString DecodificarEntidades(QString t) {
    static const QRegularExpression numero(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QString r;
    qsizetype de = 0;
    for (auto it = numero.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        r += t.mid(de, m.capturedStart() - de);
        bool ok = false;
        // "&#233;" is read in base 10 and "&#xE9;" in base 16, both giving 233. Digits that do not
        // fit the base, as in "&#1a;", leave the entity as written.
        const uint c = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        r += ok ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1) : m.captured();
        de = m.capturedEnd();
    }
    r += t.mid(de);
    r.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    r.replace(QLatin1String("&lt;"), QLatin1String("<"));
    r.replace(QLatin1String("&gt;"), QLatin1String(">"));
    r.replace(QLatin1String("&quot;"), QLatin1String("\""));
    r.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Must come last among the names: "&amp;lt;" stands for the text "&lt;", and decoding the
    // ampersand earlier would turn it into "<".
    r.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return r;
}

}  // namespace

QString RTFToTXT(const QString& texto) {
    if (!PareceHtml(texto)) return texto;
    static const QRegularExpression cabeca(QStringLiteral("<head>.*</head>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression quebra(QStringLiteral("<br\\s*/?>|</p>|</li>|</div>|</h\\d>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression fimDeLinha(QStringLiteral("\\r?\\n"));
    QString t = texto;
    // Removed with its content, since dropping only the tags would leave style rules in the text.
    t.remove(cabeca);
    t.replace(fimDeLinha, QStringLiteral(" "));   // the markup's own line breaks mean nothing
    // "<p>a</p><p>b<br/>c</p>" becomes the lines a, b and c. Runs after the source breaks are
    // blanked, or these new ones would be lost as well.
    t.replace(quebra, QStringLiteral("\n"));
    t.remove(tag);
    // Decoded after the tags are gone, so a written "&lt;b&gt;" survives as "<b>".
    t = DecodificarEntidades(t);
    QStringList linhas = t.split(QLatin1Char('\n'));
    // Runs of spaces, including those from "&nbsp;", shrink to one. Empty lines are then dropped
    // at both ends but kept in the middle.
    for (QString& l : linhas) l = l.simplified();
    while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    while (!linhas.isEmpty() && linhas.first().isEmpty()) linhas.removeFirst();
    return linhas.join(QLatin1Char('\n'));
}
