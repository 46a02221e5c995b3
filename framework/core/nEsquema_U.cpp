/*
 * Keeps the declared tables in one process-wide list and brings a database up to them.
 * nDeclararTabela fills the list during static initialisation, each entry tagged with the package
 * current at that moment, so that nEsquecerTabelasDoPacote can remove them together.
 * nConverterBanco orders the tables by their references, compares names with what the database
 * holds, and runs the missing CREATE and ALTER statements in one transaction. The FDepoisConverter
 * hook runs only after the commit.
 */
#include "nEsquema_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nExcecao_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

#include <QSet>

TnGancho<void(TnDMConexao&)> FDepoisConverter;

namespace {

struct TnTabelaDoPacote {
    TnTabela Tabela;
    QString Pacote;
};

// Never freed, like the class registry: declarations outlive every library.
QList<TnTabelaDoPacote>& Tabelas() {
    // Created on first use, so a declaration in any unit finds the list ready whatever the order
    // of static initialisation.
    static auto* t = new QList<TnTabelaDoPacote>;
    return *t;
}

QString DefinicaoColuna(const TnDialeto& d, const TnColuna& c, bool naChave) {
    QString r = c.Nome + QLatin1Char(' ') + d.TipoColuna(c.Tipo, c.Tamanho, c.Escala);
    if (!c.Padrao.isEmpty()) r += QStringLiteral(" DEFAULT ") + c.Padrao;
    // Key columns get NOT NULL even when not declared required, because SQLite otherwise accepts
    // nulls in most primary keys.
    if (c.Obrigatorio || naChave) r += QStringLiteral(" NOT NULL");
    return r;
}

QString CriarTabela(const TnDialeto& d, const TnTabela& t) {
    QStringList partes;
    // Key names are matched in any letter case, so a key "codigo" still marks the column CODIGO as
    // NOT NULL.
    for (const TnColuna& c : t.Colunas) partes << DefinicaoColuna(d, c, t.Chave.contains(c.Nome, Qt::CaseInsensitive));
    if (!t.Chave.isEmpty()) partes << QStringLiteral("PRIMARY KEY (%1)").arg(t.Chave.join(QStringLiteral(", ")));
    for (const TnReferencia& r : t.Referencias)
        partes << QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3)%4")
                      .arg(r.Colunas.join(QStringLiteral(", ")), r.Tabela, r.ColunasDestino.join(QStringLiteral(", ")),
                           r.Cascata ? QStringLiteral(" ON DELETE CASCADE") : QString());
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(t.Nome, partes.join(QStringLiteral(", ")));
}

QSet<QString> ColunasExistentes(TnDMConexao& c, const QString& tabela) {
    QSet<QString> r;
    auto ds = ExecutarSQL(c.Dialeto().SQLColunasDaTabela(), QVariantList{tabela}, true, false, -1, {}, &c);
    // Upper-cased here, so callers must look names up in upper case.
    for (ds->First(); !ds->Eof(); ds->Next()) r.insert(ds->Fields(0).AsString().toUpper());
    return r;
}

// Declaration order, except that a table comes after the tables it references
// (within the list; a cycle keeps the declaration order).
QList<TnTabela> OrdemDeCriacao(const QList<TnTabela>& tabelas) {
    QList<TnTabela> r, pendentes = tabelas;
    QSet<QString> nomes, feitas;
    for (const TnTabela& t : tabelas) nomes.insert(t.Nome.toUpper());
    auto pronta = [&](const TnTabela& t) {
        for (const TnReferencia& ref : t.Referencias) {
            const QString alvo = ref.Tabela.toUpper();
            // Only a reference to another table of this list that is still waiting holds a table
            // back; a self-reference or a table outside the list does not.
            if (alvo != t.Nome.toUpper() && nomes.contains(alvo) && !feitas.contains(alvo)) return false;
        }
        return true;
    };
    while (!pendentes.isEmpty()) {
        // Each round takes the first ready table and starts again from the front. With A
        // referencing B, then B and C, the first round takes B, the second A and the third C.
        qsizetype i = 0;
        while (i < pendentes.size() && !pronta(pendentes[i])) ++i;
        // In a cycle no table is ready; taking the first one keeps the loop moving and the index
        // in range.
        if (i == pendentes.size()) i = 0;
        feitas.insert(pendentes[i].Nome.toUpper());
        r << pendentes.takeAt(i);
    }
    return r;
}

bool Existe(TnDMConexao& c, const QString& sql, const QString& nome) {
    return !ExecutarSQL(sql, QVariantList{nome}, true, false, -1, {}, &c)->IsEmpty();
}

}  // namespace

// The pointer leads into Colunas and holds only while that list is unchanged; nullptr when no
// column has the name.
const TnColuna* TnTabela::Coluna(const QString& nome) const {
    for (const TnColuna& c : Colunas)
        if (c.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// The values follow the field order of TnColuna: name, type, length, scale, required, default. A
// field inserted among them would shift the values in all these helpers.
TnColuna nColSmallInt(const QString& n, bool o) { return {n, ftSmallint, 0, 0, o, {}}; }
TnColuna nColInteger(const QString& n, bool o) { return {n, ftInteger, 0, 0, o, {}}; }
TnColuna nColLargeInt(const QString& n, bool o) { return {n, ftLargeint, 0, 0, o, {}}; }
TnColuna nColString(const QString& n, int t, bool o) { return {n, ftString, t, 0, o, {}}; }
TnColuna nColDecimal(const QString& n, int e, bool o) { return {n, ftFMTBcd, 18, e, o, {}}; }
TnColuna nColDate(const QString& n, bool o) { return {n, ftDate, 0, 0, o, {}}; }
TnColuna nColDateTime(const QString& n, bool o) { return {n, ftDateTime, 0, 0, o, {}}; }
TnColuna nColMemo(const QString& n) { return {n, ftMemo, 0, 0, false, {}}; }
TnColuna nColBlob(const QString& n) { return {n, ftBlob, 0, 0, false, {}}; }

void nDeclararTabela(const TnTabela& tabela) {
    // Runs during a library's static initialisation: never throw from here.
    auto& lista = Tabelas();
    // A repeated name, in any letter case, is logged and ignored, since an exception during static
    // initialisation would end the program.
    for (auto& t : lista)
        if (t.Tabela.Nome.compare(tabela.Nome, Qt::CaseInsensitive) == 0) {
            qWarning("Tabela %s declarada mais de uma vez; vale a primeira", qPrintable(tabela.Nome));
            return;
        }
    lista.append({tabela, nPacoteCorrente()});
}

void nEsquecerTabelasDoPacote(const QString& pacote) {
    auto& lista = Tabelas();
    // An empty package name removes nothing; otherwise it would take every table declared outside
    // a package.
    lista.removeIf([&](const TnTabelaDoPacote& t) { return !pacote.isEmpty() && t.Pacote.compare(pacote, Qt::CaseInsensitive) == 0; });
}

QList<TnTabela> nTabelasDeclaradas() {
    QList<TnTabela> r;
    for (const auto& t : Tabelas()) r << t.Tabela;
    return r;
}

// The pointer leads into the shared list, so do not keep it across a later declaration or removal.
const TnTabela* nTabelaDeclarada(const QString& nome) {
    for (const auto& t : Tabelas())
        if (t.Tabela.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &t.Tabela;
    return nullptr;
}

bool nTabelaCampoExiste(TnDMConexao& conexao, const QString& tabela, const QString& coluna) {
    if (!Existe(conexao, conexao.Dialeto().SQLTabelaExiste(), tabela)) return false;
    // An empty column name asks about the table alone.
    return coluna.isEmpty() || ColunasExistentes(conexao, tabela).contains(coluna.toUpper());
}

QStringList nConverterBanco(TnDMConexao& conexao) { return nConverterBanco(conexao, nTabelasDeclaradas()); }

QStringList nConverterBanco(TnDMConexao& conexao, const QList<TnTabela>& tabelas) {
    const TnDialeto& d = conexao.Dialeto();
    QStringList feitos;
    // A statement is noted only after it ran without raising.
    auto executar = [&](const QString& sql) {
        conexao.ExecuteDirect(sql);
        feitos << sql;
    };
    // SQLite and PostgreSQL both undo schema statements on rollback, so a failure halfway leaves
    // the schema as it was.
    conexao.StartTransaction();
    try {
        for (const TnTabela& t : OrdemDeCriacao(tabelas)) {
            if (!Existe(conexao, d.SQLTabelaExiste(), t.Nome)) {
                executar(CriarTabela(d, t));
            } else {
                // Only names are compared: with A and B stored and A, B and C declared, one ALTER
                // adds C, and a changed type or length is not noticed. An added column keeps NOT
                // NULL only if it has a default to fill the existing rows.
                const QSet<QString> existentes = ColunasExistentes(conexao, t.Nome);
                for (const TnColuna& c : t.Colunas)
                    if (!existentes.contains(c.Nome.toUpper()))
                        // A column added later cannot be required of rows already stored.
                        executar(QStringLiteral("ALTER TABLE %1 ADD %2")
                                     .arg(t.Nome, DefinicaoColuna(d, TnColuna{c.Nome, c.Tipo, c.Tamanho, c.Escala,
                                                                              c.Obrigatorio && !c.Padrao.isEmpty(),
                                                                              c.Padrao},
                                                                  false)));
            }
            // Runs for new and existing tables alike, after the columns, since an index may use
            // one just added. An index is looked up by name alone.
            for (const TnIndice& i : t.Indices)
                if (!Existe(conexao, d.SQLIndiceExiste(), i.Nome))
                    executar(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                                 .arg(i.Unico ? QStringLiteral("UNIQUE ") : QString(), i.Nome, t.Nome,
                                      i.Colunas.join(QStringLiteral(", "))));
        }
        conexao.Commit();
    } catch (...) {
        conexao.RollBack();
        throw;
    }
    // Outside the transaction, so the hook can open its own; if it raises, the converted schema
    // stays.
    if (FDepoisConverter) FDepoisConverter(conexao);
    return feitos;
}
