// Warehouse requisitions and the billing of their items: the billing data
// brought by a material tied to a service, kept whole or cleared, and the
// item's row of SERVICOVARIAVEL inserted, replaced, moved with the
// requisition's date and deleted by its own key, invoiced rows left alone.
#include "nConexao_U.h"
#include "nDecimal_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"

// Googletest finds this overload through the argument's type, so it has to stay outside the
// unnamed namespace below. Without it a failed comparison would print each string as a container
// of characters.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The seed rows are chosen for their links: material 1 has no service, while 2 and 5000 share
// service 5 at 0.75. Client 10 has no contract and client 123456 has one for that same service.
// The three requisitions start on the same date, so their billing rows compete for the same
// sequences.
class ReqEstAlmox : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The billing rows are expected to carry this user's code, 2.
        FConexao->DefinirUsuario(2, "bruno", true);
        Executar("insert into UNIDADEMEDIDA (CODIGOUNIDMED, SIGLAUNIDMED, DESCRUNIDMED) values (1, 'UN', 'Unidade')");
        Executar("insert into SERVICOESCRIT (CODIGOSERVICOESCRIT, DESCRSERVICOESCRIT, VALORSERVICOESCRIT) values "
                 "(5, 'Cópias coloridas', 0.75)");
        Executar("insert into MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, CODIGOUNIDMED, ESTOQUEMINIMO, "
                 "ESTOQUEMAXIMO, CODIGOSERVICOESCRIT) values (1, 'Papel A4', 1, 0, 0, null), "
                 "(2, 'Cópia colorida', 1, 0, 0, 5), (5000, 'Cópia A3', 1, 0, 0, 5)");
        // There is exactly one office, which is what lets the item propose it. A test that needs
        // the user to choose adds a second.
        Executar("insert into ESCRITORIO (CODIGOESCRIT, NOMEESCRIT) values (1, 'Escritório Central')");
        Executar("insert into CLIENTE (CODIGOCLIENTE, RAZAOSOCIALCLIENTE) values (10, 'Padaria Modelo'), "
                 "(123456, 'Mercado Grande')");
        Executar("insert into CLIENTESERVICOESCRIT (CODIGOCLIENTE, CODIGOSERVICOESCRIT) values (123456, 5)");
        Executar("insert into REQESTALMOX (NUMEROREQEST, DATAREQ) values (1, '2025-03-10'), (1234, '2025-03-10'), "
                 "(12345, '2025-03-10')");
    }
    // Opens the requisitions, puts the cursor on the one asked for and creates the items as its
    // detail. The master must be positioned first, since new items take their requisition from it.
    // The checks are EXPECT because ASSERT returns without a value and can't be used in a function
    // that returns one.
    TnDMDataSet& Itens(int requisicao) {
        TnDMDataSet& reqs = Abrir("TnVyrDMReqEstAlmox");
        EXPECT_TRUE(reqs.nClientDataSet->Locate("NUMEROREQEST", {requisicao}));
        TnDMDataSet* itens = reqs.CriarDetalhe("TnVyrDMReqItemEstAlmox", "NumeroReqEst");
        EXPECT_NE(itens, nullptr);
        return *itens;
    }
    // A new item of the material; the client billed when given.
    static QString Item(TnClientDataSet& ds, int material, const char* qtde, QVariant cliente = {}, int seq = 1) {
        // The material goes in first because it decides whether the billing fields open and what
        // they propose. The client comes last, on top of those proposals.
        ds.Append();
        ds.FieldByName("CODIGOMATLESCRIT").SetValue(material);
        ds.FieldByName("SEQREQITEM").SetValue(seq);
        ds.FieldByName("QTDEMATL").SetAsString(qtde);
        // Without a client the field isn't touched at all, so the item is saved just as the
        // material left it.
        if (!cliente.isNull()) ds.FieldByName("CODIGOCLIENTE").SetValue(cliente);
        const QString r = Gravar(ds);
        // A refused save leaves the data set in insertion. Cancelling returns it to browsing, so
        // the next call starts clean and the refused values aren't saved later.
        if (ds.State() != dsBrowse) ds.Cancel();
        return r;
    }
    // Changes one field of the current row and saves it. The caller must have the cursor on the
    // right item, and gets "ok" or the text of the refusal.
    static QString Alterar(TnClientDataSet& ds, const char* campo, const QVariant& valor) {
        ds.Edit();
        ds.FieldByName(campo).SetValue(valor);
        const QString r = Gravar(ds);
        if (ds.State() != dsBrowse) ds.Cancel();
        return r;
    }
    // "office/client/service/date/seq qty x unit = total observation [NS]" of every billing row.
    QStringList Cobrancas() {
        // Reads the table itself and not a data set, so the tests see what was really stored.
        QStringList r;
        // The order fixes the expected lists: by client, then date, then sequence. An invoiced row
        // left on an earlier date therefore comes before one moved to a later date.
        auto ds = ExecutarSQL("select * from SERVICOVARIAVEL order by CODIGOCLIENTE, DATASERVVAR, SEQSERVVAR");
        for (ds->First(); !ds->Eof(); ds->Next()) {
            auto v = [&](const char* c) { return ds->FieldByName(c).AsString(); };
            auto d = [&](const char* c, int casas) { return ds->FieldByName(c).AsDecimal().ParaTexto(casas); };
            // The values go in through a single call, so a percent sign inside an observation
            // can't be taken for a place marker.
            r << QStringLiteral("%1/%2/%3/%4/%5 %6 x %7 = %8 %9%10")
                     .arg(v("CODIGOESCRIT"), v("CODIGOCLIENTE"), v("CODIGOSERVICOESCRIT"),
                          ds->FieldByName("DATASERVVAR").AsDate().toString(Qt::ISODate), v("SEQSERVVAR"),
                          d("QTDADESERVVAR", 0), d("VALORUNITSERVVAR", 2), d("VALORTOTALSERVVAR", 2), v("OBSERVSERVVAR"),
                          ds->FieldByName("NUMERONS").IsNull() ? QString() : QStringLiteral(" NS"));
        }
        return r;
    }
};

}  // namespace

// Follows the billing fields through three items: one whose material has no service, one with a
// service but no client, and one whose material is swapped before saving.
TEST_F(ReqEstAlmox, MaterialWithoutServiceLeavesBillingDisabledAndUnwritten) {
    TnDMDataSet& itens = Itens(1);
    TnClientDataSet& ds = *itens.nClientDataSet;
    ds.Append();
    ds.FieldByName("CODIGOMATLESCRIT").SetValue(1);
    for (const char* c : {"CODIGOESCRIT", "CODIGOCLIENTE", "CODIGOSERVICOESCRIT", "VALORUNITSERVVARIAVEL"})
        EXPECT_FALSE(itens.EdEnabledField(c)) << c;
    ds.FieldByName("SEQREQITEM").SetValue(1);
    ds.FieldByName("QTDEMATL").SetAsString("3");
    ASSERT_EQ(Gravar(ds), "ok");
    ds.Append();
    // Sequence 1 is used again below for another material, so the sequence is unique within a
    // material and not within the whole requisition.
    ds.FieldByName("CODIGOMATLESCRIT").SetValue(2);
    ds.FieldByName("SEQREQITEM").SetValue(1);   // tied to a service: the billing opens
    for (const char* c : {"CODIGOESCRIT", "CODIGOCLIENTE", "CODIGOSERVICOESCRIT", "VALORUNITSERVVARIAVEL"})
        EXPECT_TRUE(itens.EdEnabledField(c)) << c;
    EXPECT_EQ(ds.FieldByName("CODIGOESCRIT").AsInteger(), 1);   // the one office
    EXPECT_EQ(ds.FieldByName("CODIGOSERVICOESCRIT").AsInteger(), 5);
    // The price comes from the service's 0.75. Nothing was typed for it.
    EXPECT_EQ(ds.FieldByName("VALORUNITSERVVARIAVEL").AsDecimal().ParaTexto(2), "0,75");
    // No client: the office goes and nothing is billed.
    ds.FieldByName("QTDEMATL").SetAsString("2");
    ASSERT_EQ(Gravar(ds), "ok");
    // Saving without a client takes back the proposed office, and the item keeps no key to a
    // billing row.
    EXPECT_TRUE(ds.FieldByName("CODIGOESCRIT").IsNull());
    EXPECT_TRUE(ds.FieldByName("SEQSERVVAR").IsNull());
    EXPECT_TRUE(Cobrancas().isEmpty());
    // A material without a service after one with it closes and clears the billing.
    ds.Append();
    // The client is typed while material 2 has the billing open. Going back to material 1 must
    // then clear what the user typed as well as what was proposed.
    ds.FieldByName("CODIGOMATLESCRIT").SetValue(2);
    ds.FieldByName("CODIGOCLIENTE").SetValue(10);
    ds.FieldByName("CODIGOMATLESCRIT").SetValue(1);
    // Material 1 already has its sequence 1 in this requisition, so this item needs 2.
    ds.FieldByName("SEQREQITEM").SetValue(2);
    ds.FieldByName("QTDEMATL").SetAsString("1");
    for (const char* c : {"CODIGOESCRIT", "CODIGOCLIENTE", "CODIGOSERVICOESCRIT", "VALORUNITSERVVARIAVEL"}) {
        EXPECT_FALSE(itens.EdEnabledField(c)) << c;
        EXPECT_TRUE(ds.FieldByName(c).IsNull()) << c;
    }
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_TRUE(Cobrancas().isEmpty());
}

TEST_F(ReqEstAlmox, BillingRowFollowsItsItemThroughChangesAndDelete) {
    TnClientDataSet& ds = *Itens(1).nClientDataSet;
    ASSERT_EQ(Item(ds, 2, "4", 10), "ok");
    // The observation joins requisition, material and item sequence, each padded to four digits:
    // 1, 2 and 1 give CR000100020001. The total is 4 x 0.75 = 3.00.
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/1 4 x 0,75 = 3,00 CR000100020001"}));
    EXPECT_EQ(Valor("SERVICOVARIAVEL", "CODIGOUSUARIO", "SEQSERVVAR = 1").toInt(), 2);
    EXPECT_EQ(Valor("SERVICOVARIAVEL", "ORIGEMDADO", "SEQSERVVAR = 1").toInt(), 1);
    // A new quantity replaces the row with a fresh sequence.
    ASSERT_EQ(Alterar(ds, "QTDEMATL", TnDecimal(6).ParaVariant()), "ok");
    // The new row takes sequence 2 because number 1 still counted when it was chosen. One row is
    // left, so the old one was removed and not kept beside it.
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/2 6 x 0,75 = 4,50 CR000100020001"}));
    // Clearing the client clears the billing and its row.
    ASSERT_EQ(Alterar(ds, "CODIGOCLIENTE", QVariant()), "ok");
    EXPECT_TRUE(Cobrancas().isEmpty());
    // Billed again, with a value of its own; then the item goes with its row.
    ds.Edit();
    for (const auto& [c, v] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"CODIGOESCRIT", 1}, {"CODIGOSERVICOESCRIT", 5}, {"CODIGOCLIENTE", 10}})
        ds.FieldByName(c).SetValue(v);
    // The price typed here wins over the service's 0.75, so the row totals 6 x 1.10 = 6.60.
    ds.FieldByName("VALORUNITSERVVARIAVEL").SetAsString("1,1");
    ASSERT_EQ(Gravar(ds), "ok");
    // The sequence starts at 1 again because no row was left for this office, client, service and
    // date.
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/1 6 x 1,10 = 6,60 CR000100020001"}));
    ASSERT_EQ(Excluir(ds), "ok");
    EXPECT_TRUE(Cobrancas().isEmpty());
}

// A row with an invoice number is out of the item's reach. Changing the item bills it on a new
// row, and deleting the item takes only that new row.
TEST_F(ReqEstAlmox, InvoicedRowStaysBesideTheNewOne) {
    TnClientDataSet& ds = *Itens(1).nClientDataSet;
    ASSERT_EQ(Item(ds, 2, "4", 10), "ok");
    // The number is set straight in the table, behind the open data set. The item still holds the
    // key of this row, so its state has to be read from the database when the item is saved.
    Executar("update SERVICOVARIAVEL set NUMERONS = 77, SERIENS = 'A'");
    ASSERT_EQ(Alterar(ds, "QTDEMATL", TnDecimal(5).ParaVariant()), "ok");
    // The invoiced row keeps 4 x 0.75 and its sequence 1. The new quantity goes to sequence 2 with
    // 5 x 0.75 = 3.75.
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/1 4 x 0,75 = 3,00 CR000100020001 NS",
                                        "1/10/5/2025-03-10/2 5 x 0,75 = 3,75 CR000100020001"}));
    ASSERT_EQ(Excluir(ds), "ok");
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/1 4 x 0,75 = 3,00 CR000100020001 NS"}));
}

// "CR" 12345 0002 0001 and "CR" 1234 5000 20001 read the same.
TEST_F(ReqEstAlmox, ItemsWhoseObservationsCollideKeepTheirOwnRows) {
    // Four digits is a minimum width, so longer numbers run into the next part. Both items end up
    // with CR1234500020001, and client, service and date are the same too. Only the sequence tells
    // the rows apart.
    TnClientDataSet& a = *Itens(12345).nClientDataSet;
    ASSERT_EQ(Item(a, 2, "1", 10), "ok");
    TnClientDataSet& b = *Itens(1234).nClientDataSet;
    ASSERT_EQ(Item(b, 5000, "2", 10, 20001), "ok");
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/1 1 x 0,75 = 0,75 CR1234500020001",
                                        "1/10/5/2025-03-10/2 2 x 0,75 = 1,50 CR1234500020001"}));
    // Changing one item and deleting the other must each touch a single row. The change replaces
    // sequence 2 with 3, and the delete then removes sequence 1. A search by observation would
    // find both rows each time.
    ASSERT_EQ(Alterar(b, "QTDEMATL", TnDecimal(3).ParaVariant()), "ok");
    ASSERT_EQ(Excluir(a), "ok");
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/3 3 x 0,75 = 2,25 CR1234500020001"}));
}

TEST_F(ReqEstAlmox, RequisitionDateCarriesItsBillingRows) {
    // The module is kept along with its data set because the requisition is reached through it
    // further down.
    TnDMDataSet& itens = Itens(1);
    TnClientDataSet& ds = *itens.nClientDataSet;
    ASSERT_EQ(Item(ds, 2, "4", 10), "ok");
    ASSERT_EQ(Item(ds, 2, "1", 10, 2), "ok");   // same office, client, service and date: the next sequence
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/1 4 x 0,75 = 3,00 CR000100020001",
                                        "1/10/5/2025-03-10/2 1 x 0,75 = 0,75 CR000100020002"}));
    // The second item's row is invoiced: it stays where it is.
    Executar("update SERVICOVARIAVEL set NUMERONS = 77, SERIENS = 'A' where SEQSERVVAR = 2");
    // The master is still on requisition 1, where Itens left it, so its date can be changed
    // without another search.
    TnClientDataSet& reqs = *itens.Mestre()->nClientDataSet;
    ASSERT_EQ(Alterar(reqs, "DATAREQ", QDate(2025, 3, 20)), "ok");
    // The row not invoiced moves to the new date, where it holds sequence 1. The invoiced one
    // keeps its old date.
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/2 1 x 0,75 = 0,75 CR000100020002 NS",
                                        "1/10/5/2025-03-20/1 4 x 0,75 = 3,00 CR000100020001"}));
    // The moved row is still the item's own; the invoiced one no longer is.
    ASSERT_TRUE(ds.Locate("SEQREQITEM", {1}));
    ASSERT_EQ(Alterar(ds, "QTDEMATL", TnDecimal(8).ParaVariant()), "ok");
    ASSERT_TRUE(ds.Locate("SEQREQITEM", {2}));
    // The moved requisition lets go of the invoiced row: the item's key is emptied, so later
    // changes to the item can't reach that row.
    EXPECT_TRUE(ds.FieldByName("SEQSERVVAR").IsNull());
    // The replacement is numbered within the new date, where sequence 1 was taken, and totals 8 x
    // 0.75 = 6.00.
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/2 1 x 0,75 = 0,75 CR000100020002 NS",
                                        "1/10/5/2025-03-20/2 8 x 0,75 = 6,00 CR000100020001"}));
    // Deleting the requisition takes its items and their rows not invoiced.
    ASSERT_EQ(Excluir(reqs), "ok");
    EXPECT_EQ(Cobrancas(), QStringList({"1/10/5/2025-03-10/2 1 x 0,75 = 0,75 CR000100020002 NS"}));
    EXPECT_FALSE(nDMSQLDataSet.PegarTemRegistro("REQITEMESTALMOX", "NUMEROREQEST", "NUMEROREQEST = 1"));
}

// With more than one office none is proposed: the user types the one that bills.
TEST_F(ReqEstAlmox, SeveralOfficesLeaveTheBillingOfficeToTheUser) {
    Executar("insert into ESCRITORIO (CODIGOESCRIT, NOMEESCRIT) values (2, 'Escritório Filial')");
    TnClientDataSet& ds = *Itens(1).nClientDataSet;
    ds.Append();
    ds.FieldByName("CODIGOMATLESCRIT").SetValue(2);
    // The service still comes with the material. Only the office is left empty.
    EXPECT_TRUE(ds.FieldByName("CODIGOESCRIT").IsNull());
    EXPECT_EQ(ds.FieldByName("CODIGOSERVICOESCRIT").AsInteger(), 5);
    ds.FieldByName("SEQREQITEM").SetValue(1);
    ds.FieldByName("QTDEMATL").SetAsString("2");
    ds.FieldByName("CODIGOCLIENTE").SetValue(10);
    // Office 2 is typed by hand, and the billing row must start with it and not with the first
    // office.
    ds.FieldByName("CODIGOESCRIT").SetValue(2);
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Cobrancas(), QStringList({"2/10/5/2025-03-10/1 2 x 0,75 = 1,50 CR000100020001"}));
}

TEST_F(ReqEstAlmox, ContractedServiceOrMissingRequisitionRefusesTheItem) {
    TnClientDataSet& ds = *Itens(1).nClientDataSet;
    // Client 123456 has a contract for service 5, the one that material 2 would bill, so the save
    // is refused with that message.
    EXPECT_EQ(Item(ds, 2, "4", 123456), "erro: " + nMensagem("nZubSClienteServicoEscrit"));
    // The refusal covers the whole save: neither the item nor a billing row is stored.
    EXPECT_FALSE(nDMSQLDataSet.PegarTemRegistro("REQITEMESTALMOX", "NUMEROREQEST", {}));
    EXPECT_TRUE(Cobrancas().isEmpty());
    // A billed item of a requisition no longer stored has no date to be billed on.
    Executar("delete from REQESTALMOX where NUMEROREQEST = 1");
    EXPECT_EQ(Item(ds, 2, "4", 10), "erro: " + nMensagem("nVyrSRequisicaoNaoGravada"));
    EXPECT_FALSE(nDMSQLDataSet.PegarTemRegistro("REQITEMESTALMOX", "NUMEROREQEST", {}));
    EXPECT_TRUE(Cobrancas().isEmpty());
}

TEST_F(ReqEstAlmox, PeriodMenuAndConsultsInStep) {
    // The definitions of the item classes and of the office query are checked here as well, though
    // the menu check below expects only the requisition's own two entries.
    for (const char* classe : {"TnVyrDMReqEstAlmox", "TnVyrDCReqEstAlmox", "TnVyrDMReqItemEstAlmox",
                               "TnVyrDCReqItemEstAlmox", "TnKyvDCEscritorio"}) {
        const TnClasse* c = nFindClass(classe);
        ASSERT_NE(c, nullptr) << classe;
        EXPECT_TRUE(c->Definicao().Problemas().isEmpty()) << classe;
    }
    EXPECT_EQ(AcoesDoMenu(5, "ReqEstAlmox"),
              QStringList({"actTnVyrDCReqEstAlmox|02 Movimentos\\20 Almoxarifado\\00 Consultas|60|0",
                           "actTnVyrDMReqEstAlmox|02 Movimentos\\20 Almoxarifado|30|1"}));
    // One requisition leaves March while the other two stay on the 10th, so the period below must
    // drop exactly this one.
    Executar("update REQESTALMOX set DATAREQ = '2025-04-01' where NUMEROREQEST = 1234");
    TnDMSelecao* selecao = nSelecaoAtiva();
    // The limits are set before the register is opened, so that it loads only the requisitions of
    // the period.
    selecao->CriarParam("DATAREQ_MAIORIGUAL", QDate(2025, 3, 1));
    selecao->CriarParam("DATAREQ_MENORIGUAL", QDate(2025, 3, 31));
    TnClientDataSet& reqs = *Abrir("TnVyrDMReqEstAlmox").nClientDataSet;
    QList<int> numeros;
    for (reqs.First(); !reqs.Eof(); reqs.Next()) numeros << reqs.FieldByName("NUMEROREQEST").AsInteger();
    EXPECT_EQ(numeros, (QList<int>{1, 12345}));
    // The query is opened before the item exists. Finding one row afterwards shows that it follows
    // the item register without being opened again.
    TnDMDataSet& consulta = Abrir("TnVyrDCReqItemEstAlmox");
    ASSERT_EQ(Item(*Itens(1).nClientDataSet, 1, "2"), "ok");
    EXPECT_EQ(consulta.nClientDataSet->RecordCount(), 1);
}

// Service 6 at 4.50 gives the second material a result of its own, so a service brought from the
// wrong row would show.
TEST_F(ReqEstAlmox, EditedItemLooksUpItsOwnMaterialsServiceForTheOffice) {
    Executar("insert into SERVICOESCRIT (CODIGOSERVICOESCRIT, DESCRSERVICOESCRIT, VALORSERVICOESCRIT) values "
             "(6, 'Encadernação', 4.5)");
    Executar("insert into MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, CODIGOUNIDMED, ESTOQUEMINIMO, "
             "ESTOQUEMAXIMO, CODIGOSERVICOESCRIT) values (3, 'Espiral', 1, 0, 0, 6)");
    TnClientDataSet& ds = *Itens(1).nClientDataSet;
    ASSERT_EQ(Item(ds, 2, "1", 10), "ok");
    ASSERT_EQ(Item(ds, 3, "1"), "ok");   // no client: stored without an office
    // The same field object serves every row of the data set. Anything it remembered from one row
    // would carry over to the next, which is what the two edits below try out.
    TnField& escritorio = ds.FieldByName("CODIGOESCRIT");
    ASSERT_TRUE(ds.Locate("CODIGOMATLESCRIT", {2}));
    ds.Edit();
    // Office 1 is already stored here. Emptying it first makes the second assignment a real change
    // that looks up the service.
    escritorio.SetValue({});
    escritorio.SetValue(1);
    EXPECT_EQ(ds.FieldByName("CODIGOSERVICOESCRIT").AsInteger(), 5);
    ds.Cancel();
    // The same office code on another row is no reason to bring the first row's service.
    ASSERT_TRUE(ds.Locate("CODIGOMATLESCRIT", {3}));
    // This row has no office yet, so typing 1 is a change here although it was also the last value
    // typed on the other row.
    ds.Edit();
    escritorio.SetValue(1);
    EXPECT_EQ(ds.FieldByName("CODIGOSERVICOESCRIT").AsInteger(), 6);
    EXPECT_EQ(ds.FieldByName("VALORUNITSERVVARIAVEL").DisplayText(), "4,50");
    ds.Cancel();
}
