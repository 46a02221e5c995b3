/*
 * Turns typed text into http, https or mailto addresses and hands them to the FAbrirUrl hook. The
 * two nEndereco functions do the checking and raise EnErro on a refusal, while the opening
 * functions only pass on what those answer. Blank text gives an empty address, which ends quietly
 * before the hook is even looked for.
 */
#include "nPaginaInternet_U.h"

#include "nExcecao_U.h"
#include "nMensagens_U.h"

#include <QRegularExpression>

TnGancho<void(const QUrl&)> FAbrirUrl;

namespace {

[[noreturn]] void Recusar(const QString& texto) {
    throw EnErro(nMensagem(QStringLiteral("nFwSPaginaInternetInvalida"), texto));
}

// A text that names something on this machine, never a web page.
bool PareceCaminho(const QString& t) {
    return t.startsWith(QLatin1Char('/')) || t.startsWith(QLatin1Char('\\')) || t.startsWith(QLatin1Char('.')) ||
           t.startsWith(QLatin1Char('~')) || t.contains(QLatin1Char('\\'));
}

}  // namespace

QUrl nEnderecoPaginaInternet(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    static const QRegularExpression esquema(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch m = esquema.match(t);
    const QString nome = m.hasMatch() ? m.captured(1).toLower() : QString();
    // "www.site.com.br:8080/x" has a port, not a scheme.
    const QString resto = m.hasMatch() ? t.mid(m.capturedEnd()) : QString();
    // The scheme pattern allows dots, so it also matches a host followed by a port. Both a dot in
    // the name and a digit after the colon are needed to read it that way; "localhost:8080" has no
    // dot, counts as a scheme and is refused.
    const bool porta = nome.contains(QLatin1Char('.')) && !resto.isEmpty() && resto.front().isDigit();
    const bool comEsquema = m.hasMatch() && !porta;
    if (comEsquema && nome != QLatin1String("http") && nome != QLatin1String("https")) Recusar(t);
    if (!comEsquema && PareceCaminho(t)) Recusar(t);
    const QUrl url(comEsquema ? t : QStringLiteral("http://") + t, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || t.contains(QRegularExpression(QStringLiteral("\\s")))) Recusar(t);
    return url;
}

QUrl nEnderecoEmail(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    // The pattern covers the whole text. Before the @ it bars commas and semicolons, which would
    // separate addresses, "?" and "&", which would add mail headers, and "%", which would begin an
    // escape.
    static const QRegularExpression endereco(
        QStringLiteral("^[^@\\s,;:?&<>\"'()\\[\\]/\\\\%]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*$"));
    if (!endereco.match(t).hasMatch()) throw EnErro(nMensagem(QStringLiteral("nFwSEmailInvalido"), t));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(t);
    return url;
}

namespace {

void Abrir(const QUrl& url) {
    if (url.isEmpty()) return;
    if (!FAbrirUrl) throw EnErro(QStringLiteral("Não há programa disponível para abrir %1.").arg(url.toString()));
    FAbrirUrl(url);
}

}  // namespace

void nAbrirPaginaInternet(const QString& texto) { Abrir(nEnderecoPaginaInternet(texto)); }

void nAbrirEmail(const QString& texto) { Abrir(nEnderecoEmail(texto)); }
