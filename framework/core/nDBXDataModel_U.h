// Report variables: name=value texts that screens and processes leave for the
// reports and for each other ("gCodigoEmpresa", "pDataTarefa_Pad", ...).
#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

struct TnVariavelRelatorio {
    QString Nome;
    QString Valor;
    bool operator==(const TnVariavelRelatorio&) const = default;
};

class TnDMDBXDataModel {
public:
    // Names without regard to case; a variable never set reads as "".
    QString ExternalVar(const QString& nome) const;
    // Setting "" removes the variable, as with name=value lists.
    void SetExternalVar(const QString& nome, const QString& valor);
    bool Existe(const QString& nome) const;
    void Limpar();
    // In the order first set, each name as first spelt.
    QList<TnVariavelRelatorio> Variaveis() const;

private:
    mutable QMutex FMutex;
    QList<TnVariavelRelatorio> FVariaveis;
    QHash<QString, qsizetype> FIndice;  // lower-case name -> position
};

TnDMDBXDataModel& nDMDBXDataModel();
