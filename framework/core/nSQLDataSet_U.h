// Data-access helpers over the framework's connection: run a statement into an
// in-memory data set, read single values, next codes, SQL literals.
#pragma once

#include "nTipoDado_U.h"

#include <QString>
#include <QVariant>
#include <memory>

class TnClientDataSet;
class TnDMConexao;

// Runs a statement with its values bound: a list binds to the statement's
// distinct parameter names in the order they first occur; a map binds by name.
// The caller walks the result and frees it with DestruirSQL.
std::unique_ptr<TnClientDataSet> ExecutarSQL(const QString& sql, const QVariantList& valores = {},
                                             bool abrir = true, bool logChanges = false, int pacote = -1,
                                             const QString& provider = {}, TnDMConexao* conexao = nullptr,
                                             bool buscarBlobs = true);
std::unique_ptr<TnClientDataSet> ExecutarSQL(const QString& sql, const QVariantMap& parametros,
                                             TnDMConexao* conexao = nullptr);
void DestruirSQL(std::unique_ptr<TnClientDataSet>& dataSet);
// Runs a statement that returns no rows, its values bound by name; answers
// the rows it changed.
int ExecutarSQLDireto(const QString& sql, const QVariantMap& parametros, TnDMConexao* conexao = nullptr);

// An SQL literal of the value: text quoted with quotes doubled, numbers
// checked as numbers, dates in the engine's form; null as "null". A value that
// is not of the given type is refused.
QString ValorParaSQL(const QVariant& valor, TnTipoDado tipo = ftUnknown);

// Checks a table or column list given by code ("A", "A, B", "T.A").
QString ValidarIdentificadores(const QString& lista);

class TnDMSQLDataSet {
public:
    // First matching row's value (one column) or values (several columns,
    // a QVariantList); null when no row matches.
    QVariant PegarValorCampo(const QString& tabela, const QString& colunas, const QString& condicao,
                             TnDMConexao* conexao = nullptr) const;
    bool PegarTemRegistro(const QString& tabela, const QString& coluna, const QString& condicao,
                          TnDMConexao* conexao = nullptr) const;
    // The number of matching rows with a value in coluna.
    qint64 PegarQtdRegistro(const QString& tabela, const QString& coluna, const QString& condicao,
                            TnDMConexao* conexao = nullptr) const;
    // The greatest code + incremento, or inicial + incremento when none.
    qint64 PegarProximoCodigo(const QString& tabela, const QString& coluna, const QString& condicao,
                              qint64 inicial = 0, qint64 incremento = 1, TnDMConexao* conexao = nullptr) const;
    int UpDateValorCampo(const QString& tabela, const QString& coluna, const QString& valorLiteral,
                         const QString& condicao, TnDMConexao* conexao = nullptr) const;
};

extern TnDMSQLDataSet nDMSQLDataSet;
