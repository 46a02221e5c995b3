/*
 * Opens a connection for each test and publishes it in the global nDMConexao. SetUp fills
 * FParametros, which the other methods read, so it must run first. On PostgreSQL it creates a
 * schema that TearDown drops; the default SQLite file lies in FPasta, a temporary folder removed
 * with the fixture.
 */
#include "nTesteBanco.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <atomic>
#include <unistd.h>

namespace {
std::atomic<int> ContadorEsquemas{0};
}

void TnBancoTeste::SetUp() {
    const QString alvo = qEnvironmentVariable("NVYR_TEST_DATABASE");
    FParametros = TnParametrosConexao::DeTexto(alvo.isEmpty() ? FPasta.filePath("teste.db") : alvo);
    if (FParametros.Tipo == ntbPostgreSQL) {
        // Process id and counter keep names apart between parallel processes and between tests of
        // one process.
        FParametros.Esquema = QStringLiteral("t_%1_%2").arg(getpid()).arg(ContadorEsquemas++);
        TnDMConexao admin;
        TnParametrosConexao semEsquema = FParametros;
        // Connects without naming the schema, which does not exist yet.
        semEsquema.Esquema.clear();
        admin.Abrir(semEsquema);
        admin.ExecuteDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(FParametros.Esquema));
        admin.ExecuteDirect(QStringLiteral("CREATE SCHEMA %1").arg(FParametros.Esquema));
    }
    FConexao = std::make_unique<TnDMConexao>();
    FConexao->Abrir(FParametros);
    nDMConexao = FConexao.get();
}

void TnBancoTeste::TearDown() {
    // The global is cleared before its connection dies, and the schema is dropped once that
    // connection is gone.
    nDMConexao = nullptr;
    FConexao.reset();
    if (FParametros.Tipo == ntbPostgreSQL) {
        TnDMConexao admin;
        TnParametrosConexao semEsquema = FParametros;
        semEsquema.Esquema.clear();
        admin.Abrir(semEsquema);
        admin.ExecuteDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(FParametros.Esquema));
    }
}

QString TnBancoTeste::EnderecoBanco() const {
    if (FParametros.Tipo == ntbSQLite) return FParametros.Arquivo;
    return QStringLiteral("postgresql://%1@%2:%3/%4?schema=%5")
        .arg(FParametros.Usuario, FParametros.Host, QString::number(FParametros.Porta), FParametros.Banco,
             FParametros.Esquema);
}

std::unique_ptr<TnDMConexao> TnBancoTeste::NovaConexao() const {
    auto c = std::make_unique<TnDMConexao>();
    c->Abrir(FParametros);
    return c;
}
