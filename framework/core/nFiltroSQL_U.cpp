/*
 * Inserts conditions into SQL text without parsing it fully. Analisar walks the statement token by
 * token and records the words outside parentheses, quotes and comments, with the offsets at which
 * text can be cut; the other functions look up clause words in that result and splice strings
 * around them. nFiltrarPeriodo chains the two main steps: nCondicaoPeriodo builds the condition
 * and puts its values in the parameter map, then nAplicarCondicaoSQL places it. Offsets refer to
 * the exact text analysed, so a changed statement has to be analysed again.
 */
#include "nFiltroSQL_U.h"

#include "nDataUtil_U.h"
#include "nExcecao_U.h"
#include "nSelecao_U.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace {

// ---- period condition

const QString SufixoInicio = QStringLiteral("_MAIORIGUAL");
const QString SufixoFim = QStringLiteral("_MENORIGUAL");

// "DataTarefa_MAIORIGUAL" gives "DataTarefa". A name without either suffix, or one that is nothing
// but the suffix, gives an empty text, which the caller skips.
QString Coluna(const QString& nome) {
    for (const QString& sufixo : {SufixoInicio, SufixoFim})
        if (nome.endsWith(sufixo, Qt::CaseInsensitive)) return nome.left(nome.size() - sufixo.size());
    return {};
}

// A column name cannot be a bound parameter and is written into the statement itself, so a name
// that does not have the form of a plain identifier raises EnErro.
void ValidarIdentificador(const QString& nome) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!re.match(nome).hasMatch())
        throw EnErro(QStringLiteral("Nome de coluna inválido para a seleção de período: \"%1\"").arg(nome));
}

// A value kept as text still compares as a date.
QVariant ValorData(const QVariant& valor) {
    if (valor.metaType().id() != QMetaType::QString) return valor;
    // Text that does not convert to a valid date is bound as it came.
    const QDate d = ChaveParaData(valor.toString());
    return d.isValid() ? QVariant(d) : valor;
}

// ---- statement scan

struct TnPalavra {
    QString Texto;  // lower case
    qsizetype Inicio = 0;
    // The cut point for text that goes before this word. In "select a from t order by a" the word
    // "order" has Inicio 16 and FimAnterior 15, so an insertion lands directly after "t", ahead of
    // any comment in between.
    qsizetype FimAnterior = 0;  // end of the last significant character before it
    QString Seguinte;           // the next significant token, lower case
};

struct TnAnalise {
    QList<TnPalavra> Palavras;       // top-level words only
    qsizetype FimSignificativo = 0;  // before trailing comments, blanks and ";"
};

bool CaractereNome(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Returns the position after the closing character, or the end of the text when the quote is not
// closed. For 'a''b' starting at 0, the pair at 2 and 3 is skipped as content and the result is 6.
// Brackets have no doubling here: the first "]" closes.
qsizetype FimCitacao(const QString& sql, qsizetype i, QChar fecha) {
    for (++i; i < sql.size(); ++i) {
        if (sql[i] != fecha) continue;
        if (i + 1 < sql.size() && sql[i + 1] == fecha && fecha != QLatin1Char(']')) {
            ++i;  // doubled: the character itself
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

// Past the blanks and comments at i.
qsizetype PularBrancos(const QString& sql, qsizetype i) {
    while (i < sql.size()) {
        const QStringView resto = QStringView(sql).mid(i);
        if (sql[i].isSpace()) {
            ++i;
        } else if (resto.startsWith(u"--")) {
            const qsizetype nl = sql.indexOf(QLatin1Char('\n'), i);
            // A comment that is not closed runs to the end of the text.
            i = nl < 0 ? sql.size() : nl + 1;
        } else if (resto.startsWith(u"/*")) {
            const qsizetype f = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = f < 0 ? sql.size() : f + 2;
        } else {
            break;
        }
    }
    return i;
}

// The end of the token at i: a quoted text or name, a word, or one character.
qsizetype FimToken(const QString& sql, qsizetype i) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) return FimCitacao(sql, i, c);
    if (c == QLatin1Char('[')) return FimCitacao(sql, i, QLatin1Char(']'));
    if (!CaractereNome(c)) return i + 1;
    while (++i < sql.size() && CaractereNome(sql[i])) {
    }
    return i;
}

// One pass over the significant tokens. Each turn completes the previous word's Seguinte, then
// records the current token if it is a top-level word; quoted names start with their quote
// character and so are not recorded as words.
TnAnalise Analisar(const QString& sql) {
    TnAnalise a;
    int nivel = 0;
    qsizetype ultimo = 0;     // end of the last significant token
    QChar anterior;           // its last character
    qsizetype pendente = -1;  // the word still without its next token
    for (qsizetype i = PularBrancos(sql, 0); i < sql.size(); i = PularBrancos(sql, i)) {
        const QChar c = sql[i];
        // A top-level ";" ends the scan, leaving FimSignificativo before it; text inserted there
        // stays inside the statement.
        if (c == QLatin1Char(';') && nivel == 0) break;
        const qsizetype fim = FimToken(sql, i);
        if (c == QLatin1Char('(')) ++nivel;
        if (c == QLatin1Char(')')) --nivel;
        // The next token counts whatever its kind, even "(" or one inside parentheses; the last
        // word keeps an empty Seguinte.
        if (pendente >= 0) a.Palavras[pendente].Seguinte = sql.mid(i, fim - i).toLower();
        pendente = -1;
        // A qualified name's part or a parameter is no keyword.
        const bool parte = anterior == QLatin1Char('.') || anterior == QLatin1Char(':');
        // In "t.order" or ":limit" the token before ends in "." or ":", so the word is not taken
        // for the start of a clause.
        if (nivel == 0 && CaractereNome(c) && !parte) {
            pendente = a.Palavras.size();
            a.Palavras.append({sql.mid(i, fim - i).toLower(), i, ultimo, {}});
        }
        anterior = sql[fim - 1];
        ultimo = fim;
        i = fim;
    }
    a.FimSignificativo = ultimo;
    return a;
}

bool Em(const QString& palavra, std::initializer_list<const char*> lista) {
    for (const char* p : lista)
        if (palavra == QLatin1String(p)) return true;
    return false;
}

const std::initializer_list<const char*> Compostos = {"union", "intersect", "except"};
const std::initializer_list<const char*> DepoisDoWhere = {"group", "having", "window", "order",
                                                          "limit", "offset", "fetch",  "for"};
const std::initializer_list<const char*> FinaisDoComposto = {"order", "limit", "offset", "fetch", "for"};

// "group" and "order" open a clause only before "by" ("within group (order by ...)" does not).
bool Clausula(const TnPalavra& p, std::initializer_list<const char*> lista) {
    if (!Em(p.Texto, lista)) return false;
    return !Em(p.Texto, {"group", "order"}) || p.Seguinte == QLatin1String("by");
}

// The first top-level word of the list from position `de` on.
std::optional<TnPalavra> Primeira(const TnAnalise& a, std::initializer_list<const char*> lista, qsizetype de = 0) {
    // Palavras follows the order of the text, so the first match is also the leftmost.
    for (const TnPalavra& p : a.Palavras)
        if (p.Inicio >= de && Clausula(p, lista)) return p;
    return std::nullopt;
}

bool Composto(const TnAnalise& a) { return Primeira(a, Compostos).has_value(); }

QString AplicarComposto(const QString& sql, const TnAnalise& a, const QString& condicao) {
    qsizetype ultimoComposto = 0;
    // The search for the closing clauses starts at the last set operator, because an ORDER BY or
    // LIMIT after it applies to the whole compound and has to stay outside the subquery.
    for (const TnPalavra& p : a.Palavras)
        if (Em(p.Texto, Compostos)) ultimoComposto = p.Inicio;
    const auto final_ = Primeira(a, FinaisDoComposto, ultimoComposto);
    const qsizetype fimInterno = final_ ? final_->FimAnterior : a.FimSignificativo;
    return QStringLiteral("select * from (") + sql.left(fimInterno) + QStringLiteral(") nsel where ") + condicao +
           sql.mid(fimInterno);
}

QString AplicarSimples(const QString& sql, const TnAnalise& a, const QString& condicao) {
    const auto where = Primeira(a, {"where"});
    // With a WHERE present, the clause that ends it is searched from there on; otherwise from the
    // start of the statement.
    const auto clausula = Primeira(a, DepoisDoWhere, where ? where->Inicio : 0);
    const qsizetype fim = clausula ? clausula->FimAnterior : a.FimSignificativo;
    if (!where) return sql.left(fim) + QStringLiteral(" where ") + condicao + sql.mid(fim);
    // 5 is the length of "where". The old condition gets parentheses because "and" binds tighter
    // than "or": "where x = 1 or y = 2" becomes "where (x = 1 or y = 2) and (...)", while without
    // them the new condition would restrict just the second half.
    const qsizetype inicio = where->Inicio + 5;
    return sql.left(inicio) + QStringLiteral(" (") + sql.mid(inicio, fim - inicio).trimmed() +
           QStringLiteral(") and (") + condicao + QLatin1Char(')') + sql.mid(fim);
}

}  // namespace

// The first suffixed name fixes the column, and names of other columns are skipped:
// "A_MAIORIGUAL;B_MENORIGUAL;A_MENORIGUAL" uses both ends of A and ignores B.
QString nCondicaoPeriodo(const QString& verificaSelecao, const TnSelecao& selecao, QVariantMap& parametros,
                         const QString& alias) {
    // A map kept across refreshes must not carry an end that is no longer set.
    parametros.remove(QLatin1String(nParamInicioPeriodo));
    parametros.remove(QLatin1String(nParamFimPeriodo));
    QString coluna;
    QString nomeInicio;
    QString nomeFim;
    for (const QString& item : verificaSelecao.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString nome = item.trimmed();
        const QString c = Coluna(nome);
        if (c.isEmpty() || (!coluna.isEmpty() && c.compare(coluna, Qt::CaseInsensitive) != 0)) continue;
        if (coluna.isEmpty()) coluna = c;
        (nome.endsWith(SufixoInicio, Qt::CaseInsensitive) ? nomeInicio : nomeFim) = nome;
    }
    if (coluna.isEmpty()) return {};
    ValidarIdentificador(coluna);
    if (!alias.isEmpty()) ValidarIdentificador(alias);
    const QString col = alias.isEmpty() ? coluna : alias + QLatin1Char('.') + coluna;

    QStringList partes;
    // Adds the comparison and its parameter together, so the map holds a period value exactly when
    // the text refers to it. With just the final end set the result is "COL <= :NSEL_FIM".
    const auto ponta = [&](const QString& nome, const char* operador, const char* param) {
        if (nome.isEmpty()) return;
        const QVariant valor = selecao.PegarValor(nome);
        if (!TnSelecao::Definido(valor)) return;
        partes << QStringLiteral("%1 %2 :%3").arg(col, QLatin1String(operador), QLatin1String(param));
        parametros.insert(QLatin1String(param), ValorData(valor));
    };
    ponta(nomeInicio, ">=", nParamInicioPeriodo);
    ponta(nomeFim, "<=", nParamFimPeriodo);
    return partes.join(QStringLiteral(" and "));
}

QString nAplicarCondicaoSQL(const QString& sql, const QString& condicao) {
    if (condicao.trimmed().isEmpty() || sql.trimmed().isEmpty()) return sql;
    const TnAnalise a = Analisar(sql);
    return Composto(a) ? AplicarComposto(sql, a, condicao) : AplicarSimples(sql, a, condicao);
}

QString nFiltrarPeriodo(const QString& sql, const QString& verificaSelecao, const TnSelecao& selecao,
                        QVariantMap& parametros, const QString& alias) {
    // Decided on the original statement, before the condition is built: the condition of a
    // compound is placed outside the subquery, where the alias is unknown.
    const bool composto = Composto(Analisar(sql));
    return nAplicarCondicaoSQL(sql,
                               nCondicaoPeriodo(verificaSelecao, selecao, parametros, composto ? QString() : alias));
}

// With the column A, "select t.A, t.B from x t order by t.B" becomes "select A from (select t.A,
// t.B from x t) nblob order by B". The subquery still yields its full set of columns, so the order
// may use one that is not selected.
QString nSelecionarColunas(const QString& sql, const QStringList& colunas) {
    for (const QString& c : colunas) ValidarIdentificador(c);
    const TnAnalise a = Analisar(sql);
    const auto ordem = Primeira(a, {"order"});
    const qsizetype fim = ordem ? ordem->FimAnterior : a.FimSignificativo;
    // Takes everything from ORDER BY on, a following LIMIT included, but not a trailing ";" or
    // comment. Without an ORDER BY, a LIMIT stays in the subquery.
    QString final_ = ordem ? sql.mid(ordem->Inicio, a.FimSignificativo - ordem->Inicio) : QString();
    // Outside the subquery its table aliases do not exist.
    static const QRegularExpression alias(QStringLiteral("\\b[A-Za-z_][A-Za-z0-9_]*\\.(?=[A-Za-z_])"));
    final_.replace(alias, QString());
    // The three texts are replaced in a single arg call, so a "%1" inside the statement is not
    // mistaken for a placeholder.
    return QStringLiteral("select %1 from (%2) nblob%3")
        .arg(colunas.join(QStringLiteral(", ")), sql.left(fim).trimmed(), final_.isEmpty() ? QString() : QLatin1Char(' ') + final_);
}
