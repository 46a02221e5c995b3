/*
 * Swaps the sequence value of the current row with that of the nearest row in its group, using
 * direct SQL on the data set's table. MoverRegistro builds the group's condition once, and the
 * neighbour lookup, the search for a free value and the three updates all share it. The data set
 * itself is only read until the swap is committed; then it is refreshed and placed on the row's
 * new key.
 */
#include "nMoverRegistro_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nExcecao_U.h"
#include "nSQLDataSet_U.h"

namespace {

struct TnOrdemGrupo {
    QString Tabela, Sequencia, Condicao;   // the condition binds :G0, :G1, ...
    QVariantMap Grupo;
};

TnOrdemGrupo OrdemDoGrupo(const TnClientDataSet& ds, const QString& campoPeriodo) {
    QStringList chaves = ds.KeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The last key field is the sequence and those before it form the group, so a key of one field
    // has nothing to order within.
    if (chaves.size() < 2 || ds.TableName.isEmpty()) throw EnErro(QStringLiteral("Dados sem chave de sequência."));
    TnOrdemGrupo g{ValidarIdentificadores(ds.TableName), ValidarIdentificadores(chaves.takeLast().trimmed()), {}, {}};
    if (!chaves.contains(campoPeriodo, Qt::CaseInsensitive))
        throw EnErro(QStringLiteral("O campo %1 não faz parte da chave.").arg(campoPeriodo));
    QStringList condicao;
    // A key of EMPRESA;PERIODO;SEQ gives "EMPRESA = :G0 and PERIODO = :G1", bound to the current
    // row's values. Names become part of the SQL text, so they pass through
    // ValidarIdentificadores; values travel as parameters.
    for (qsizetype i = 0; i < chaves.size(); ++i) {
        const QString p = QStringLiteral("G%1").arg(i);
        condicao << QStringLiteral("%1 = :%2").arg(ValidarIdentificadores(chaves[i].trimmed()), p);
        g.Grupo.insert(p, ds.FieldByName(chaves[i].trimmed()).Value());
    }
    g.Condicao = condicao.join(QStringLiteral(" and "));
    return g;
}

// Gaps in the sequence do not matter: with 10, 20 and 40 and the row at 20, up finds 10 and down
// finds 40. At either end the aggregate has no rows to work on and gives null, which the caller
// takes as nowhere to move.
QVariant Vizinho(const TnOrdemGrupo& g, const QVariant& atual, bool acima, TnDMConexao* conexao) {
    QVariantMap p = g.Grupo;
    p.insert(QStringLiteral("SEQ"), atual);
    const QString sql = QStringLiteral("select %1(%2) from %3 where %4 and %2 %5 :SEQ")
                            .arg(acima ? QStringLiteral("max") : QStringLiteral("min"), g.Sequencia, g.Tabela,
                                 g.Condicao, acima ? QStringLiteral("<") : QStringLiteral(">"));
    auto r = ExecutarSQL(sql, p, conexao);
    return r->IsEmpty() ? QVariant() : r->Fields(0).Value();
}

void Trocar(const TnOrdemGrupo& g, const QVariant& de, const QVariant& para, TnDMConexao* conexao) {
    QVariantMap p = g.Grupo;
    p.insert(QStringLiteral("DE"), de);
    p.insert(QStringLiteral("PARA"), para);
    ExecutarSQL(QStringLiteral("update %1 set %2 = :PARA where %3 and %2 = :DE").arg(g.Tabela, g.Sequencia, g.Condicao),
                p, conexao);
}

}  // namespace

bool MoverRegistro(const QString& direcao, TnClientDataSet& ds, const QString& campoPeriodo) {
    if (!ds.Active() || ds.IsEmpty()) return false;
    const bool acima = direcao.compare(QLatin1String("acima"), Qt::CaseInsensitive) == 0;
    if (!acima && direcao.compare(QLatin1String("abaixo"), Qt::CaseInsensitive) != 0)
        throw EnErro(QStringLiteral("Direção inválida: %1").arg(direcao));
    const TnOrdemGrupo g = OrdemDoGrupo(ds, campoPeriodo);
    TnDMConexao* conexao = ds.Conexao ? ds.Conexao : nDMConexao;
    const QString campoSeq = ds.KeyFields.section(QLatin1Char(';'), -1).trimmed();
    const QVariant atual = ds.FieldByName(campoSeq).Value();
    const QVariant vizinho = Vizinho(g, atual, acima, conexao);
    if (vizinho.isNull()) return false;
    // A free value of the group holds the row while the neighbour takes its place.
    auto livre = ExecutarSQL(QStringLiteral("select min(%1) - 1 from %2 where %3").arg(g.Sequencia, g.Tabela, g.Condicao),
                             g.Grupo, conexao);
    const QVariant temporario = livre->Fields(0).Value();
    conexao->StartTransaction(1, true, false);
    try {
        // Moving 2 up in a group of 1, 2, 3 takes 0 as the free value: 2 becomes 0, 1 becomes 2,
        // then 0 becomes 1. No two rows share a value between steps, which a unique key would
        // refuse.
        Trocar(g, atual, temporario, conexao);
        Trocar(g, vizinho, atual, conexao);
        Trocar(g, temporario, vizinho, conexao);
        conexao->Commit(1);
    } catch (...) {
        conexao->RollBack(1);
        throw;
    }
    QStringList chaves = ds.KeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVariantList valores;
    for (const QString& c : chaves) valores << ds.FieldByName(c.trimmed()).Value();
    // The other key values were read before the refresh and still hold; only the sequence changed,
    // so the row is now found under the neighbour's old value.
    valores.last() = vizinho;
    ds.Refresh();
    ds.Locate(chaves.join(QLatin1Char(';')), valores);
    return true;
}
