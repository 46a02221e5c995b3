// The spreadsheet's function repository.
#include "nFuncoesPlanilha_U.h"

#include <QStringList>

// Groups registrations by name, ignoring case. A known name's new registration goes behind the
// first, so the definition already in use keeps answering.
void TnRepositorioFuncoesPlanilha::Add(const QString& nome, TnAvaliadorFuncao avaliador,
                                       TnInfoParametros infoParametros, int tipoResultado, quint16 token,
                                       int tipoFuncao) {
    const TnFuncaoPlanilha f{nome, avaliador, infoParametros, tipoResultado, token, tipoFuncao};
    for (QList<TnFuncaoPlanilha>& registros : FFuncoes)
        if (registros.first().Nome.compare(nome, Qt::CaseInsensitive) == 0) {
            registros.append(f);
            return;
        }
    FFuncoes.append({f});
}

// Drops one registration, the earliest with that evaluator; an unknown name or evaluator changes
// nothing. With A and then B registered under one name, removing A makes B answer.
void TnRepositorioFuncoesPlanilha::Remove(const QString& nome, TnAvaliadorFuncao avaliador) {
    for (qsizetype i = 0; i < FFuncoes.size(); ++i) {
        QList<TnFuncaoPlanilha>& registros = FFuncoes[i];
        if (registros.first().Nome.compare(nome, Qt::CaseInsensitive) != 0) continue;
        for (qsizetype j = 0; j < registros.size(); ++j)
            if (registros[j].Avaliador == avaliador) {
                registros.removeAt(j);
                break;
            }
        // No group may stay empty: the other methods call first() on each without a test.
        if (registros.isEmpty()) FFuncoes.removeAt(i);
        return;
    }
}

// The pointer leads into the repository's own list, so a later Add or Remove of that name may
// leave it dangling.
const TnFuncaoPlanilha* TnRepositorioFuncoesPlanilha::Procurar(const QString& nome) const {
    for (const QList<TnFuncaoPlanilha>& registros : FFuncoes)
        if (registros.first().Nome.compare(nome, Qt::CaseInsensitive) == 0) return &registros.first();
    return nullptr;
}

// Compares only the token of each name's first registration; if two names share one, the name
// listed earlier answers.
const TnFuncaoPlanilha* TnRepositorioFuncoesPlanilha::PorToken(quint16 token) const {
    for (const QList<TnFuncaoPlanilha>& registros : FFuncoes)
        if (registros.first().Token == token) return &registros.first();
    return nullptr;
}

QStringList TnRepositorioFuncoesPlanilha::Nomes() const {
    QStringList r;
    for (const QList<TnFuncaoPlanilha>& registros : FFuncoes) r << registros.first().Nome;
    return r;
}

int TnRepositorioFuncoesPlanilha::Registros(const QString& nome) const {
    for (const QList<TnFuncaoPlanilha>& registros : FFuncoes)
        if (registros.first().Nome.compare(nome, Qt::CaseInsensitive) == 0) return int(registros.size());
    return 0;
}

TnRepositorioFuncoesPlanilha& nRepositorioFuncoesPlanilha() {
    static TnRepositorioFuncoesPlanilha repositorio;
    return repositorio;
}
