// The spreadsheet's process-wide function repository.
#pragma once

#include "nResultadoFormula_U.h"

#include <QList>
#include <QString>

// Kinds of a declared parameter: a value the call must give, or one it may leave out.
enum TnTipoParametroPlanilha : int { ntpValor = 0, ntpValorOpcional = 3 };
// Kind of a function's result: one value.
enum TnTipoResultadoPlanilha : int { ntrValor = 0 };
// Kind of function: an ordinary one, evaluated at each calculation.
enum TnTipoFuncaoPlanilha : int { nfpComum = 0 };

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
