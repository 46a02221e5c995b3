// Narrows a screen's statement to the module's period: the condition of the
// screen's pair of selection parameters, and its insertion into a SELECT.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TnSelecao;

// A condition on a statement's rows with the values it binds, as a caller
// hands it to a consult (a lookup's filter): values never enter the text.
struct TnCondicaoSQL {
    QString Texto;
    QVariantMap Parametros;
    // The text followed by " AND " and the condition (the condition alone on an empty text).
    void Adicionar(const QString& condicao) {
        Texto = Texto.trimmed().isEmpty() ? condicao : Texto + QStringLiteral(" AND ") + condicao;
    }
};

// The bound parameter names of the period condition.
inline constexpr const char* nParamInicioPeriodo = "NSEL_INI";
inline constexpr const char* nParamFimPeriodo = "NSEL_FIM";

// The condition for the screen's pair ("DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL";
// names ignoring case; the first pair the text names): the column is the name
// before "_MAIORIGUAL" / "_MENORIGUAL", both ends included,
// "COL >= :NSEL_INI and COL <= :NSEL_FIM", with only the ends whose value is
// set. Their values go into parametros; an end not set is taken out of it.
// "" when the text names no pair or neither end is set. The column may carry
// a table alias ("t_t"). The ends are days: on a timestamp column the last
// day's hours after midnight would fall outside.
QString nCondicaoPeriodo(const QString& verificaSelecao, const TnSelecao& selecao, QVariantMap& parametros,
                         const QString& alias = {});

// The statement with the condition added at its top level (outside
// parentheses, quotes and comments): "where (<old>) and (<cond>)" over an
// existing WHERE, else " where <cond>" before GROUP BY / HAVING / WINDOW /
// ORDER BY / LIMIT / OFFSET / FETCH / FOR, or at the end. A compound
// statement (UNION / INTERSECT / EXCEPT) becomes
// "select * from (<sql>) nsel where <cond>" with its trailing ORDER BY /
// LIMIT moved outside; the condition must then name the output column
// without a table alias. An empty condition leaves the statement unchanged.
QString nAplicarCondicaoSQL(const QString& sql, const QString& condicao);

// Both steps for a screen: the alias is left out when the statement is
// compound, as its rows are then filtered outside it.
QString nFiltrarPeriodo(const QString& sql, const QString& verificaSelecao, const TnSelecao& selecao,
                        QVariantMap& parametros, const QString& alias = {});

// The statement with only the given columns in its result, so that columns
// left out (blobs read on demand) are not fetched with the rows: the
// statement becomes a subquery and its ORDER BY moves outside it.
QString nSelecionarColunas(const QString& sql, const QStringList& colunas);
