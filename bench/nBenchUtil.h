// Helpers the benchmarks share: a stopwatch and a statement that must succeed.
#pragma once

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
