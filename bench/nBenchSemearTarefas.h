// The task plan the generation benchmarks work on: one company, its
// establishments (every other one on a holiday table) and tasks whose periods
// follow the list in turn (Mensal, Decendial, Quinzenal, Semanal by default),
// each assigned to every establishment.
#pragma once

#include <QList>

class TnDMConexao;

void nBenchSemearTarefas(TnDMConexao& conexao, int estabs, int tarefas, const QList<int>& periodos = {4, 2, 3, 1});
