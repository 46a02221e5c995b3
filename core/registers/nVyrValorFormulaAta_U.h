// The values of the minutes' formula tokens for one company and period: the
// company's data and its latest contract, dates in words and numbers padded
// with zeros. What this module cannot know (the accounting values) prints as
// a placeholder naming the token.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class TnVyrValorFormulaAta {
public:
    TnVyrValorFormulaAta(const QVariant& empresa, const QDate& periodo);

    QString Valor(const QString& funcao, const QStringList& argumentos);
    // The rich text with each token replaced by its value, escaped for HTML.
    QString Substituir(const QString& html);

private:
    QString DadoEmpresa(int n);
    QString Socios();
    QVariant Ler(const QString& chave, const QString& sql);
    static QString Indisponivel(const QString& funcao, const QStringList& argumentos);

    QVariant FEmpresa;
    QDate FPeriodo;
    QHash<QString, QVariant> FLidos;
};
