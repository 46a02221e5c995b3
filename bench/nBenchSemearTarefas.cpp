/*
 * Fills a fresh database with the plan the generation works on. The single rows for company, user
 * and holiday table go in first by direct statements; establishments, tasks and their assignments
 * then follow through prepared inserts inside one transaction. The loop counters serve as codes,
 * so the last loop can pair them without reading anything back. A failed prepared insert throws
 * before the commit is reached.
 */
#include "nBenchSemearTarefas.h"

#include "nBenchUtil.h"
#include "nConexao_U.h"

#include <QVariant>

// Tasks with set and default days and all three shift rules.
void nBenchSemearTarefas(TnDMConexao& c, int estabs, int tarefas, const QList<int>& periodos) {
    c.ExecuteDirect("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Empresa')");
    c.ExecuteDirect("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (1, 'ana')");
    c.ExecuteDirect("insert into TABELAFERIADO (CODIGOTABFERIADO, DESCRTABELAFERIADO) values (1, 'Nacional')");
    c.ExecuteDirect("insert into FERIADO (CODIGOTABFERIADO, DATAFERIADO) values (1, '2025-01-01'), (1, '2025-03-04'), "
                    "(1, '2025-04-18'), (1, '2025-04-21'), (1, '2025-05-01'), (1, '2025-06-19'), (1, '2025-09-07'), "
                    "(1, '2025-10-12'), (1, '2025-11-02'), (1, '2025-11-15'), (1, '2025-12-25')");
    // One transaction spares SQLite a commit per row: 1205 establishments with 10 tasks make 12050
    // assignments alone.
    c.StartTransaction();
    QSqlQuery e(c.Banco());
    e.prepare("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOTABFERIADO) values (1, ?, ?, ?)");
    for (int i = 1; i <= estabs; ++i) {
        e.bindValue(0, i);
        e.bindValue(1, QStringLiteral("Estabelecimento %1").arg(i));
        e.bindValue(2, i % 2 ? QVariant(1) : QVariant());
        nBenchExec(e);
    }
    QSqlQuery t(c.Banco());
    t.prepare("insert into TAREFA (CODIGOTAREFA, TIPOTAREFA, CLASSIFTAREFA, DESCRTAREFA, DESCRTAREFARESUM, "
              "PERIODOTAREFA, PERIODOTAREFAMES, PERIODOTAREFADIA, VCTOSABDOMFER) values (?, 2, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 1; i <= tarefas; ++i) {
        // The list must not be empty, as its size is the divisor. Task 1 takes the second entry,
        // and the first goes to the task whose number equals the size: with ten entries, task 10.
        const int periodo = periodos[i % periodos.size()];
        t.bindValue(0, i);
        t.bindValue(1, QStringLiteral("1.%1").arg(i, 3, 10, QLatin1Char('0')));
        t.bindValue(2, QStringLiteral("Tarefa %1").arg(i));
        t.bindValue(3, QStringLiteral("T%1").arg(i));
        t.bindValue(4, periodo);
        t.bindValue(5, periodo == 4 ? QVariant("1;2;3;4;5;6;7;8;9;10;11;12") : QVariant());
        // Period 1 gets 2 to 7 (task 4 gives 6). Other periods get 0 for multiples of 3, else the
        // remainder by 28: task 5 gives 5.
        t.bindValue(6, periodo == 1 ? 2 + i % 6 : (i % 3 == 0 ? 0 : i % 28));
        t.bindValue(7, i % 3);
        nBenchExec(t);
    }
    QSqlQuery a(c.Banco());
    a.prepare("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP) values (1, ?, ?, ?)");
    for (int i = 1; i <= estabs; ++i)
        for (int j = 1; j <= tarefas; ++j) {
            a.bindValue(0, i);
            a.bindValue(1, j);
            a.bindValue(2, j % 2 ? QVariant(1) : QVariant());
            nBenchExec(a);
        }
    c.Commit();
}
