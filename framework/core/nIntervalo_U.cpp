/*
 * Turns an interval text into codes and ranges, then tests values against them or writes them as
 * an SQL condition. A reader walks the text once, item by item, and raises at the first thing it
 * cannot accept, so later steps work on checked items. Numeric items are also kept as sorted,
 * merged ranges for membership tests, while the SQL follows the items in typed order. Column names
 * pass their own check before they enter the SQL. The free functions wrap these steps, and
 * CheckInInclusion keeps the last parsed text per thread.
 */
#include "nIntervalo_U.h"

#include <memory>

#include "nExcecao_U.h"
#include "nMensagens_U.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// SQLite refuses expressions nested deeper than 1000; long "or" chains are
// therefore grouped in parentheses of at most this many terms.
constexpr qsizetype MaxTermosPorGrupo = 100;

bool EhDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Optional "-" and ASCII digits only: QString::toLongLong alone would also take
// "+", blanks and other scripts' digits.
std::optional<qint64> Inteiro(QStringView s, bool* grande = nullptr) {
    const qsizetype inicio = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    // "" and a lone "-" leave no digit to test, and all_of would accept that empty range.
    if (s.size() == inicio || !std::all_of(s.begin() + inicio, s.end(), EhDigito)) return std::nullopt;
    bool ok = false;
    const qint64 v = s.toLongLong(&ok, 10);
    if (!ok) {
        // Digits only, yet outside qint64: 9223372036854775808 lands here, 9223372036854775807
        // does not. The flag is set but not cleared, so one flag can serve both ends of a range
        // when the caller starts it at false.
        if (grande) *grande = true;
        return std::nullopt;
    }
    return v;
}

// A cursor for one pass over one text: P is the next character to read, InicioItem the start of
// the current item, kept for error messages. T is a reference, so the text must outlive the
// reader.
class TnLeitor {
public:
    TnLeitor(const QString& texto, TnTipoIntervalo tipo) : T(texto), Tipo(tipo) {}
    QList<TnItemIntervalo> Ler();

private:
    const QString& T;
    const TnTipoIntervalo Tipo;
    qsizetype P = 0;
    qsizetype InicioItem = 0;

    bool Fim() const { return P >= T.size(); }
    // Needs !Fim(): there is no character to return at the end.
    QChar Atual() const { return T.at(P); }
    void PularEspacos() {
        while (!Fim() && Atual().isSpace()) ++P;
    }
    [[noreturn]] void Erro(const char* motivo) const;
    QString LerValor();
    QString LerNumeroSemAspas();
    QString LerTextoSemAspas();
    QString LerEntreAspas();
    void Completar(TnItemIntervalo& item) const;
};

// The message quotes the current item up to the next ";" (one inside quotes counts too), cut to 40
// characters plus "...".
void TnLeitor::Erro(const char* motivo) const {
    qsizetype fim = T.indexOf(QLatin1Char(';'), InicioItem + 1);
    if (fim < 0) fim = T.size();
    QString item = T.mid(InicioItem, std::min<qsizetype>(fim - InicioItem, 40)).trimmed();
    if (fim - InicioItem > 40) item += QStringLiteral("...");
    throw EnErro(nMensagem(QStringLiteral("nFwSIntervaloInvalido"), item,
                           nMensagem(QString::fromLatin1(motivo))));
}

// After an item P stands on ";" or at the end, and the next round consumes the ";". So ";;1-5;8;"
// gives two items, 1-5 and 8, and a blank text gives an empty list.
QList<TnItemIntervalo> TnLeitor::Ler() {
    QList<TnItemIntervalo> itens;
    for (;;) {
        PularEspacos();
        if (Fim()) break;
        if (Atual() == QLatin1Char(';')) {
            ++P;
            continue;
        }
        InicioItem = P;
        TnItemIntervalo item;
        // A single code is a range whose two ends are equal; a "-" after it replaces Fim.
        item.Inicio = item.Fim = LerValor();
        PularEspacos();
        if (!Fim() && Atual() == QLatin1Char('-')) {
            ++P;
            PularEspacos();
            item.Fim = LerValor();
            PularEspacos();
        }
        // Whatever follows a complete value must be ";": "12a" reads 12 and is refused at the "a",
        // "1-2-3" at the second "-".
        if (!Fim() && Atual() != QLatin1Char(';'))
            Erro(Tipo == ntiNumerico ? "nFwSIntervaloNumeroEsperado" : "nFwSIntervaloAspasIndevidas");
        Completar(item);
        itens.append(std::move(item));
    }
    return itens;
}

QString TnLeitor::LerValor() {
    if (Fim()) Erro(Tipo == ntiNumerico ? "nFwSIntervaloNumeroEsperado" : "nFwSIntervaloTextoEsperado");
    if (Atual() == QLatin1Char('\'')) {
        const QString v = LerEntreAspas();
        // Blanks inside the quotes are dropped for numbers, as Inteiro takes none; in texts they
        // belong to the code.
        return Tipo == ntiNumerico ? v.trimmed() : v;
    }
    return Tipo == ntiNumerico ? LerNumeroSemAspas() : LerTextoSemAspas();
}

// Only a leading "-" is a sign, so "-5--1" reads -5, then the separator, then -1. With no digit
// the result is "" or "-", which Completar refuses.
QString TnLeitor::LerNumeroSemAspas() {
    const qsizetype inicio = P;
    if (Atual() == QLatin1Char('-')) ++P;
    while (!Fim() && EhDigito(Atual())) ++P;
    return T.mid(inicio, P - inicio);
}

QString TnLeitor::LerTextoSemAspas() {
    const qsizetype inicio = P;
    for (; !Fim() && Atual() != QLatin1Char(';') && Atual() != QLatin1Char('-'); ++P)
        if (Atual() == QLatin1Char('\'')) Erro("nFwSIntervaloAspasIndevidas");
    // Blanks around a bare code are dropped, those inside it stay. An end left empty, as in "-B"
    // or "A-", is refused.
    const QString v = T.mid(inicio, P - inicio).trimmed();
    if (v.isEmpty()) Erro("nFwSIntervaloTextoEsperado");
    if (std::any_of(v.begin(), v.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        Erro("nFwSIntervaloCaractereInvalido");
    return v;
}

// Up to the quote that is not doubled.
QString TnLeitor::LerEntreAspas() {
    // Starts on the opening quote and leaves P just past the closing one. 'D''A' gives D'A: the
    // inner ++P and the loop's own step over the pair together.
    QString v;
    for (++P;; ++P) {
        if (Fim()) Erro("nFwSIntervaloAspasAbertas");
        const QChar c = Atual();
        if (c == QLatin1Char('\'')) {
            if (P + 1 < T.size() && T.at(P + 1) == QLatin1Char('\'')) {
                v += c;
                ++P;
                continue;
            }
            ++P;
            return v;
        }
        if (c.category() == QChar::Other_Control) Erro("nFwSIntervaloCaractereInvalido");
        v += c;
    }
}

// Checks the order of the two ends and, for numbers, fills the numeric fields. Texts compare by
// character code, so '10'-'9' is in order although 10-9 as numbers is refused.
void TnLeitor::Completar(TnItemIntervalo& item) const {
    if (Tipo == ntiTexto) {
        if (QString::compare(item.Inicio, item.Fim) > 0) Erro("nFwSIntervaloFaixaInvertida");
        return;
    }
    bool grande = false;
    const auto inicio = Inteiro(item.Inicio, &grande);
    const auto fim = Inteiro(item.Fim, &grande);
    if (!inicio || !fim) Erro(grande ? "nFwSIntervaloNumeroGrande" : "nFwSIntervaloNumeroEsperado");
    if (*inicio > *fim) Erro("nFwSIntervaloFaixaInvertida");
    item.NumInicio = *inicio;
    item.NumFim = *fim;
    // Written back in canonical digits because EhFaixa compares the strings: "1-01" becomes 1 and
    // 1, a single code rather than a range.
    item.Inicio = QString::number(*inicio);
    item.Fim = QString::number(*fim);
}

// ASCII letters, digits and "_", with no leading digit. Quotes, blanks and operators therefore
// cannot enter the SQL through a column name.
bool EhIdentificador(QStringView s) {
    if (s.isEmpty() || EhDigito(s.front())) return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) {
        return c == QLatin1Char('_') || EhDigito(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    });
}

// A column is "NAME" or "ALIAS.NAME"; nothing else reaches the SQL.
QStringList Colunas(const QString& colunas) {
    QStringList r;
    const auto invalida = [&] {
        return EnErro(nMensagem(QStringLiteral("nFwSIntervaloColunaInvalida"), colunas));
    };
    const QStringList partes = QString(colunas).replace(QLatin1Char(','), QLatin1Char(';')).split(QLatin1Char(';'));
    for (const QString& parte : partes) {
        const QString c = parte.trimmed();
        if (c.isEmpty()) continue;
        // Only the first dot splits alias and name; a second one stays in the name part and fails
        // there, so "A.B.C" is refused.
        const qsizetype ponto = c.indexOf(QLatin1Char('.'));
        const bool ok = ponto < 0 ? EhIdentificador(c)
                                  : EhIdentificador(QStringView(c).left(ponto)) &&
                                        EhIdentificador(QStringView(c).mid(ponto + 1));
        if (!ok) throw invalida();
        r.append(c);
    }
    if (r.isEmpty()) throw invalida();
    return r;
}

// Each pass wraps up to 100 terms in one group until at most 100 remain: 250 terms become groups
// of 100, 100 and 50. The outer parentheses keep the "or" chain whole when the caller joins it
// with "and".
QString Agrupar(QStringList termos) {
    static const QString ou = QStringLiteral(" or ");
    while (termos.size() > MaxTermosPorGrupo) {
        QStringList grupos;
        grupos.reserve(termos.size() / MaxTermosPorGrupo + 1);
        for (qsizetype i = 0; i < termos.size(); i += MaxTermosPorGrupo)
            grupos.append(QLatin1Char('(') + termos.mid(i, MaxTermosPorGrupo).join(ou) + QLatin1Char(')'));
        termos = std::move(grupos);
    }
    return QLatin1Char('(') + termos.join(ou) + QLatin1Char(')');
}

}  // namespace

QList<TnItemIntervalo> ParseIntervalo(const QString& texto, TnTipoIntervalo tipo) {
    return TnLeitor(texto, tipo).Ler();
}

TnIntervalo::TnIntervalo(const QString& texto, TnTipoIntervalo tipo)
    : FItens(ParseIntervalo(texto, tipo)), FTipo(tipo) {
    // Texts need no ranges: Contem goes through the items themselves.
    if (tipo != ntiNumerico) return;
    for (const TnItemIntervalo& i : FItens) FFaixas.append({i.NumInicio, i.NumFim});
    // Sorting by start comes first, as the merge compares a range only with the last one kept.
    // "5-9;1-3;4" becomes 1-3, 4-4, 5-9 and ends as the single range 1-9.
    std::sort(FFaixas.begin(), FFaixas.end());
    // Merge overlapping and touching ranges so that Contem is one binary search.
    qsizetype n = 0;
    for (qsizetype i = 0; i < FFaixas.size(); ++i) {
        const auto f = FFaixas.at(i);
        // Short-circuit keeps f.first - 1 from overflowing.
        if (n > 0 && (f.first <= FFaixas.at(n - 1).second || f.first - 1 == FFaixas.at(n - 1).second))
            FFaixas[n - 1].second = std::max(FFaixas.at(n - 1).second, f.second);
        else
            FFaixas[n++] = f;
    }
    FFaixas.resize(n);
}

bool TnIntervalo::Contem(const QString& valor) const {
    if (FItens.isEmpty()) return true;
    const QString v = valor.trimmed();
    if (FTipo == ntiTexto) {
        return std::any_of(FItens.begin(), FItens.end(), [&](const TnItemIntervalo& i) {
            return QString::compare(i.Inicio, v) <= 0 && QString::compare(v, i.Fim) <= 0;
        });
    }
    const auto n = Inteiro(v);
    if (!n) return false;
    // Finds the first range starting after the value; only the one before it can hold the value.
    // With 1-5, 8 and 10-12, the value 9 stops at 10-12, and the range before it ends at 8, so it
    // does not pass.
    auto it = std::upper_bound(FFaixas.begin(), FFaixas.end(), *n,
                               [](qint64 x, const std::pair<qint64, qint64>& f) { return x < f.first; });
    return it != FFaixas.begin() && *n <= std::prev(it)->second;
}

QString TnIntervalo::Condicao(const QString& colunas, bool comAnd) const {
    // Runs before the empty test, so a bad column name raises even when the interval has no items.
    const QStringList cols = Colunas(colunas);
    if (FItens.isEmpty()) return {};
    // Numbers need no quoting, being digits rewritten by Completar; in texts each quote is
    // doubled, so D'A becomes 'D''A'.
    const auto literal = [this](const QString& v) {
        if (FTipo == ntiNumerico) return v;
        QString r = v;
        r.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + r + QLatin1Char('\'');
    };
    QStringList termos;
    termos.reserve(cols.size() * FItens.size());
    for (const QString& col : cols) {
        for (const TnItemIntervalo& i : FItens) {
            termos.append(i.EhFaixa()
                              ? col + QStringLiteral(" between ") + literal(i.Inicio) + QStringLiteral(" and ") +
                                    literal(i.Fim)
                              : col + QStringLiteral(" = ") + literal(i.Inicio));
        }
    }
    const QString c = Agrupar(std::move(termos));
    return comAnd ? QStringLiteral(" and ") + c : c;
}

QString FilterInterval(const QString& colunas, const QString& texto, TnTipoIntervalo tipo, bool comAnd) {
    return TnIntervalo(texto, tipo).Condicao(colunas, comAnd);
}

QString FilterInterval(const QString& colunas, const QString& texto, int tipo, int, bool, int flagAnd) {
    // The range is tested before the cast, so no other kind can reach the parser.
    if (tipo != ntiTexto && tipo != ntiNumerico)
        throw EnErro(nMensagem(QStringLiteral("nFwSIntervaloTipoInvalido"), tipo));
    return FilterInterval(colunas, texto, static_cast<TnTipoIntervalo>(tipo), flagAnd != 0);
}

bool CheckInInclusion(const QString& valor, const QString& inclusao, TnTipoIntervalo tipo) {
    if (inclusao.trimmed().isEmpty()) return true;
    // Callers test row after row against the same text: keep the last one parsed.
    thread_local QString ultimoTexto;
    thread_local TnTipoIntervalo ultimoTipo = ntiNumerico;
    thread_local std::unique_ptr<TnIntervalo> ultimo;
    if (!ultimo || ultimoTipo != tipo || ultimoTexto != inclusao) {
        // Text and kind are recorded only after the parse succeeds. One that raises leaves no
        // parsed interval behind, so the next call parses again and raises again.
        ultimo.reset();
        ultimo = std::make_unique<TnIntervalo>(inclusao, tipo);
        ultimoTexto = inclusao;
        ultimoTipo = tipo;
    }
    return ultimo->Contem(valor);
}

QString TemDados(const QString& prefixo, const QString& valor, const QString& sufixo) {
    // A blank valor drops prefix and suffix as well; otherwise valor goes in untrimmed.
    if (valor.trimmed().isEmpty()) return {};
    return prefixo + valor + sufixo;
}
