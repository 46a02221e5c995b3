// Office materials and their units: the conversion factor's check and the
// change of a material's unit, which re-expresses the quantities already
// stored in purchase-note and requisition items, in one transaction.
#include "nConexao_U.h"
#include "nDecimal_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// Fixture for changing a material's unit. Rows go in by direct SQL, so the data module finds them
// already stored, and results are read back from the tables. Factors run from the unit a material
// is changed to towards the one it had, and stored quantities are divided by them.
class MatlEscrit : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // 1 unit, 2 box of 12 units, 3 ream; material 1 in boxes, 2 in units.
        Executar("insert into UNIDADEMEDIDA (CODIGOUNIDMED, SIGLAUNIDMED, DESCRUNIDMED) values "
                 "(1, 'UN', 'Unidade'), (2, 'CX', 'Caixa'), (3, 'RM', 'Resma')");
        Executar("insert into MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, CODIGOUNIDMED, ESTOQUEMINIMO, "
                 "ESTOQUEMAXIMO) values (1, 'Papel A4', 2, 0, 0), (2, 'Toner', 1, 0, 0)");
    }
    // One origin unit holds fator destination units, so box to unit is 12. The text uses a decimal
    // comma and goes through TnDecimal, which keeps all nine decimals.
    void Conversao(int origem, int destino, const char* fator) {
        ExecutarSQL("insert into UNIDMEDCONVERSAO (CODIGOUNIDMEDORIG, CODIGOUNIDMEDDEST, VALORCONVERSAO) "
                    "values (:o, :d, :f)",
                    {origem, destino, TnDecimal::DeTexto(fator).ParaVariant()}, false);
    }
    // The quantity fills both QTDEMATL and QTDEMATLCONV, so :q appears twice in the SQL but once
    // in the values. Only QTDEMATLCONV is read back by Quantidades.
    void ItemNota(int numero, int material, const char* qtdeConv) {
        ExecutarSQL("insert into ITEMNEESCRIT (CODIGOPESSOA, NUMERONE, SERIENE, CODIGOMATLESCRIT, CODIGOUNIDMED, "
                    "VALORUNITMATL, QTDEMATL, TOTALMATL, QTDEMATLCONV, DATAHORALCTO) "
                    "values (7, :n, '1', :m, 2, 10, :q, 10, :q, :h)",
                    {numero, material, TnDecimal::DeTexto(qtdeConv).ParaVariant(),
                     QDateTime(QDate(2025, 3, 1), QTime(9, 0))},
                    false);
    }
    void ItemReq(int numero, int material, const char* qtde) {
        ExecutarSQL("insert into REQITEMESTALMOX (NUMEROREQEST, CODIGOMATLESCRIT, SEQREQITEM, QTDEMATL) "
                    "values (:n, :m, 1, :q)",
                    {numero, material, TnDecimal::DeTexto(qtde).ParaVariant()}, false);
    }
    // "table:quantity" of every stored item, in key order, in SQL form.
    QStringList Quantidades() {
        QStringList r;
        auto ds = ExecutarSQL("select 'NE' as T, NUMERONE as N, CODIGOMATLESCRIT as M, QTDEMATLCONV as Q "
                              "from ITEMNEESCRIT union all "
                              "select 'REQ', NUMEROREQEST, CODIGOMATLESCRIT, QTDEMATL from REQITEMESTALMOX "
                              "order by 1, 2, 3");
        // Rounding to nine decimals and then showing three hides the residue of a periodic factor:
        // 2 / 0.083333333 is 24.000000096 and prints as 24.000.
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1 %2/%3 %4").arg(ds->FieldByName("T").AsString(), ds->FieldByName("N").AsString(),
                                                  ds->FieldByName("M").AsString(),
                                                  RoundValor(ds->FieldByName("Q").AsDecimal(), 9).ComEscala(3).ParaSQL());
        return r;
    }
    int Unidade(int material) {
        return Valor("MATLESCRIT", "CODIGOUNIDMED", QStringLiteral("CODIGOMATLESCRIT = %1").arg(material)).toInt();
    }
    // Opened at the first call and reused, so the dataset keeps the rows it read then. SQL run
    // afterwards is not seen until Refresh.
    TnClientDataSet& Materiais() {
        if (!FMateriais) FMateriais = Abrir("TnVyrDMMatlEscrit").nClientDataSet;
        return *FMateriais;
    }
    // Gives "ok" or the refusal's text. EXPECT is used because gtest's ASSERT macros need a void
    // function. After a refusal the edit is cancelled, so the next call starts from browse state
    // with the old unit.
    QString MudarUnidade(int material, int unidade) {
        EXPECT_TRUE(Materiais().Locate("CODIGOMATLESCRIT", {material}));
        Materiais().Edit();
        Materiais().FieldByName("CODIGOUNIDMED").SetValue(unidade);
        const QString r = Gravar(Materiais());
        if (Materiais().State() != dsBrowse) Materiais().Cancel();
        return r;
    }

    // gtest builds a new fixture for each test, so this starts null every time.
    TnClientDataSet* FMateriais = nullptr;
};

TEST_F(MatlEscrit, ConversionFactorMustBePositive) {
    TnClientDataSet& ds = *Abrir("TnVyrDMUnidMedConversao").nClientDataSet;
    for (const char* fator : {"0", "-1", "0,000000001"}) {
        SCOPED_TRACE(fator);
        ds.Append();
        ds.FieldByName("CODIGOUNIDMEDORIG").SetValue(2);
        ds.FieldByName("CODIGOUNIDMEDDEST").SetValue(1);
        ds.FieldByName("VALORCONVERSAO").SetAsString(fator);
        // True only for the smallest nine-decimal factor, the one case that must be accepted. For
        // "0" the second character read is the string's terminator.
        const bool positivo = fator[0] == '0' && fator[1] == ',';
        EXPECT_EQ(Gravar(ds), positivo ? "ok" : "VALORCONVERSAO: " + nMensagem("nVyrSValorConversaoInvalido"));
        if (ds.State() != dsBrowse) ds.Cancel();
    }
}

// Boxes of 12 to units: the stored box quantities are multiplied by 12, i.e.
// divided by the factor from units to boxes; other materials stay.
TEST_F(MatlEscrit, UnitChangeReexpressesStoredQuantitiesOfTheMaterialOnly) {
    Conversao(1, 2, "0,083333333");   // one unit is 1/12 box: a factor that needs the 9 decimals
    // This is the factor the change below uses: the new unit 3 as origin, the old unit 2 as
    // destination.
    Conversao(3, 2, "3");
    ItemNota(10, 1, "2");
    ItemNota(11, 1, "1,5");
    // Material 2 shares note 10 with material 1, so a conversion that filtered by note alone would
    // alter this 5.
    ItemNota(10, 2, "5");
    ItemReq(20, 1, "1");
    ItemReq(21, 2, "4");
    ASSERT_EQ(MudarUnidade(1, 3), "ok");   // boxes to reams: 1 ream = 3 boxes
    EXPECT_EQ(Unidade(1), 3);
    // Divided by 3: 2 gives 0.667, 1.5 gives 0.500 and 1 gives 0.333. Material 2 keeps 5 and 4.
    EXPECT_EQ(Quantidades(), QStringList({"NE 10/1 0.667", "NE 10/2 5.000", "NE 11/1 0.500", "REQ 20/1 0.333",
                                          "REQ 21/2 4.000"}));
    // Read at nine decimals, because the three shown by Quantidades would hide a coarser rounding.
    EXPECT_EQ(TnDecimal::DeVariant(Valor("REQITEMESTALMOX", "QTDEMATL", "NUMEROREQEST = 20"), 9).ParaSQL(),
              "0.333333333");
}

TEST_F(MatlEscrit, UnitChangeNeedsTheConversionFromTheNewUnitWhenInUse) {
    const struct {
        const char* Caso;
        // Which table receives an item of material 1 with quantity 2.
        bool NaNota, NaReq;
        int Origem, Destino;   // the conversion present; 0: none
        int Nova;
        bool Aceita;
        QStringList Depois;
    } casos[] = {
        {"unused, no conversion", false, false, 0, 0, 1, true, {}},
        {"only the old-to-new direction, in a note", true, false, 2, 1, 1, false, {"NE 10/1 2.000"}},
        {"only the old-to-new direction, in a requisition", false, true, 2, 1, 1, false, {"REQ 20/1 2.000"}},
        {"requisitions only, conversion present", false, true, 1, 2, 1, true, {"REQ 20/1 24.000"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar("delete from UNIDMEDCONVERSAO");
        Executar("delete from ITEMNEESCRIT");
        Executar("delete from REQITEMESTALMOX");
        Executar("update MATLESCRIT set CODIGOUNIDMED = 2");
        // The update above bypasses the dataset. Without the refresh, a row left at unit 1 by an
        // accepted case would be set to 1 again, which is no change of unit.
        Materiais().Refresh();
        if (c.Origem) Conversao(c.Origem, c.Destino, c.Origem == 1 ? "0,083333333" : "12");
        if (c.NaNota) ItemNota(10, 1, "2");
        if (c.NaReq) ItemReq(20, 1, "2");
        // The message takes the origin and then the destination of the conversion looked up: new
        // unit 1, old unit 2.
        EXPECT_EQ(MudarUnidade(1, c.Nova),
                  c.Aceita ? QString("ok") : "erro: " + nMensagem("nVyrSSemUnidadeMedidaConversao").arg("1", "2"));
        EXPECT_EQ(Unidade(1), c.Aceita ? c.Nova : 2);
        EXPECT_EQ(Quantidades(), c.Depois);
    }
}

// The material's own write refused after the quantities were converted: the
// conversion is undone with it, and the retry converts once.
TEST_F(MatlEscrit, RefusedWriteLeavesQuantitiesAndUnitAsTheyWere) {
    Conversao(3, 2, "4");
    ItemNota(10, 1, "8");
    ItemReq(20, 1, "2");
    // Opened before the delete, so the dataset still holds the row and the refusal comes from the
    // write, not from Locate.
    Materiais();
    Executar("delete from MATLESCRIT where CODIGOMATLESCRIT = 1");   // by another user, meanwhile
    EXPECT_EQ(MudarUnidade(1, 3).left(5), "erro:");
    EXPECT_FALSE(FConexao->InTransaction());
    EXPECT_EQ(Quantidades(), QStringList({"NE 10/1 8.000", "REQ 20/1 2.000"}));
    // The row returns with its old unit. The dataset is not refreshed, so the retry edits the row
    // it already held.
    Executar("insert into MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, CODIGOUNIDMED, ESTOQUEMINIMO, "
             "ESTOQUEMAXIMO) values (1, 'Papel A4', 2, 0, 0)");
    ASSERT_EQ(MudarUnidade(1, 3), "ok");
    EXPECT_EQ(Unidade(1), 3);
    // 8 / 4 and 2 / 4. Had the refused attempt's conversion survived, these would be 0.500 and
    // 0.125.
    EXPECT_EQ(Quantidades(), QStringList({"NE 10/1 2.000", "REQ 20/1 0.500"}));
}

TEST_F(MatlEscrit, NewMaterialOrUntouchedUnitConvertsNothing) {
    // With this conversion present, an unwanted re-expression would succeed and show as 2.000
    // instead of 8.000.
    Conversao(3, 2, "4");
    ItemNota(10, 1, "8");
    TnClientDataSet& ds = Materiais();
    ASSERT_TRUE(ds.Locate("CODIGOMATLESCRIT", {1}));
    ds.Edit();
    ds.FieldByName("ESTOQUEMAXIMO").SetAsString("10");
    EXPECT_EQ(Gravar(ds), "ok");
    // A new material has no earlier unit to convert from, although unit 3 has a factor.
    ds.Append();
    ds.FieldByName("DESCRMATLESCRIT").SetValue("Grampos");
    ds.FieldByName("CODIGOUNIDMED").SetValue(3);
    EXPECT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Quantidades(), QStringList({"NE 10/1 8.000"}));
    EXPECT_EQ(ds.FieldByName("CODIGOMATLESCRIT").AsInteger(), 3);
}

}  // namespace
