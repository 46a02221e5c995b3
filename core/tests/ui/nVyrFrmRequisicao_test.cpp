// The warehouse requisitions as the menu opens them: the items in a grid
// under the requisition, an item of a material tied to a service billed to a
// client through the window, and the four reports in PDF. Pictures and PDFs
// stay in the build folder to be looked at.
#include "nDecimal_U.h"
#include "nFrmVisDataSet_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QLineEdit>

// Exercises the requisition window and its reports on requisition 7, which starts with one item of
// a material without a service. One test adds an item through the data set, and another types it
// key by key, so both the field rules and the keyboard path are covered. In both, choosing
// material 2 brings in its service, and saving writes to REQITEMESTALMOX and, when the item is
// billed, to SERVICOVARIAVEL. The report test changes the seeded item by SQL before opening the
// registers. FForm holds the window until TearDown.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The fields that are open for editing just when the item's material has a service; the first test
// checks them in both states.
const char* const CamposCobranca[] = {"CODIGOESCRIT", "CODIGOCLIENTE", "CODIGOSERVICOESCRIT", "VALORUNITSERVVARIAVEL"};

class FrmRequisicao : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into UNIDADEMEDIDA (CODIGOUNIDMED, SIGLAUNIDMED, DESCRUNIDMED) values (1, 'UN', 'Unidade')");
        Executar("insert into SERVICOESCRIT (CODIGOSERVICOESCRIT, DESCRSERVICOESCRIT, VALORSERVICOESCRIT) values "
                 "(5, 'Cópias coloridas', 0.75)");
        // Material 1 has no service and material 2 is tied to service 5, the two cases the tests
        // compare.
        Executar("insert into MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, CODIGOUNIDMED, ESTOQUEMINIMO, "
                 "ESTOQUEMAXIMO, CODIGOSERVICOESCRIT) values (1, 'Papel A4', 1, 0, 0, null), "
                 "(2, 'Cópia colorida', 1, 0, 0, 5)");
        Executar("insert into ESCRITORIO (CODIGOESCRIT, NOMEESCRIT) values (1, 'Escritório Central')");
        Executar("insert into CLIENTE (CODIGOCLIENTE, RAZAOSOCIALCLIENTE) values (10, 'Padaria Modelo')");
        // User 2 is not inserted here and must already exist after the base SetUp; the reports
        // print it by name.
        Executar("insert into REQESTALMOX (NUMEROREQEST, DATAREQ, CODIGOUSUARIO) values (7, '2025-03-10', 2)");
        Executar("insert into REQITEMESTALMOX (NUMEROREQEST, CODIGOMATLESCRIT, SEQREQITEM, QTDEMATL) values "
                 "(7, 1, 1, 3)");
    }
    void TearDown() override {
        // The window goes before the base TearDown, while what it was opened on still stands.
        FForm.reset();
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
    }

    std::unique_ptr<QWidget> FForm;
};

}  // namespace

TEST_F(FrmRequisicao, ItemOfAMaterialWithAServiceIsBilledFromTheGrid) {
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMReqEstAlmox", {820, 600});
    EXPECT_EQ(f.windowTitle(), "Requisições Almoxarifado");
    ASSERT_EQ(f.Detalhes().size(), 1);
    TnFrmVisDataSet& itens = *f.Detalhes().first();
    ASSERT_NE(itens.Grade(), nullptr);
    EXPECT_EQ(itens.DataSet()->RecordCount(), 1);
    // The current item is the seeded one, of material 1, so there is nothing to bill and the four
    // fields are closed.
    for (const char* c : CamposCobranca) EXPECT_FALSE(itens.DM()->EdEnabledField(c)) << c;

    itens.Incluir();
    TnClientDataSet& ds = *itens.DataSet();
    // The material comes first because it decides the rest: it opens the billing fields and brings
    // the service's price of 0.75 into the item.
    ds.FieldByName("CODIGOMATLESCRIT").SetValue(2);
    for (const char* c : CamposCobranca) EXPECT_TRUE(itens.DM()->EdEnabledField(c)) << c;
    EXPECT_EQ(ds.FieldByName("VALORUNITSERVVARIAVEL").DisplayText(), "0,75");
    // The seeded item also has sequence 1, but for material 1, so the two do not clash.
    ds.FieldByName("SEQREQITEM").SetValue(1);
    ds.FieldByName("QTDEMATL").SetAsString("4");
    // The client is the one billing field set by hand here. The price came with the material, and
    // the keyboard test below shows the office arriving filled as well.
    ds.FieldByName("CODIGOCLIENTE").SetValue(10);
    SalvarFigura(f, "nvyr-requisicoes.png");
    ASSERT_TRUE(itens.Gravar());
    EXPECT_EQ(itens.DataSet()->RecordCount(), 2);
    // The digits follow the item in groups of four: requisition 7, material 2, sequence 1 give
    // 0007 0002 0001. A change to any of these numbers above changes the expected text.
    EXPECT_EQ(Valor("SERVICOVARIAVEL", "OBSERVSERVVAR", "CODIGOCLIENTE = 10").toString(), "CR000700020001");
    // 4 copies at 0.75 make 3.00. Going through TnDecimal fixes the number of decimals, so the
    // check does not depend on how the database returns the number.
    EXPECT_EQ(TnDecimal::DeVariant(Valor("SERVICOVARIAVEL", "VALORTOTALSERVVAR", "CODIGOCLIENTE = 10")).ParaTexto(2),
              "3,00");
}

TEST_F(FrmRequisicao, RequisitionReportsRenderToPdf) {
    // No where clause is needed, as SetUp leaves a single item. It becomes a billed item of
    // material 2 but keeps sequence 1 and quantity 3, which the item report prints. It has to run
    // before the registers are opened below.
    Executar("update REQITEMESTALMOX set CODIGOMATLESCRIT = 2, CODIGOESCRIT = 1, CODIGOSERVICOESCRIT = 5, "
             "CODIGOCLIENTE = 10, VALORUNITSERVVARIAVEL = 0.75");
    TnClientDataSet& reqs = *Abrir("TnVyrDMReqEstAlmox").nClientDataSet;
    ConferirRelatorioPdf("nVyrRRReqEstAlmox", reqs, {"Requisições Almoxarifado", "7 10/03/2025 2 - bruno", "Requisições: 1"});
    // Both blank forms must carry the same heading and column texts, so they share one expected
    // list.
    for (const char* branco : {"nVyrRRReqAlmoxBrancoCont", "nVyrRRReqAlmoxBrancoGraf"})
        ConferirRelatorioPdf(branco, reqs, {"Requisição Nº 7 Data: 10/03/2025", "Usuário: 2 - bruno", "Material",
                                            "Requisitante:"});
    ConferirRelatorioPdf("nVyrRRReqItemEstAlmox", *Abrir("TnVyrDMReqItemEstAlmox").nClientDataSet,
                         {"Requisição 7", "2 - Cópia colorida 1 3 10 - Padaria Modelo 0,75"});
}

// Typed as the user does: the office left empty with Enter saves the item,
// unbilled, and starts the next one at its first field.
TEST_F(FrmRequisicao, LeavingTheOfficeEmptySavesTheItemAndStartsTheNext) {
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMReqEstAlmox", {820, 600});
    ASSERT_EQ(f.Detalhes().size(), 1);
    TnFrmVisDataSet& itens = *f.Detalhes().first();
    f.activateWindow();
    // Keyboard focus needs an active window; without it the typing and the focus check at the end
    // would not be reliable.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    itens.Incluir();
    // Types into a field as a user would. Selecting the text first lets one Backspace clear a
    // value already filled in, and the last key leaves the field, which is what sets off the
    // window's reaction.
    auto digitar = [&](const char* campo, const QString& texto, Qt::Key saida) {
        QWidget* w = itens.Editor(campo)->Foco();
        w->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        QTest::keyClick(w, Qt::Key_Backspace);
        if (!texto.isEmpty()) QTest::keyClicks(w, texto);
        QTest::keyClick(w, saida);
    };
    digitar("CODIGOMATLESCRIT", "2", Qt::Key_Tab);
    digitar("SEQREQITEM", "1", Qt::Key_Tab);
    digitar("QTDEMATL", "4", Qt::Key_Tab);
    TnClientDataSet& ds = *itens.DataSet();
    // Nobody typed the office: it arrives filled with 1, the one office SetUp inserted. That is
    // why it has to be emptied in the next step.
    EXPECT_EQ(ds.FieldByName("CODIGOESCRIT").AsInteger(), 1);
    // With no text to type, Backspace clears the 1 and Enter leaves the field empty.
    digitar("CODIGOESCRIT", {}, Qt::Key_Return);

    EXPECT_EQ(TnDecimal::DeVariant(Valor("REQITEMESTALMOX", "QTDEMATL", "CODIGOMATLESCRIT = 2")).ParaTexto(0), "4");
    EXPECT_TRUE(Valor("REQITEMESTALMOX", "CODIGOESCRIT", "CODIGOMATLESCRIT = 2").isNull());
    // The condition holds for every row, so a null here means that nothing was billed for any
    // client.
    EXPECT_TRUE(Valor("SERVICOVARIAVEL", "SEQSERVVAR", "1 = 1").isNull());
    EXPECT_EQ(ds.State(), dsInsert);
    // An empty material shows that the insert state belongs to a fresh item and not to the one
    // just saved, which had material 2.
    EXPECT_TRUE(ds.FieldByName("CODIGOMATLESCRIT").IsNull());
    EXPECT_EQ(f.focusWidget(), itens.Editor("CODIGOMATLESCRIT")->Foco());
    SalvarFigura(f, "nvyr-requisicoes-proximo-item.png");
}
