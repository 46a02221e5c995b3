// A statement with named parameters, prepared once and run many times.
#pragma once

#include "nComandoSQL_U.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class TnDMConexao;
class TnClientDataSet;

class TnFDQuery {
public:
    explicit TnFDQuery(TnDMConexao* conexao = nullptr);   // nullptr: the framework's connection
    ~TnFDQuery();

    void SetSQL(const QString& sql);
    const QString& SQL() const { return FComando.Original(); }
    const QStringList& ParamNames() const { return FComando.Nomes(); }

    bool GetPrepared() const { return FPreparado; }
    void SetPrepared(bool preparar);

    // Values by parameter name (case-insensitive); an unset parameter is null.
    void ParamByName(const QString& nome, const QVariant& valor);
    // Values in the order in which the names first occur in the statement.
    void SetValores(const QVariantList& valores);
    void ClearParams() { FValores.clear(); }

    void ExecSQL();                               // runs a statement that returns no rows
    int RowsAffected() const { return FLinhasAfetadas; }
    std::unique_ptr<TnClientDataSet> Open();      // runs a query, rows in memory
    void Close();

private:
    TnDMConexao& Conexao() const;
    void Executar();

    TnDMConexao* FConexao;
    TnComandoSQL FComando{QString()};
    QString FTexto;                       // positional text with escapes translated
    std::optional<QSqlQuery> FQuery;
    bool FPreparado = false;
    QHash<QString, QVariant> FValores;
    int FLinhasAfetadas = 0;
};
