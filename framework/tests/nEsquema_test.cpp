/*
 * Runs nConverterBanco on a test database and checks both the statements it reports and the tables
 * it leaves. The conversion compares declared tables with existing ones and only adds what is
 * missing, so running it again changes nothing. Rows are then written with plain SQL, which makes
 * the database itself refuse duplicate keys, missing masters and empty required columns.
 */
#include "nClientDataSet_U.h"
#include "nDecimal_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

namespace {

// Adds no setup: each test calls the conversion itself, since that is what it checks.
class Esquema : public TnBancoTeste {};

// Declares one table in two versions, so that a test can play an upgrade. Of the new columns,
// SITUACAO is required and has a default, while DATA is required without one; the two behave
// differently once rows exist.
TnTabela TabelaTeste(bool versaoNova) {
    TnTabela t{"TESTEESQUEMA",
               {nColInteger("CODIGO", true), nColString("NOME", 40, true), nColDecimal("VALOR", 2)},
               {"CODIGO"},
               {{"TESTEESQUEMA_NOME", {"NOME"}, false}}};
    if (versaoNova) {
        t.Colunas << TnColuna{"SITUACAO", ftSmallint, 0, 0, true, "0"} << nColDate("DATA", true);
        t.Indices << TnIndice{"TESTEESQUEMA_DATA", {"DATA", "CODIGO"}, true};
    }
    return t;
}

}  // namespace

TEST_F(Esquema, ConversionCreatesThenAddsWhatIsMissingAndKeepsData) {
    int chamadasGancho = 0;
    // The hook must run once per conversion. It holds a reference to a local counter, so it is
    // cleared before the test ends, and the conversions after that are not counted.
    FDepoisConverter = [&](TnDMConexao&) { ++chamadasGancho; };
    const QString primeira = nConverterBanco(*FConexao, {TabelaTeste(false)}).join('\n');
    EXPECT_TRUE(primeira.contains("CREATE TABLE TESTEESQUEMA")) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains("CREATE INDEX TESTEESQUEMA_NOME"));
    // This row is there before the upgrade, so the second conversion has to work on a table that
    // is not empty.
    FConexao->ExecuteDirect("insert into TESTEESQUEMA (CODIGO, NOME, VALOR) values (1, 'um', 12.34)");

    // A later version declares two columns and an index more.
    const QStringList segunda = nConverterBanco(*FConexao, {TabelaTeste(true)});
    FDepoisConverter = nullptr;
    // Two columns and one index make three statements; the table and its first index exist already
    // and are not reported.
    EXPECT_EQ(segunda.size(), 3) << segunda.join('\n').toStdString();
    EXPECT_EQ(chamadasGancho, 2);
    auto ds = ExecutarSQL("select CODIGO, NOME, VALOR, SITUACAO, DATA from TESTEESQUEMA");
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), "um");
    EXPECT_EQ(ds->FieldByName("VALOR").AsDecimal(), TnDecimal::DeTexto("12.34"));
    EXPECT_EQ(ds->FieldByName("SITUACAO").AsInteger(), 0);   // the default fills stored rows
    EXPECT_TRUE(ds->FieldByName("DATA").IsNull());            // a required column added later cannot be forced

    // Up to date: nothing more to do, and an older declaration drops nothing.
    EXPECT_TRUE(nConverterBanco(*FConexao, {TabelaTeste(true)}).isEmpty());
    EXPECT_TRUE(nConverterBanco(*FConexao, {TabelaTeste(false)}).isEmpty());
    // The column can still be selected after the older declaration was applied, which proves that
    // it was not dropped.
    EXPECT_EQ(ExecutarSQL("select SITUACAO from TESTEESQUEMA")->RecordCount(), 1);
}

TEST_F(Esquema, DeclaredKeysAndReferencesHold) {
    // Called without a list, the conversion must create the tables used below, EMPRESA and ESTAB
    // among them.
    nConverterBanco(*FConexao);
    FConexao->ExecuteDirect("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Alfa')");
    FConexao->ExecuteDirect("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (1, 1, 'Matriz')");
    // The key is the pair of company and establishment, so the same pair is refused even with
    // another name.
    EXPECT_THROW(FConexao->ExecuteDirect("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (1, 1, 'X')"),
                 EnBanco);
    EXPECT_THROW(FConexao->ExecuteDirect("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (9, 1, 'X')"),
                 EnBanco);   // no such company
    EXPECT_THROW(FConexao->ExecuteDirect("insert into EMPRESA (CODIGOEMPRESA) values (2)"), EnBanco);   // name required
}

// A detail declared before its master is still created after it, and a
// cascading reference takes the detail rows with the master's.
TEST_F(Esquema, ReferencedTablesComeFirstAndCascadesDelete) {
    // The last true asks for the cascade. TESTENOTA has the same reference without it, so both
    // behaviours are tested against one master.
    const TnTabela item{"TESTEITEM",
                        {nColInteger("CODIGO", true), nColSmallInt("SEQ", true)},
                        {"CODIGO", "SEQ"},
                        {},
                        {{{"CODIGO"}, "TESTEMESTRE", {"CODIGO"}, true}}};
    const TnTabela nota{"TESTENOTA",
                        {nColInteger("CODIGO", true), nColSmallInt("SEQ", true)},
                        {"CODIGO", "SEQ"},
                        {},
                        {{{"CODIGO"}, "TESTEMESTRE", {"CODIGO"}}}};
    const TnTabela mestre{"TESTEMESTRE", {nColInteger("CODIGO", true)}, {"CODIGO"}};
    const QStringList feitos = nConverterBanco(*FConexao, {item, nota, mestre});
    // ASSERT stops here on a wrong count, because the next line reads the first element.
    ASSERT_EQ(feitos.size(), 3);
    EXPECT_TRUE(feitos[0].startsWith("CREATE TABLE TESTEMESTRE")) << feitos.join('\n').toStdString();
    FConexao->ExecuteDirect("insert into TESTEMESTRE (CODIGO) values (1), (2)");
    FConexao->ExecuteDirect("insert into TESTEITEM (CODIGO, SEQ) values (1, 1), (1, 2), (2, 1)");
    EXPECT_THROW(FConexao->ExecuteDirect("insert into TESTEITEM (CODIGO, SEQ) values (3, 1)"), EnBanco);
    FConexao->ExecuteDirect("delete from TESTEMESTRE where CODIGO = 1");
    // Two of the three rows belonged to master 1 and went with it, which leaves only (2, 1).
    EXPECT_EQ(ExecutarSQL("select count(*) from TESTEITEM")->Fields(0).AsInteger(), 1);
    // Without the cascade, a master with rows of its own stays.
    FConexao->ExecuteDirect("insert into TESTENOTA (CODIGO, SEQ) values (2, 1)");
    // Master 2 also has a row in TESTEITEM, but the cascade would remove that one; the TESTENOTA
    // row is what blocks the delete.
    EXPECT_THROW(FConexao->ExecuteDirect("delete from TESTEMESTRE where CODIGO = 2"), EnBanco);
}
