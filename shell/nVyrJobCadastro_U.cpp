// The suite's default job registrations.
#include "nVyrJobCadastro_U.h"

#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>

// Declares the JOBCADASTRO table and keeps its default rows current after a database conversion. A
// hook set during static initialisation points at DepoisConverter, which walks the built-in list
// and writes each job through the connection it is given. Each job is first tried as an update,
// and an insert follows only when no row matched.
const QString TnVyrJobCadastro::NomeTabela = QStringLiteral("JOBCADASTRO");

N_DECLARAR_TABELA(JobCadastro, {QStringLiteral("JOBCADASTRO"),
                                {nColInteger(QStringLiteral("CODIGOJOB"), true),
                                 nColString(QStringLiteral("NOMEJOB"), 60, true),
                                 nColString(QStringLiteral("CLASSEJOB"), 60, true),
                                 nColInteger(QStringLiteral("INTERVALOMINUTOS"), true),
                                 nColSmallInt(QStringLiteral("ATIVO"), true)},
                                {QStringLiteral("CODIGOJOB")}})

namespace {

// Set once, when the unit first runs; a later clearing of the hook is the
// clearer's business.
const bool GanchoInstalado = [] {
    FDepoisConverter = &TnVyrJobCadastro::DepoisConverter;
    return true;
}();

// QSqlQuery reports failure by returning false, so it is turned into an exception here. The first
// failing job therefore ends the loop and the jobs after it are not written.
void Executar(QSqlQuery& q) {
    if (!q.exec()) throw EnErro(QStringLiteral("JOBCADASTRO: ") + q.lastError().text());
}

}  // namespace

const QList<TnJobPadrao>& TnVyrJobCadastro::JobsPadrao() {
    // Built on the first call and kept, so the returned reference stays valid. Intervals are
    // minutes: 1440 is one day, 60 one hour.
    static const QList<TnJobPadrao> jobs = {
        {1, QStringLiteral("Gerar Movimento de Tarefas"), QStringLiteral("TnVyrDPGerarTarefaMovim"), 1440, true},
        {2, QStringLiteral("Baixar Múltiplas Tarefas"), QStringLiteral("TnVyrDPBaixarTarefas"), 1440, false},
        {3, QStringLiteral("Gerar Apontamentos dos Módulos"), QStringLiteral("TnVyrDPGerarApontamentosModulos"), 60,
         false},
    };
    return jobs;
}

void TnVyrJobCadastro::DepoisConverter(TnDMConexao& conexao) {
    (void)GanchoInstalado;
    for (const TnJobPadrao& j : JobsPadrao()) {
        QSqlQuery atualizar(conexao.Banco());
        atualizar.prepare(QStringLiteral("UPDATE JOBCADASTRO SET NOMEJOB = ?, CLASSEJOB = ? WHERE CODIGOJOB = ?"));
        atualizar.addBindValue(j.Nome);
        atualizar.addBindValue(j.Classe);
        atualizar.addBindValue(j.Codigo);
        Executar(atualizar);
        // On an empty table job 1 updates no row, falls through and is inserted with 1440 and 1.
        if (atualizar.numRowsAffected() > 0) continue;
        QSqlQuery inserir(conexao.Banco());
        inserir.prepare(QStringLiteral("INSERT INTO JOBCADASTRO (CODIGOJOB, NOMEJOB, CLASSEJOB, INTERVALOMINUTOS, ATIVO) "
                                       "VALUES (?, ?, ?, ?, ?)"));
        // Binding is positional: the code comes first here but last in the update.
        inserir.addBindValue(j.Codigo);
        inserir.addBindValue(j.Nome);
        inserir.addBindValue(j.Classe);
        inserir.addBindValue(j.IntervaloMinutos);
        inserir.addBindValue(j.Ativo ? 1 : 0);
        Executar(inserir);
    }
}
