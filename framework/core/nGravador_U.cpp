/*
 * Writes objects to their tables, updating the row their key fields name and inserting one when no
 * row was updated. GravarLancamento resets the counters and passes each object to Gravar, which
 * builds the SQL from the object's columns and binds the values as parameters. TabelaDe checks the
 * table and columns before any statement is run.
 */
#include "nGravador_U.h"

#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nSQLDataSet_U.h"

#include <QStringList>
#include <QVariantMap>

bool TFieldsWhere::Contem(const QString& nome) const {
    for (const TnCampo& c : FCampos)
        if (c.Nome.compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Returns the inserts only; updates are counted in FAtualizados. An error stops the loop after the
// earlier objects were already written.
int TGravador::GravarLancamento(const QList<const TnObjetoGravavel*>& lista) {
    FInseridos = FAtualizados = 0;
    for (const TnObjetoGravavel* objeto : lista) Gravar(*objeto);
    return FInseridos;
}

namespace {

// Column names come from code; still only the declared ones reach the SQL.
const TnTabela& TabelaDe(const QString& nome, const QStringList& colunas) {
    const TnTabela* t = nTabelaDeclarada(nome);
    if (!t) throw EnErro(QStringLiteral("Tabela %1 não declarada.").arg(nome));
    for (const QString& c : colunas)
        if (!t->Coluna(c)) throw EnErro(QStringLiteral("Coluna %1 não existe na tabela %2.").arg(c, t->Nome));
    return *t;
}

}  // namespace

void TGravador::Gravar(const TnObjetoGravavel& objeto) {
    const auto valores = objeto.Valores();
    QStringList colunas, chave, atribuicoes;
    QVariantMap parametros;
    for (const auto& [coluna, valor] : valores) {
        const QString c = coluna.toUpper();
        colunas << c;
        parametros.insert(c, valor);
        if (!objeto.FieldsWhere.Contem(c)) atribuicoes << c + QStringLiteral(" = :") + c;
    }
    for (const TFieldsWhere::TnCampo& k : objeto.FieldsWhere.Campos()) {
        // A comparison with null matches no row, so the update would fall through to an insert.
        // The map's keys are upper case and its lookup is case-sensitive, so the key name must
        // match that.
        if (parametros.value(k.Nome).isNull())
            throw EnErro(QStringLiteral("Campo chave %1 sem valor na gravação de %2.").arg(k.Nome, objeto.Tabela()));
        chave << k.Nome + QStringLiteral(" = :") + k.Nome;
    }
    const TnTabela& t = TabelaDe(objeto.Tabela(), colunas);
    // Without a key, or with nothing but key columns, there is no update to make and the object
    // goes straight to the insert.
    if (!atribuicoes.isEmpty() && !chave.isEmpty()) {
        const QString update = QStringLiteral("update %1 set %2 where %3")
                                   .arg(t.Nome, atribuicoes.join(QStringLiteral(", ")), chave.join(QStringLiteral(" and ")));
        if (ExecutarSQLDireto(update, parametros, FConexao) > 0) {
            ++FAtualizados;
            return;
        }
    }
    // The colon before %3 serves the first name and the separator brings the others: A and B give
    // (A, B) values (:A, :B).
    ExecutarSQLDireto(QStringLiteral("insert into %1 (%2) values (:%3)")
                          .arg(t.Nome, colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :"))),
                      parametros, FConexao);
    ++FInseridos;
}
