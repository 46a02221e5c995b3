// The contract, partner, minute and balance-reason windows as the menu opens
// them: the partners under their contract, the minute's rich text typed with
// its formatting kept after saving, the formula menus; the reports in PDF with
// the minutes' tokens replaced. Pictures and PDFs stay in the build folder.
#include "nEditorRico_U.h"
#include "nFormularios_U.h"
#include "nFrmConGrid_U.h"
#include "nFrmVisDataSet_U.h"
#include "nRelatorios_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

// Follows a company contract from its registers to print, with rich text as the thread: a minute
// is stored as HTML with @var(...) tokens, edited in a window, read back from the table and
// finally printed with the tokens resolved. The fixture seeds one company, its contract with two
// partners and two minutes. One test edits the second minute, and the report test reads both as
// seeded. Windows pass through FForm, so a reference to one is good until the next is opened.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class FrmContratoSocial : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA, NOMEFANTASIA) values (12, 'Mecânica Central Ltda', "
                 "'Mecânica Central')");
        Executar("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) values "
                 "(12, 1, 'Mecânica Matriz', '12.345.678/0001-90')");
        Executar("insert into TIPOCONTRSOCIAL (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) values (1, 'Constituição', 1)");
        // The amounts agree with the partner rows below: 4800 + 3200 = 8000 shares at 10.00 make
        // the capital of 80000.00, and the percentages add up to 100.
        Executar("insert into CONTRATOSOCIAL (CODIGOEMPRESA, DATACONTRATO, CODIGOTIPOCONTR, VALORNOMINALCOTAS, "
                 "VALORCAPITAL, OBJETIVOSOCIAL, TIPOREGIST, NUMEROREGIST, DETALHCONTRATO) values "
                 "(12, '2021-05-03', 1, 10.00, 80000.00, 'Reparos', 1, '35200012345', '<p>Texto</p>')");
        Executar("insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO) values (12, 1, 'Rui Prado'), "
                 "(12, 2, 'Eva Reis')");
        Executar("insert into CONTRSOCIALSOCIO (CODIGOEMPRESA, DATACONTRATO, CODIGOSOCIO, TIPOOPERSOCIO, PERCENTCOTAS, "
                 "QUANTCOTAS) values (12, '2021-05-03', 1, 1, 60.00, 4800.000), (12, '2021-05-03', 2, 1, 40.00, 3200.000)");
        // The first minute mixes tokens for company data, partners and a date with a jupSat token
        // that the report is expected to show as unavailable. The second has one formatting token,
        // where 7 with width 4 becomes 0007.
        Executar("insert into ATASOCIO (CODIGOEMPRESA, DATAATASOCIO, SEQATASOCIO, DESCRATASOCIO, DETALHEATASOCIO) values "
                 "(12, '2025-03-01', 1, 'Assembleia ordinária', '<p>A empresa <b>@var(jupEMP;3)</b>, CNPJ "
                 "@var(jupEMP;26), capital de R$ @var(jupEMP;63), sócios @var(jupSocios), em "
                 "@var(kyvVDataExtenso;17/03/2025); saldo @var(jupSat;1;3;1).</p>'), "
                 "(12, '2025-03-01', 2, 'Eleição', '<p>Segunda ata, número @var(kyvVFormatZero;7;4).</p>')");
    }
    // FExecutarEscolha is static and would outlast the window, so it is cleared here to keep one
    // test from steering the next.
    void TearDown() override {
        FForm.reset();
        TnFrmConGrid::FExecutarEscolha = nullptr;
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
    }
    TnFrmVisDataSet& AbrirForm(const char* classe) { return AbrirJanela(FForm, classe, {860, 620}); }
    std::unique_ptr<QWidget> FForm;
};

}  // namespace

TEST_F(FrmContratoSocial, RegistersOpenAsTheMenuOpensThem) {
    // Each pass opens its window into the same FForm, so one register is not left open under the
    // next.
    for (const char* c : {"TnVyrDMModeloContrato", "TnVyrDMTipoContrSocial", "TnVyrDMContratoSocial",
                          "TnVyrDMContrSocialSocio", "TnVyrDMAtaSocio", "TnVyrDMMotivoSaldoUsuario"}) {
        SCOPED_TRACE(c);
        TnFrmVisDataSet& f = AbrirForm(c);
        EXPECT_NE(f.DataSet(), nullptr);
    }
    TnFrmVisDataSet& f = AbrirForm("TnVyrDMContratoSocial");
    // Guards the first() below, which needs a detail to exist.
    ASSERT_EQ(f.Detalhes().size(), 1);   // the partners of the contract under it
    EXPECT_EQ(f.Detalhes().first()->DataSet()->RecordCount(), 2);
    // The contract text must get the rich editor; a plain one would show the stored HTML tags as
    // text.
    EXPECT_NE(qobject_cast<TnEditorRico*>(f.Editor("DETALHCONTRATO")), nullptr);
    SalvarFigura(f, "nvyr-contratos-sociais.png");
}

TEST_F(FrmContratoSocial, MinuteKeepsItsFormattingAndOffersTheFormulas) {
    TnFrmVisDataSet& f = AbrirForm("TnVyrDMAtaSocio");
    // The sequence number alone finds the row because both seeded minutes share company and date.
    ASSERT_TRUE(f.DataSet()->Locate("SEQATASOCIO", {2}));
    auto* rico = qobject_cast<TnEditorRico*>(f.Editor("DETALHEATASOCIO"));
    ASSERT_NE(rico, nullptr);
    ASSERT_NE(f.MenuBotao("Formulas"), nullptr);
    EXPECT_EQ(f.MenuBotao("Formulas")->actions().size(), 3);   // Empresa, Contábeis, Outras
    // The caller owns the menu built for the field. The formula groups are expected ahead of the
    // usual editing entries.
    std::unique_ptr<QMenu> contexto = f.MontarMenuCampo("DETALHEATASOCIO");
    ASSERT_NE(contexto, nullptr);
    QStringList itens;
    for (QAction* a : contexto->actions())
        if (!a->isSeparator()) itens << a->text();
    EXPECT_EQ(itens, QStringList({"Empresa", "Contábeis", "Outras", "Desfazer", "Recortar", "Copiar", "Colar",
                                  "Selecionar tudo"}));

    // Typed, a word selected and made bold, a formula at the caret, the
    // paragraph centred, then saved.
    QTextEdit* edit = rico->Edit();
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    // The leading space keeps the typed words apart from the full stop that ends the seeded
    // sentence.
    QTest::keyClicks(edit, " Ata aprovada em ");
    QTextCursor selecao = edit->textCursor();
    // Sets position and anchor together at the start of the word; the next move keeps the anchor
    // and takes in the 8 letters of "aprovada".
    selecao.setPosition(edit->toPlainText().indexOf("aprovada"));
    selecao.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 8);
    edit->setTextCursor(selecao);
    QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(rico->Acao("Negrito")->isChecked());
    // Drops the selection first, or the inserted formula would replace the bold word.
    edit->moveCursor(QTextCursor::End);
    f.InserirTextoCampo("DETALHEATASOCIO", "@var(jupEMP;5)");
    // Alignment belongs to the paragraph, so the caret being in it is enough and no selection is
    // needed.
    rico->Acao("Centro")->trigger();
    SalvarFigura(f, "nvyr-atas-socios.png");
    ASSERT_TRUE(f.Gravar());
    // Reads the column itself, so the check covers what was stored and not what the editor still
    // holds.
    const QString salvo = Valor("ATASOCIO", "DETALHEATASOCIO", "SEQATASOCIO = 2").toString();
    // Qt's HTML export writes bold as 600 or 700 depending on its release, so both are accepted.
    EXPECT_TRUE(salvo.contains("font-weight:700;\">aprovada</span>") || salvo.contains("font-weight:600;\">aprovada"))
        << salvo.toStdString();

    // Reopened, the minute shows the same formatting.
    TnFrmVisDataSet& g = AbrirForm("TnVyrDMAtaSocio");
    ASSERT_TRUE(g.DataSet()->Locate("SEQATASOCIO", {2}));
    QTextEdit* outro = qobject_cast<TnEditorRico*>(g.Editor("DETALHEATASOCIO"))->Edit();
    EXPECT_TRUE(outro->toPlainText().contains("Ata aprovada em @var(jupEMP;5)")) << outro->toPlainText().toStdString();
    QTextCursor c(outro->document());
    // A cursor reports the format of the character before it. At the index itself that would be
    // the plain space, so two further on puts it inside the bold word.
    c.setPosition(outro->toPlainText().indexOf("aprovada") + 2);
    // DemiBold is the lower bound so that either stored weight passes.
    EXPECT_GE(c.charFormat().fontWeight(), QFont::DemiBold);
    // The mask removes the vertical alignment bits before the comparison.
    EXPECT_EQ(c.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(FrmContratoSocial, ReportsRenderToPdfWithTheMinutesTokensReplaced) {
    // Codes come out as words: type 1 as Contrato, partner operation 1 as Inclusão, registration 1
    // as Junta Comercial. The model report expects a count of 0 because nothing seeds that table.
    const struct {
        const char* Relatorio;
        const char* Cadastro;
        QStringList Trechos;
    } casos[] = {
        {"nVyrRRTipoContr", "TnVyrDMTipoContrSocial", {"1 Constituição Contrato", "Tipos: 1"}},
        {"nVyrRRModeloContrato", "TnVyrDMModeloContrato", {"Modelos: 0"}},
        {"nVyrRRContratoSocial", "TnVyrDMContratoSocial",
         {"Empresa: 12 - Mecânica Central Ltda", "03/05/2021 1 - Constituição 80.000,00 10,00 Reparos",
          "Junta Comercial 35200012345"}},
        {"nVyrRRContrSocialSocio", "TnVyrDMContrSocialSocio",
         {"Contrato: 03/05/2021", "1 - Rui Prado Inclusão 60,00 4.800,000", "Total do contrato: 100,00 8.000,000"}},
        {"nVyrRRAtaSocio", "TnVyrDMAtaSocio",
         {"Período: 03/2025", "1 Assembleia ordinária",
          "A empresa Mecânica Central Ltda, CNPJ 12.345.678/0001-90, capital de R$ 80.000,00, sócios Rui Prado, Eva Reis, "
          "em 17 de março de 2025; saldo [jupSat;1;3;1 não disponível].",
          "2 Eleição Segunda ata, número 0007."}},
    };
    for (const auto& c : casos) ConferirRelatorioPdf(c.Relatorio, *Abrir(c.Cadastro).nClientDataSet, c.Trechos);
    // Turns the first page of the minutes PDF into a picture, after the loop has produced it. The
    // exit code is ignored, so the test does not depend on pdftoppm being installed.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", NVYR_BUILD_DIR "/nVyrRRAtaSocio.pdf",
                                   NVYR_BUILD_DIR "/nvyr-ata-impressa"});
}
