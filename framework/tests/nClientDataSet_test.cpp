/*
 * Tests the client data set against a real table: how rows are loaded into typed fields, edited,
 * checked and written back. Most tests open the fixture's ITEM table through Abrir, change rows
 * through the data set and compare the stored result with Banco. Abrir's argument chooses between
 * two ways of writing: at each Post or Delete, or later from a change log with ApplyUpdates. The
 * remaining tests build their own data sets for calculated fields, removed fields, date texts and
 * blobs read on demand.
 */
#include "nClientDataSet_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

namespace {

class DataSet : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        FConexao->ExecuteDirect("create table ITEM (CODIGO integer not null, SEQ smallint not null, NOME varchar(10) not null, "
                                "VALOR numeric(18,2), DATA date, primary key (CODIGO, SEQ))");
        FConexao->ExecuteDirect("insert into ITEM values (1, 1, 'um', 1.50, '2024-01-31')");
        FConexao->ExecuteDirect("insert into ITEM values (2, 1, 'dois', 20.00, null)");
        // The null VALOR and the null DATA above serve the tests of null order, filters and
        // conversion.
        FConexao->ExecuteDirect("insert into ITEM values (3, 1, 'tres', null, '2024-03-01')");
    }

    // The fields and their rules are set up before Open, so each test starts on the first of three
    // rows with its checks in force. With autoApply false, changes wait for ApplyUpdates.
    std::unique_ptr<TnClientDataSet> Abrir(bool autoApply) {
        auto ds = std::make_unique<TnClientDataSet>();
        ds->CommandText = "select CODIGO, SEQ, NOME, VALOR, DATA from ITEM order by CODIGO";
        ds->TableName = "ITEM";
        // Both key columns identify the row to write; every row here has SEQ 1.
        ds->KeyFields = "CODIGO;SEQ";
        ds->AutoApply = autoApply;
        ds->PodeAlterarChave = false;
        ds->CriarCampo<TnIntegerField>("CODIGO").Required = true;
        ds->CriarCampo<TnSmallIntField>("SEQ").DefaultExpression = "1";
        auto& nome = ds->CriarCampo<TnStringField>("NOME", 10);
        nome.Required = true;
        nome.DisplayLabel = "Nome";
        auto& valor = ds->CriarCampo<TnFMTBCDField>("VALOR", 2);
        valor.MinValue = 0;
        valor.MaxValue = 1000;
        valor.ConstraintErrorMessage = "Valor inválido!";
        ds->CriarCampo<TnDateField>("DATA");
        // The next code is filled in at Append, which is why a new row meets the Required rule on
        // CODIGO without the test setting it.
        ds->FieldByName("CODIGO").Definicao.AutoIncrementar = true;
        ds->Open();
        return ds;
    }

    // Reads the table with a query of its own, so it shows what was really written and not what
    // the data set holds. A null VALOR comes out as "0.00", as in "3:tres:0.00".
    QStringList Banco() {
        QStringList r;
        auto ds = ExecutarSQL("select CODIGO, NOME, VALOR from ITEM order by CODIGO");
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1:%2:%3").arg(ds->Fields(0).AsInteger()).arg(ds->Fields(1).AsString(),
                                                                               ds->Fields(2).AsDecimal().ComEscala(2).ParaSQL());
        return r;
    }
};

}  // namespace

TEST_F(DataSet, OpenConvertsStoredValuesToFieldTypes) {
    auto ds = Abrir(true);
    ASSERT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("VALOR").AsDecimal(), TnDecimal::DeTexto("1.5"));
    EXPECT_EQ(ds->FieldByName("DATA").Value().metaType().id(), QMetaType::QDate);   // ISO text on SQLite
    EXPECT_EQ(ds->FieldByName("DATA").AsDate(), QDate(2024, 1, 31));
    EXPECT_EQ(ds->FieldByName("VALOR").DisplayText(), "1,50");
    ds->Next();
    EXPECT_TRUE(ds->FieldByName("DATA").IsNull());
}

TEST_F(DataSet, ARemovedFieldLeavesTheOthersReadingTheirOwnColumns) {
    TnClientDataSet ds;
    // The column order differs from the order in which the fields are created, and SEQ is not
    // selected at all; fields must therefore find their columns by name.
    ds.CommandText = "select CODIGO, NOME, DATA, VALOR from ITEM order by CODIGO";
    ds.CriarCampo<TnIntegerField>("CODIGO");
    ds.CriarCampo<TnSmallIntField>("SEQ");
    ds.CriarCampo<TnStringField>("NOME", 10);
    // The name is matched without regard to case.
    ds.RemoverCampo("seq");
    ds.CriarCampo<TnFMTBCDField>("VALOR", 2);
    ds.CriarCampo<TnDateField>("DATA");
    EXPECT_EQ(ds.FieldNames(), QStringList({"CODIGO", "NOME", "VALOR", "DATA"}));
    // The indexes close the gap: NOME moves from 2 to 1 once SEQ is gone.
    for (int i = 0; i < ds.FieldCount(); ++i) EXPECT_EQ(ds.Fields(i).Index(), i);
    ds.Open();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "um");
    EXPECT_EQ(ds.FieldByName("VALOR").AsDecimal(), TnDecimal::DeTexto("1.5"));
    EXPECT_EQ(ds.FieldByName("DATA").AsDate(), QDate(2024, 1, 31));
}

TEST_F(DataSet, InsertEditDeleteWriteAtOnceWithDefaultsAndAutoIncrement) {
    auto ds = Abrir(true);
    int depois = 0;
    ds->AfterPost = [&](TnClientDataSet&) { ++depois; };
    ds->Append();
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 4);   // next free code
    EXPECT_EQ(ds->FieldByName("SEQ").AsInteger(), 1);      // default
    ds->FieldByName("NOME").SetAsString("quatro");
    // Text is read with a point for thousands and a comma for decimals, so this is 1234.56.
    ds->FieldByName("VALOR").SetAsString("1.234,56");
    EXPECT_THROW(ds->Post(), EnField);                      // above 1000
    EXPECT_EQ(ds->State(), dsInsert);                       // the row stays in edit
    ds->FieldByName("VALOR").SetAsString("12,34");
    ds->Post();
    // The refused Post did not count: AfterPost runs only once the row is accepted.
    EXPECT_EQ(depois, 1);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 4);

    ASSERT_TRUE(ds->Locate("CODIGO", {2}));
    ds->Edit();
    ds->FieldByName("NOME").SetValue("DOIS");
    ds->Post();
    // The third argument ignores case, so "TRES" finds the stored "tres".
    ASSERT_TRUE(ds->Locate("NOME", {"TRES"}, true));
    ds->Delete();
    EXPECT_EQ(Banco(), (QStringList{"1:um:1.50", "2:DOIS:20.00", "4:quatro:12.34"}));
    // Each change went straight to the table, so nothing is left to apply.
    EXPECT_EQ(ds->ChangeCount(), 0);
}

TEST_F(DataSet, FrameworkChecksRaiseFieldErrors) {
    auto ds = Abrir(true);
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {"NOME", QVariant(), "NOME"},
        {"NOME", "longo demais!", "NOME"},
        {"VALOR", "-1", "VALOR"},
        {"VALOR", "1,234", "VALOR"},   // three decimals in a two-decimal field
    };
    for (const Caso& c : casos) {
        ds->Append();
        // A valid name first, so that only the case's own field can fail; the NOME cases overwrite
        // it on the next line.
        ds->FieldByName("NOME").SetValue("ok");
        ds->FieldByName(c.campo).SetValue(c.valor);
        try {
            ds->Post();
            ADD_FAILURE() << c.campo << " accepted";
        } catch (const EnField& e) {
            EXPECT_EQ(e.Campo(), c.esperado);
            // Only the range check gives the field's ConstraintErrorMessage, so the text is
            // compared for -1 and not for the excess decimals.
            if (QString(c.campo) == "VALOR" && c.valor == "-1") {
                EXPECT_EQ(e.Mensagem(), "Valor inválido!");
            }
        }
        // A refused Post leaves the row in insert state; cancelling drops it, so the next case
        // starts from a new row.
        ds->Cancel();
    }
    EXPECT_THROW(ds->FieldByName("DATA").Converter("31/02/2024"), EnField);
    // A stored row's key cannot change.
    ds->First();
    ds->Edit();
    ds->FieldByName("CODIGO").SetValue(9);
    // Refused because Abrir sets PodeAlterarChave to false.
    EXPECT_THROW(ds->Post(), EnField);
    ds->Cancel();
    EXPECT_EQ(Banco().size(), 3);
}

TEST_F(DataSet, ChangeLogAppliesInOneTransactionAndFoldsChanges) {
    auto ds = Abrir(false);
    ds->Append();
    ds->FieldByName("NOME").SetValue("novo");
    ds->Post();
    ds->Edit();
    ds->FieldByName("NOME").SetValue("novo2");   // folds into the insert
    ds->Post();
    ds->First();
    ds->Edit();
    ds->FieldByName("VALOR").SetValue(QVariant::fromValue(TnDecimal::DeTexto("2.5")));
    ds->Post();
    ds->Next();
    ds->Delete();
    // Four operations make three changes: the insert with its later edit, the new VALOR of row 1
    // and the deletion of row 2.
    EXPECT_EQ(ds->ChangeCount(), 3);
    EXPECT_EQ(Banco().size(), 3);   // nothing written yet
    EXPECT_EQ(ds->ApplyUpdates(0), 0);
    // The inserted row is written once, with its final name "novo2".
    EXPECT_EQ(Banco(), (QStringList{"1:um:2.50", "3:tres:0.00", "4:novo2:0.00"}));

    // A refused change rolls back the whole apply and keeps the log.
    ds->Append();
    ds->FieldByName("NOME").SetValue("a");
    ds->Post();
    // The new row took code 5 at Append, before this statement stored the same key, so its insert
    // must fail.
    FConexao->ExecuteDirect("insert into ITEM values (5, 1, 'intruso', null, null)");   // takes the key
    ds->First();
    ds->Edit();
    ds->FieldByName("NOME").SetValue("UM");
    ds->Post();
    EXPECT_THROW(ds->ApplyUpdates(0), EnBanco);
    EXPECT_EQ(ds->ChangeCount(), 2);
    // The change of row 1 to "UM" was in the same apply and is undone with the failed insert; both
    // stay in the log.
    EXPECT_EQ(Banco().first(), "1:um:2.50");
}

TEST_F(DataSet, RowChangedByAnotherUserIsRefused) {
    auto ds = Abrir(true);
    // Deleted behind the data set, which still holds the row; its update then finds no row to
    // change, and that counts as an error.
    FConexao->ExecuteDirect("delete from ITEM where CODIGO = 1");
    ds->First();
    ds->Edit();
    ds->FieldByName("NOME").SetValue("x");
    EXPECT_THROW(ds->Post(), EnBanco);
    // The row stays in edit, so what was typed is not lost.
    EXPECT_EQ(ds->State(), dsEdit);
}


TEST_F(DataSet, WhatBeforeDeleteWritesInItsTransactionEndsWithTheDelete) {
    auto ds = Abrir(true);
    QString nome = "junto";
    // The handler opens the transaction and leaves it open: Delete has to join it and end it, by
    // commit or by rollback. nome is captured by reference, so a later assignment changes what the
    // handler writes.
    ds->BeforeDelete = [this, &nome](TnClientDataSet&) {
        FConexao->StartTransaction();
        FConexao->ExecuteDirect("update ITEM set NOME = '" + nome + "' where CODIGO = 3");
    };
    ds->First();
    ds->Delete();   // both written
    EXPECT_FALSE(FConexao->InTransaction());
    EXPECT_EQ(Banco(), (QStringList{"2:dois:20.00", "3:junto:0.00"}));

    FConexao->ExecuteDirect("delete from ITEM where CODIGO = 2");   // gone under the data set
    nome = "outro";
    ds->First();
    // The data set still shows row 2, but the table no longer has it. The delete fails after the
    // handler has written "outro", and the rollback brings "junto" back.
    EXPECT_THROW(ds->Delete(), EnBanco);
    EXPECT_FALSE(FConexao->InTransaction());
    EXPECT_EQ(Banco(), (QStringList{"3:junto:0.00"})) << "the refused delete undoes what came with it";
    // The refused row stays in the data set, beside row 3.
    EXPECT_EQ(ds->RecordCount(), 2);
}
TEST(Campo, DateTimeTextsAsEnginesAndUsersWriteThem) {
    TnClientDataSet ds;
    const TnField& campo = ds.CriarCampo<TnDateTimeField>("MOMENTO");
    // Covers ISO texts with a space or a T, day-first texts with blanks around them, and a date
    // alone, which becomes midnight. Impossible dates such as 30 February are refused and not
    // carried over into March.
    const struct {
        const char* Texto;
        QDateTime Esperado;   // invalid: refused
    } casos[] = {
        {"2024-03-01 13:45:10.123", QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10, 123))},
        {"2024-03-01 13:45:10", QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10))},
        {"2024-03-01T13:45:10", QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10))},
        {" 01/03/2024 13:45 ", QDateTime(QDate(2024, 3, 1), QTime(13, 45))},
        {"2024-03-01", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
        {"2024-02-30 10:00:00", {}},
        {"2024-13-01T10:00:00.000", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        if (c.Esperado.isValid())
            EXPECT_EQ(campo.Converter(QString::fromLatin1(c.Texto)).toDateTime(), c.Esperado);
        else
            EXPECT_THROW(campo.Converter(QString::fromLatin1(c.Texto)), EnField);
    }
}

TEST_F(DataSet, OrderBookmarksAndEvents) {
    auto ds = Abrir(true);
    ds->Indexs = {{"Nome", "NOME", "NOME", false}};
    ds->SetIndexName("Nome");
    QStringList nomes;
    for (ds->First(); !ds->Eof(); ds->Next()) nomes << ds->FieldByName("NOME").AsString();
    EXPECT_EQ(nomes, (QStringList{"um", "tres", "dois"}));   // descending
    ds->SetIndexFieldNames("VALOR");   // nulls first
    // Row 3 has the null VALOR and comes first; the last is row 2 with 20.00.
    ds->First();
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 3);
    ds->Last();
    const auto marca = ds->GetBookmark();
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 2);
    // Moves away from the marked row, so that only the bookmark can bring the cursor back to it.
    ds->First();
    ds->GotoBookmark(marca);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 2);
    // FindKey compares its values with the fields of the current order, so CODIGO must be the
    // order before 1 is looked up.
    ds->SetIndexFieldNames("CODIGO");
    EXPECT_TRUE(ds->FindKey({1}));
    EXPECT_EQ(ds->FieldByName("VALOR").AsDecimal(), TnDecimal::DeTexto("1.5"));

    int rolagens = 0, mudancas = 0;
    ds->AfterScroll = [&](TnClientDataSet&) { ++rolagens; };
    QObject::connect(ds.get(), &TnClientDataSet::DadosMudaram, [&] { ++mudancas; });
    // Two changes of order while the controls are disabled are reported as one signal when they
    // are enabled again.
    ds->DisableControls();
    ds->SetIndexFieldNames("CODIGO");
    ds->SetIndexFieldNames("NOME");
    EXPECT_EQ(mudancas, 0);
    ds->EnableControls();
    EXPECT_EQ(mudancas, 1);
    ds->First();
    ds->Next();
    // The counter was already connected during the changes of order, so 2 means that First and
    // Next count once each and reordering not at all.
    EXPECT_EQ(rolagens, 2);

    ds->OnFilterRecord = [](TnClientDataSet& d, bool& aceito) { aceito = d.FieldByName("CODIGO").AsInteger() != 2; };
    ds->SetFiltered(true);
    EXPECT_EQ(ds->RecordCount(), 2);
    // Locate searches only the rows the filter lets through.
    EXPECT_FALSE(ds->Locate("CODIGO", {2}));
    ds->SetFiltered(false);
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST_F(DataSet, CalculatedFieldsFollowTheRow) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->CommandText = "select CODIGO, NOME from ITEM order by CODIGO";
    ds->CriarCampo<TnIntegerField>("CODIGO");
    ds->CriarCampo<TnStringField>("NOME", 10);
    ds->CriarCampo<TnStringField>("ROTULO", 20).FieldKind = fkCalculated;
    // Without the log an edit changes the row in memory and leaves nothing to be written to the
    // table.
    ds->nLogChanges = false;
    ds->OnCalcFields = [](TnClientDataSet& d) {
        d.FieldByName("ROTULO").SetValue(d.FieldByName("CODIGO").AsString() + " - " + d.FieldByName("NOME").AsString());
    };
    ds->Open();
    EXPECT_EQ(ds->FieldByName("ROTULO").AsString(), "1 - um");
    ds->Edit();
    ds->FieldByName("NOME").SetValue("UM");
    ds->Post();
    // Post calculates the field again from the new NOME.
    EXPECT_EQ(ds->FieldByName("ROTULO").AsString(), "1 - UM");
    EXPECT_EQ(Banco().first(), "1:um:1.50");   // a consult's edits stay in memory
}

TEST_F(DataSet, FilterTextSelectsRowsAndRefusesUnknownFields) {
    auto ds = Abrir(true);
    ds->SetFilter("VALOR >= 10 or NOME = 'um'");
    EXPECT_EQ(ds->RecordCount(), 3);   // not yet filtered
    ds->SetFiltered(true);
    QStringList nomes;
    for (ds->First(); !ds->Eof(); ds->Next()) nomes << ds->FieldByName("NOME").AsString();
    // Row 1 passes by its name and row 2 by its 20.00; row 3, with a null VALOR, meets neither
    // condition.
    EXPECT_EQ(nomes, (QStringList{"um", "dois"}));
    // With filtering on, a new text takes effect at once and leaves only row 2.
    ds->SetFilter("DATA is null");
    EXPECT_EQ(ds->RecordCount(), 1);
    // The text is checked when it is set, for unknown fields and for incomplete conditions alike,
    // and not when rows are first tested.
    EXPECT_THROW(ds->SetFilter("NAOEXISTE = 1"), EnErro);
    EXPECT_THROW(ds->SetFilter("VALOR >= "), EnErro);
    EXPECT_EQ(ds->Filter(), "DATA is null");   // a refused text leaves the filter as it was
    EXPECT_EQ(ds->RecordCount(), 1);
}

TEST_F(DataSet, BlobsReadOnDemandAndNeverWrittenBackUnread) {
    FConexao->ExecuteDirect("create table NOTA (CODIGO integer not null primary key, TITULO varchar(20), TEXTO text)");
    FConexao->ExecuteDirect("insert into NOTA values (1, 'a', 'texto longo um'), (2, 'b', null)");
    TnClientDataSet ds;
    ds.CommandText = "select t_t.* from NOTA t_t order by t_t.CODIGO desc";
    ds.TableName = "NOTA";
    ds.KeyFields = "CODIGO";
    ds.AutoApply = true;
    // TEXTO is not loaded by Open but fetched when it is first read.
    ds.BlobsSobDemanda = true;
    ds.CriarCampo<TnIntegerField>("CODIGO");
    ds.CriarCampo<TnStringField>("TITULO", 20);
    ds.CriarCampo<TnMemoField>("TEXTO");
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FieldByName("CODIGO").AsInteger(), 2);   // the statement's order survives
    // Changing another column writes that column only.
    ds.Last();
    ds.Edit();
    ds.FieldByName("TITULO").SetValue("A");
    // Another writer changes TEXTO while this row is in edit. Had Post written the unread TEXTO as
    // well, this text would be lost.
    FConexao->ExecuteDirect("update NOTA set TEXTO = 'mudado por outro' where CODIGO = 1");
    ds.Post();
    EXPECT_EQ(nDMSQLDataSet.PegarValorCampo("NOTA", "TEXTO", "CODIGO = 1").toString(), "mudado por outro");
    EXPECT_EQ(ds.FieldByName("TEXTO").AsString(), "mudado por outro");   // read when first asked for
    ds.Edit();
    // An empty text is a value of its own: it counts as a change and replaces the stored text.
    ds.FieldByName("TEXTO").SetValue("");
    ds.Post();
    EXPECT_EQ(nDMSQLDataSet.PegarValorCampo("NOTA", "TEXTO", "CODIGO = 1").toString(), "");
    ds.First();
    // Row 2 has no text in the table, and reading on demand keeps it null.
    EXPECT_TRUE(ds.FieldByName("TEXTO").IsNull());
}
