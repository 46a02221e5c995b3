// A statement with named parameters, prepared once and run many times.
#pragma once

#include "nComandoSQL_U.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class EnBanco;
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

    // The connection it runs on: its own, else the framework's.
    TnDMConexao& Conexao() const;

private:
    void Executar();

    TnDMConexao* FConexao;
    TnComandoSQL FComando{QString()};
    QString FTexto;                       // positional text with escapes translated
    std::optional<QSqlQuery> FQuery;
    bool FPreparado = false;
    QHash<QString, QVariant> FValores;
    int FLinhasAfetadas = 0;
};

// What became of a row a bulk insert offered.
enum TnDestinoLinha { ndlGravada, ndlExistente, ndlRecusada };

// Runs the prepared insert of one row as a statement that may be refused: a
// row with the same key already there, or one the database refused for its
// values (copied into recusa), is answered; a row a trigger dropped without a
// word counts as existing; a failure of the database itself is raised.
TnDestinoLinha ExecutarLinha(TnFDQuery& insercao, std::optional<EnBanco>* recusa = nullptr);
