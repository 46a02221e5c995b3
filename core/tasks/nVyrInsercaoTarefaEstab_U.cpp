/*
 * Inserts one branch and task pair into TAREFAESTAB and reads a branch's configured user. The
 * statement is prepared at the first insert and kept in the member query, so later calls on the
 * same object only supply new values.
 */
#include "nVyrInsercaoTarefaEstab_U.h"

#include "nConexao_U.h"
#include "nExcecao_U.h"
#include "nSQLDataSet_U.h"

namespace {
const char* const SqlInsert =
    "insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP, PREVISAOHORA, "
    "PERIODOTAREFADIA) values (:pCodigoEmpresa, :pCodigoEstab, :pCodigoTarefa, :pCodigoUsuario, :pPrevisaoHora, "
    ":pPeriodoTarefaDia)";

// Keeps null as null; a bare toInt would turn a missing user into user 0.
QVariant Inteiro(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toInt()); }
}  // namespace

bool TnVyrInsercaoTarefaEstab::Inserir(const QVariant& empresa, const QVariant& estab, const QVariant& tarefa,
                                       const QVariant& usuario, const QVariant& previsaoHora,
                                       const QVariant& periodoDia) {
    if (!nSQLDataSetInsert.GetPrepared()) {
        nSQLDataSetInsert.SetSQL(QString::fromLatin1(SqlInsert));
        nSQLDataSetInsert.SetPrepared(true);
    }
    // The values go in by position, so their order must follow the parameters of SqlInsert.
    nSQLDataSetInsert.SetValores({Inteiro(empresa), Inteiro(estab), Inteiro(tarefa), Inteiro(usuario),
                                  Inteiro(previsaoHora), Inteiro(periodoDia)});
    try {
        nDMConexao->ExecutarProtegido([this] { nSQLDataSetInsert.ExecSQL(); });
    } catch (const EnBanco& e) {
        // The table's key decides whether the pair exists, so no select is needed before the
        // insert.
        if (ErroChaveDuplicada(e)) return false;
        throw;
    }
    return true;
}

QVariant nVyrUsuarioEstab(const QVariant& empresa, const QVariant& estab) {
    return nDMSQLDataSet.PegarValorCampo(QStringLiteral("CFGESTABVYR"), QStringLiteral("CODIGOUSUARIO"),
                                         QStringLiteral("CODIGOEMPRESA = %1 and CODIGOESTAB = %2")
                                             .arg(ValorParaSQL(empresa, ftSmallint), ValorParaSQL(estab, ftSmallint)));
}
