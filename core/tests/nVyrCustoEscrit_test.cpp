// The office's cost plan: codes laid out under the mask, the tree kept
// consistent, titles without value or department, and the consult's
// composed column.
#include "nVyrTesteTarefas.h"

#include "nDecimal_U.h"
#include "nMensagens_U.h"

#include <QRegularExpression>
#include "costs/nVyrDMCustoEscrit_U.h"

namespace {

// Every test starts from the mask 9.99.999 and a chain of three rows, one per level: title 1 at 1,
// title 2 at 1.01 under it, and analytic item 3 at 1.01.001 with a value of 2500. Type 1 is a
// title and type 2 an analytic item. Tests find these rows by their codes.
class CustoEscrit : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99.999'");
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "VALORCUSTO) values (1, 1, '1', 'Despesas', 0), (2, 1, '1.01', 'Ocupação', 0), "
                 "(3, 2, '1.01.001', 'Aluguel', 2500)");
    }
    TnVyrDMCustoEscrit& Registro() {
        // The register is opened on the first call and reused, so Registro() and Ds() reach the
        // same dataset. An edit begun through one is still open when the other is called.
        if (!FRegistro) FRegistro = &Abrir<TnVyrDMCustoEscrit>("TnVyrDMCustoEscrit");
        return *FRegistro;
    }
    TnClientDataSet& Ds() { return *Registro().nClientDataSet; }

    // A new item: type and classification as typed; "ok" or the refusal.
    QString Incluir(int tipo, const char* classif, const char* descricao = "Item") {
        Ds().Append();
        Ds().FieldByName("TIPOCUSTOESCRIT").SetValue(tipo);
        Ds().FieldByName("DESCRCUSTOESCRIT").SetValue(descricao);
        try {
            // Setting the text lays the code out under the mask and can throw before anything is
            // saved. The "texto: " prefix tells that refusal apart from one Gravar returns.
            Ds().FieldByName("CLASSIFCUSTOESCRIT").SetAsString(classif);
        } catch (const EnErro& e) {
            Ds().Cancel();
            return "texto: " + e.Mensagem();
        }
        const QString r = Gravar(Ds());
        // A refused save leaves the row being entered. Cancelling it here lets the next Append
        // start from browse, which the table of cases relies on.
        if (Ds().State() != dsBrowse) Ds().Cancel();
        return r;
    }

    TnVyrDMCustoEscrit* FRegistro = nullptr;
};

// The plan's registers and consults are this module's only: another module's
// menu build gets none of them.
TEST_F(CustoEscrit, MenuActions) {
    // The pattern is anchored at the start and closed by the bar after the name, so a longer name
    // that merely begins like one of these does not match.
    const QRegularExpression membros("^actTnVyrD[MCP](CustoEscrit|CustoEscritDepart|AlterarClassifCustoEscrit|"
                                     "ImportarPlanoEspec)\\|");
    EXPECT_EQ(AcoesDoMenu(npmVyr, "actTnVyrD").filter(membros),
              QStringList({"actTnVyrDCCustoEscritDepart|01 Cadastros\\25 Custos e Produtividade\\00 Consultas|90|0",
                           "actTnVyrDCCustoEscrit|01 Cadastros\\25 Custos e Produtividade\\00 Consultas|100|0",
                           "actTnVyrDMCustoEscritDepart|01 Cadastros\\25 Custos e Produtividade|20|1",
                           "actTnVyrDMCustoEscrit|01 Cadastros\\25 Custos e Produtividade|10|1",
                           "actTnVyrDPAlterarClassifCustoEscrit|15 Utilitários|125|1",
                           "actTnVyrDPImportarPlanoEspec|01 Cadastros\\25 Custos e Produtividade|30|1"}));
    for (int modulo : {npmCadastro, npmContabil, npmProtocolo})
        EXPECT_TRUE(AcoesDoMenu(modulo, "actTnVyrD").filter(membros).isEmpty()) << modulo;
}

// The mask has levels of 1, 2 and 3 digits, so "1.1.2" is padded to 1.01.002 and "101003" is split
// into 1.01.003. "1.100" is refused because 100 does not fit the two digits of the second level.
// The cases share one register and run in order, so each accepted row is there for the next ones.
TEST_F(CustoEscrit, PlanUnderTheMask) {
    const char* const sub = "CLASSIFCUSTOESCRIT: ";
    const struct {
        const char* Caso;
        int Tipo;
        const char* Classif;
        // Compared as a prefix: a bare "texto: " checks where the refusal came from and not its
        // wording.
        QString Esperado;
        const char* Gravado;   // the code stored, when accepted
    } casos[] = {
        {"laid out", 2, "1.1.2", "ok", "1.01.002"},
        {"typed without dots", 2, "101003", "ok", "1.01.003"},
        {"comma as separator", 1, "1,2", "ok", "1.02"},
        {"duplicate", 2, "1.01.001", QString(sub) + "Custo existente!", nullptr},
        {"missing parent", 2, "1.05.001", QString(sub) + "Falta Custo título nivel anterior!", nullptr},
        {"more levels than the mask", 2, "1.01.001.1", "texto: ", nullptr},
        {"first level analytic", 2, "2", QString(sub) + "Custo c/ 1 nível devem ser Título!", nullptr},
        {"first level title", 1, "2", "ok", "2"},
        {"wider than its level", 2, "1.100", "texto: ", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString r = Incluir(c.Tipo, c.Classif);
        EXPECT_TRUE(r.startsWith(c.Esperado)) << r.toStdString();
        if (c.Gravado) {
            // Looking the row up by the laid-out code proves that the padded form was stored, not
            // the text as typed.
            EXPECT_TRUE(nDMSQLDataSet.PegarTemRegistro("CUSTOESCRIT", "CODIGOCUSTOESCRIT",
                                                       QStringLiteral("CLASSIFCUSTOESCRIT = '%1'").arg(c.Gravado)));
        }
    }
}

TEST_F(CustoEscrit, NoMaskRefusesTheCodeButNotOtherKeys) {
    Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = null");
    EXPECT_EQ(Incluir(2, "1.01.002"), "texto: " + nMensagem("nVyrSCustoEscritSemMascara"));
    // A digit needs the mask to be placed, so it throws without one; a letter returns the text
    // unchanged and the mask is not missed.
    EXPECT_THROW(Registro().ClassifContaDoKeyUp(Qt::Key_1, "1"), EnErro);
    EXPECT_EQ(Registro().ClassifContaDoKeyUp(Qt::Key_A, "1a"), "1a");
    Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99.999'");
    // The register is still the same one, so the restored mask is picked up without reopening it.
    // One digit fills the first level, and the dot that follows is added at once.
    EXPECT_EQ(Registro().ClassifContaDoKeyUp(Qt::Key_1, "1"), "1.");
}

// An item edited keeps its own code without colliding with itself, however
// many times it is saved; another item's code is still refused.
TEST_F(CustoEscrit, EditingKeepsItsOwnCode) {
    ASSERT_TRUE(Ds().Locate("CODIGOCUSTOESCRIT", {3}));
    for (const char* descricao : {"Aluguel da sede", "Aluguel e condomínio"}) {
        Ds().Edit();
        Ds().FieldByName("DESCRCUSTOESCRIT").SetValue(descricao);
        EXPECT_EQ(Gravar(Ds()), "ok") << descricao;
    }
    Ds().Edit();
    // "1.01.1" is laid out as 1.01.001, the code this row already holds, so the duplicate check
    // must leave the row itself out.
    Ds().FieldByName("CLASSIFCUSTOESCRIT").SetAsString("1.01.1");
    EXPECT_EQ(Gravar(Ds()), "ok");
    ASSERT_EQ(Incluir(2, "1.01.002"), "ok");
    ASSERT_TRUE(Ds().Locate("CODIGOCUSTOESCRIT", {3}));
    Ds().Edit();
    // Here 1.01.002 belongs to the item just added, so the same check must refuse it.
    Ds().FieldByName("CLASSIFCUSTOESCRIT").SetAsString("1.01.002");
    EXPECT_EQ(Gravar(Ds()), "CLASSIFCUSTOESCRIT: Custo existente!");
    Ds().Cancel();
    EXPECT_EQ(Valor("CUSTOESCRIT", "DESCRCUSTOESCRIT", "CODIGOCUSTOESCRIT = 3").toString(), "Aluguel e condomínio");
}

TEST_F(CustoEscrit, TitleBearsNoValueNorDepartment) {
    ASSERT_TRUE(Ds().Locate("CODIGOCUSTOESCRIT", {3}));
    Ds().Edit();
    // The department is filled while the row is still analytic, so that there is something to
    // clear when it is saved as a title.
    Ds().FieldByName("CODIGODPTOESCRIT").SetValue(1);
    EXPECT_TRUE(Registro().EdEnabledField("VALORCUSTO"));
    // The answer follows the type in the row being edited, before any save, and changes back when
    // the type does.
    Ds().FieldByName("TIPOCUSTOESCRIT").SetValue(1);
    EXPECT_FALSE(Registro().EdEnabledField("VALORCUSTO"));
    EXPECT_FALSE(Registro().EdEnabledField("CODIGODPTOESCRIT"));
    Ds().FieldByName("TIPOCUSTOESCRIT").SetValue(2);
    EXPECT_TRUE(Registro().EdEnabledField("CODIGODPTOESCRIT"));
    Ds().FieldByName("TIPOCUSTOESCRIT").SetValue(1);
    ASSERT_EQ(Gravar(Ds()), "ok");
    EXPECT_TRUE(Valor("CUSTOESCRIT", "CODIGODPTOESCRIT", "CODIGOCUSTOESCRIT = 3").isNull());
    // The value was 2500 at the start. A title ends with zero in the value but null in the
    // department.
    EXPECT_TRUE(TnDecimal::DeVariant(Valor("CUSTOESCRIT", "VALORCUSTO", "CODIGOCUSTOESCRIT = 3")).EhZero());
}

TEST_F(CustoEscrit, ConsultComposesClassificationAndDescription) {
    TnDMDataSet& consulta = Abrir("TnVyrDCCustoEscrit");
    TnClientDataSet& c = *consulta.nClientDataSet;
    ASSERT_TRUE(c.Locate("CODIGOCUSTOESCRIT", {3}));
    // The value puts a dot between code and description for an analytic item, and the display text
    // shows spaces in its place. A title has five spaces in the value itself, as in "1
    // Despesas".
    EXPECT_EQ(c.FieldByName("DESCRCUSTOESCRIT").AsString(), "1.01.001  .  Aluguel");
    EXPECT_EQ(c.FieldByName("DESCRCUSTOESCRIT").DisplayText(), "1.01.001     Aluguel");
    ASSERT_TRUE(c.Locate("CODIGOCUSTOESCRIT", {1}));
    EXPECT_EQ(c.FieldByName("DESCRCUSTOESCRIT").AsString(), "1     Despesas");
    EXPECT_EQ(c.FieldByName("TIPOCUSTOESCRIT").DisplayText(), "S");
    // A new item reaches the open consult composed the same way.
    ASSERT_EQ(Incluir(2, "1.01.002", "Condomínio"), "ok");
    // The consult was opened before the insert and is not reopened here, so finding the row shows
    // that the save was passed on to it.
    ASSERT_TRUE(c.Locate("CLASSIFCUSTOESCRIT", {"1.01.002"}));
    EXPECT_EQ(c.FieldByName("DESCRCUSTOESCRIT").AsString(), "1.01.002  .  Condomínio");
    // In the order of the classification.
    c.SetIndexName("Classificação / Descrição");
    QStringList ordem;
    for (c.First(); !c.Eof(); c.Next()) ordem << c.FieldByName("CLASSIFCUSTOESCRIT").AsString();
    // Padding makes text order match tree order, with each parent just ahead of its children.
    EXPECT_EQ(ordem, QStringList({"1", "1.01", "1.01.001", "1.01.002"}));
}

}  // namespace
