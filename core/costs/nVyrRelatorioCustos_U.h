// The reports of the fixed and variable cost postings: rows grouped by a few
// levels (competence, cost item, department, company, activity), each group's
// amounts summed, one line per row named by the last level.
#pragma once

#include "nRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

#include <functional>

// A level: its heading, the field it breaks on and the text of its code.
struct TnVyrNivelCusto {
    QString Rotulo;
    QString Campo;
    std::function<QString(TnVyrNomesRelatorio&, const QVariant&)> Nome;
};
TnVyrNivelCusto nVyrNivelCompetencia();   // COMPETCUSTO as "mm/yyyy"
TnVyrNivelCusto nVyrNivelCusto();         // "2 - 1.01 - Aluguel"
TnVyrNivelCusto nVyrNivelDepartamento();
TnVyrNivelCusto nVyrNivelEmpresa();
TnVyrNivelCusto nVyrNivelAtividade();

// A column of the line after the last level's name; Somar totals it in the
// groups' footers and the summary.
struct TnVyrValorCusto {
    QString Titulo;
    QString Campo;
    QString Formato;
    bool Somar = false;
};

// The columns of a variable cost posting's line: day, sequence, quantity,
// unit value and its total, summed.
QList<TnVyrValorCusto> nVyrValoresApontamento();

// ordemLinha: the fields after the levels' that order a group's lines.
TnRelatorio nVyrRelatorioCustos(const QString& titulo, const QList<TnVyrNivelCusto>& grupos,
                                const TnVyrNivelCusto& linha, const QList<TnVyrValorCusto>& valores,
                                const QString& ordemLinha = {});
