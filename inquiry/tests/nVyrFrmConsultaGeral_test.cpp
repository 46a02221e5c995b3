// The general inquiry's window as the menu opens it: the Geral group first,
// the company typed there handed to the Adm / Fin panels, the groups switched
// back and forth, the panels run from their own docked forms.
#include "nBarraBotoes_U.h"
#include "nDireitoUsuario_U.h"
#include "nFraExibicaoParametros_U.h"
#include "nFraParametros_U.h"
#include "nGradeDataSet_U.h"
#include "nPaginaInternet_U.h"
#include "nServicosJanela_U.h"
#include "nVyrDPConsultaGeral_U.h"
#include "nVyrFPConsultaGeral_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Seeds one chain of data for company 1: a client with an invoice of one item, and a contact with
// a phone. The tests add what else they need before they open the window. FForma owns that window,
// so references taken from it last no longer than it does.
class FrmConsultaGeral : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "x1", true);
        nDMDireitoUsuario.Login(*FConexao, "gerente", "x1");
        Executar("insert into CLIENTE (CODIGOCLIENTE, RAZAOSOCIALCLIENTE) values (10, 'Padaria Modelo Ltda')");
        // The invoice below names client 10 and no company. This is the only row seeded here that
        // ties the client to company 1, so without it the billing panel would have nothing to find
        // the invoice by.
        Executar("insert into PESSOAFINANCEIRO (CODIGOPESSOAFIN, CODIGOEMPRESA) values (10, 1)");
        Executar("insert into SERVICOESCRIT (CODIGOSERVICOESCRIT, DESCRSERVICOESCRIT) values (1, 'Escrituração')");
        Executar("insert into SERVICONOTA (CODIGOESCRIT, SERIENS, NUMERONS, CODIGOCLIENTE, DATAEMISSAONS, "
                 "VALORLIQUIDO) values (1, 'A', 100, 10, '2023-03-10 10:00:00', 150.00)");
        // Repeats the invoice's three key values (1, 'A', 100), which make it the one row of that
        // invoice's detail.
        Executar("insert into SERVICONOTAITEM (CODIGOESCRIT, SERIENS, NUMERONS, SEQUENCIAITEM, CODIGOSERVICOESCRIT, "
                 "QTDADESERVNOTAITEM, VALORUNITSERVNOTAITEM, VALORTOTALSERVNOTAITEM) values "
                 "(1, 'A', 100, 1, 1, 1, 150, 150)");
        Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA, EMAIL) values "
                 "(1, 'Bia', 1, 'bia@padaria')");
        Executar("insert into CONTATOFONE (CODIGOCONTATO, DDD, FONE, RAMAL) values (1, 11, 34567890, 12)");
    }
    void TearDown() override {
        // Closes the window while the base fixture is still up; some tests have already reset it,
        // and a second reset does nothing.
        FForma.reset();
        TnTesteTarefas::TearDown();
    }
    TnVyrFPConsultaGeral& Abrir() {
        auto& f = AbrirJanela<TnVyrFPConsultaGeral>(FForma, "TnVyrDPConsultaGeral");
        return f;
    }
    // The index counts the tabs of the group shown at the moment, so 0 is Geral at first and
    // Faturamento after Adm / Fin is pressed. Nothing is checked for null, and the reference must
    // not be used after the next switch of group.
    static TnFrmPowerParam& Painel(TnVyrFPConsultaGeral& f, int aba) {
        return *f.AbasEncaixe()->widget(aba)->findChild<TnFrmPowerParam*>();
    }
    static void Digitar(TnFrmPowerParam& p, const char* nome, const QString& texto) {
        TnEditor* e = p.Parametros()->Editor(nome);
        // ASSERT needs a void function and returns from this one only, so a wrong parameter name
        // marks the test as failed but does not stop it.
        ASSERT_NE(e, nullptr) << nome;
        e->SetTexto(texto);
        emit e->Alterado();
    }
    // The button is found by its full caption, the ampersand of the shortcut included.
    static void Pressionar(TnVyrFPConsultaGeral& f, const char* botao) { f.BarraLateral()->Botao(botao)->click(); }

    std::unique_ptr<QWidget> FForma;
};

}  // namespace

TEST_F(FrmConsultaGeral, OpensOnGeralAndHandsTheCompanyToAdmFin) {
    TnVyrFPConsultaGeral& f = Abrir();
    EXPECT_EQ(f.size(), QSize(971, 431));
    QTabWidget* abas = f.AbasEncaixe();
    ASSERT_NE(abas, nullptr);
    ASSERT_EQ(abas->count(), 1);
    EXPECT_EQ(abas->widget(0)->objectName(), "tabnVyrDPConsultaGeralEmpresa");
    EXPECT_EQ(abas->tabText(0), "Geral");
    TnFrmPowerParam& geral = Painel(f, 0);
    // The panel is a form of its own but must sit inside the tab and not float as a window.
    EXPECT_FALSE(geral.isWindow());
    Digitar(geral, "pCodigoEmpresa", "1");
    ASSERT_TRUE(geral.Executar());
    ASSERT_EQ(geral.Abas()->count(), 5);
    geral.Abas()->setCurrentIndex(3);
    auto* contatos = geral.findChild<TnGradeDataSet*>("GradeContato");
    ASSERT_NE(contatos, nullptr);
    // Column 4 joins area code, number and extension: 11, 34567890 and 12 become one text.
    EXPECT_EQ(contatos->model()->data(contatos->model()->index(0, 4)).toString(), "(11) 3456-7890 R.12");
    SalvarFigura(f, "consulta_geral_geral.png");

    Pressionar(f, "&Adm / Fin");
    QStringList captions, empresas;
    for (int i = 0; i < abas->count(); ++i) {
        captions << abas->tabText(i);
        // Reads the value from the panel's process and not from its editor, so it proves that the
        // parameter itself was handed over. From the press on, the reference geral is dead, which
        // is why each panel is looked up again.
        empresas << Painel(f, i).Processo()->GetAsString("pCodigoEmpresa");
    }
    EXPECT_EQ(captions, QStringList({"Faturamento", "Financeiro", "Custos", "Histórico Contatos"}));
    EXPECT_EQ(empresas, QStringList({"1", "1", "1", "1"}));
    EXPECT_EQ(abas->currentIndex(), 0);
    TnFrmPowerParam& faturamento = Painel(f, 0);
    // The invoice of 10 March lies inside this range.
    Digitar(faturamento, "pDataInicial", "01/03/2023");
    Digitar(faturamento, "pDataFinal", "31/03/2023");
    ASSERT_TRUE(faturamento.Executar());
    auto* notas = faturamento.findChild<TnGradeDataSet*>("FDBGridEH");
    ASSERT_NE(notas, nullptr);
    ASSERT_EQ(notas->model()->rowCount(), 1);
    notas->AbrirDetalhe(0);
    auto* itens = qobject_cast<TnGradeDataSet*>(notas->PainelDetalhe());
    ASSERT_NE(itens, nullptr);
    EXPECT_TRUE(itens->isVisible());
    EXPECT_EQ(itens->model()->rowCount(), 1);
    SalvarFigura(f, "consulta_geral_admfin.png");
}

// Every press frees the shown group's forms and panels; nothing freed is
// touched again, and closing the window frees the rest.
TEST_F(FrmConsultaGeral, SwitchingGroupsManyTimesAndClosing) {
    TnVyrFPConsultaGeral& f = Abrir();
    // The cast to a reference throws if the process is of another class. The object is kept for
    // the whole loop, since switching groups replaces the panels and not the inquiry itself.
    auto& consulta = dynamic_cast<TnVyrDPConsultaGeral&>(*f.Processo());
    for (int i = 0; i < 6; ++i) {
        // The company alternates between 1 and 2, so a value left over from the round before would
        // be noticed.
        Digitar(Painel(f, 0), "pCodigoEmpresa", QString::number(i % 2 + 1));
        Pressionar(f, "&Adm / Fin");
        ASSERT_EQ(f.AbasEncaixe()->count(), 4);
        // Custos() is asked for in each round, as the panel of the round before is gone.
        EXPECT_EQ(consulta.Custos()->GetAsString("pCodigoEmpresa"), QString::number(i % 2 + 1));
        // Even rounds go straight back to Geral. Odd rounds first press Adm / Fin a second time,
        // to cover a press on the group already shown, and go back afterwards.
        Pressionar(f, i % 2 ? "&Adm / Fin" : "&Geral");
        if (i % 2) Pressionar(f, "&Geral");
        ASSERT_EQ(f.AbasEncaixe()->count(), 1);
        // Lets queued events run, so that one still aimed at a freed widget would show up here and
        // not in a later round.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(consulta.Paineis().size(), 1);
    // A QPointer turns null when its widget is destroyed, so it can be asked after the window has
    // gone, where a plain pointer could not.
    QPointer<QWidget> geral(&Painel(f, 0));
    FForma.reset();
    EXPECT_TRUE(geral.isNull());
}

// The Geral panel's tabs as the user reads them: a partner's personal items
// greyed for a company partner, Ctrl+Down scrolling the display, a Ctrl+click
// on a second branch title ordering by both.
TEST_F(FrmConsultaGeral, GeralPanelShowsTheRegistrationOnItsTabs) {
    Executar("insert into ESTADO (SIGLAESTADO, NOMEESTADO) values ('SP', 'São Paulo')");
    Executar("insert into CONTADOR (CODIGOCONT, NOMECONT) values (5, 'Contábil Alfa')");
    // The display shows texts for these codes: 3 reads MicroEmpresa, and accountant 5 is padded to
    // four digits with the name behind it.
    Executar("insert into CFGEMPRESAKYV (CODIGOEMPRESA, CONTADORRESPCNPJ, TIPOENQUAD) values (1, 5, 3)");
    Executar("update ESTAB set SIGLAESTADO = 'SP', CAPITALSOCIAL = 1234567.5 where CODIGOEMPRESA = 1");
    // The two partners differ in TIPOINSCR, 2 for the company and 1 for the person, which decides
    // the items greyed on the partners' tab.
    Executar("insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, TIPOINSCR, INSCRFEDERAL, PERCENTCOTAS) values "
             "(1, 1, 'Holding SA', 2, '11.222.333/0001-44', 60), (1, 2, 'Ana Souza', 1, '123.456.789-00', 40)");
    Executar("insert into HISTORICOEMPRESA (CODIGOEMPRESA, CODIGOESTAB, DATAHORALCTO, DATAEVENTO, TIPOEVENTO, "
             "ANOTACOES, CODIGOUSUARIO) values (1, 1, '2023-05-02 09:00:00', '2023-05-01', 1, 'Abertura', 1)");
    TnVyrFPConsultaGeral& f = Abrir();
    TnFrmPowerParam& geral = Painel(f, 0);
    Digitar(geral, "pCodigoEmpresa", "1");
    ASSERT_TRUE(geral.Executar());
    QTabWidget* abas = geral.Abas();
    QStringList captions;
    for (int i = 0; i < abas->count(); ++i) captions << abas->tabText(i);
    EXPECT_EQ(captions, QStringList({"Empresa", "Matriz/Filiais", "Sócios", "Contatos", "Situação"}));
    ASSERT_EQ(geral.Exibicoes().size(), 3);
    EXPECT_EQ(geral.Exibicoes()[0]->Texto("pTipoEnquadramento"), "MicroEmpresa");
    EXPECT_EQ(geral.Exibicoes()[0]->Texto("pCodigoContadorResp"), "0005 - Contábil Alfa");

    abas->setCurrentIndex(1);
    auto* filiais = geral.findChild<TnGradeDataSet*>("GradeEstab");
    ASSERT_NE(filiais, nullptr);
    QHeaderView* titulos = filiais->horizontalHeader();
    // Clicks four pixels into the title at half its height. sectionViewportPosition gives the
    // place as scrolled, so the click lands on the right column even if the grid has moved
    // sideways.
    const auto clicar = [titulos](int coluna, Qt::KeyboardModifiers teclas) {
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, teclas,
                          QPoint(titulos->sectionViewportPosition(coluna) + 4, titulos->height() / 2));
    };
    // A yellow background marks a title that takes part in the order.
    const auto amarelo = [filiais](int coluna) {
        return filiais->model()->headerData(coluna, Qt::Horizontal, Qt::BackgroundRole) == QColor(Qt::yellow);
    };
    // The plain click starts the order with column 1 and the Ctrl+click adds column 0 behind it.
    // The field names therefore follow the order of the clicks, NOMEESTAB first, and not that of
    // the columns.
    clicar(1, Qt::NoModifier);
    clicar(0, Qt::ControlModifier);
    EXPECT_EQ(filiais->DataSet()->IndexFieldNames(), "NOMEESTAB;CODIGOESTAB");
    EXPECT_TRUE(amarelo(0) && amarelo(1));
    EXPECT_FALSE(amarelo(2));
    EXPECT_EQ(geral.Exibicoes()[1]->Texto("tCAPITALSOCIAL"), "1.234.567,50");
    SalvarFigura(f, "consulta_geral_filiais.png");

    abas->setCurrentIndex(2);
    // This one display serves all partners: the same pointer is read before and after another row
    // is selected.
    TnFraExibicaoParametros* socio = geral.Exibicoes()[2];
    // The first row is Ana, whose code is 2, so the grid does not list the partners by code. Row 1
    // below is then the holding, code 1.
    EXPECT_EQ(socio->Texto("tSOCIO"), "0002 - Ana Souza");
    EXPECT_TRUE(socio->Controle("tNUMERORG")->isEnabled());
    EXPECT_FALSE(socio->Controle("tNOMEREPRESLEGAL")->isEnabled());
    auto* socios = geral.findChild<TnGradeDataSet*>("GradeSocio");
    ASSERT_NE(socios, nullptr);
    socios->selectRow(1);
    EXPECT_EQ(socio->Texto("tSOCIO"), "0001 - Holding SA");
    EXPECT_FALSE(socio->Controle("tNUMERORG")->isEnabled());
    // A widget placed in a QScrollArea is a child of its viewport, so the area itself is two
    // parents up.
    QScrollBar* barra = qobject_cast<QScrollArea*>(socio->parentWidget()->parentWidget())->verticalScrollBar();
    // The bar clips its value at the maximum, so with less room the 30 expected below could not be
    // told from the end of the scroll.
    ASSERT_GT(barra->maximum(), 30);
    QWidget* valor = socio->Controle("tSOCIO");
    // The keys go to a value inside the display and still scroll the area around it. Each press
    // moves 15: two down give 30, and one up gives 15.
    QTest::keyClick(valor, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(valor, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(barra->value(), 30);
    QTest::keyClick(valor, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(barra->value(), 15);
    SalvarFigura(f, "consulta_geral_socios.png");

    abas->setCurrentIndex(4);
    auto* situacao = geral.findChild<TnGradeDataSet*>("GradeSituacao");
    ASSERT_NE(situacao, nullptr);
    EXPECT_EQ(situacao->model()->rowCount(), 1);
    int larguras = 0;   // the columns share the grid's width
    for (int c = 0; c < situacao->model()->columnCount(); ++c) larguras += situacao->columnWidth(c);
    // Allows one pixel per column, for the rounding when the width is divided.
    EXPECT_NEAR(larguras, situacao->viewport()->width(), situacao->model()->columnCount());
    SalvarFigura(f, "consulta_geral_situacao.png");
}

// The contact-history grid: the arrows alone keep one contact selected, Shift
// adds the rows it crosses, Ctrl moves without selecting and Ctrl+click adds
// a row; the detail follows the selection.
TEST_F(FrmConsultaGeral, ContactHistorySelectionFollowsShiftAndCtrl) {
    Executar("insert into CONTATOTIPO (CODIGOTIPOCONTATO, DESCRTIPOCONTATO) values (1, 'Cobrança')");
    Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA) values (2, 'Caio', 1), (3, 'Duda', 1), "
             "(4, 'Eva', 1)");
    // One entry per contact, each a day later than the last, so the newest-first order has a
    // single right answer.
    Executar("insert into CONTATOHISTORICO (CODIGOCONTATO, DATAHORACONTATO, CODIGOTIPOCONTATO, DETALHCONTATO) values "
             "(1, '2023-05-01 09:00:00', 1, 'um'), (2, '2023-05-02 09:00:00', 1, 'dois'), "
             "(3, '2023-05-03 09:00:00', 1, 'tres'), (4, '2023-05-04 09:00:00', 1, 'quatro')");
    TnVyrFPConsultaGeral& f = Abrir();
    Pressionar(f, "&Adm / Fin");
    f.AbasEncaixe()->setCurrentIndex(3);
    TnFrmPowerParam& hist = Painel(f, 3);
    // This test skips Geral, so no company was handed over and it is typed here.
    Digitar(hist, "pCodigoEmpresa", "1");
    ASSERT_TRUE(hist.Executar());
    auto* grade = hist.findChild<TnGradeDataSet*>("GradeContatos");
    ASSERT_NE(grade, nullptr);
    ASSERT_EQ(grade->model()->rowCount(), 4);   // Bia, Caio, Duda, Eva
    const auto detalhe = [&hist] { return hist.Exibicoes()[0]->Texto("pDetalhe"); };
    // Each text must stand alone on its line to count. The list comes out in the fixed order of
    // the loop and not in that of the display, so the order of the blocks needs its own check
    // further down.
    const auto blocos = [&detalhe] {
        QStringList r;
        for (const char* d : {"um", "dois", "tres", "quatro"})
            if (detalhe().contains(QStringLiteral("\n%1\n").arg(QLatin1String(d)))) r << QLatin1String(d);
        return r;
    };
    // The selected rows are counted from 1, while the model's index starts at 0: Bia is row 1 here
    // and index 0 below.
    EXPECT_EQ(grade->LinhasSelecionadas(), QList<int>({1}));   // the first contact, as run
    EXPECT_EQ(blocos(), QStringList({"um"}));
    // With a single contact selected the blocks carry no contact heading; it appears once several
    // are mixed.
    EXPECT_FALSE(detalhe().contains("\nContato: "));
    // The selection depends on the grid handling its own arrow keys, so it gets the focus first.
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_EQ(grade->LinhasSelecionadas(), QList<int>({2}));
    EXPECT_EQ(blocos(), QStringList({"dois"}));
    QTest::keyClick(grade, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grade->LinhasSelecionadas(), QList<int>({2, 3}));
    EXPECT_EQ(blocos(), QStringList({"dois", "tres"}));
    EXPECT_LT(detalhe().indexOf("Contato: 3 - Duda"), detalhe().indexOf("Contato: 2 - Caio"));   // newest first
    // Moves the current row on to Eva, row 4, and leaves the selection as it was.
    QTest::keyClick(grade, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grade->LinhasSelecionadas(), QList<int>({2, 3}));
    const QRect bia = grade->visualRect(grade->model()->index(0, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::ControlModifier, bia.center());
    EXPECT_EQ(grade->LinhasSelecionadas(), QList<int>({1, 2, 3}));
    EXPECT_EQ(blocos(), QStringList({"um", "dois", "tres"}));
    SalvarFigura(f, "consulta_geral_historico.png");
    // The Ctrl+click made Bia the current row, so a plain Down goes to row 2 and drops the other
    // two.
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_EQ(grade->LinhasSelecionadas(), QList<int>({2}));
    EXPECT_EQ(blocos(), QStringList({"dois"}));
}

// A branch's e-mail and home page are shown with the button that opens them:
// a mail to the address, the page in the browser, both through the program's
// URL handler; the contact kinds show their texts.
TEST_F(FrmConsultaGeral, GeralPanelOpensTheBranchMailAndPage) {
    Executar("update ESTAB set EMAIL = 'fiscal@padaria.com.br', PAGINAINTERNET = 'www.padaria.com.br' "
             "where CODIGOEMPRESA = 1");
    QStringList abertos;
    // The handler lives outside this test, so while replaced it holds a reference to a local list.
    FAbrirUrl = [&abertos](const QUrl& url) { abertos << url.toString(); };
    // The destructor runs on every way out, a failed ASSERT included. Being declared after
    // abertos, devolver is destroyed first, so the handler is replaced before the list it refers
    // to disappears.
    struct TnDevolver {
        ~TnDevolver() { nInstalarServicosJanela(); }   // the program's own handler again
    } devolver;
    TnVyrFPConsultaGeral& f = Abrir();
    TnFrmPowerParam& geral = Painel(f, 0);
    Digitar(geral, "pCodigoEmpresa", "1");
    ASSERT_TRUE(geral.Executar());
    geral.Abas()->setCurrentIndex(1);
    TnFraExibicaoParametros* filial = geral.Exibicoes()[1];
    EXPECT_EQ(filial->Texto("tEMAIL"), "fiscal@padaria.com.br");
    for (const char* item : {"tEMAIL", "tPAGINAINTERNET"}) {
        QWidget* controle = filial->Controle(item);
        ASSERT_NE(controle, nullptr) << item;
        auto* botao = controle->findChild<QToolButton*>();
        ASSERT_NE(botao, nullptr) << item;
        EXPECT_TRUE(botao->isEnabled());
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    // The order is that of the clicks, one URL for each button.
    EXPECT_EQ(abertos, QStringList({"mailto:fiscal@padaria.com.br", "http://www.padaria.com.br"}));
    SalvarFigura(f, "consulta_geral_filial_email.png");

    geral.Abas()->setCurrentIndex(3);
    auto* contatos = geral.findChild<TnGradeDataSet*>("GradeContato");
    ASSERT_NE(contatos, nullptr);
    EXPECT_EQ(contatos->model()->data(contatos->model()->index(0, 0)).toString(), "Empresa");
}
