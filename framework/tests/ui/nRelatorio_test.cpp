// Report engine: a grouped report over an in-memory data set rendered to PDF
// and read back with the poppler tools; events, totals, the registry, the
// after-print event and the preview window.
#include "nClientDataSet_U.h"
#include "nDBXDataModel_U.h"
#include "nExcecao_U.h"
#include "nFraProgresso_U.h"
#include "nFrmPreview_U.h"
#include "nFrmProgresso_U.h"
#include "nGancho_U.h"
#include "nRegistroClasse_U.h"
#include "nRelatorioColunas_U.h"
#include "nRelatorioMotor_U.h"
#include "nRelatorios_U.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Names by group code less one: code 2 is Grupos[1], "Bebidas". The expected subtotals and
// headings are built from the same list.
const QStringList Grupos{"Alimentos", "Bebidas", "Limpeza"};
// Three groups of 20 rows. The 20 is written out again in SetUp, SomaGrupo and the expected
// counts, so a change here must be carried to them.
constexpr int Linhas = 60;

// Row i (1-based): group (i-1)/20+1, value 10.00 + i*137.45 - so sums pass a thousand.
TnDecimal ValorDaLinha(int i) { return TnDecimal::DeMantissa(1000 + i * 13745, 2); }

// The text expected for an amount, in the same mask as the detail's value label: row 7 is 1000 +
// 7*13745 = 97215 hundredths, "972,15", and the first group's sum reads "29.064,50".
QString Moeda(const TnDecimal& d) { return d.Formatar("#,##0.00"); }

// Adds the group's rows without the report engine, so the engine's totals are compared with an
// independent sum. Group 2 takes rows 21 to 40.
TnDecimal SomaGrupo(int g) {
    TnDecimal s;
    for (int i = (g - 1) * 20 + 1; i <= g * 20; ++i) s += ValorDaLinha(i);
    return s;
}

// 29064.50 + 84044.50 + 139024.50 = 252133.50.
TnDecimal SomaGeral() { return SomaGrupo(1) + SomaGrupo(2) + SomaGrupo(3); }

// Runs a command-line tool and gives its standard output as UTF-8 text. If it does not finish
// within 30 seconds or ends with another code than 0, the result is a marker with its error
// output, which then shows up in the failed comparison.
QString Executar(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return "<falhou: " + p.readAllStandardError() + ">";
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A line of the laid-out text that begins with `inicio` and goes on with `resto`.
bool TemLinha(const QString& texto, const QString& inicio, const QString& resto) {
    // The beginning is used as a pattern, so callers can put \s+20 in it to require a count
    // between label and amount. The rest is escaped, or the dot in "29.064,50" would match any
    // character.
    return texto.contains(QRegularExpression(inicio + R"(\s+)" + QRegularExpression::escape(resto)));
}

// -layout keeps texts that stand side by side on the page on one line of output, which TemLinha
// relies on; the final "-" sends the text to standard output.
QString TextoPdf(const QString& arquivo) { return Executar("pdftotext", {"-layout", arquivo, "-"}); }

// Page count as pdfinfo reads it from the file, or -1 when the tool fails or prints no count, a
// value no test expects.
int PaginasPdf(const QString& arquivo) {
    const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(Executar("pdfinfo", {arquivo}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Leaves Nome empty on purpose of the registry test, which expects the report to come back with
// the name it was registered under.
TnRelatorio RelatorioDeclarado() {
    TnRelatorio r;
    r.Titulo = "Declarado";
    return r;
}
N_REGISTRAR_RELATORIO(nVyrRRTesteDeclarado, &RelatorioDeclarado)

class Relatorio : public ::testing::Test {
protected:
    // Clears the data model and the after-print hook, which live outside the fixture, then fills
    // 60 rows. Each test gets its own data set and may edit or empty it freely.
    void SetUp() override {
        nDMDBXDataModel().Limpar();
        FDepoisImprimir = nullptr;
        FProdutos.CriarCampo<TnSmallIntField>("CODIGOGRUPO");
        FProdutos.CriarCampo<TnStringField>("DESCRGRUPO", 30);
        FProdutos.CriarCampo<TnIntegerField>("CODIGOPRODUTO");
        FProdutos.CriarCampo<TnStringField>("DESCRPRODUTO", 40);
        FProdutos.CriarCampo<TnFMTBCDField>("VALOR", 2);
        for (int i = 1; i <= Linhas; ++i) {
            // Integer division: row 20 gives 19/20 + 1 = 1 and row 21 gives 20/20 + 1 = 2. The
            // rows are appended in group order, so each group is one unbroken run.
            const int g = (i - 1) / 20 + 1;
            // Product numbers are padded to three digits, so "Produto 001" is not also found
            // inside another product's name.
            FProdutos.AppendRow({g, Grupos[g - 1], i, QString("Produto %1").arg(i, 3, 10, QChar('0')),
                                 ValorDaLinha(i).ParaVariant()});
        }
        // Appending leaves the cursor elsewhere; starting on record 1 lets a test check that a
        // report gives the position back.
        FProdutos.First();
    }
    // The hook may hold references to a test's local variables, as in the after-print test, so it
    // must not outlive that test.
    void TearDown() override {
        FDepoisImprimir = nullptr;
        nDMDBXDataModel().Limpar();
    }

    // Title block, column headings, one group by CODIGOGRUPO with count and
    // sum, grand total and a page footer.
    static TnRelatorio Definicao(bool grupoPorPagina = false) {
        // Returned by value, so a test can change its copy without touching the others. With
        // grupoPorPagina each group starts a new page.
        TnRelatorio r;
        r.Nome = "nVyrRRTesteProduto";
        r.Titulo = "Relação de Produtos por Grupo";
        r.DataSet = "cdsProduto";
        // The company is read from the group code here, so the pages counted per company are in
        // effect pages per group.
        r.CampoEmpresa = "CODIGOGRUPO";
        r.TipoFormulario = "3";
        r.Atividade = "Cadastros";
        // Labels take a left position and a width in millimetres. Headings and detail share them,
        // and the value column ends at 150 + 40 = 190 in headings, rows and totals alike.
        r.CabecalhoPagina = nBanda(ntbCabecalhoPagina, 7)
                                .Com(nRotuloTexto("Código", 0, 20).Negrito().Direita())
                                .Com(nRotuloTexto("Descrição", 25, 100).Negrito())
                                .Com(nRotuloTexto("Valor", 150, 40).Negrito().Direita())
                                .LinhaEmBaixo();
        TnGrupoRelatorio g;
        g.Nome = "Grupo";
        g.Campo = "CODIGOGRUPO";
        g.NovaPagina = grupoPorPagina;
        // Codes 8 and 16 let a print hook tell the heading from the footer, and the names given
        // with Chamado are the keys for reading a label's caption or replacing its text.
        g.Cabecalho = nBanda(ntbCabecalhoGrupo, 7).Sombreado().ComCodigo(8).Com(
            nRotuloExpressao([](const TnContextoRelatorio& c) { return "Grupo: " + c.Texto("DESCRGRUPO"); }, 2)
                .Chamado("TituloGrupo")
                .Negrito());
        g.Rodape = nBanda(ntbRodapeGrupo, 7)
                       .ComCodigo(16)
                       .LinhaEmCima()
                       .Com(nRotuloExpressao([](const TnContextoRelatorio& c) { return "Total " + c.Texto("DESCRGRUPO"); },
                                             25, 90)
                                .Chamado("RotuloTotal")
                                .Negrito())
                       .Com(nRotuloContagem(115, 25).Chamado("ContaGrupo"))
                       .Com(nRotuloSoma("VALOR", 150, 40).Chamado("SomaGrupo").Negrito());
        // The order of the list is the nesting: index 0 is the outermost group, and tests append
        // inner groups after it.
        r.Grupos = {g};
        r.Detalhe = nBanda(ntbDetalhe, 5)
                        .Com(nRotuloCampo("CODIGOPRODUTO", 0, 20))
                        .Com(nRotuloCampo("DESCRPRODUTO", 25, 100))
                        .Com(nRotuloCampo("VALOR", 150, 40).Formatar("#,##0.00"));
        // NoRelatorio makes the count and the sum run over the whole report; the same labels
        // without it, in the group footer, start again with each group.
        r.Sumario = nBanda(ntbSumario, 9)
                        .LinhaEmCima(0.5)
                        .Com(nRotuloTexto("Total geral", 25, 90).Negrito())
                        .Com(nRotuloContagem(115, 25).NoRelatorio())
                        .Com(nRotuloSoma("VALOR", 150, 40).NoRelatorio().Chamado("SomaGeral").Negrito());
        // pFiltro is a report variable, filled from the values the caller hands to ShowReport.
        r.RodapePagina = nBanda(ntbRodapePagina, 6)
                             .LinhaEmCima()
                             .Com(nRotuloVariavel("pFiltro", 0, 100).Tam(7))
                             .Com(nRotuloPagina(120, 70).Tam(7));
        return r;
    }

    // The key must be the name in the definition's DataSet. The map holds a plain pointer to the
    // fixture's member, so it is of use only while the fixture lives.
    QMap<QString, TnClientDataSet*> DataSets() { return {{"cdsProduto", &FProdutos}}; }
    QString Arquivo(const QString& nome) const { return FPasta.filePath(nome); }

    TnClientDataSet FProdutos;
    // Removed with its files when the fixture is destroyed, so the tests need not clean up what
    // they write.
    QTemporaryDir FPasta;
};

// ---------------------------------------------------------------- PDF

TEST_F(Relatorio, GroupedReportRendersTitleRowsSubtotalsAndGrandTotalAsText) {
    // 60 rows of 5 mm, three groups and the totals need 351 mm of the 245 mm
    // a portrait page leaves under the headings: two pages, or one per group.
    struct Caso {
        bool GrupoPorPagina;
        int Paginas;
    };
    // The 351 mm are 60*5 for rows, 3*7 for group headings, 3*7 for footers and 9 for the summary.
    // A group alone takes 7 + 100 + 7 = 114 mm, so with a page each there are three.
    for (const Caso c : {Caso{false, 2}, Caso{true, 3}}) {
        SCOPED_TRACE(c.GrupoPorPagina);
        // The page count in the name keeps the second case from reading the first one's file.
        const QString pdf = Arquivo(QString("produtos%1.pdf").arg(c.Paginas));
        const auto r = ShowReport(Definicao(c.GrupoPorPagina),
                                  {{"gNomeEmpresa", "Escritório Modelo Ltda"}, {"gPeriodo", "01/2024"},
                                   {"pFiltro", "Todos os grupos"}},
                                  DataSets(), TnDestinoRelatorio::Pdf(pdf));
        EXPECT_EQ(r.Paginas, c.Paginas);
        // The engine's own count is checked against the one in the written file.
        EXPECT_EQ(PaginasPdf(pdf), c.Paginas);
        const QString texto = TextoPdf(pdf);
        for (const QString& esperado :
             {QString("Relação de Produtos por Grupo"), QString("Escritório Modelo Ltda"), QString("Período: 01/2024"),
              QString("Todos os grupos"), QString("Grupo: Bebidas"), QString("Produto 001"), QString("Produto 060"),
              QString("Página 1 de %1").arg(c.Paginas), QString("Página %1 de %1").arg(c.Paginas)})
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
        // Each subtotal on its group's line, with the group's count.
        for (int g = 1; g <= 3; ++g)
            EXPECT_TRUE(TemLinha(texto, "Total " + Grupos[g - 1] + R"(\s+20)", Moeda(SomaGrupo(g))))
                << Grupos[g - 1].toStdString();
        // The pattern asks for the count of 60 between the label and the sum, so both must be on
        // the total's line.
        EXPECT_TRUE(TemLinha(texto, R"(Total geral\s+60)", Moeda(SomaGeral())));
        // A row and its value on one line, as written.
        EXPECT_TRUE(TemLinha(texto, R"(7\s+Produto 007)", Moeda(ValorDaLinha(7))));
    }
    // A report disables the data set's controls while it runs; leaving them so would freeze bound
    // controls afterwards.
    EXPECT_FALSE(FProdutos.ControlsDisabled());
    EXPECT_EQ(FProdutos.RecNo(), 1);   // the data set is given back where it was
}

TEST_F(Relatorio, AmountsLineUpOnTheRight) {
    const QString pdf = Arquivo("alinhado.pdf");
    ShowReport(Definicao(), {}, DataSets(), TnDestinoRelatorio::Pdf(pdf));
    // Right edges of the values of the first page's rows, from the word boxes.
    const QString caixas = Executar("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    QList<double> direitas;
    // Captures a word's right edge and its text. The amounts contain no space, so each is one
    // word.
    const QRegularExpression palavra(
        R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]+)</word>)re");
    // Page 1 holds rows 1 to 42: two whole groups take 228 mm, and the third's heading with two
    // rows fills the remaining 17. The first 40 are thus sure to be there.
    for (int i = 1; i <= 40; ++i) {
        const QString valor = Moeda(ValorDaLinha(i));
        for (auto it = palavra.globalMatch(caixas); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(2) == valor) direitas << m.captured(1).toDouble();
        }
    }
    // Stops the test before the two iterators below are read, which an empty list would make
    // invalid.
    ASSERT_GE(direitas.size(), 40);
    const auto [menor, maior] = std::minmax_element(direitas.cbegin(), direitas.cend());
    // The word boxes are in points, so half a point allows for rounding only, while left-aligned
    // amounts of different lengths would differ by far more.
    EXPECT_LT(*maior - *menor, 0.5) << *menor << " .. " << *maior;
}

// Texts of a laid-out page, top to bottom, the title block left out.
QStringList TextosPagina(const TnDocumentoRelatorio& doc, int pagina) {
    // Picks the text items by their vertical position, so the title block that opens a page does
    // not shift the indexes the tests use.
    QStringList r;
    for (const TnItemPagina& item : doc.Paginas[pagina].Itens)
        if (item.Tipo == TnItemPagina::ntiTexto && item.Area.top() >= 10 + TnRelatorio::AlturaCabecalhoPadrao)
            r << item.Texto;
    return r;
}

TEST_F(Relatorio, OpenGroupHeadingsRepeatOnThePagesTheirGroupGoesOnTo) {
    // Limpeza starts at the foot of page 1. With blocks of six product codes
    // inside each group the break falls in Bebidas, inside the block 36-41.
    TnGrupoRelatorio bloco;
    bloco.Nome = "Bloco";
    // Integer division puts codes 36 to 41 in block 6. Code 41 is already in Limpeza, so the
    // change of the outer group splits that block in two.
    bloco.Expressao = [](const TnContextoRelatorio& c) { return QString::number(c.Valor("CODIGOPRODUTO").toInt() / 6); };
    // ValorGrupo(1) is the value of the second level, the block; level 0 is the product group.
    bloco.Cabecalho = nBanda(ntbCabecalhoGrupo, 5).ComCodigo(9).Com(
        nRotuloExpressao([](const TnContextoRelatorio& c) { return "Bloco " + c.ValorGrupo(1); }, 4));
    struct Caso {
        bool Blocos;
        QString Grupo;
        QStringList Inicio;   // the second page's first texts, under the column headings
        int Cabecalhos;       // headings the print hook saw
    };
    // Without blocks page 1 ends after row 42. With them, Alimentos takes 134 mm and the rows up
    // to 36 another 107, which leaves 4 mm, too little for row 37. The 13 block headings are 4 + 4
    // + 5 over the three groups, counting a split block twice.
    const QList<Caso> casos{{false, "Grupo: Limpeza", {"Grupo: Limpeza", "43", "Produto 043"}, 3},
                            {true, "Grupo: Bebidas", {"Grupo: Bebidas", "Bloco 6", "37"}, 3 + 13}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Blocos);
        TnRelatorio def = Definicao();
        if (c.Blocos) def.Grupos.append(bloco);
        int cabecalhos = 0;
        TnRelatorioMotor motor(def, DataSets());
        // Counts group headings as the hook reports them, to show that one repeated at the top of
        // a page is drawn without being reported again.
        motor.AoImprimir = [&](const TnContextoRelatorio&, const TnBandaRelatorio& b) {
            cabecalhos += b.Tipo == ntbCabecalhoGrupo;
        };
        const TnDocumentoRelatorio doc = motor.Executar();
        ASSERT_EQ(doc.PaginaCount(), 2);
        const QStringList pagina2 = TextosPagina(doc, 1);
        // The first three texts are the column headings, so the three after them show what opens
        // the page's body.
        EXPECT_EQ(pagina2.mid(3, 3).join(" | "), c.Inicio.join(" | ")) << pagina2.join(" | ").toStdString();
        // Once on each page: the heading where the group starts, and its repetition where it goes
        // on.
        EXPECT_EQ(TextosPagina(doc, 0).count(c.Grupo), 1);
        EXPECT_EQ(pagina2.count(c.Grupo), 1);
        EXPECT_EQ(cabecalhos, c.Cabecalhos);   // a repeated heading is no new group
    }
    // A group that ends on its page leaves nothing to repeat on the next.
    TnRelatorioMotor motor(Definicao(true), DataSets());
    const TnDocumentoRelatorio doc = motor.Executar();
    ASSERT_EQ(doc.PaginaCount(), 3);
    // Alimentos ended on page 1, so only the heading of the group that starts here is found.
    EXPECT_EQ(TextosPagina(doc, 1).filter("Grupo:"), QStringList{"Grupo: Bebidas"});
}

TEST(ColunasRelatorio, WidthsGrowToTheirTextsWhileThePageHasRoom) {
    // Name (stretches, 40), date (20), note (stretches, 30).
    const QList<TnColunaRelatorio> colunas{{"Nome", 40, true}, {"Data", 20, false}, {"Obs", 30, true}};
    struct Caso {
        const char* Nome;
        QList<double> Necessario;
        double Disponivel;
        QList<double> Larguras;
    };
    // First case: 160 less the date's 20 leaves 140, shared 40 to 30 as 80 and 60. Second: needs
    // of 90, 20 and 30 leave 20 to share the same way. Fifth: the declared 90 leave 30 of 120,
    // while the name lacks 60 and the note 20, so they gain 22.5 and 7.5. In the last the declared
    // widths already exceed the page and are kept.
    const QList<Caso> casos{
        {"room to spare goes by width", {10, 0, 10}, 160, {80, 20, 60}},
        {"a long name takes what it needs", {90, 0, 10}, 160, {90 + 20 * 40 / 70.0, 20, 30 + 20 * 30 / 70.0}},
        {"a short note gives room to the name", {120, 0, 10}, 150, {120, 20, 10}},
        {"the note gets back what the name leaves", {110, 0, 10}, 150, {110, 20, 20}},
        {"no room: what each lacks is cut alike", {100, 0, 50}, 120, {40 + 30 * 60 / 80.0, 20, 30 + 30 * 20 / 80.0}},
        {"declared wider than the page", {200, 0, 10}, 80, {40, 20, 30}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QList<double> l = nLargurasColunas(colunas, c.Necessario, c.Disponivel);
        // The loop below indexes three widths, so a list of another size must end the test here.
        ASSERT_EQ(l.size(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(l[i], c.Larguras[i], 0.001) << i;
    }
}

TEST_F(Relatorio, LabelsOnAColumnFollowItAndALongTextIsNotCut) {
    FProdutos.First();
    // The first row is changed, so the long text is sure to be laid out on page 1, where the areas
    // are looked up.
    FProdutos.Edit();
    FProdutos.FieldByName("DESCRPRODUTO").SetValue(QString("Detergente neutro concentrado lavanda 5l"));
    FProdutos.Post();
    TnRelatorio def = Definicao();
    // Name and width in millimetres; only Descricao is marked to stretch, so the room for the long
    // text has to go to it.
    def.Colunas = {{"Codigo", 20}, {"Descricao", 30, true}, {"Valor", 40}};
    def.CabecalhoPagina.Rotulos[0].NaColuna("Codigo");
    def.CabecalhoPagina.Rotulos[1].NaColuna("Descricao");
    def.Detalhe.Rotulos[1].NaColuna("Descricao");
    def.Detalhe.Rotulos[2].NaColuna("Valor");
    TnRelatorioMotor motor(def, DataSets());
    const TnDocumentoRelatorio doc = motor.Executar();
    // Finds an item by its whole text. A text that was cut or is absent gives an empty rectangle,
    // which the check for a width above 30 then catches.
    auto area = [&](const QString& texto) {
        for (const TnItemPagina& item : doc.Paginas[0].Itens)
            if (item.Texto == texto) return item.Area;
        return QRectF();
    };
    const QRectF longo = area("Detergente neutro concentrado lavanda 5l");
    const QRectF titulo = area("Descrição");
    EXPECT_EQ(longo.left(), titulo.left());
    EXPECT_EQ(longo.width(), titulo.width());
    // Wider than the 30 declared, so the column did grow for its text.
    EXPECT_GT(longo.width(), 30);
    // What the text needs and the page's width, less the columns on its right.
    const double pagina = def.Pagina.LarguraUtil() + def.Pagina.MargemEsquerda;
    EXPECT_LE(area("Valor").right(), pagina + 0.001);
    EXPECT_GE(area("Valor").left(), longo.right() + def.EspacoColunas - 0.001);
    const QString pdf = Arquivo("colunas.pdf");
    nSalvarPdfRelatorio(doc, pdf);
    EXPECT_TRUE(TextoPdf(pdf).contains("Detergente neutro concentrado lavanda 5l"));

    // A label tied to a column the report does not declare is refused with an error that names the
    // column.
    def.Detalhe.Rotulos[0].NaColuna("Quantidade");
    try {
        TnRelatorioMotor(def, DataSets()).Executar();
        ADD_FAILURE() << "no error";
    } catch (const EnErro& e) {
        EXPECT_TRUE(e.Mensagem().contains("a coluna \"Quantidade\" não existe")) << e.Mensagem().toStdString();
    }
}

// ---------------------------------------------------------------- events and totals

TEST_F(Relatorio, BandEventsHideBandsAndChangeTextsTotalsStillCountEveryRow) {
    TnRelatorio def = Definicao();
    // Hides the rows with an even code by clearing Imprimir before the band is drawn.
    def.Detalhe.AntesImprimir = [](TnEventoBanda& e) {
        if (e.Contexto.Valor("CODIGOPRODUTO").toInt() % 2 == 0) e.Imprimir = false;
    };
    // Group values are compared as text, so the third group is "3". The change reaches only the
    // printed text of that label.
    def.Detalhe.Rotulos[1].AoImprimir = [](TnEventoRotulo& e) {
        if (e.Contexto.ValorGrupo(0) == "3") e.Texto = e.Texto.toUpper();
    };
    // The footer of group 2 is hidden whole; in the others the label is found by the name given
    // with Chamado and its text replaced.
    def.Grupos[0].Rodape.AntesImprimir = [](TnEventoBanda& e) {
        if (e.Contexto.ValorGrupo(0) == "2") e.Imprimir = false;
        e.DefinirTexto("RotuloTotal", "Soma de " + e.Contexto.Texto("DESCRGRUPO"));
    };
    const QString pdf = Arquivo("eventos.pdf");
    ShowReport(def, {}, DataSets(), TnDestinoRelatorio::Pdf(pdf));
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("Produto 001"));
    EXPECT_FALSE(texto.contains("Produto 002"));
    // Row 41 is odd, so it prints, and it is the first of group 3, so it prints in capitals only.
    EXPECT_TRUE(texto.contains("PRODUTO 041"));
    EXPECT_FALSE(texto.contains("Produto 041"));
    EXPECT_TRUE(texto.contains("Soma de Alimentos"));
    EXPECT_FALSE(texto.contains("Soma de Bebidas"));
    EXPECT_FALSE(texto.contains("Total Alimentos"));
    // Hidden rows are not printed but still counted and summed.
    EXPECT_TRUE(TemLinha(texto, R"(Soma de Limpeza\s+20)", Moeda(SomaGrupo(3))));
}

TEST_F(Relatorio, PrintHookHarvestsCaptionsOfGroupBandsByCode) {
    struct Colhido {
        int Codigo;
        QString Caption;
    };
    QList<Colhido> colhidos;
    TnRelatorioMotor motor(Definicao(), DataSets());
    // Captions are read while the band is being printed, when they hold the values of the group
    // just handled.
    motor.AoImprimir = [&](const TnContextoRelatorio& c, const TnBandaRelatorio& b) {
        if (b.Codigo == 8) colhidos.append({8, c.Caption("TituloGrupo")});
        if (b.Codigo == 16) colhidos.append({16, c.Caption("SomaGrupo") + "/" + c.Caption("ContaGrupo")});
    };
    const TnDocumentoRelatorio doc = motor.Executar();
    // Three headings and three footers, alternating: group g has its heading at 2g - 2 and its
    // footer at 2g - 1, so group 2 is at 2 and 3. The size is asserted first because the loop
    // indexes the list.
    ASSERT_EQ(colhidos.size(), 6);
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(colhidos[2 * g - 2].Codigo, 8);
        EXPECT_EQ(colhidos[2 * g - 2].Caption, "Grupo: " + Grupos[g - 1]);
        EXPECT_EQ(colhidos[2 * g - 1].Codigo, 16);
        EXPECT_EQ(colhidos[2 * g - 1].Caption, Moeda(SomaGrupo(g)) + "/20");
    }
    // The engine keeps the captions after the run, so the grand total can be read without a hook.
    EXPECT_EQ(motor.Caption("SomaGeral"), Moeda(SomaGeral()));
    EXPECT_TRUE(doc.Mensagens.isEmpty());
}

TEST_F(Relatorio, NestedGroupsKeepTotalsPerLevel) {
    // Inside each group, tens of product codes by an expression: 1-9, 10-19, ...
    TnRelatorio def = Definicao();
    TnGrupoRelatorio dezena;
    dezena.Nome = "Dezena";
    // Codes 20 and 21 both give 2, yet 20 closes Alimentos and 21 opens Bebidas: a change in the
    // outer group also ends the inner one.
    dezena.Expressao = [](const TnContextoRelatorio& c) { return QString::number(c.Valor("CODIGOPRODUTO").toInt() / 10); };
    // Two sums of the same field in one footer: the first restarts with each ten, the second
    // follows level 0 and so shows the group's total up to that point.
    dezena.Rodape = nBanda(ntbRodapeGrupo, 5).ComCodigo(17).Com(nRotuloSoma("VALOR", 150, 40).Chamado("SomaDezena"))
                        .Com(nRotuloSoma("VALOR", 100, 40).DoGrupo(0).Chamado("SomaDoGrupoAteAqui"));
    def.Grupos.append(dezena);
    QStringList internos, externos;
    TnRelatorioMotor motor(def, DataSets());
    motor.AoImprimir = [&](const TnContextoRelatorio& c, const TnBandaRelatorio& b) {
        if (b.Codigo == 17) internos << c.Caption("SomaDezena") + "@" + c.Caption("SomaDoGrupoAteAqui");
        if (b.Codigo == 16) externos << c.Caption("SomaGrupo");
    };
    motor.Executar();
    // Codes 1-9, 10-19, 20 | 21-29, 30-39, 40 | 41-49, 50-59, 60.
    QStringList esperados;
    // Builds the expected footers by the same breaks. In group 1, rows 1-9 give 6275.25 for both
    // sums; rows 10-19 add 20030.25, for 26305.50 so far; row 20 adds 2759.00 and reaches the
    // group's 29064.50.
    for (int g = 1; g <= 3; ++g) {
        const int ini = (g - 1) * 20 + 1, fim = g * 20;
        TnDecimal parcial, noGrupo;
        for (int i = ini; i <= fim; ++i) {
            parcial += ValorDaLinha(i);
            noGrupo += ValorDaLinha(i);
            // The last row of a group ends a ten even when the code's tens do not change. Row 9
            // ends one because 10/10 differs from 9/10.
            if (i == fim || (i + 1) / 10 != i / 10) {
                esperados << Moeda(parcial) + "@" + Moeda(noGrupo);
                parcial = TnDecimal();
            }
        }
    }
    EXPECT_EQ(internos, esperados);
    EXPECT_EQ(externos, (QStringList{Moeda(SomaGrupo(1)), Moeda(SomaGrupo(2)), Moeda(SomaGrupo(3))}));
}

TEST_F(Relatorio, EmptyDataSetPrintsHeadingsAndZeroTotalsWithAMessage) {
    // Removes the rows but keeps the fields, so the definition still matches the data and the run
    // is not refused.
    FProdutos.EmptyDataSet();
    TnRelatorioMotor motor(Definicao(), DataSets());
    const TnDocumentoRelatorio doc = motor.Executar();
    EXPECT_EQ(doc.PaginaCount(), 1);
    EXPECT_EQ(motor.Caption("SomaGeral"), "0,00");
    // The lack of rows is reported as a message in the document, not as an error.
    EXPECT_EQ(doc.Mensagens, QStringList{"Não há dados para imprimir."});
}

// ---------------------------------------------------------------- refusals

TEST_F(Relatorio, UnknownReportIsRefusedByName) {
    try {
        ShowReport("nVyrRRNaoExiste", {}, DataSets(), TnDestinoRelatorio::Pdf(Arquivo("x.pdf")));
        FAIL() << "no error";
    } catch (const EnErro& e) {
        EXPECT_EQ(e.Mensagem(), "Relatório não encontrado: nVyrRRNaoExiste");
    }
    // The name is looked up before anything is written.
    EXPECT_FALSE(QFile::exists(Arquivo("x.pdf")));
}

TEST_F(Relatorio, DefinitionsThatDoNotMatchTheDataAreRefusedBeforeAnyOutput) {
    struct Caso {
        const char* Nome;
        std::function<void(TnRelatorio&)> Estragar;
        const char* Mensagem;
    };
    // Each case breaks one thing in a definition that is otherwise good, so the error can come
    // from that alone. The band of 280 mm is higher than the 245 mm a page leaves for its body.
    const QList<Caso> casos{
        {"data set", [](TnRelatorio& r) { r.DataSet = "cdsOutro"; }, "conjunto de dados \"cdsOutro\" não informado"},
        {"field", [](TnRelatorio& r) { r.Detalhe.Com(nRotuloCampo("PRECO", 0)); }, "campo \"PRECO\" não encontrado"},
        {"group", [](TnRelatorio& r) { r.Grupos[0].Campo = "SECAO"; }, "campo \"SECAO\" não encontrado"},
        {"sum", [](TnRelatorio& r) { r.Sumario.Com(nRotuloSoma("DESCRPRODUTO", 0)); }, "não é numérico"},
        {"size", [](TnRelatorio& r) { r.Detalhe.Altura = 280; }, "não cabe na página"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TnRelatorio def = Definicao();
        c.Estragar(def);
        const QString pdf = Arquivo(QString(c.Nome) + ".pdf");
        try {
            ShowReport(def, {}, DataSets(), TnDestinoRelatorio::Pdf(pdf));
            ADD_FAILURE() << "no error";
        } catch (const EnErro& e) {
            // The message opens with the report's name, and then tells what does not match.
            EXPECT_TRUE(e.Mensagem().startsWith("Relatório nVyrRRTesteProduto")) << e.Mensagem().toStdString();
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.Mensagem))) << e.Mensagem().toStdString();
        }
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// ---------------------------------------------------------------- registry

TEST_F(Relatorio, RegistryFindsByNameKeepsThePackageAndForgetsIt) {
    int criados = 0;
    // Counts its calls through a reference to the local above, so the registrations that hold it
    // have to be gone before the test ends. Nome is cleared to show that the registry fills it in.
    auto fabrica = [&] {
        ++criados;
        TnRelatorio r = Definicao();
        r.Nome.clear();
        return r;
    };
    // A registration belongs to the package that is current when it is made, so the name is set
    // just before and cleared just after.
    nDefinirPacoteCorrente("nVyrTesteRel");
    const int id = nRegistrarRelatorio("nVyrRRTesteA", fabrica);
    nDefinirPacoteCorrente({});
    // Found in capitals although registered in mixed case: the lookup ignores case.
    const TnRelatorioRegistrado* r = nFindRelatorio("NVYRRRTESTEA");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Pacote(), "nVyrTesteRel");
    EXPECT_EQ(r->Criar().Nome, "nVyrRRTesteA");
    EXPECT_TRUE(nRelatoriosRegistrados().contains("nVyrRRTesteA"));

    // A second registration of the name waits behind the first.
    const int outro = nRegistrarRelatorio("nVyrRRTesteA", [] {
        TnRelatorio x;
        x.Titulo = "Outro";
        return x;
    });
    // The title still comes from the first registration while both exist; removing the first
    // brings the second forward.
    EXPECT_TRUE(nFindRelatorio("nVyrRRTesteA")->Criar().Titulo.startsWith("Relação"));
    nUnRegistrarRelatorio(id);
    EXPECT_EQ(nFindRelatorio("nVyrRRTesteA")->Criar().Titulo, "Outro");
    nUnRegistrarRelatorio(outro);
    EXPECT_EQ(nFindRelatorio("nVyrRRTesteA"), nullptr);

    // The id is not kept, so this registration goes away only when its package's hooks are
    // cleared.
    nDefinirPacoteCorrente("nVyrTesteRel");
    nRegistrarRelatorio("nVyrRRTesteB", fabrica);
    nDefinirPacoteCorrente({});
    {
        // Registers on construction and unregisters at the end of this block, so the PDF has to be
        // generated inside it.
        const TnRegistroRelatorioUnidade unidade("nVyrRRTesteC", fabrica);
        EXPECT_NE(nFindRelatorio("nVyrRRTesteC"), nullptr);
        const QString pdf = Arquivo("registrado.pdf");
        EXPECT_EQ(nGerarRelatorioPdf("nVyrRRTesteC", {}, DataSets(), pdf).Paginas, 2);
        EXPECT_EQ(PaginasPdf(pdf), 2);
    }
    EXPECT_EQ(nFindRelatorio("nVyrRRTesteC"), nullptr);   // the unit's guard unregisters
    nLimparGanchosDoPacote("NVYRTESTEREL");                 // as the loader closes the package
    EXPECT_EQ(nFindRelatorio("nVyrRRTesteB"), nullptr);

    // Declared at this file's static initialisation, outside any package.
    const TnRelatorioRegistrado* declarado = nFindRelatorio("nVyrRRTesteDeclarado");
    ASSERT_NE(declarado, nullptr);
    EXPECT_EQ(declarado->Criar().Nome, "nVyrRRTesteDeclarado");
    EXPECT_EQ(declarado->Criar().Titulo, "Declarado");
    EXPECT_TRUE(declarado->Pacote().isEmpty());
    // The factory runs at each Criar and for the generated PDF, not at registration: two calls for
    // the first report and at least one for the PDF.
    EXPECT_GE(criados, 3);
}

// ---------------------------------------------------------------- after print

TEST_F(Relatorio, AfterPrintEventReceivesPagesCopiesAndPagesPerCompany) {
    // Filled through the global hook by reference; TearDown clears the hook once the test is over.
    QList<TnImpressaoRelatorio> impressoes;
    FDepoisImprimir = [&](const TnImpressaoRelatorio& i) { impressoes << i; };
    const int registro = nRegistrarRelatorio("nVyrRRTesteImpressao", [] { return Definicao(true); });

    const QString arquivo = Arquivo("impresso.pdf");
    const auto r = ShowReport("nVyrRRTesteImpressao", {}, DataSets(), TnDestinoRelatorio::ArquivoDeImpressao(arquivo, 2));
    // Done before the assertions, so that one that ends the test early does not leave the report
    // registered for the next.
    nUnRegistrarRelatorio(registro);
    EXPECT_TRUE(r.Enviado);
    ASSERT_EQ(impressoes.size(), 1);
    const TnImpressaoRelatorio& i = impressoes[0];
    EXPECT_EQ(i.Porta, "FILE:");
    EXPECT_EQ(i.Arquivo, arquivo);
    EXPECT_EQ(i.Copias, 2);
    // Pages of one copy; the copies are counted apart, and the file holds 3 * 2 = 6.
    EXPECT_EQ(i.Paginas, 3);
    EXPECT_EQ(i.ResumoPaginas, (QList<TnPaginasEmpresa>{{"1", 1}, {"2", 1}, {"3", 1}}));
    // The definition's own name is kept, although the report was registered under another: the
    // registry only supplies a name that is empty.
    EXPECT_EQ(i.NomeRelatorio, "nVyrRRTesteProduto");
    EXPECT_EQ(i.Titulo, "Relação de Produtos por Grupo");
    EXPECT_EQ(i.TipoFormulario, "3");
    EXPECT_EQ(i.Atividade, "Cadastros");
    EXPECT_EQ(PaginasPdf(arquivo), 6);   // both copies in the file

    // Without a page per group the third group starts on page 1, which counts
    // for the first; the second group has no page of its own.
    impressoes.clear();
    ShowReport(Definicao(), {}, DataSets(), TnDestinoRelatorio::ArquivoDeImpressao(Arquivo("juntos.pdf")));
    ASSERT_EQ(impressoes.size(), 1);
    EXPECT_EQ(impressoes[0].Copias, 1);
    // Page 1 holds all of groups 1 and 2 and the start of 3, and page 2 the rest of 3. Each page
    // is counted once, for the company it opens with, so the list adds up to two pages.
    EXPECT_EQ(impressoes[0].ResumoPaginas, (QList<TnPaginasEmpresa>{{"1", 1}, {"2", 0}, {"3", 1}}));

    // The PDF writer says so in the port; a company from a report variable.
    impressoes.clear();
    TnRelatorio porVariavel = Definicao();
    // With no company field the code comes from gCodigoEmpresa, and both pages go to that one
    // company.
    porVariavel.CampoEmpresa.clear();
    ShowReport(porVariavel, {{"gCodigoEmpresa", 12}}, DataSets(), TnDestinoRelatorio::Pdf(Arquivo("escrito.pdf")));
    ASSERT_EQ(impressoes.size(), 1);
    EXPECT_EQ(impressoes[0].Porta, "PDF");
    EXPECT_EQ(impressoes[0].ResumoPaginas, (QList<TnPaginasEmpresa>{{"12", 2}}));
}

// ---------------------------------------------------------------- preview

TEST_F(Relatorio, PreviewPagesZoomsAndSavesAsPdf) {
    // With no destination given, the report opens in a preview window.
    const auto r = ShowReport(Definicao(true), {}, DataSets());
    // The window deletes itself when closed; the guarded pointer turns null then, which the end of
    // the test checks.
    QPointer<TnFrmPreview> f = r.Preview;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    f->activateWindow();
    // Key events need the window active, so the test waits for that before sending any.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(f->windowTitle(), "Visualização - Relação de Produtos por Grupo");
    auto* numero = f->findChild<QSpinBox*>();
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->value(), 1);
    QTest::keyClick(f, Qt::Key_PageDown);
    // PaginaAtual counts from 0 and the page box from 1, so the second page is 1 in one and 2 in
    // the other.
    EXPECT_EQ(f->PaginaAtual(), 1);
    EXPECT_EQ(numero->value(), 2);
    QTest::keyClick(f, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(f->PaginaAtual(), 2);
    QTest::keyClick(f, Qt::Key_PageDown);   // no page after the last
    EXPECT_EQ(f->PaginaAtual(), 2);
    // Typing a page number moves the preview too, so the link works in both directions.
    numero->setValue(1);
    EXPECT_EQ(f->PaginaAtual(), 0);

    f->DefinirZoom(1);
    auto* imagem = f->findChild<QLabel*>("imagemPagina");
    ASSERT_NE(imagem, nullptr);
    const int largura100 = imagem->pixmap().width();
    f->AumentarZoom();
    EXPECT_DOUBLE_EQ(f->Zoom(), 1.25);
    EXPECT_GT(imagem->pixmap().width(), largura100);
    f->DiminuirZoom();
    // Two steps down from 1.25 pass through 1 and end at 0.75.
    f->DiminuirZoom();
    EXPECT_DOUBLE_EQ(f->Zoom(), 0.75);

    const QString pdf = Arquivo("salvo.pdf");
    EXPECT_TRUE(f->SalvarPdf(pdf));
    EXPECT_EQ(PaginasPdf(pdf), 3);
    EXPECT_TRUE(TextoPdf(pdf).contains("Produto 045"));

    f->close();
    // The deletion is only posted by the close; sending the posted events carries it out without
    // running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST_F(Relatorio, SavingProposesTheTitleAsTheFileNameInTheDocumentsFolder) {
    // The desktop's documents folder, named in the user's configuration.
    const QByteArray configuracao = qgetenv("XDG_CONFIG_HOME");
    QFile dirs(Arquivo("user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + Arquivo("Documentos").toUtf8() + "\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", FPasta.path().toUtf8());
    struct Caso {
        const char* Titulo;
        const char* Nome;
        const char* Arquivo;
    };
    // Characters a file name cannot hold become hyphens, as in "01/2025?" giving "01-2025-". An
    // empty title falls back to the report's name, and a title of only dots with no name to
    // "relatorio".
    const Caso casos[] = {
        {"Resumo do Movimento de Tarefas", "nVyrRRX", "Resumo do Movimento de Tarefas.pdf"},
        {"Entradas / Saídas: 01/2025?", "nVyrRRX", "Entradas - Saídas- 01-2025-.pdf"},
        {"", "nVyrRRSemTitulo", "nVyrRRSemTitulo.pdf"},
        {"..", "", "relatorio.pdf"},
    };
    // First with the folder present, then with it removed, when the home folder is proposed
    // instead.
    for (bool pastaExiste : {true, false}) {
        if (pastaExiste) QDir().mkpath(Arquivo("Documentos"));
        else QDir(Arquivo("Documentos")).removeRecursively();
        const QString pasta = pastaExiste ? Arquivo("Documentos") : QDir::homePath();
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.Titulo);
            TnDocumentoRelatorio doc;
            doc.Titulo = QString::fromUtf8(c.Titulo);
            doc.Nome = c.Nome;
            // The proposal is made from the document alone, so the window need not be shown.
            const TnFrmPreview f(doc);
            const QString esperado = QDir(pasta).filePath(QString::fromUtf8(c.Arquivo));
            EXPECT_EQ(f.ArquivoPdfProposto().toStdString(), esperado.toStdString());
        }
    }
    if (configuracao.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", configuracao);
}

}  // namespace

// ---------------------------------------------------------------- progress

namespace {

// The progress window on screen, or null. One that exists but is still hidden does not count.
TnFrmProgresso* JanelaProgresso() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<TnFrmProgresso*>(w); j && j->isVisible()) return j;
    return nullptr;
}

}  // namespace

// A report that takes a while shows its progress in the program's window for
// it; Cancel there ends the run at the next row, with no preview. A quick one
// shows none.
TEST_F(Relatorio, ALongBuildShowsProgressWhoseCancelEndsIt) {
    // Gathered over all the bands of the quick run, so a window that showed only for a moment
    // between two of them would still be seen at the next.
    bool janelaNoRapido = false;
    ShowReport(Definicao(), {}, DataSets(), TnDestinoRelatorio::Pdf(Arquivo("rapido.pdf")),
               [&](const TnContextoRelatorio&, const TnBandaRelatorio&) { janelaNoRapido |= JanelaProgresso() != nullptr; });
    EXPECT_FALSE(janelaNoRapido);

    // Away from the first record, so that giving the position back can be told from a plain
    // rewind.
    FProdutos.SetRecNo(7);
    int linhas = 0;
    QPointer<TnFrmProgresso> janela;
    QString texto;
    const auto aoImprimir = [&](const TnContextoRelatorio&, const TnBandaRelatorio& b) {
        if (b.Tipo != ntbDetalhe) return;
        ++linhas;
        // The delay sits inside the hook, in the third row, so by the time the fourth prints the
        // run has been going long enough to show its window.
        if (linhas == 3) QThread::msleep(350);   // long enough: the next row shows the progress
        // The text is read before the click because the window does not outlive the run. The run
        // ends at the row after the click, so the count stays at 4.
        if (linhas == 4 && (janela = JanelaProgresso())) {
            texto = janela->Progresso()->Texto()->text();
            QTest::mouseClick(janela->Progresso()->BotaoCancelar(), Qt::LeftButton);
        }
    };
    // Taken before the run, to show afterwards that no window was left behind, preview included.
    const QList<QWidget*> antes = QApplication::topLevelWidgets();
    EXPECT_THROW(ShowReport(Definicao(), {}, DataSets(), TnDestinoRelatorio::Preview(), aoImprimir), EnCancelado);
    EXPECT_EQ(linhas, 4);
    // Holds only if the hook found the window; its deletion is still pending here and is carried
    // out just below.
    ASSERT_FALSE(janela.isNull());
    EXPECT_EQ(texto, "Gerando o relatório Relação de Produtos por Grupo...");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());   // gone with the run
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_TRUE(antes.contains(w)) << w->metaObject()->className();
    EXPECT_EQ(FProdutos.RecNo(), 7);   // the data set as it was
}

// Measuring the columns' texts is part of the run: a slow measuring shows the
// progress, and Cancel there ends the run before a row prints.
TEST_F(Relatorio, MeasuringTheColumnsIsPartOfTheProgress) {
    TnRelatorio def = Definicao();
    // One stretching column is enough to make the engine measure texts before it lays out the
    // rows.
    def.Colunas = {{"Descricao", 30, true}};
    int medidas = 0;
    QPointer<TnFrmProgresso> janela;
    // The label's expression counts its own evaluations: the third is slow and the fourth clicks
    // Cancel. As the label is on the stretching column, it is evaluated to learn the width needed,
    // before any row prints.
    def.Detalhe.Com(nRotuloExpressao([&](const TnContextoRelatorio&) {
                        if (++medidas == 3) QThread::msleep(350);
                        if (medidas == 4 && (janela = JanelaProgresso()))
                            QTest::mouseClick(janela->Progresso()->BotaoCancelar(), Qt::LeftButton);
                        return QStringLiteral("texto");
                    }, 0).NaColuna("Descricao"));
    int impressas = 0;
    EXPECT_THROW(ShowReport(def, {}, DataSets(), TnDestinoRelatorio::Preview(),
                            [&](const TnContextoRelatorio&, const TnBandaRelatorio& b) { impressas += b.Tipo == ntbDetalhe; }),
                 EnCancelado);
    // No evaluation follows the click, so the cancel takes effect within the measuring.
    EXPECT_EQ(medidas, 4);
    EXPECT_FALSE(janela.isNull());
    EXPECT_EQ(impressas, 0);
}
