/*
 * Stores variables in a list that keeps insertion order, with a hash from lower-case name to list
 * position for lookups. The two change together under one mutex, so a reader cannot meet a
 * position that no longer fits the list.
 */
#include "nDBXDataModel_U.h"

TnDMDBXDataModel& nDMDBXDataModel() {
    static TnDMDBXDataModel modelo;
    return modelo;
}

QString TnDMDBXDataModel::ExternalVar(const QString& nome) const {
    QMutexLocker trava(&FMutex);
    const qsizetype i = FIndice.value(nome.toLower(), -1);
    return i >= 0 ? FVariaveis.at(i).Valor : QString();
}

bool TnDMDBXDataModel::Existe(const QString& nome) const {
    QMutexLocker trava(&FMutex);
    return FIndice.contains(nome.toLower());
}

void TnDMDBXDataModel::SetExternalVar(const QString& nome, const QString& valor) {
    QMutexLocker trava(&FMutex);
    const QString chave = nome.toLower();
    const qsizetype i = FIndice.value(chave, -1);
    if (!valor.isEmpty()) {
        if (i >= 0) {
            FVariaveis[i].Valor = valor;
        } else {
            FIndice.insert(chave, FVariaveis.size());
            FVariaveis.append({nome, valor});
        }
        return;
    }
    if (i < 0) return;
    FVariaveis.removeAt(i);
    FIndice.remove(chave);
    // Later entries moved down by one: after removing position 1 of 3, the entry at 2 is now at 1.
    for (auto it = FIndice.begin(); it != FIndice.end(); ++it)
        if (*it > i) --*it;
}

void TnDMDBXDataModel::Limpar() {
    QMutexLocker trava(&FMutex);
    FVariaveis.clear();
    FIndice.clear();
}

// Returns a copy, so the caller can walk it without the lock.
QList<TnVariavelRelatorio> TnDMDBXDataModel::Variaveis() const {
    QMutexLocker trava(&FMutex);
    return FVariaveis;
}
