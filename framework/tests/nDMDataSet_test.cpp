// Registers and consults in the module's style, from the test package.
#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nDMSelecao_U.h"
#include "nDecimal_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMenuAcoes_U.h"
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

namespace {

class Cadastro : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        ASSERT_TRUE(FPacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTeste")) << FPacotes.Erros().join('\n').toStdString();
        // The tables are not created by hand here, so the inserts below must come after this
        // conversion, which itself follows the opening of the package.
        nConverterBanco(*FConexao);
        FConexao->ExecuteDirect("insert into TESTEGRUPO values (1, 'Papelaria')");
        FConexao->ExecuteDirect("insert into TESTEPRODUTO (CODIGOPRODUTO, DESCRPRODUTO, TIPOPRODUTO, DATAPRODUTO) "
                                "values (1, 'Lápis', 2, '2025-03-01')");
    }
    // The data modules go first, because their classes come from the package closed after them,
    // and the base closes the database last. The active selection is shared by the whole program;
    // left in place, its period would filter the next test's rows.
    void TearDown() override {
        FCadastro.reset();
        FConsulta.reset();
        nLiberarSelecaoAtiva();
        FPacotes.FecharTodos();
        TnBancoTeste::TearDown();
    }
    // Creates the module from its class name and opens it. The fixture member passed in owns it,
    // and the returned reference is valid until that member is reset.
    TnDMDataSet& Abrir(std::unique_ptr<TnDM>& dm, const char* classe) {
        dm = CriarDM(classe);
        EXPECT_NE(dm, nullptr);
        auto* ds = qobject_cast<TnDMDataSet*>(dm.get());
        ds->Abrir();
        return *ds;
    }
    // Posts and returns "FIELD: message" for a refusal or "posted" for success. A refused record
    // must still be in insert state, which lets a test correct one field and post again.
    QString EnFieldDe(TnClientDataSet& ds) {
        try {
            ds.Post();
        } catch (const EnField& e) {
            EXPECT_EQ(ds.State(), dsInsert);
            return e.Campo() + ": " + e.Mensagem();
        }
        return "posted";
    }

    TnPacotes FPacotes;
    std::unique_ptr<TnDM> FCadastro, FConsulta;
};

}  // namespace

TEST_F(Cadastro, MenuActionsFollowTheDefinitionAndTheModuleSet) {
    TnActionList fora, dentro;
    // With only the finance module present the product screen gets no action, since it belongs to
    // a module left out of the set.
    nMontarAcoes(fora, TnPerModulos{npmFinanceiro}, {});
    EXPECT_EQ(fora.FindAction("actTnTesteDMProduto"), nullptr);
    nMontarAcoes(dentro, TnPerModulos{npmCadastro, npmVyr}, {});
    int doProduto = 0;
    // Adds the result of the comparison, 0 or 1, so the sum is the number of actions for that
    // class.
    for (int i = 0; i < dentro.Count(); ++i) doProduto += dentro[i].NomeClasse == "TnTesteDMProduto";
    EXPECT_EQ(doProduto, 2);   // one per menu item
    const TnAction* a = dentro.FindAction("actTnTesteDMProduto");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Category, "01 Cadastros\\90 Testes");
    EXPECT_EQ(a->Caption, "Produtos");
    EXPECT_EQ(a->Index, 10);
    EXPECT_EQ(a->ShortCut, "Shift+Ctrl+P");
    EXPECT_EQ(a->ImageIndex, 12);
    EXPECT_TRUE(a->CriarMenu);
    EXPECT_EQ(a->VerificaSelecao, "DataProduto_MAIORIGUAL;DataProduto_MENORIGUAL");
    // The consult's action is found by name and makes no menu entry.
    const TnAction* c = dentro.FindAction("ACTTNTESTEDCPRODUTO");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->CriarMenu);
    EXPECT_EQ(c->Category, "01 Cadastros\\90 Testes\\00 Consultas");
}

TEST_F(Cadastro, InsertWithDefaultsAndRefusalsNamingTheField) {
    TnDMDataSet& cad = Abrir(FCadastro, "TnTesteDMProduto");
    TnClientDataSet& ds = *cad.nClientDataSet;
    // One record goes through the whole test. Each refusal is corrected before the next is
    // provoked, so every message comes from a single cause.
    ds.Append();
    EXPECT_EQ(ds.FieldByName("CODIGOPRODUTO").AsInteger(), 2);   // next free code
    EXPECT_EQ(ds.FieldByName("TIPOPRODUTO").AsInteger(), 2);     // default
    EXPECT_EQ(ds.FieldByName("DATAPRODUTO").DisplayLabel, "Data");   // from the dictionary
    EXPECT_EQ(EnFieldDe(ds), "DESCRPRODUTO: O campo \"Descrição\" é obrigatório.");
    ds.FieldByName("DESCRPRODUTO").SetValue(" Caneta");
    EXPECT_EQ(EnFieldDe(ds), "DESCRPRODUTO: A descrição não pode começar com espaço.");
    ds.FieldByName("DESCRPRODUTO").SetValue("Caneta");
    // In this format the point groups thousands and the comma starts the decimals, so this is
    // 1500.00, which is refused, while "2,50" further down is accepted.
    ds.FieldByName("VALORPRODUTO").SetAsString("1.500,00");
    EXPECT_EQ(EnFieldDe(ds), "VALORPRODUTO: Valor inválido!");
    ds.FieldByName("VALORPRODUTO").SetAsString("2,50");
    ds.FieldByName("CODIGOGRUPO").SetValue(9);
    // Compares only the first 13 characters, the field name with its colon and space, so the
    // wording of the message is left open.
    EXPECT_EQ(EnFieldDe(ds).left(13), "CODIGOGRUPO: ");   // no such group
    ds.FieldByName("CODIGOGRUPO").SetValue(1);
    ds.FieldByName("CODIGOPRODUTO").SetValue(10000);
    EXPECT_EQ(EnFieldDe(ds), "CODIGOPRODUTO: Código do produto inválido!");
    ds.FieldByName("CODIGOPRODUTO").SetValue(2);
    EXPECT_EQ(EnFieldDe(ds), "posted");
    // Reads the table itself, which shows that Post reached the database and not just the dataset.
    EXPECT_EQ(nDMSQLDataSet.PegarValorCampo("TESTEPRODUTO", "DESCRPRODUTO", "CODIGOPRODUTO = 2").toString(), "Caneta");
}

TEST_F(Cadastro, FieldRulesAndAutomaticValues) {
    TnDMDataSet& cad = Abrir(FCadastro, "TnTesteDMProduto");
    TnClientDataSet& ds = *cad.nClientDataSet;
    EXPECT_TRUE(cad.EdEnabledField("VALORPRODUTO"));
    ds.Edit();
    // The value is set while the field is still enabled, so there is something for the rule to
    // clear once the type changes.
    ds.FieldByName("VALORPRODUTO").SetValue(5);
    // The text is looked up in the field's value list and stored as its number, 1; DisplayText
    // turns it back into the text.
    ds.FieldByName("TIPOPRODUTO").SetAsString("Sintético");   // value-list text
    EXPECT_EQ(ds.FieldByName("TIPOPRODUTO").AsInteger(), 1);
    EXPECT_FALSE(cad.EdEnabledField("VALORPRODUTO"));          // the change handler ran the rule
    ds.Post();
    // The 5 typed earlier is not saved: a product of this type is stored with a null value.
    EXPECT_TRUE(nDMSQLDataSet.PegarValorCampo("TESTEPRODUTO", "VALORPRODUTO", "CODIGOPRODUTO = 1").isNull());
    EXPECT_EQ(ds.FieldByName("TIPOPRODUTO").DisplayText(), "Sintético");
}

TEST_F(Cadastro, OpenConsultKeptInStepWithTheRegister) {
    // The consult is opened before the register, so it is already there when the register posts
    // its changes.
    TnDMDataSet& con = Abrir(FConsulta, "TnTesteDCProduto");
    TnDMDataSet& cad = Abrir(FCadastro, "TnTesteDMProduto");
    // The global name is the class name without its leading T.
    EXPECT_EQ(FindGlobalDataModule("nTesteDCProduto"), &con);
    TnClientDataSet& ds = *cad.nClientDataSet;
    TnClientDataSet& lista = *con.nClientDataSet;
    ASSERT_EQ(lista.RecordCount(), 1);
    // The number in brackets is the product's type, not its code: product 1 has type 2.
    EXPECT_EQ(lista.FieldByName("ROTULO").AsString(), "Lápis (2)");

    ds.Append();
    ds.FieldByName("DESCRPRODUTO").SetValue("Borracha");
    ds.Post();
    ASSERT_EQ(lista.RecordCount(), 2);
    ASSERT_TRUE(lista.Locate("CODIGOPRODUTO", {2}));
    EXPECT_EQ(lista.FieldByName("ROTULO").AsString(), "Borracha (2)");   // computed as its statement does

    ASSERT_TRUE(ds.Locate("CODIGOPRODUTO", {1}));
    ds.Edit();
    ds.FieldByName("DESCRPRODUTO").SetValue("Lapiseira");
    ds.Post();
    ASSERT_TRUE(lista.Locate("CODIGOPRODUTO", {1}));
    EXPECT_EQ(lista.FieldByName("ROTULO").AsString(), "Lapiseira (2)");

    // The register is still on product 1 after the edit, so that is the row deleted and the one
    // that must leave the consult.
    ds.Delete();
    EXPECT_EQ(lista.RecordCount(), 1);
    EXPECT_FALSE(lista.Locate("CODIGOPRODUTO", {1}));
    EXPECT_EQ(lista.ChangeCount(), 0);   // a consult writes nothing
    // What the consult shows is what its statement reads.
    con.AtualizarDados();
    // Reading again from the database gives the same single row, so the copy kept in step had not
    // drifted from the stored data.
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.FieldByName("ROTULO").AsString(), "Borracha (2)");
}

TEST_F(Cadastro, ModuleWidePeriodFiltersBothEndsIncluded) {
    FConexao->ExecuteDirect("insert into TESTEPRODUTO (CODIGOPRODUTO, DESCRPRODUTO, TIPOPRODUTO, DATAPRODUTO) values "
                            "(2, 'a', 2, '2025-03-31'), (3, 'b', 2, '2025-04-01'), (4, 'c', 2, '2025-02-28'), "
                            "(5, 'd', 2, null)");
    TnDMSelecao* selecao = nSelecaoAtiva();
    // The parameter is the field name plus a suffix for the comparison. The selection is filled
    // before the register opens, as the period is applied when its rows are read.
    selecao->CriarParam("DATAPRODUTO_MAIORIGUAL", QDate(2025, 3, 1));
    selecao->CriarParam("DATAPRODUTO_MENORIGUAL", QDate(2025, 3, 31));
    TnDMDataSet& cad = Abrir(FCadastro, "TnTesteDMProduto");
    QList<int> codigos;
    for (cad.nClientDataSet->First(); !cad.nClientDataSet->Eof(); cad.nClientDataSet->Next())
        codigos << cad.nClientDataSet->FieldByName("CODIGOPRODUTO").AsInteger();
    // Products 1 and 2 fall exactly on the two ends, 1 and 31 March. Product 3 is a day late, 4 is
    // a day early, and 5 has a null date, which no comparison matches.
    EXPECT_EQ(codigos, (QList<int>{1, 2}));
    // A screen that names no pair sees every row.
    TnDMDataSet& con = Abrir(FConsulta, "TnTesteDCProduto");
    EXPECT_EQ(con.nClientDataSet->RecordCount(), 5);
}

TEST_F(Cadastro, DetailFollowsItsMasterRow) {
    FConexao->ExecuteDirect("insert into TESTEGRUPO values (2, 'Limpeza')");
    FConexao->ExecuteDirect("update TESTEPRODUTO set CODIGOGRUPO = 1 where CODIGOPRODUTO = 1");
    TnDMDataSet& grupos = Abrir(FConsulta, "TnTesteDCGrupo");
    // The second argument is the field that links the two: the detail shows the products whose
    // CODIGOGRUPO equals that of the master's current row.
    TnDMDataSet* produtos = grupos.CriarDetalhe("TnTesteDMProduto", "CODIGOGRUPO");
    ASSERT_NE(produtos, nullptr);
    EXPECT_EQ(produtos->Mestre(), &grupos);
    EXPECT_EQ(produtos->nClientDataSet->RecordCount(), 1);
    // Moving the master is enough to reload the detail; nothing is called on it here.
    grupos.nClientDataSet->Next();   // group 2: no products yet
    EXPECT_EQ(produtos->nClientDataSet->RecordCount(), 0);
    produtos->nClientDataSet->Append();
    EXPECT_EQ(produtos->nClientDataSet->FieldByName("CODIGOGRUPO").AsInteger(), 2);   // the master's key
    produtos->nClientDataSet->FieldByName("DESCRPRODUTO").SetValue("Sabão");
    produtos->nClientDataSet->Post();
    // Goes to group 1 and back to group 2, so the detail is loaded again and the new product has
    // to be found by its group.
    grupos.nClientDataSet->First();
    grupos.nClientDataSet->Next();
    EXPECT_EQ(produtos->nClientDataSet->RecordCount(), 1);
    EXPECT_EQ(produtos->nClientDataSet->FieldByName("DESCRPRODUTO").AsString(), "Sabão");
    // An unknown class throws, so a mistyped name shows up where the detail is created.
    EXPECT_THROW(grupos.CriarDetalhe("TnNaoExiste", "X"), EnErro);
}
