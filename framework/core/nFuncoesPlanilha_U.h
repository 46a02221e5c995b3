// The spreadsheet's process-wide function repository and what a function's
// evaluator works with: the result it answers into and its call's parameters.
#pragma once

#include "nValorPlanilha_U.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class TnPlanilha;

// Kinds of a declared parameter: a value the call must give, or one it may leave out.
enum TnTipoParametroPlanilha : int { ntpValor = 0, ntpValorOpcional = 3 };
// Kind of a function's result: one value.
enum TnTipoResultadoPlanilha : int { ntrValor = 0 };
// Kind of function: an ordinary one, evaluated at each calculation.
enum TnTipoFuncaoPlanilha : int { nfpComum = 0 };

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

// Evaluator: answers through the result. Parameter information: fills the
// number of declared parameters and the kind of each.
using TnAvaliadorFuncao = void (*)(TnResultadoFormula& resultado, const TnTokenFormula* parametros);
using TnInfoParametros = void (*)(int& quantidade, QList<int>& tipos);

struct TnFuncaoPlanilha {
    QString Nome;
    TnAvaliadorFuncao Avaliador = nullptr;
    TnInfoParametros InfoParametros = nullptr;
    int TipoResultado = ntrValor;
    quint16 Token = 0;
    int TipoFuncao = nfpComum;
};

class TnRepositorioFuncoesPlanilha {
public:
    // Registers a function; a name registered again (another copy of the same
    // unit) keeps one definition and counts the registration.
    void Add(const QString& nome, TnAvaliadorFuncao avaliador, TnInfoParametros infoParametros,
             int tipoResultado, quint16 token, int tipoFuncao);
    // Takes back the registration made with that evaluator; the name goes
    // with its last one, so no definition outlives the library it points into.
    void Remove(const QString& nome, TnAvaliadorFuncao avaliador);
    const TnFuncaoPlanilha* Procurar(const QString& nome) const;   // case-insensitive; nullptr when none
    const TnFuncaoPlanilha* PorToken(quint16 token) const;
    QStringList Nomes() const;   // in registration order
    int Registros(const QString& nome) const;

private:
    QList<QList<TnFuncaoPlanilha>> FFuncoes;   // per name, its registrations; the first one answers
};

// The process-wide repository every sheet calls its functions from.
TnRepositorioFuncoesPlanilha& nRepositorioFuncoesPlanilha();
