// The agenda's search bar and result grid over the scheduler view: the
// shown appointments filtered by text, contact and start days, the contact's
// name from the contact consult created by name, the order by titles, and the
// jump back to the appointment.
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "nClientDataSet_U.h"
#include "nConfig_U.h"
#include "nEditor_U.h"
#include "nGradeDataSet_U.h"
#include "nVisaoAgenda_U.h"
#include "nVyrFraConGrid_U.h"
#include "nVyrFraLocalizar_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// Drives the search bar through its real widgets and checks the rows, the order and the jump back
// against a scheduler filled with known appointments. The fixture stores two contacts, puts four
// appointments built by the helper below into a model, and shows them in a week view that the bar
// searches. Tests type a filter and click the button, then read the bar's dataset, whose cursor
// they share with the grid. The last test swaps in its own model and a second bar under another
// product setting, and must restore both.
TnEventoAgenda Compromisso(qint64 id, const char* titulo, const char* inicio, const char* fim, int contato,
                           const char* mensagem = "") {
    TnEventoAgenda ev;
    ev.Id = id;
    ev.Titulo = QString::fromUtf8(titulo);
    ev.Inicio = QDateTime::fromString(QString::fromLatin1(inicio), Qt::ISODate);
    ev.Fim = QDateTime::fromString(QString::fromLatin1(fim), Qt::ISODate);
    ev.SetCampo("CODIGOCONTATO", contato);
    ev.SetCampo("MENSAGEMTAREFA", QString::fromUtf8(mensagem));
    return ev;
}

// FModelo is declared before FTela, so the widgets under FTela are destroyed while the model they
// show still exists. The raw pointers are owned through Qt parents and need no delete.
class LocalizarAgenda : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO) values (12, 'Marta Souza'), (15, 'Pedro Alves')");
        FModelo.Adicionar(Compromisso(1, "ATA da reunião", "2027-03-10T09:00:00", "2027-03-10T10:00:00", 12));
        FModelo.Adicionar(Compromisso(2, "Balanço", "2027-03-10T14:00:00", "2027-03-10T15:00:00", 15, "trazer a data"));
        // Crosses midnight: it starts on the 10th and ends on the 11th, while the next one starts
        // on the 9th and ends on the 10th. Together they show that day filters look at the start
        // alone.
        FModelo.Adicionar(Compromisso(3, "Folha", "2027-03-10T23:00:00", "2027-03-11T01:00:00", 12));
        FModelo.Adicionar(Compromisso(4, "Véspera", "2027-03-09T22:00:00", "2027-03-10T08:00:00", 15));
        auto* layout = new QVBoxLayout(&FTela);
        FArea = new QWidget(&FTela);
        auto* areaLayout = new QVBoxLayout(FArea);
        FVisao = new TnVisaoAgenda(FArea);
        areaLayout->addWidget(FVisao);
        FBarra = new TnVyrFraLocalizar(FVisao, FArea, &FTela);
        layout->addWidget(FBarra);
        layout->addWidget(FArea);
        FVisao->SetModelo(&FModelo);
        // The week around 10 March 2027, a Wednesday, takes in the 9th to the 11th, so all four
        // appointments are shown and can be found.
        FVisao->SetModo(nmvaSemana);
        FVisao->SetData(QDate(2027, 3, 10));
        FTela.resize(1000, 700);
        FTela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FTela));
    }
    // "title|contact|name" of the rows listed, in the grid's order.
    QStringList Linhas() {
        // Walks the dataset itself, so the caller's current row is lost and the cursor ends on the
        // first row. Position on a row after calling this, not before.
        QStringList r;
        TnClientDataSet& t = FBarra->ClientDataSet();
        for (t.First(); !t.Eof(); t.Next())
            r << t.FieldByName("TituloTarefa").AsString() + "|" + t.FieldByName("CodigoContato").AsString() + "|" +
                     t.FieldByName("NomeContato").AsString();
        t.First();
        return r;
    }
    // Writes all four fields each time, so an omitted argument clears what an earlier search left
    // there. The dates are typed as day/month/year.
    void Procurar(const QString& texto, const QString& contato = {}, const QString& de = {}, const QString& ate = {}) {
        FBarra->cxTextEdit1()->setText(texto);
        FBarra->Controle(TnVyrFraLocalizar::nfContato)->SetTexto(contato);
        FBarra->Controle(TnVyrFraLocalizar::nfDataInicial)->SetTexto(de);
        FBarra->Controle(TnVyrFraLocalizar::nfDataFinal)->SetTexto(ate);
        QTest::mouseClick(FBarra->cxButton1(), Qt::LeftButton);
    }
    QStringList Titulos() const {
        QStringList r;
        // Needs a search first, since the result grid is dereferenced without a check.
        const QAbstractItemModel* m = FBarra->Resultado()->nDBGrid()->model();
        for (int c = 0; c < m->columnCount(); ++c) r << m->headerData(c, Qt::Horizontal).toString();
        return r;
    }

    TnModeloAgenda FModelo;
    QWidget FTela;
    QWidget* FArea = nullptr;
    TnVisaoAgenda* FVisao = nullptr;
    TnVyrFraLocalizar* FBarra = nullptr;
};

}   // namespace

TEST_F(LocalizarAgenda, SearchesTheShownAppointmentsByTextContactAndStartDays) {
    EXPECT_EQ(FBarra->Controle(TnVyrFraLocalizar::nfPessoa), nullptr);   // the standard edition
    Procurar("");
    ASSERT_NE(FBarra->Resultado(), nullptr);
    EXPECT_TRUE(FBarra->Resultado()->isVisible());
    EXPECT_EQ(FBarra->Resultado()->geometry(), FArea->rect());   // over the scheduler
    EXPECT_EQ(Linhas(), QStringList({"ATA da reunião|12|Marta Souza", "Balanço|15|Pedro Alves", "Folha|12|Marta Souza",
                                     "Véspera|15|Pedro Alves"}));
    EXPECT_EQ(Titulos(), QStringList({"Título", "Data / Hora Inicial", "Data / Hora Final", "Contato", "Nome"}));
    EXPECT_EQ(FBarra->Resultado()->nDBGrid()->model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole),
              QVariant(QColor(Qt::yellow)));
    ASSERT_TRUE(FTela.grab().save(QStringLiteral(NVYR_BUILD_DIR "/nvyr-agenda-localizar.png")));

    struct Caso {
        const char* nome;
        QString texto, contato, de, ate;
        QStringList titulos;
    };
    // "ata" finds "ATA da reunião" whatever the case, and "Balanço" through "data" in its message.
    // With a leading blank it finds nothing, because the title starts with ATA and the message has
    // " data". "VÉS" misses "Véspera" because É and é are not matched. "folha" with contact 15 is
    // empty because that appointment belongs to 12: the filters must all hold.
    const Caso casos[] = {
        {"a contact", "", "12", "", "", {"ATA da reunião", "Folha"}},
        {"letters in the title or inside a word of the message", "ata", "", "", "", {"ATA da reunião", "Balanço"}},
        {"the blank typed counts", " ata", "", "", "", {}},
        {"accented letters keep their case", "VÉS", "", "", "", {}},
        {"start days, the finish aside", "", "", "10/03/2027", "10/03/2027", {"ATA da reunião", "Balanço", "Folha"}},
        {"text and contact together", "folha", "15", "", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Procurar(c.texto, c.contato, c.de, c.ate);
        QStringList titulos;
        for (const QString& l : Linhas()) titulos << l.section('|', 0, 0);
        EXPECT_EQ(titulos, c.titulos);
    }
}

TEST_F(LocalizarAgenda, TitlesOrderTheRowsAndADoubleClickGoesToTheAppointment) {
    Procurar("");
    TnVyrFraConGrid& grade = *FBarra->Resultado();
    grade.nDBGridTitleClick(4, true);   // Ctrl on "Nome": after the title
    EXPECT_EQ(FBarra->ClientDataSet().IndexFieldNames(), "TITULOTAREFA;NomeContato");
    // Without Ctrl the clicked column replaces the whole order instead of joining it.
    grade.nDBGridTitleClick(3, false);
    EXPECT_EQ(FBarra->ClientDataSet().IndexFieldNames(), "CodigoContato");
    EXPECT_EQ(Linhas().first().section('|', 1, 1), "12");

    // The current row decides both the memo's text and where the double click goes. SeqTarefa
    // carries the appointment's Id.
    ASSERT_TRUE(FBarra->ClientDataSet().Locate("SeqTarefa", {2}));
    EXPECT_EQ(grade.nDBMemo()->toPlainText(), "trazer a data");
    // Without this move the 10th would already be on view, and the last check on Dias() would
    // prove nothing.
    FVisao->SetData(QDate(2027, 4, 20));   // the appointment's week out of sight
    grade.nDBGridDblClick();
    EXPECT_FALSE(grade.isVisible());
    EXPECT_EQ(FBarra->ClientDataSet().RecordCount(), 0);
    ASSERT_EQ(FVisao->Selecionados().size(), 1);
    EXPECT_EQ(FVisao->Selecionados().first().Id, 2);
    EXPECT_TRUE(FVisao->Dias().contains(QDate(2027, 3, 10)));

    Procurar("");   // shown again by the next search; Esc drops it
    EXPECT_TRUE(grade.isVisible());
    QTest::keyClick(grade.nDBGrid(), Qt::Key_Escape);
    EXPECT_FALSE(grade.isVisible());
}

TEST_F(LocalizarAgenda, TheRealEstateEditionNamesThePersonAndTheProperty) {
    // Set before the new bar is built; FBarra was already created in SetUp under the standard
    // edition, so it cannot serve here.
    nConfig().Sobrepor(TnConfig::SecaoConfiguracao, TnConfig::ChaveProduto, QString::number(nProdutoImobiliario));
    Executar("insert into PESSOAFINANCEIRO (CODIGOPESSOAFIN, NOMEPESSOAFIN) values (40, 'Ana Lima')");
    // Both properties have code 3 and differ only in CODIGOESCRIT. The appointments use 7, so
    // "Apartamento - Rua" shows that the lookup goes by both codes; matching on 3 alone could give
    // "Casa".
    Executar("insert into IMOVEL (CODIGOESCRIT, CODIGOIMOVEL, DSTPIMOVEL, DSTIPOLOGRADORO) values "
             "(7, 3, 'Apartamento', 'Rua'), (8, 3, 'Casa', 'Avenida')");
    TnModeloAgenda modelo;
    const auto compromisso = [&](qint64 id, const char* titulo, const QVariant& pessoa, const QVariant& imovel) {
        TnEventoAgenda ev = Compromisso(id, titulo, "2027-03-10T09:00:00", "2027-03-10T10:00:00", 0);
        ev.SetCampo("CODIGOPESSOAFIN", pessoa);
        ev.SetCampo("CODIGOESCRIT", 7);
        ev.SetCampo("CODIGOIMOVEL", imovel);
        modelo.Adicionar(ev);
    };
    compromisso(1, "Visita", 40, 3);
    compromisso(2, "Sem cadastro", 99, 9);   // codes the module does not know
    FVisao->SetModelo(&modelo);
    TnVyrFraLocalizar barra(FVisao, FArea, &FTela);
    barra.show();
    QTest::mouseClick(barra.cxButton1(), Qt::LeftButton);
    QStringList linhas;
    TnClientDataSet& t = barra.ClientDataSet();
    for (t.First(); !t.Eof(); t.Next())
        linhas << QStringList{t.FieldByName("TituloTarefa").AsString(), t.FieldByName("CodigoPessoaFin").AsString(),
                              t.FieldByName("NomePessoa").AsString(), t.FieldByName("CodigoImovel").AsString(),
                              t.FieldByName("DescrImovel").AsString()}
                      .join('|');
    // Unknown codes keep their row and number, with the names left empty. "Sem cadastro" comes
    // first although added second, as rows start out ordered by title.
    EXPECT_EQ(linhas, QStringList({"Sem cadastro|99||9|", "Visita|40|Ana Lima|3|Apartamento - Rua"}));
    // The view must let go of the local model before it is destroyed at the end of the test, and
    // the product override must not reach later tests. The checks above are EXPECTs, so a mismatch
    // still gets here.
    FVisao->SetModelo(&FModelo);
    nConfig().LimparSobreposicoes();
}
