// Filter texts of the in-memory data sets ("CODIGO >= 1 and NOME like 'A%'"):
// compiled once into a tree, then evaluated row after row.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class TnNoFiltro;

// Grammar, keywords in any letter case:
//   expr      := termo { or termo }          termo := fator { and fator }
//   fator     := not fator | ( expr ) | predicado
//   predicado := valor op valor              op: = <> != < > <= >=
//              | valor [not] between valor and valor
//              | valor [not] in ( valor {, valor} )
//              | valor [not] like 'padrão'   % any run, _ one character, any letter case
//              | valor is [not] null
//              | campo | true | false        a field as a truth value
//   valor     := campo | número | 'texto' | date 'aaaa-mm-dd' | timestamp '...' | null | true | false
//   campo     := NOME | ALIAS.NOME | [nome com espaços]   the alias is dropped
// Comparisons follow the field's type: numbers by value (TnDecimal exact, double
// as double), dates and date-times by wall-clock time ('aaaa-mm-dd' and
// 'dd/mm/aaaa' texts, optionally with hh:mm[:ss[.zzz]]), texts as typed with
// letter case significant, booleans against true/false or 1/0. Between two
// literals or two fields, the side that is not text sets the type. A value
// that cannot take that type raises EnErro while evaluating.
// Any comparison with a null side is false, "not in" and "not between" too;
// "not" itself simply negates, so not (X = 1) holds for a null X.
class TnExpressaoFiltro {
public:
    TnExpressaoFiltro() = default;
    // Raises EnErro "Filtro inválido: ..." naming what is wrong and where.
    explicit TnExpressaoFiltro(const QString& texto);

    // valorCampo gets each name of Campos() at most once per call, only when the
    // row needs it (and/or stop early); a name it does not know is its to refuse.
    // An empty filter accepts every row.
    bool Avaliar(const std::function<QVariant(const QString& campo)>& valorCampo) const;
    // The same with the field's position in Campos(), for callers that resolve
    // the names to columns once.
    bool AvaliarPorIndice(const std::function<QVariant(int campo)>& valorCampo) const;

    // Field names in order of first use, each once (letter case ignored), without alias.
    QStringList Campos() const { return FCampos; }
    bool Vazia() const { return !FRaiz; }
    const QString& Texto() const { return FTexto; }

private:
    QString FTexto;
    QStringList FCampos;
    std::shared_ptr<const TnNoFiltro> FRaiz;   // immutable: copies share it
};
