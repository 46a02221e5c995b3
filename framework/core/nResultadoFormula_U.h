// What a spreadsheet function's evaluator works with: the result it answers
// into and the parameters of its call.
#pragma once

#include "nValorPlanilha_U.h"

#include <QVariant>
#include <functional>

class TnPlanilha;

// The arguments written in one call, evaluated when read.
class TnTokenFormula {
public:
    using TnAvaliarArgumento = std::function<TnValorPlanilha(int indice)>;
    TnTokenFormula(int quantidade, TnAvaliarArgumento avaliar)
        : FQuantidade(quantidade), FAvaliar(std::move(avaliar)) {}
    int Quantidade() const { return FQuantidade; }
    TnValorPlanilha Argumento(int indice) const;   // empty beyond the last one

private:
    int FQuantidade;
    TnAvaliarArgumento FAvaliar;
};

// What one evaluation answers: its value (the last one added) or an error
// code; and the sheet whose formula is calculated (none for a bare formula).
class TnResultadoFormula {
public:
    explicit TnResultadoFormula(TnPlanilha* planilha = nullptr) : FPlanilha(planilha) {}

    int GetParamsCount(const TnTokenFormula* parametros) const;
    // Argument `indice` (0-based) as a variant: a number, a text or empty. An
    // argument holding an error passes its code to this result; false then.
    bool ExtractNumericParameter(QVariant& valor, const TnTokenFormula* parametros, int indice);
    void AddValue(const QVariant& valor);
    void SetError(int codigo, const QString& mensagem = {});

    TnPlanilha* Planilha() const { return FPlanilha; }
    bool TemErro() const { return FValor.EhErro(); }
    // The answer: the error, else the last value added, else empty.
    const TnValorPlanilha& Valor() const { return FValor; }

private:
    TnPlanilha* FPlanilha;
    TnValorPlanilha FValor;
};
