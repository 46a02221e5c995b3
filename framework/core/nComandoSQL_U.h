// Named parameters of a statement (":NOME"), rewritten to positional ones so
// that both drivers bind them the same way.
#pragma once

#include <QString>
#include <QStringList>

class TnComandoSQL {
public:
    explicit TnComandoSQL(const QString& sql);

    const QString& Original() const { return FOriginal; }
    const QString& Posicional() const { return FPosicional; }        // every ":NOME" as "?"
    const QStringList& Ocorrencias() const { return FOcorrencias; }  // the name of each "?", in order
    const QStringList& Nomes() const { return FNomes; }              // distinct names, in order of first use (upper-cased)

private:
    QString FOriginal;
    QString FPosicional;
    QStringList FOcorrencias;
    QStringList FNomes;
};
