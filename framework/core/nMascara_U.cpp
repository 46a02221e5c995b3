/*
 * Turns typed classification codes into their written form under a mask, both for finished text
 * and key by key. The mask is validated first, then reduced to a list of level widths, and the
 * code is split into groups that are matched to those widths by position. FormatarClassificacao is
 * strict and throws on a mismatch, while ControlarDigitoClassificacao tolerates half-typed text
 * and returns it for further typing. The level functions at the end need no mask; they count dots.
 */
#include "nMascara_U.h"

#include "nExcecao_U.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QtCore/qnamespace.h>

namespace {

const QChar Ponto = QLatin1Char('.');
const QChar Virgula = QLatin1Char(',');
const QChar Zero = QLatin1Char('0');
constexpr int TamanhoMaximoMascara = 30;

[[noreturn]] void NaoConfere() { throw EnErro(QStringLiteral("Classificação não confere com a máscara")); }

// "9.99.999" gives 1, 2, 3. The split keeps empty parts, so a mask that skipped validation could
// yield a level of width 0.
QVector<int> Larguras(const QString& mascara) {
    QVector<int> r;
    for (const QString& g : mascara.split(Ponto)) r << static_cast<int>(g.size());
    return r;
}

// Empty text passes, so callers test for it themselves. QChar::isDigit also accepts digits of
// other scripts, hence the ASCII bound.
bool SoDigitos(const QString& t) {
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 0x7f) return false;
    return true;
}

// One level written to its width; extra leading zeros go, a wider value is refused.
QString AjustarGrupo(QString grupo, int largura) {
    // At width 2, "002" loses one zero and becomes "02", "5" is padded to "05", and "123" is
    // refused.
    if (grupo.isEmpty() || !SoDigitos(grupo)) NaoConfere();
    while (grupo.size() > largura && grupo.startsWith(Zero)) grupo.remove(0, 1);
    if (grupo.size() > largura) NaoConfere();
    return grupo.rightJustified(largura, Zero);
}

QStringList GruposSeparados(QString texto) {
    texto.replace(Virgula, Ponto);
    QStringList grupos = texto.split(Ponto);
    // "1." splits into "1" and an empty group, which is dropped. "1.." still leaves one empty
    // group, and AjustarGrupo refuses it.
    if (grupos.size() > 1 && grupos.last().isEmpty()) grupos.removeLast();
    return grupos;
}

QStringList GruposPelasLarguras(const QString& texto, const QVector<int>& larguras) {
    QStringList grupos;
    qsizetype pos = 0;
    for (int i = 0; i < larguras.size() && pos < texto.size(); ++i) {
        grupos << texto.mid(pos, larguras[i]);
        pos += larguras[i];
    }
    // Digits left over after the last level mean the code is longer than the mask.
    if (pos < texto.size()) NaoConfere();
    return grupos;
}

bool TeclaDigito(int k) { return k >= Qt::Key_0 && k <= Qt::Key_9; }
bool TeclaSeparador(int k) { return k == Qt::Key_Period || k == Qt::Key_Comma; }
int SemModificadores(int tecla) { return tecla & ~int(Qt::KeyboardModifierMask); }

// The last level takes the typed digit; a full level opens the next.
QString AvancarDigito(QStringList grupos, const QVector<int>& larguras) {
    // Needs at least one group and no more groups than widths; the caller checks both. Under
    // "9.99.999", "1.023" overflows level two and becomes "1.02.3".
    qsizetype i = grupos.size() - 1;
    while (grupos[i].size() > larguras[i]) {
        if (i + 1 == larguras.size()) {
            grupos[i].truncate(larguras[i]);
            break;
        }
        grupos << grupos[i].mid(larguras[i]);
        grupos[i].truncate(larguras[i]);
        ++i;
    }
    // The empty group makes the join end in a dot: "1.02" becomes "1.02.".
    if (grupos[i].size() == larguras[i] && i + 1 < larguras.size()) grupos << QString();
    return grupos.join(Ponto);
}

// Under "9.99.999", "1.2." loses its dot, is padded to "1.02" and gets the next level's dot back:
// "1.02.".
QString FecharGrupo(QString texto, const QVector<int>& larguras) {
    while (texto.endsWith(Ponto)) texto.chop(1);
    if (texto.isEmpty()) return texto;
    QStringList grupos = texto.split(Ponto);
    const qsizetype i = grupos.size() - 1;
    if (grupos.size() > larguras.size()) return texto;
    grupos[i] = grupos[i].rightJustified(larguras[i], Zero);
    if (i + 1 < larguras.size()) grupos << QString();
    return grupos.join(Ponto);
}

QString SemPontoFinal(QString classif) {
    classif = classif.trimmed();
    while (classif.endsWith(Ponto)) classif.chop(1);
    return classif;
}

}  // namespace

bool ValidarMascaraPlanoContas(const QString& mascara) {
    static const QRegularExpression re(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    return mascara.size() <= TamanhoMaximoMascara && re.match(mascara).hasMatch();
}

QString FormatarClassificacao(const QString& mascara, const QString& texto) {
    if (mascara.isEmpty()) return QString(texto).replace(Virgula, Ponto);
    if (!ValidarMascaraPlanoContas(mascara))
        throw EnErro(QStringLiteral("Máscara de classificação inválida: %1").arg(mascara.left(40)));
    const QString t = texto.trimmed();
    if (t.isEmpty()) return t;
    const QVector<int> larguras = Larguras(mascara);
    const bool separado = t.contains(Ponto) || t.contains(Virgula);
    const QStringList grupos = separado ? GruposSeparados(t) : GruposPelasLarguras(t, larguras);
    if (grupos.size() > larguras.size()) NaoConfere();
    QStringList r;
    for (qsizetype i = 0; i < grupos.size(); ++i) r << AjustarGrupo(grupos[i], larguras[i]);
    return r.join(Ponto);
}

bool TeclaClassificacao(int tecla) {
    const int k = SemModificadores(tecla);
    return TeclaDigito(k) || TeclaSeparador(k);
}

QString ControlarDigitoClassificacao(int tecla, const QString& texto, const QString& mascara) {
    const int k = SemModificadores(tecla);
    if (!TeclaDigito(k) && !TeclaSeparador(k)) return texto;
    const QString t = QString(texto).replace(Virgula, Ponto);
    if (!ValidarMascaraPlanoContas(mascara)) return t;
    const QVector<int> larguras = Larguras(mascara);
    if (TeclaSeparador(k)) return FecharGrupo(t, larguras);
    const QStringList grupos = t.split(Ponto);
    // Splitting empty text still gives one group, so emptiness is tested on the text.
    if (t.isEmpty() || grupos.size() > larguras.size()) return t;
    return AvancarDigito(grupos, larguras);
}

int NivelClassificacao(const QString& classif) {
    // A half-typed "1.02." counts as two levels, like "1.02".
    const QString c = SemPontoFinal(classif);
    return c.isEmpty() ? 0 : static_cast<int>(c.count(Ponto)) + 1;
}

QString ClassificacaoPai(const QString& classif) {
    const QString c = SemPontoFinal(classif);
    const qsizetype p = c.lastIndexOf(Ponto);
    return p < 0 ? QString() : c.left(p);
}
