// Test fixture: a fresh database per test, on the engine NVYR_TEST_DATABASE
// names (empty: a SQLite file; a postgresql:// address: a schema of its own).
#pragma once

#include "nConexao_U.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TnBancoTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    bool EhPostgreSQL() const { return FParametros.Tipo == ntbPostgreSQL; }
    const TnParametrosConexao& Parametros() const { return FParametros; }
    // The --database text of this test's database, for the program.
    QString EnderecoBanco() const;
    // A second connection to the same database.
    std::unique_ptr<TnDMConexao> NovaConexao() const;

    std::unique_ptr<TnDMConexao> FConexao;

private:
    TnParametrosConexao FParametros;
    QTemporaryDir FPasta;
};
