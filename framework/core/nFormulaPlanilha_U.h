// Formulas of the spreadsheet: a recursive-descent parser of the text after
// "=" (numbers, quoted texts, cell references, + - * / &, comparisons and
// function calls with ";" between arguments) and its evaluation.
#pragma once

#include "nValorPlanilha_U.h"

#include <QString>
#include <functional>
#include <memory>

class TnPlanilha;

// What a formula is calculated against: the sheet (handed to the functions'
// results) and the values of the cells it refers to.
struct TnContextoFormula {
    TnPlanilha* Planilha = nullptr;
    std::function<TnValorPlanilha(int linha, int coluna)> Celula;
};

class TnFormulaPlanilha {
public:
    static constexpr int LinhasMaximas = 1048576;
    static constexpr int ColunasMaximas = 16384;

    // Never raises: a text that does not parse gives a formula whose value is
    // #NOME?, the reason in the value's message.
    static TnFormulaPlanilha Compilar(const QString& texto);

    bool Valida() const { return FRaiz != nullptr; }
    const QString& Problema() const { return FProblema; }
    // Never raises: a function that fails gives #VALOR! with its message; an
    // empty answer is 0, as a cell shows it.
    TnValorPlanilha Avaliar(const TnContextoFormula& contexto) const;

    struct TnNo;

private:
    std::shared_ptr<const TnNo> FRaiz;
    QString FProblema;
};

// Cell names: "A1" is row 0, column 0; "$B$2" reads as "B2".
bool nLerNomeCelula(const QString& nome, int& linha, int& coluna);
QString nNomeCelula(int linha, int coluna);
QString nNomeColuna(int coluna);
