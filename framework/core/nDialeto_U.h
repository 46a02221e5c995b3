// Every difference between the database engines lives in a dialect; module
// code never tests which engine it runs on.
#pragma once

#include "nTipoDado_U.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>

class QSqlDatabase;

enum TnTipoBanco { ntbSQLite, ntbPostgreSQL };

class TnDialeto {
public:
    virtual ~TnDialeto() = default;

    static std::unique_ptr<TnDialeto> Criar(TnTipoBanco tipo);

    virtual TnTipoBanco Tipo() const = 0;
    virtual QString Driver() const = 0;
    // Session settings run right after the connection opens.
    virtual QStringList ComandosAoAbrir(const QString& esquema) const = 0;

    // Column types of the declared schema.
    QString TipoColuna(TnTipoDado tipo, int tamanho, int escala) const;
    // Existing columns of a table, upper-cased.
    virtual QString SQLColunasDaTabela() const = 0;   // one parameter :TABELA, answers the column name
    virtual QString SQLTabelaExiste() const = 0;      // one parameter :TABELA
    virtual QString SQLIndiceExiste() const = 0;      // one parameter :INDICE

    // Literals: never able to change what the statement does.
    QString LiteralTexto(const QString& texto) const;
    virtual QString LiteralData(const QDate& d) const = 0;
    virtual QString LiteralDataHora(const QDateTime& dt) const = 0;

    // Values as they are bound to a statement, and as read back.
    virtual QVariant ValorParaBind(const QVariant& v) const = 0;

    // Escape functions in braces that module SQL may use on both engines:
    // {EXTRACT(MONTH, x)}, {EXTRACT(YEAR, x)}, {EXTRACT(DAY, x)}, {LPAD(x, n, 'c')},
    // {CAST_TEXT(x)}, {MONTHKEY(x)} ("mmyyyy"), {d 'yyyy-mm-dd'}.
    QString TraduzirEscapes(const QString& sql) const;

    virtual bool BlobsComLinhas() const = 0;   // false: fetch blobs on demand

    // True when a refused statement undoes only its own changes and leaves
    // the transaction usable, so that no savepoint is needed around it.
    virtual bool RecusaPreservaTransacao() const = 0;
    // The statement that opens a transaction: on SQLite it takes the write
    // lock at once, so that a transaction never reads and then finds the
    // database taken by another writer.
    virtual QString SQLIniciarTransacao() const = 0;
    // Whether the engine's native error code tells a lock or busy wait that
    // ran out (or a deadlock), rather than a refusal of the statement.
    virtual bool ErroOcupado(const QString& codigo) const = 0;
    // Whether the engine still holds an open transaction on the connection
    // (some failures, a full disk say, make SQLite undo the whole of it).
    virtual bool TransacaoAberta(const QSqlDatabase& db) const = 0;

protected:
    virtual QString TipoDataHora() const = 0;
    virtual QString TipoBlob() const = 0;
    virtual QString Extrair(const QString& parte, const QString& expr) const = 0;
    virtual QString Lpad(const QString& expr, const QString& tamanho, const QString& preenchimento) const = 0;
    virtual QString ComoTexto(const QString& expr) const = 0;
    // Whole days from the date de to the date ate ({DAYS(ate, de)}), and the
    // server's current date ({TODAY()}).
    virtual QString DiasEntre(const QString& ate, const QString& de) const = 0;
    virtual QString DataAtual() const = 0;
};

QString nFormatoDataHora();   // "yyyy-MM-dd hh:mm:ss.zzz"
