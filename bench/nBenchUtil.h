// Helpers the benchmarks share: a stopwatch, a statement that must succeed and
// a database file opened with the program's schema.
#pragma once

#include "nConexao_U.h"
#include "nEsquema_U.h"

#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <functional>
#include <stdexcept>

inline double nBenchSegundos(const std::function<void()>& acao) {
    const auto inicio = std::chrono::steady_clock::now();
    acao();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

inline void nBenchExec(QSqlQuery& q) {
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
}

// Opens the SQLite file and creates the program's tables in it; the global
// connection is the file's only while the tables are made.
inline void nBenchAbrirBanco(TnDMConexao& conexao, const QString& arquivo) {
    conexao.Abrir(TnParametrosConexao::DeTexto(arquivo));
    TnDMConexao* anterior = nDMConexao;
    nDMConexao = &conexao;
    nConverterBanco(conexao);
    nDMConexao = anterior;
}
