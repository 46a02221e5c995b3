// The general inquiry's panels headless: each made by name as the inquiry
// makes it, its parameters set, Executar, its tables read back.
#include "nDireitoUsuario_U.h"
#include "nFormulario_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrConsultaGeral_U.h"
#include "nVyrDPConsultaGeralCustos_U.h"
#include "nVyrDPConsultaGeralEmpresa_U.h"
#include "nVyrDPConsultaGeralFaturamento_U.h"
#include "nVyrDPConsultaGeralFinanceiro_U.h"
#include "nVyrDPConsultaGeralHistCont_U.h"
#include "nVyrDPConsultaGeral_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// Creates the inquiry's panels by class name, feeds them parameters and checks the tables and
// texts they produce. The usual path is to insert rows, get a panel from Painel, set
// pCodigoEmpresa and any dates, call Executar and read the datasets. Detail tables and text items
// follow the current row of a master dataset, so a Locate comes before they are read. The last
// test works one level up, through the form's side buttons, where the inquiry itself creates and
// frees the panels.
class ConsultaGeral : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar(
            "insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, "
            "'Oficina Sul')");
        Executar(
            "insert into CLIENTE (CODIGOCLIENTE, RAZAOSOCIALCLIENTE) values "
            "(10, 'Padaria Modelo Ltda'), "
            "(11, 'Padaria Filial'), (20, 'Oficina Sul SA')");
        // Clients are tied to a company through this table: 10 and 11 to company 1, 20 to company
        // 2. Invoices and parcels below name only a client, so this link decides which company
        // sees them.
        Executar(
            "insert into PESSOAFINANCEIRO (CODIGOPESSOAFIN, CODIGOEMPRESA) "
            "values (10, 1), (11, 1), (20, 2)");
    }
    // The caller owns the panel. Ownership leaves the first pointer through release and goes to
    // the returned one, which is empty when the class is not a TnDMPowerParam; the tests use it
    // unchecked, so the name must be that of a panel class.
    std::unique_ptr<TnDMPowerParam> Painel(const char* classe) {
        std::unique_ptr<TnDM> dm = CriarDM(QString::fromLatin1(classe), nullptr, QStringLiteral("DPConsultaGeral"));
        return std::unique_ptr<TnDMPowerParam>(qobject_cast<TnDMPowerParam*>(dm.release()));
    }
    // The name is the dataset's object name. It must exist in the panel, because the result of
    // findChild is dereferenced at once, and the reference is good only while the panel lives.
    static TnClientDataSet& Tabela(TnDMPowerParam& p, const char* nome) {
        return *p.findChild<TnClientDataSet*>(QString::fromLatin1(nome));
    }
    // An invoice is told apart by series and number together, which lets the billing test use
    // number 101 twice. The value is bound as text, so it never passes through a floating-point
    // number.
    void Nota(int numero, const char* serie, int cliente, const QDateTime& emissao, const char* valor) {
        ExecutarSQL(
            "insert into SERVICONOTA (CODIGOESCRIT, SERIENS, NUMERONS, "
            "CODIGOCLIENTE, DATAEMISSAONS, VALORLIQUIDO) "
            "values (1, :s, :n, :c, :d, :v)",
            {serie, numero, cliente, emissao, valor}, false);
    }
    // An empty list of receipts leaves the parcel open; several dates make several receipts of the
    // same parcel.
    void Parcela(int numero, int cliente, const QDate& vencimento, const char* valor, QList<QDate> recebimentos = {}) {
        ExecutarSQL(
            "insert into CONTARECEBER (CODIGOESCRIT, NUMERODCTOCR, "
            "CODIGOCLIENTE, DATAVCTOCR, VALORCR) "
            "values (1, :n, :c, :d, :v)",
            {numero, cliente, vencimento, valor}, false);
        // Receipts are numbered 1, 2 and so on in the order of the list, since the increment
        // happens before the value is bound.
        int seq = 0;
        for (const QDate& d : recebimentos)
            ExecutarSQL(
                "insert into CONTARECEBIDA (CODIGOESCRIT, NUMERODCTOCR, "
                "SEQUENCIARCTO, DATARCTOCR) "
                "values (1, :n, :s, :d)",
                {numero, ++seq, d}, false);
    }
};

TEST_F(ConsultaGeral, BillingListsEveryInvoiceOfTheRangeWithItsItemsAndTaxes) {
    Executar(
        "insert into SERVICOESCRIT (CODIGOSERVICOESCRIT, "
        "DESCRSERVICOESCRIT) values (1, 'Escrituração'), "
        "(2, 'Folha')");
    Executar(
        "insert into IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) "
        "values (5, 1, 'ISS')");
    // Midnight of the first day is the lower edge of the range and must be included.
    Nota(100, "A", 10, QDateTime(QDate(2023, 3, 1), QTime(0, 0)), "150.00");
    Nota(101, "A", 11, QDateTime(QDate(2023, 3, 31), QTime(23, 59, 59)),
         "80.50");   // late on the last day
    Nota(101, "B", 10, QDateTime(QDate(2023, 3, 15), QTime(10, 0)),
         "1234.56");   // same number, another series
    Nota(102, "A", 10, QDateTime(QDate(2023, 4, 1), QTime(0, 0)),
         "9.00");   // after the range
    Nota(103, "A", 20, QDateTime(QDate(2023, 3, 10), QTime(9, 0)),
         "7.00");   // another company's client
    // In invoice A 101 the first item has service 2 and the second has service 1, so sorting by
    // service code gives another order than the item sequence. The items add up to 50 + 40,50,
    // while the invoice's net value is 80,50 because the tax of 10,00 comes off.
    Executar(
        "insert into SERVICONOTAITEM (CODIGOESCRIT, SERIENS, NUMERONS, "
        "SEQUENCIAITEM, CODIGOSERVICOESCRIT, "
        "OBSSERVNOTAITEM, QTDADESERVNOTAITEM, VALORUNITSERVNOTAITEM, "
        "VALORTOTALSERVNOTAITEM) values "
        "(1, 'A', 101, 1, 2, 'março', 1, 50, 50), (1, 'A', 101, 2, 1, null, "
        "2, 20.25, 40.50), "
        "(1, 'B', 101, 1, 1, null, 1, 1234.56, 1234.56)");
    Executar(
        "insert into SERVICONOTAIMPOSTO (CODIGOESCRIT, SERIENS, NUMERONS, "
        "CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "VALORIMPOSTO) values (1, 'A', 101, 5, 1, 10.00)");
    auto p = Painel("TnVyrDPConsultaGeralFaturamento");
    p->SetValues("pCodigoEmpresa", "1");
    p->Param("pDataInicial").SetAsDate(QDate(2023, 3, 1));
    p->Param("pDataFinal").SetAsDate(QDate(2023, 3, 31));
    for (int vez = 0; vez < 2; ++vez) p->Executar();   // a second run does not add rows
    TnClientDataSet& notas = Tabela(*p, "nClientDataSet");
    // Invoice 102 falls out by its date and 103 by its client; the late hour on 31 March keeps the
    // first 101 in, so the end date covers its whole day.
    EXPECT_EQ(Linhas(notas, {"SERIENS", "NUMERONS", "CODIGOCLIENTE", "VALORLIQUIDO"}),
              QStringList({"A|100|10|150,00", "A|101|11|80,50", "B|101|10|1.234,56"}));
    TnClientDataSet& itens = Tabela(*p, "nClientDataSetDet");
    // Before a detail is opened the table holds the lines of all listed invoices: two services and
    // one tax for A 101, one service for B 101.
    EXPECT_EQ(itens.RecordCount(), 4);
    // MostrarDetalhe works from the current invoice, so the row has to be located first.
    ASSERT_TRUE(notas.Locate("SERIENS;NUMERONS", {"A", 101}));
    dynamic_cast<TnVyrDPConsultaGeralFaturamento&>(*p).MostrarDetalhe();
    // Services before taxes, each by its code; a tax has no remark, quantity or
    // unit value.
    EXPECT_EQ(Linhas(itens, {"TIPO", "CODIGOSERVICOESCRIT", "DESCRSERVICOESCRIT", "OBSSERVNOTAITEM",
                             "QTDADESERVNOTAITEM", "VALORUNITSERVNOTAITEM", "VALORTOTALSERVNOTAITEM"}),
              QStringList({"SRV|1|Escrituração||2,00|20,25|40,50", "SRV|2|Folha|março|1,00|50,00|50,00",
                           "IMP|5|ISS||||10,00"}));
    // Both invoices have number 101; a detail chosen by number alone would show four lines here
    // instead of one.
    ASSERT_TRUE(notas.Locate("SERIENS;NUMERONS", {"B", 101}));
    dynamic_cast<TnVyrDPConsultaGeralFaturamento&>(*p).MostrarDetalhe();
    EXPECT_EQ(Linhas(itens, {"TIPO", "VALORTOTALSERVNOTAITEM"}), QStringList({"SRV|1.234,56"}));

    // The same panel runs again, so the dataset references taken above still hold, and both tables
    // must lose the rows of the earlier run.
    p->SetValues("pCodigoEmpresa", "3");   // no client of its own
    p->Executar();
    EXPECT_TRUE(notas.IsEmpty());
    EXPECT_EQ(itens.RecordCount(), 0);
}

TEST_F(ConsultaGeral, ReceivablesGroupTheParcelsOnceEach) {
    // The open parcels are dated from today, so the expected groups stay the same on whatever day
    // the test runs.
    const QDate hoje = QDate::currentDate();
    Parcela(1, 10, QDate(2023, 1, 10), "100.00", {QDate(2023, 1, 10)});                      // on its due date
    Parcela(2, 10, QDate(2023, 1, 10), "200.00", {QDate(2023, 1, 8)});                       // early
    Parcela(3, 11, QDate(2023, 2, 10), "300.00", {QDate(2023, 2, 12)});                      // 2 days late
    Parcela(4, 10, QDate(2023, 3, 10), "400.00", {QDate(2023, 3, 1), QDate(2023, 3, 13)});   // twice, 3 days late
    Parcela(5, 10, hoje, "50.00");                                                           // open, due today
    Parcela(6, 11, hoje.addDays(-1), "60.00");                                               // open, overdue
    Parcela(7, 20, QDate(2023, 1, 1), "999.00", {QDate(2023, 5, 1)});                        // another company's
    auto p = Painel("TnVyrDPConsultaGeralFinanceiro");
    p->SetValues("pCodigoEmpresa", "1");
    p->Executar();
    TnClientDataSet& grupos = Tabela(*p, "nClientDataSet");
    // Worked out from the parcels: the delays are 2 and 3 days, so the greatest is 3 with 400,00
    // and the average is (2 + 3) / 2 = 2,5 over 700,00. Parcels 1 and 2 were received in time and
    // give 300,00. Parcel 6 alone is overdue, and with parcel 5, due today and not yet late, the
    // open total is 110,00. Parcel 4 has two receipts but counts once, by the later one.
    EXPECT_EQ(Linhas(grupos, {"TIPOINFO", "INFO", "QUANTIDADE", "VALOR"}),
              QStringList({"1|Dias Maior Atraso: 3 dia(s).|1|400,00", "2|Média de Atraso em Dias: 2,5 dia(s).|2|700,00",
                           "3|Parcelas Recebidas em Dia|2|300,00", "4|Parcelas Recebidas em Atraso|2|700,00",
                           "5|Parcelas Atualmente em Atraso|1|60,00", "6|Total Parcelas em Aberto|2|110,00"}));
    auto& painel = dynamic_cast<TnVyrDPConsultaGeralFinanceiro&>(*p);
    TnClientDataSet& parcelas = Tabela(*p, "nClientDataSetDet");
    // Opens the group of parcels received late. Parcel 4 has one line, with its last receipt of 13
    // March as the settlement date.
    ASSERT_TRUE(grupos.Locate("TIPOINFO", {4}));
    painel.MostrarDetalhe();
    EXPECT_EQ(Linhas(parcelas, {"DOCUMENTO", "VENCIMENTO", "QUITACAO"}),
              QStringList({"4|10/03/2023|13/03/2023", "3|10/02/2023|12/02/2023"}));

    // Nothing late: no negative delay, the greatest-delay group empty.
    Executar("delete from CONTARECEBIDA where NUMERODCTOCR in (3, 4)");
    Executar("delete from CONTARECEBER where NUMERODCTOCR in (3, 4)");
    // What remains received is parcel 1, on time, and parcel 2, two days early. Counting early
    // receipts as negative delay would give an average of -1 day, but 0 is expected.
    p->Executar();
    grupos.First();
    EXPECT_EQ(grupos.FieldByName("INFO").AsString(), "Dias Maior Atraso: 0 dia(s).");
    EXPECT_EQ(grupos.FieldByName("QUANTIDADE").AsInteger(), 0);
    grupos.Next();
    EXPECT_EQ(grupos.FieldByName("INFO").AsString(), "Média de Atraso em Dias: 0 dia(s).");
}

TEST_F(ConsultaGeral, CostsPerMonthAverageOverEveryMonthOfTheRange) {
    // Only February's 120,00 lies in the range and belongs to company 1. Spread over three months
    // it averages 40,00.
    Executar(
        "insert into TOTALCUSTO (CODIGOEMPRESA, DATAUSO, CUSTOFIXO) values "
        "(1, '2023-02-01', 120.00), "
        "(1, '2023-04-01', 999.00), (2, '2023-02-01', 5.00)");
    // This one table feeds three rows of the summary: costs (30 + 0 + 1000) / 3 = 343,33, pages (7
    // + 0 + 2) / 3 = 3 and time 3600 / 3 = 1200 seconds, shown as 20 minutes.
    Executar(
        "insert into TOTALCUSTOAPONT (CODIGOEMPRESA, DATAUSO, CUSTOFIXO, "
        "QTDEIMPRESSAO, TEMPOUSO) values "
        "(1, '2023-01-01', 30.00, 7, 3600), (1, '2023-03-01', 1000.00, 2, 0)");
    auto p = Painel("TnVyrDPConsultaGeralCustos");
    p->SetValues("pCodigoEmpresa", "1");
    // The row dated 1 January comes before this start and still counts, because the range is
    // widened to whole months.
    p->Param("pDataInicial").SetAsDate(QDate(2023, 1, 15));   // mid-month to mid-month
    p->Param("pDataFinal").SetAsDate(QDate(2023, 3, 10));
    p->Executar();
    TnClientDataSet& ds = Tabela(*p, "nClientDataSet");
    const QStringList colunas{"INFO", "012023", "022023", "032023", "MEDIA"};
    // The column's name is month and year without a separator; the slash appears only in its
    // title.
    EXPECT_EQ(ds.FieldByName("022023").DisplayLabel, "02/2023");
    EXPECT_EQ(Linhas(ds, colunas),
              QStringList({"Análise Custos por Tempo|0,00|120,00|0,00|40,00",
                           "Demonstrativo Custos por Apontamento|30,00|0,00|1.000,00|343,33",
                           "Páginas Impressas|7|0|2|3", "Tempo de Uso|00001:00:00|0|0|00000:20:00",
                           "Lançamentos Fiscais|0|0|0|0", "Lançamentos Contábeis|0|0|0|0",
                           "Funcionários Ativos|0|0|0|0"}));
    // Numbers order as numbers: 1.000,00 after 120,00 and 30,00.
    ds.SetIndexFieldNames("032023");
    // Sorted as text, "1.000,00" would come before "2".
    EXPECT_EQ(Linhas(ds, {"032023"}), QStringList({"0,00", "0", "0", "0", "0", "2", "1.000,00"}));

    p->Param("pDataInicial").SetAsDate(QDate(2023, 5, 1));   // an end before the start: no month
    p->Param("pDataFinal").SetAsDate(QDate(2023, 4, 1));
    p->Executar();
    EXPECT_EQ(dynamic_cast<TnVyrDPConsultaGeralCustos&>(*p).NumMeses(), 0);
    // The month columns are rebuilt at each run in the same dataset, so ds remains usable and the
    // columns of January to March are gone.
    EXPECT_EQ(ds.FieldNames(), QStringList({"TIPOINFO", "INFO", "MEDIA"}));
    // With no month to divide by, the averages are zero, each in the format of its row: two
    // decimals for the two cost rows, none for the others.
    EXPECT_EQ(Linhas(ds, {"MEDIA"}), QStringList({"0,00", "0,00", "0", "0", "0", "0", "0"}));
}

TEST_F(ConsultaGeral, ContactHistoryTextNewestFirst) {
    Executar(
        "insert into CONTATOTIPO (CODIGOTIPOCONTATO, DESCRTIPOCONTATO) "
        "values (1, 'Cobrança')");
    Executar(
        "insert into CONTATOFORMA (CODIGOFORMACONTATO, DESCRFORMACONTATO) "
        "values (2, 'Telefone')");
    // The third contact gets no history and must therefore be left out of the list.
    Executar(
        "insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA) "
        "values (1, 'Bia', 1), (2, 'Caio', 1), "
        "(3, 'Sem Histórico', 1)");
    Executar(
        "update USUARIO set NOMEUSUARIOCOMPL = 'Ana Souza' where "
        "CODIGOUSUARIO = 1");
    // The older entry is inserted first, so insertion order cannot pass for newest first. It has a
    // form, a user and an HTML text; the others leave the form and the user null.
    ExecutarSQL(
        "insert into CONTATOHISTORICO (CODIGOCONTATO, DATAHORACONTATO, "
        "CODIGOFORMACONTATO, CODIGOTIPOCONTATO, "
        "CODIGOUSUARIO, DETALHCONTATO) values (1, :d1, 2, 1, 1, :t1), "
        "(1, :d2, null, 1, null, :t2), "
        "(2, :d3, null, 1, null, 'Ligou')",
        {QDateTime(QDate(2023, 5, 2), QTime(9, 30)), "<html><body><p><b>Pediu</b> boleto</p></body></html>",
         QDateTime(QDate(2023, 5, 3), QTime(14, 0)), "Pagou", QDateTime(QDate(2023, 5, 2), QTime(10, 0))},
        false);
    auto p = Painel("TnVyrDPConsultaGeralHistCont");
    auto& h = dynamic_cast<TnVyrDPConsultaGeralHistCont&>(*p);
    p->SetValues("pCodigoEmpresa", "1");
    p->Executar();
    // The first contact is current after the run, so the text checked next is Bia's without any
    // selection being made.
    EXPECT_EQ(Linhas(*h.nClientDataSetContatoHistorico, {"CODIGOCONTATO", "NOMECONTATO"}),
              QStringList({"1|Bia", "2|Caio"}));
    // A null form or user drops its whole line, as in the entry of 3 May. The HTML entry is
    // reduced to its plain words, and a block ends with blank lines.
    EXPECT_EQ(h.Detalhe(),
              "03/05/2023 14:00:00\nTipo Contato: 1 - Cobrança\n\nPagou\n\n\n"
              "02/05/2023 09:30:00\nForma Contato: 2 - Telefone\nTipo Contato: 1 "
              "- Cobrança\n"
              "Usuário: 1 - Ana Souza\n\nPediu boleto\n\n\n");
    // With several contacts chosen their entries are merged into one text, so a block has to say
    // whose it is.
    h.SelecionarContatos({1, 2});
    // Each block's "Contato: " line, besides "Tipo Contato: " and "Forma Contato:
    // ".
    EXPECT_EQ(h.Detalhe().count("\nContato: "), 3);
    EXPECT_TRUE(h.Detalhe().startsWith("03/05/2023 14:00:00\nContato: 1 - Bia\n"));
    // Order goes by time across contacts: Bia on 3 May, Caio on 2 May at 10:00, then Bia on 2 May
    // at 09:30. Grouping by contact would put Caio last.
    EXPECT_LT(h.Detalhe().indexOf("Contato: 2 - Caio"), h.Detalhe().indexOf("09:30:00"));
}

TEST_F(ConsultaGeral, GeralPanelTexts) {
    // The last four digits are split off when there are more than four: 8 digits become 4-4, 9
    // become 5-4, and 1234 stays whole. An extension of "0" or one that is not a number is not
    // shown. An area code without a number keeps the space after it.
    const struct {
        const char *Area, *Numero, *Ramal, *Texto;
    } fones[] = {
        {"11", "34567890", "12", "(11) 3456-7890 R.12"},
        {"", "987654321", "", "98765-4321"},
        {"11", "1234", "0", "(11) 1234"},
        {"", "", "", ""},
        {"21", "", "x", "(21) "},
    };
    for (const auto& f : fones) EXPECT_EQ(nVyrTextoFone(f.Area, f.Numero, f.Ramal), f.Texto) << f.Numero;
    EXPECT_EQ(nVyrCodigoNome(7, "Matriz"), "0007 - Matriz");
    // Without a code the result is empty, even when a name is given.
    EXPECT_EQ(nVyrCodigoNome(QVariant(), "x"), "");

    // The kind of contact comes from the columns filled in: Bia has no branch and is the
    // company's, Caio has branch 1 and is the branch's.
    Executar(
        "insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA, "
        "CODIGOESTAB, EMAIL) values "
        "(1, 'Bia', 1, null, 'bia@x'), (2, 'Caio', 1, 1, null)");
    // Dora has both a branch and a partner; the partner decides her kind.
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA, CODIGOESTAB, CODIGOSOCIO) values "
             "(3, 'Dora', 1, 1, 1)");
    // Bia has three telephones. The first shares her row and the other two take rows of their own
    // with no code or name, and an extension of 0 is not shown.
    Executar(
        "insert into CONTATOFONE (CODIGOCONTATO, DDD, FONE, RAMAL) values "
        "(1, 11, 34567890, 0), "
        "(1, 11, 99998888, 5), (1, 12, 1234, 0)");
    Executar(
        "update ESTAB set DDDFONE = 11, NUMEROFONE = 30304040 where "
        "CODIGOEMPRESA = 1 and CODIGOESTAB = 1");
    auto p = Painel("TnVyrDPConsultaGeralEmpresa");
    auto& g = dynamic_cast<TnVyrDPConsultaGeralEmpresa&>(*p);
    p->SetValues("pCodigoEmpresa", "1");
    for (int vez = 0; vez < 2; ++vez) p->Executar();   // nothing of the first run carries into the second
    // The kind is stored as its code and shown by its text.
    EXPECT_EQ(Linhas(*g.nClientDataSetContato, {"TIPOCONTATO", "CONTATOCODIGO", "CONTATONOME", "TELEFONE"}),
              QStringList({"Empresa|1|Bia|(11) 3456-7890", " |||(11) 9999-8888 R.5", " |||(12) 1234", "Filial|2|Caio|",
                           "Sócio|3|Dora|"}));
    // Reads the stored codes behind the texts: 1 company, 2 branch, 3 partner, and 0 on the rows
    // that only continue a contact's telephones.
    QList<int> tipos;
    for (g.nClientDataSetContato->First(); !g.nClientDataSetContato->Eof(); g.nClientDataSetContato->Next())
        tipos << g.nClientDataSetContato->FieldByName("TIPOCONTATO").AsInteger();
    EXPECT_EQ(tipos, QList<int>({1, 0, 0, 2, 3}));
    EXPECT_EQ(g.npqPowerParamEmpresa.GetValues("pEmpresa"), "0001 - Padaria Modelo");
    // Moving the branch dataset is enough to refresh npqPowerParamEstab; no further call is made
    // before its items are read.
    ASSERT_TRUE(g.nClientDataSetEstab->Locate("CODIGOESTAB", {"1"}));
    EXPECT_EQ(g.npqPowerParamEstab.GetValues("tFILIAL"), g.nClientDataSetEstab->FieldByName("FILIAL").AsString());
    EXPECT_EQ(g.npqPowerParamEstab.GetValues("tTELEFONE"), "(11) 3030-4040");
}

// The Geral panel's registration of a company: its settings, a branch's and
// the partners' texts from the reference tables, the partners' items by
// inscription type, the history of its situation.
TEST_F(ConsultaGeral, GeralPanelRegistrationTexts) {
    Executar("insert into ESTADO (SIGLAESTADO, NOMEESTADO) values ('SP', 'São Paulo'), ('MG', 'Minas Gerais')");
    Executar("insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) values ('SP', 50, 'Campinas'), "
             "('MG', 7, 'Uberaba')");
    Executar("insert into TIPOLOGRADOURO (CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD) values (1, 'Rua')");
    Executar("insert into NATURJURIDICA (CODIGONATURJURID, DESCRNATURJURID) values (2062, 'Sociedade Limitada')");
    Executar("insert into TABELAFERIADO (CODIGOTABFERIADO, DESCRTABELAFERIADO) values (3, 'Campinas')");
    Executar("insert into ORGAOEMISSOR (CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR) values (1, 'SSP')");
    Executar("insert into CONTADOR (CODIGOCONT, NOMECONT) values (5, 'Contábil Alfa')");
    // Company 1 names an accountant and a partner that are both registered. Company 2 names
    // accountant 9, who is not, and no partner; the end of the test uses it for the gaps.
    Executar("insert into CFGEMPRESAKYV (CODIGOEMPRESA, CONTADORRESPCNPJ, SOCIORESPCNPJ, TIPOENQUAD) values "
             "(1, 5, 2, 2), (2, 9, null, 3)");
    // A street number of 0 counts as no number: the address becomes "Rua das Flores", the empty
    // place of the number, then "sala 2", hence the two spaces in the expected text.
    Executar("update ESTAB set TIPOINSCR = 2, INSCRFEDERAL = '12.345.678/0001-90', CODIGOTIPOLOGRAD = 1, "
             "ENDERECOESTAB = 'das Flores', NUMENDERESTAB = 0, COMPLENDERESTAB = 'sala 2', SIGLAESTADO = 'SP', "
             "CODIGOMUNIC = 50, CAIXAPOSTAL = '123', CEPCAIXAPOSTAL = '13000-000', CODIGONATURJURID = 2062, "
             "CODIGOTABFERIADO = 3, CODIGOATIVFEDERAL = '6920-6/01', DESCRATIVFEDESTAB = 'Contabilidade', "
             "TIPOREGIST = 1, NUMEROREGIST = '3521', DATAREGIST = '2003-01-02', CAPITALSOCIAL = 1234567.5, "
             "VALORNOMINALCOTAS = 1 where CODIGOEMPRESA = 1 and CODIGOESTAB = 1");
    // Three partners for the three cases of the items: a minor with inscription type 1, an adult
    // with type 1, and a type 2 partner whose age column is null.
    Executar("insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, TIPOINSCR, MAIORMENORIDADE, CODIGOTIPOLOGRAD, "
             "ENDERECOSOCIO, NUMENDERSOCIO, SIGLAESTADO, CODIGOMUNIC, SIGLAESTADORG, CODIGOORGAOEMISSORRG, "
             "SIGLAESTADONASC, CODIGOMUNICNASC, PERCENTCOTAS, QUANTCOTAS, DECLARAFISICAESCRIT, NACIONALIDADE) values "
             "(1, 1, 'Ana Menor', 1, 2, 1, 'Sete', 15, 'SP', 50, 'MG', 1, 'MG', 7, 33.33, 1500.125, 1, 10), "
             "(1, 2, 'Bruno Maior', 1, 1, null, null, null, null, null, null, null, null, null, 66.67, 3000, 0, null), "
             "(1, 3, 'Holding SA', 2, null, null, null, null, null, null, null, null, null, null, 0, 0, null, null)");
    // The second event belongs to user 99, who is not registered, and to branch 2; it must be
    // listed all the same, with an empty user name.
    Executar("insert into HISTORICOEMPRESA (CODIGOEMPRESA, CODIGOESTAB, DATAHORALCTO, DATAEVENTO, TIPOEVENTO, MOTIVO, "
             "ANOTACOES, CODIGOUSUARIO) values (1, 1, '2023-05-02 09:00:00', '2023-05-01', 1, 2, 'Abertura', 1), "
             "(1, 2, '2023-06-02 09:00:00', '2023-06-01', 2, 1, 'Usuário saiu', 99)");
    auto p = Painel("TnVyrDPConsultaGeralEmpresa");
    auto& g = dynamic_cast<TnVyrDPConsultaGeralEmpresa&>(*p);
    p->SetValues("pCodigoEmpresa", "1");
    p->Executar();
    // A reference to the panel's own object, not a copy: after the second run below it shows the
    // values of company 2.
    const TnpqPowerParam& e = g.npqPowerParamEmpresa;
    EXPECT_EQ(e.GetValues("pCodigoContadorResp"), "0005 - Contábil Alfa");
    EXPECT_EQ(e.GetValues("pCodigoSocioResp"), "0002 - Bruno Maior");
    // The item keeps the stored code 2; TextoDoValor turns it into the text the user sees.
    EXPECT_EQ(e.Param("pTipoEnquadramento").TextoDoValor(e.GetValues("pTipoEnquadramento")), "Empresa de Pequeno Porte");

    ASSERT_TRUE(g.nClientDataSetEstab->Locate("CODIGOESTAB", {"1"}));
    const struct {
        const char *Item, *Texto;
    } estab[] = {
        {"tEMPRESA", "0001 - Padaria Modelo"},
        {"tFILIAL", "0001 - Matriz"},
        {"tENDERECO", "Rua das Flores  sala 2"},
        {"tESTADO", "São Paulo - SP"},
        {"tMUNICIPIO", "0050 - Campinas"},
        {"tCXPOSTAL", "123 - 13000-000"},
        {"tINSCRICAOFEDERAL", "CNPJ - 12.345.678/0001-90"},
        {"tNATUREZAJURIDICA", "206.2 - Sociedade Limitada"},
        {"tATIVIDADEFEDERAL", "6920-6/01 - Contabilidade"},
        {"tATIVIDADEESTADUAL", ""},
        {"tREGISTRO", "Junta Comercial - 3521 - 02/01/2003"},
        {"tTABELAFERIADO", "0003 - Campinas"},
        {"tCAPITALSOCIAL", "1.234.567,50"},
        {"tVALORNOMINALCOTAS", "1,00"},
    };
    // The items join a code or prefix with its description. Codes are padded to four digits (50
    // becomes 0050), the legal nature 2062 is written 206.2, and an activity with nothing stored
    // gives an empty text rather than a lone dash.
    for (const auto& c : estab) EXPECT_EQ(g.npqPowerParamEstab.GetValues(c.Item), c.Texto) << c.Item;
    ASSERT_TRUE(g.nClientDataSetEstab->Locate("CODIGOESTAB", {"2"}));   // nothing filled in: still listed
    EXPECT_EQ(g.npqPowerParamEstab.GetValues("tFILIAL"), "0002 - Filial Centro");
    EXPECT_EQ(g.npqPowerParamEstab.GetValues("tESTADO"), "");

    // Personal items are enabled for inscription type 1, and those of the legal representative
    // only when that person is also a minor, which is partner 1 alone.
    const struct {
        const char* Socio;
        bool Pessoa, Representante;
    } socios[] = {{"1", true, true}, {"2", true, false}, {"3", false, false}};
    for (const auto& c : socios) {
        // The enabled state follows the current partner, so it is read anew after each move.
        ASSERT_TRUE(g.nClientDataSetSocio->Locate("CODIGOSOCIO", {c.Socio}));
        const TnpqPowerParam& s = g.npqPowerParamSocio;
        EXPECT_EQ(s.Param("tNUMERORG").Habilitado, c.Pessoa) << c.Socio;
        EXPECT_EQ(s.Param("tMAIORMENORIDADE").Habilitado, c.Pessoa) << c.Socio;
        EXPECT_EQ(s.Param("tNOMEREPRESLEGAL").Habilitado, c.Representante) << c.Socio;
        EXPECT_EQ(s.Param("tQUALIFRESPRESLEGAL").Habilitado, c.Representante) << c.Socio;
        EXPECT_TRUE(s.Param("tSOCIO").Habilitado);
    }
    // The loop ended on partner 3, so the first partner has to be located again before the texts
    // are read.
    ASSERT_TRUE(g.nClientDataSetSocio->Locate("CODIGOSOCIO", {"1"}));
    const TnpqPowerParam& s = g.npqPowerParamSocio;
    // The missing complement still leaves its separating space at the end.
    EXPECT_EQ(s.GetValues("tENDERECO"), "Rua Sete 15 ");
    EXPECT_EQ(s.GetValues("tESTADORG"), "Minas Gerais - MG");
    EXPECT_EQ(s.GetValues("tSIGLAORGAOEMISSOR"), "SSP");
    EXPECT_EQ(s.GetValues("tMUNICIPIONASC"), "0007 - Uberaba");
    // The inscription type alone gives the prefix; the number after it is empty because none was
    // stored.
    EXPECT_EQ(s.GetValues("tINSCRICAOFEDERAL"), "CPF - ");
    EXPECT_EQ(s.GetValues("tPERCENTCOTAS"), "33,33");
    // Quotas show three decimals, where the percentage above shows two.
    EXPECT_EQ(s.GetValues("tQUANTCOTAS"), "1.500,125");
    EXPECT_EQ(s.Param("tNACIONALIDADE").TextoDoValor(s.GetValues("tNACIONALIDADE")), "Brasileiro");
    // The field stores 1 and the display text says "Sim".
    EXPECT_EQ(g.nClientDataSetSocio->FieldByName("DECLARAFISICAESCRIT").DisplayText(), "Sim");

    EXPECT_EQ(Linhas(*g.nClientDataSetSituacao, {"CODIGOESTAB", "DATAEVENTO", "ANOTACOES", "NOMEUSUARIO"}),
              QStringList({"1|01/05/2023|Abertura|ana", "2|01/06/2023|Usuário saiu|"}));

    p->SetValues("pCodigoEmpresa", "2");   // its accountant is not registered, no partner named
    p->Executar();
    // An unregistered accountant keeps the padded code with an empty name, whereas an absent
    // partner leaves the item wholly empty.
    EXPECT_EQ(e.GetValues("pCodigoContadorResp"), "0009 - ");
    EXPECT_EQ(e.GetValues("pCodigoSocioResp"), "");
    EXPECT_EQ(e.GetValues("pTipoEnquadramento"), "3");
    EXPECT_TRUE(g.nClientDataSetSocio->IsEmpty());
    // With no current partner the personal items are disabled and the partner's text is cleared,
    // so nothing of company 1 is left on show.
    EXPECT_FALSE(g.npqPowerParamSocio.Param("tNUMERORG").Habilitado);
    EXPECT_EQ(g.npqPowerParamSocio.GetValues("tSOCIO"), "");
}

// The inquiry owns its panels: each group press frees the other group's,
// the Geral panel's company goes to the Adm / Fin panels only while it shows.
TEST_F(ConsultaGeral, GroupsReplaceThePanelsAndHandTheCompanyOn) {
    // The user is created and logged in before the inquiry is made and its form configured.
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "x1", true);
    nDMDireitoUsuario.Login(*FConexao, "gerente", "x1");
    auto dm = CriarDM("TnVyrDPConsultaGeral");
    auto& consulta = dynamic_cast<TnVyrDPConsultaGeral&>(*dm);
    TnFormularioHeadless form;
    consulta.ConfigurarForm(form);
    ASSERT_TRUE(form.ClicarBotaoLateral("&Geral"));
    ASSERT_EQ(form.Encaixados().size(), 1);
    EXPECT_EQ(form.Encaixados()[0]->NomeClasse(), "TnVyrDPConsultaGeralEmpresa");
    // Only the parameter is set; the Geral panel is not run. The next group must take the company
    // from the parameter itself.
    consulta.Geral()->SetValues("pCodigoEmpresa", "1");
    ASSERT_TRUE(form.ClicarBotaoLateral("&Adm / Fin"));
    QStringList classes, empresas;
    // The docked panels come in the order in which they are laid out, so the class names are
    // compared as a list and not as a set.
    for (TnDMPowerParam* p : form.Encaixados()) {
        classes << p->NomeClasse();
        empresas << p->GetAsString("pCodigoEmpresa");
    }
    EXPECT_EQ(classes, QStringList({"TnVyrDPConsultaGeralFaturamento", "TnVyrDPConsultaGeralFinanceiro",
                                    "TnVyrDPConsultaGeralCustos", "TnVyrDPConsultaGeralHistCont"}));
    EXPECT_EQ(empresas, QStringList({"1", "1", "1", "1"}));
    // The group press freed the Geral panel, and the accessor answers null afterwards. A pointer
    // kept from before the press would no longer be valid.
    EXPECT_EQ(consulta.Geral(), nullptr);
    // Pressing the same group again also builds new panels. The company is not carried from the
    // old ones, so it comes back empty.
    ASSERT_TRUE(form.ClicarBotaoLateral("&Adm / Fin"));   // no Geral panel now: no company
    EXPECT_EQ(consulta.Faturamento()->GetAsString("pCodigoEmpresa"), "");
    // Five changes back and forth must leave just the four panels of the last group, with none
    // piling up.
    for (int i = 0; i < 5; ++i) {
        form.ClicarBotaoLateral("&Geral");
        form.ClicarBotaoLateral("&Adm / Fin");
    }
    EXPECT_EQ(consulta.Paineis().size(), 4);
    // Taking the form down also frees the panels, while the inquiry itself lives on.
    consulta.DestruirForm();
    EXPECT_TRUE(consulta.Paineis().isEmpty());
}

}   // namespace
