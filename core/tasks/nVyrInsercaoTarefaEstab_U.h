// What both task-assigning processes share: the insert into TAREFAESTAB,
// prepared once, that leaves an existing pair as it is; the branch's user.
#pragma once

#include "nFDQuery_U.h"

#include <QVariant>

class TnVyrInsercaoTarefaEstab {
public:
    // False when the branch already has the task (the row keeps its values);
    // any other refusal is raised.
    bool Inserir(const QVariant& empresa, const QVariant& estab, const QVariant& tarefa, const QVariant& usuario,
                 const QVariant& previsaoHora = {}, const QVariant& periodoDia = {});

private:
    TnFDQuery nSQLDataSetInsert;
};

// The user configured as responsible for the branch (CFGESTABVYR); null when none.
QVariant nVyrUsuarioEstab(const QVariant& empresa, const QVariant& estab);
