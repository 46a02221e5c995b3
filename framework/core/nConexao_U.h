// The framework's database connection: a SQLite file (the embedded default)
// or a PostgreSQL server; the logged user; transactions and savepoints.
#pragma once

#include "nDialeto_U.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TnDMSelecao;
class TnGerenteTempoBase;

struct TnParametrosConexao {
    TnTipoBanco Tipo = ntbSQLite;
    QString Arquivo;            // SQLite
    QString Host;               // PostgreSQL
    int Porta = 5432;
    QString Banco;
    QString Usuario;
    QString Esquema;            // PostgreSQL schema put first on the search path
    int EsperaBloqueio = 5000;  // SQLite: ms a statement waits for another connection's lock

    // A SQLite path, or postgresql://user@host:port/database[?schema=name].
    // An address that carries a password is refused: passwords never travel in it.
    static TnParametrosConexao DeTexto(const QString& texto);
    static QString ArquivoPadrao();   // the user's data folder, nvyr.db
    QString Descricao() const;        // for messages; never holds a password
};

class TnDMConexao : public QObject {
    Q_OBJECT
public:
    TnDMConexao();
    ~TnDMConexao() override;

    // The PostgreSQL password comes from the argument, else NVYR_PG_PASSWORD,
    // else libpq's own PGPASSWORD / ~/.pgpass. It is never logged or shown.
    // A new SQLite file is made readable by its owner only (it holds the
    // password hashes; SQLite gives its WAL and shared-memory files the same
    // mode); its folder must exist.
    void Abrir(const TnParametrosConexao& parametros, const QString& senha = {});
    void Fechar();
    bool Conectado() const;

    const TnParametrosConexao& Parametros() const { return FParametros; }
    const TnDialeto& Dialeto() const { return *FDialeto; }
    QSqlDatabase Banco() const;
    // False: data modules fetch blob columns apart from the rows.
    bool PegarTipoCon() const { return FDialeto->BlobsComLinhas(); }

    // Transactions nest: only the outermost Commit commits. RollBack undoes
    // the whole transaction and is harmless when none is active.
    void StartTransaction(int id = 1, bool = true, bool = false);
    void Commit(int id = 1);
    void RollBack(int id = 1);
    bool InTransaction() const { return FNivelTransacao > 0; }

    // Runs a statement that may be refused: inside a transaction a refused
    // row leaves the transaction usable (under a savepoint where the engine
    // needs one).
    void ExecutarProtegido(const std::function<void()>& acao);

    // Runs a statement without parameters; answers the rows it changed.
    int ExecuteDirect(const QString& sql);

    // Raises the failure of a statement: EnBancoOcupado when the database
    // stayed locked by another connection, else EnBanco with the formato's
    // %1 filled by the database's message.
    [[noreturn]] void LancarErro(const QString& formato, const QSqlError& erro, const QString& sql) const;

    // The logged user.
    int CodigoUsuario() const { return FCodigoUsuario; }
    const QString& NomeUsuario() const { return FNomeUsuario; }
    bool Administrador() const { return FAdministrador; }
    void DefinirUsuario(int codigo, const QString& nome, bool administrador);

    // Whether warning windows (the agenda's reminder) stay above the other
    // windows; on unless the program turns it off.
    bool AvisosNoTopo() const { return FAvisosNoTopo; }
    void SetAvisosNoTopo(bool noTopo) { FAvisosNoTopo = noTopo; }

    // The module-wide period selection (owned here once created).
    TnDMSelecao* Selecao() const { return FSelecao; }
    void DefinirSelecao(TnDMSelecao* selecao);

    // A statement that failed inside a transaction is freed only once the
    // transaction or savepoint is undone (PostgreSQL refuses it before).
    void AdiarDescarte(QSqlQuery&& consulta);

    // The usage-time manager (owned here once handed over; none by default).
    TnGerenteTempoBase* GerenteTempo() const { return FGerenteTempo.get(); }
    void SetGerenteTempo(std::unique_ptr<TnGerenteTempoBase> gerente);

    // A second connection to the same database, for work that commits apart.
    std::unique_ptr<TnDMConexao> CriarConexaoPrivada() const;

private:
    void Exec(const QString& sql);
    void Descartar() { FDescartes.clear(); }

    QString FNome;
    TnParametrosConexao FParametros;
    QString FSenha;
    std::unique_ptr<TnDialeto> FDialeto;
    int FNivelTransacao = 0;
    int FSavepoints = 0;
    bool FTransacaoDesfeita = false;
    int FCodigoUsuario = 0;
    QString FNomeUsuario;
    bool FAdministrador = false;
    bool FAvisosNoTopo = true;
    TnDMSelecao* FSelecao = nullptr;
    std::vector<QSqlQuery> FDescartes;
    std::unique_ptr<TnGerenteTempoBase> FGerenteTempo;
};

// The framework's connection, set at start-up; the framework owns it.
extern TnDMConexao* nDMConexao;
