// Interval texts typed into multiple-choice parameters ("1-5;8;10-12",
// "'1.01'-'1.05';'2'"): parsed, checked and turned into SQL conditions.
// The text comes from users: what does not parse is refused, never passed on.
#pragma once

#include <QList>
#include <QString>
#include <utility>

enum TnTipoIntervalo { ntiTexto = 0, ntiNumerico = 1 };

// One item: a single code when Inicio == Fim, otherwise the closed range.
// Numeric codes are held in canonical digits ("007" -> "7"); texts as typed,
// without their quotes.
struct TnItemIntervalo {
    QString Inicio;
    QString Fim;
    qint64 NumInicio = 0;  // numeric kind only
    qint64 NumFim = 0;
    bool EhFaixa() const { return Inicio != Fim; }
    bool operator==(const TnItemIntervalo&) const = default;
};

// Items separated by ";" (empty items are skipped), each a code or "code-code".
// Numeric: integers, optionally negative ("-5--1") or in single quotes.
// Text: codes in single quotes (a quote inside doubled) or bare codes without
// quotes; a bare "-" always separates a range, so quote codes that hold one.
// Raises EnErro naming the offending item.
QList<TnItemIntervalo> ParseIntervalo(const QString& texto, TnTipoIntervalo tipo);

// A parsed interval text, for reuse over many rows.
class TnIntervalo {
public:
    TnIntervalo(const QString& texto, TnTipoIntervalo tipo);

    const QList<TnItemIntervalo>& Itens() const { return FItens; }
    TnTipoIntervalo Tipo() const { return FTipo; }
    bool Vazio() const { return FItens.isEmpty(); }

    // Whether the (trimmed) value passes; an empty interval lets everything pass.
    bool Contem(const QString& valor) const;

    // "(COL between 1 and 5 or COL = 8)", " and " in front when comAnd; "" when empty.
    // Several columns (";" or "," between them) give one condition where any column
    // may match: every item on the first column, then on the next, all joined by " or ".
    QString Condicao(const QString& colunas, bool comAnd = false) const;

private:
    QList<TnItemIntervalo> FItens;
    TnTipoIntervalo FTipo;
    QList<std::pair<qint64, qint64>> FFaixas;  // numeric: sorted, merged, for Contem
};

QString FilterInterval(const QString& colunas, const QString& texto, TnTipoIntervalo tipo = ntiNumerico,
                       bool comAnd = false);
// Call-site shape of the older interface: kind 0 text, 1 numeric; the two
// middle arguments carry nothing here; flagAnd 1 puts " and " in front.
QString FilterInterval(const QString& colunas, const QString& texto, int tipo, int, bool, int flagAnd);

// Empty inclusion text: every value passes. Raises EnErro when the text does not parse.
bool CheckInInclusion(const QString& valor, const QString& inclusao, TnTipoIntervalo tipo);

// prefixo + valor + sufixo, or "" when valor is blank.
QString TemDados(const QString& prefixo, const QString& valor, const QString& sufixo);
