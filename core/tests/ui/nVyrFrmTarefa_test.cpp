// The task plan's windows and reports as an office uses them: the plan grid
// as a tree, the classification laid out while typed, the reports in PDF.
#include "nEditor_U.h"
#include "nDialogoJanela_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nMensagens_U.h"
#include "nModeloPlano_U.h"
#include "nRelatorios_U.h"
#include "nVyrDCTarefaRelatorio_U.h"
#include "nVyrFCTarefaRelatorio_U.h"
#include "nVyrFCTarefa_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a small task plan through the registers and checks it in the plan tree, the filtering
// consult, the classification editor and the PDF reports. Each TnTarefa row becomes one posted
// record, and its defaults let a title leave out period, months and day. CadastrarPlano and
// Cadastrar post data, AbrirForm puts a window in FForm, and TextoRelatorio with Linhas turn a
// report into comparable text. FVigia collects the messages that windows raise, so a test can
// require silence or one given message. The plan has to be posted before a window or report that
// reads it is opened.
struct TnTarefa {
    int Codigo, Tipo;
    const char *Classif, *Descr;
    int Periodo = 0;
    const char* Meses = nullptr;
    int Dia = 0;
};

class FrmTarefa : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
    }
    void TearDown() override {
        // The window is released before the base TearDown; left to the member's destructor, it
        // would outlive it.
        FForm.reset();
        TnTesteTarefas::TearDown();
    }

    // The plan typed into the register, row by row, as the user would post it.
    void CadastrarPlano() {
        // Two titles of type 1 and three tasks of type 2, each title ahead of its tasks. The tests
        // depend on these rows: two tasks under "1", one under "2", and periods 4 and 1, which the
        // report prints as Mensal and Semanal.
        const TnTarefa plano[] = {
            {1, 1, "1", "Obrigações Fiscais"},
            {2, 2, "1.01", "Apuração do ICMS", 4, "1;2;3", 10},
            {3, 2, "1.02", "Conferência de Notas", 1, nullptr, 6},
            {4, 1, "2", "Departamento Pessoal"},
            {5, 2, "2.01", "Folha de Pagamento", 4, "1;2;3;4;5;6;7;8;9;10;11;12", 5},
        };
        TnClientDataSet& ds = *Abrir("TnVyrDMTarefa").nClientDataSet;
        for (const TnTarefa& t : plano) {
            ds.Append();
            ds.FieldByName("CODIGOTAREFA").SetValue(t.Codigo);
            ds.FieldByName("TIPOTAREFA").SetValue(t.Tipo);
            ds.FieldByName("CLASSIFTAREFA").SetAsString(t.Classif);
            ds.FieldByName("DESCRTAREFA").SetValue(QString::fromUtf8(t.Descr));
            // The short description is cut at 30 characters; the longest text here has 20, so
            // these rows are kept whole.
            ds.FieldByName("DESCRTAREFARESUM").SetValue(QString::fromUtf8(t.Descr).left(30));
            ds.FieldByName("PERIODOTAREFA").SetValue(t.Periodo);
            // A null month list leaves the field untouched instead of writing an empty text to it.
            if (t.Meses) ds.FieldByName("PERIODOTAREFAMES").SetValue(t.Meses);
            ds.FieldByName("PERIODOTAREFADIA").SetValue(t.Dia);
            // A failed ASSERT leaves just this helper: the remaining rows are not posted, but the
            // calling test goes on with the failure recorded.
            ASSERT_EQ(Gravar(ds), "ok") << t.Classif;
        }
    }
    void Cadastrar(const char* classe, const QVariantMap& valores) {
        TnClientDataSet& ds = *Abrir(classe).nClientDataSet;
        ds.Append();
        // A QVariantMap is walked in key order, not in the order written by the caller, so the
        // fields are set alphabetically. A field that depends on another being set first must sort
        // after it.
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) ds.FieldByName(it.key()).SetValue(it.value());
        ASSERT_EQ(Gravar(ds), "ok") << classe;
    }

    template <class F>
    F& AbrirForm(const char* classe) {
        return AbrirJanela<F>(FForm, classe);
    }

    // The report over the register's own data set, as a PDF's text.
    QString TextoRelatorio(const char* relatorio, const char* cadastro) {
        TnClientDataSet& ds = *Abrir(cadastro).nClientDataSet;
        const QString pdf = FPasta.filePath(QString::fromLatin1(relatorio) + ".pdf");
        // The data set is handed over under its own object name, which is how the report is told
        // which data it prints. It must stay open until the PDF is written.
        const TnResultadoRelatorio r = nGerarRelatorioPdf(relatorio, {}, {{ds.objectName(), &ds}}, pdf);
        EXPECT_GE(r.Paginas, 1) << relatorio;
        return TextoPdf(pdf);
    }
    // The text's lines, blanks squeezed, so columns compare as words.
    static QStringList Linhas(const QString& texto) {
        QStringList r;
        for (const QString& l : texto.split('\n')) {
            const QString s = l.simplified();
            if (!s.isEmpty()) r << s;
        }
        return r;
    }

    std::unique_ptr<QWidget> FForm;
    TnVigiaDialogos FVigia{0};   // the messages the windows showed, closed as they come
    // The report PDFs go here and are deleted with the fixture, unlike the pictures saved in the
    // build folder.
    QTemporaryDir FPasta;
};

}  // namespace

TEST_F(FrmTarefa, PlanGridShowsTitlesInBoldWithTheirTasksUnderThem) {
    CadastrarPlano();
    FAbertos.clear();
    auto& f = AbrirForm<TnVyrFCTarefa>("TnVyrDCTarefa");
    TnModeloPlano* m = f.Modelo();
    ASSERT_EQ(m->rowCount(), 2);
    // Takes any index of a row and reads another column of that row, found by field name. Passing
    // the parent on keeps it right for tasks as well as titles.
    auto texto = [&](const QModelIndex& i, const char* campo) {
        return m->index(i.row(), m->ColunaDoCampo(campo), i.parent()).data().toString().simplified();
    };
    auto negrito = [&](const QModelIndex& i) { return m->data(i, Qt::FontRole).value<QFont>().bold(); };
    const QModelIndex fiscais = m->index(0, 0), pessoal = m->index(1, 0);
    EXPECT_EQ(texto(fiscais, "DESCRTAREFA"), "1 Obrigações Fiscais");
    EXPECT_EQ(texto(fiscais, "TIPOTAREFA"), "S");
    EXPECT_TRUE(negrito(fiscais));
    EXPECT_TRUE(negrito(pessoal));
    // The counts are asserted before the child rows are read, since an index past the end would be
    // invalid and give empty texts.
    ASSERT_EQ(m->rowCount(fiscais), 2);
    ASSERT_EQ(m->rowCount(pessoal), 1);
    const QModelIndex icms = m->index(0, 0, fiscais);
    EXPECT_EQ(texto(icms, "DESCRTAREFA"), "1.01 Apuração do ICMS");   // the task's dot not shown
    EXPECT_EQ(texto(icms, "TIPOTAREFA"), "");
    EXPECT_FALSE(negrito(icms));
    EXPECT_EQ(texto(m->index(0, 0, pessoal), "DESCRTAREFA"), "2.01 Folha de Pagamento");
    // The classification has no column of its own because it is shown in front of the description,
    // as in "1.01 Apuração do ICMS".
    EXPECT_EQ(m->ColunaDoCampo("CLASSIFTAREFA"), -1);
    // The task's lookup and the register's find open the same tree.
    QTest::keyClicks(f.Busca(), "2.01");
    // Typing a classification moves the data set to its row: "2.01" belongs to task 5.
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOTAREFA").AsInteger(), 5);
    f.grab().save(QStringLiteral(NVYR_BUILD_DIR) + "/nvyr-plano-tarefas.png");
}

TEST_F(FrmTarefa, ReportConsultSearchesAsAFilterAndKeepsTheTitles) {
    CadastrarPlano();
    FAbertos.clear();
    auto& f = AbrirForm<TnVyrFCTarefaRelatorio>("TnVyrDCTarefaRelatorio");
    ASSERT_EQ(f.CamposBusca().size(), 1);
    EXPECT_FALSE(f.Busca()->isVisible());
    QTest::keyClicks(f.CamposBusca().first()->Foco(), "1.02");
    // What is typed becomes a prefix filter, so "1.02" would also keep longer codes that begin
    // with it.
    EXPECT_EQ(f.FiltroBusca(), "CLASSIFTAREFA like '1.02%'");
    QStringList vistos;
    TnClientDataSet& ds = *f.DataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) vistos << ds.FieldByName("CLASSIFTAREFA").AsString();
    // Tasks 1.01 and 2.01 are filtered out, while titles 1 and 2 stay although neither matches the
    // filter.
    EXPECT_EQ(vistos, QStringList({"1", "1.02", "2"}));
    auto* c = dynamic_cast<TnVyrDCTarefaRelatorio*>(f.DM());
    // With this on, the titles must match too, so of the three rows just 1.02 is left.
    c->SetFiltrarTudo(true);
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join('\n').toStdString();
}

// The edit lays the code out by the mask "9.99.999" key by key; what is left
// typed is stored laid out.
TEST_F(FrmTarefa, ClassificationTypedInTheRegisterIsLaidOutByTheMask) {
    // Each case gives the keys typed, the text shown and the value stored. "13" shows "1.3"
    // because the dot comes after the first digit, and is stored padded as "1.03". In "1,2,7" the
    // comma closes a level, so 2 becomes 02 at once and 7 becomes 007 on storing. In "1.20.0456"
    // the last level holds three digits, so the 6 is dropped.
    const struct {
        const char* Digitado;
        const char* Mostrado;
        const char* Gravado;
    } casos[] = {{"1", "1.", "1"},
                 {"13", "1.3", "1.03"},
                 {"130", "1.30.", "1.30"},
                 {"1,2,7", "1.02.7", "1.02.007"},
                 {"1.20.0456", "1.20.045", "1.20.045"}};
    auto& f = AbrirForm<TnFrmVisDataSet>("TnVyrDMTarefa");
    QWidget* edit = f.Editor("CLASSIFTAREFA")->Foco();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        f.Incluir();
        auto* l = qobject_cast<QLineEdit*>(edit);
        ASSERT_NE(l, nullptr);
        l->setFocus();
        QTest::keyClicks(edit, c.Digitado);
        EXPECT_EQ(l->text(), c.Mostrado);
        // The cursor has to end after any dot the mask added, or the next key would land in the
        // wrong place.
        EXPECT_EQ(l->cursorPosition(), l->text().size());
        // Moves the typed text into the field, where the padding can be seen. The record is not
        // posted, and the Cancelar below discards it so that the next case starts from a new one.
        ASSERT_TRUE(f.GravarEditores());
        EXPECT_EQ(f.DataSet()->FieldByName("CLASSIFTAREFA").AsString(), c.Gravado);
        f.Cancelar();
    }
    // No message so far, which also makes the count of one further down belong to the typing
    // without a mask.
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join('\n').toStdString();
    // Without a mask the typing is refused at once.
    Executar("update OPCAOSISTEMA set MASCCLASSIFTAREFA = null");
    f.Incluir();
    QTest::keyClicks(edit, "1");
    ASSERT_EQ(FVigia.Textos().size(), 1);
    EXPECT_EQ(FVigia.Textos()[0], nMensagem("nVyrSTarefaSemMascara"));
    f.Cancelar();
}

TEST_F(FrmTarefa, ExtraHeightKeepsEveryMonthInSight) {
    auto& f = AbrirForm<TnFrmVisDataSet>("TnVyrDMTarefa");
    TnEditor* meses = f.Editor("PERIODOTAREFAMES");
    ASSERT_NE(meses, nullptr);
    // The minimum height is checked, not the current one, because a layout may shrink an editor
    // down to its minimum.
    EXPECT_GE(meses->minimumHeight(), meses->sizeHint().height() + 47);
}

TEST_F(FrmTarefa, ReportsPrintTheRowsAndTotalsMadeThroughTheRegisters) {
    CadastrarPlano();
    // Task 5 goes to branch 2 with user 1 in charge and a forecast of 90 minutes, printed as
    // 01:30. Three of the reports below group this same record by branch, by task and by user.
    Cadastrar("TnVyrDMTarefaEstab", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"CODIGOTAREFA", 5},
                                     {"CODIGOUSUARIORESP", 1}, {"PREVISAOHORA", 90}});
    // A different branch and user from the record above, so a report reading the wrong register
    // would not show the expected line.
    Cadastrar("TnVyrDMCfgEstabVyr", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOUSUARIO", 2}});
    // Each report is paired with the register whose data set feeds it. The plan's totals follow
    // from the posted rows: 2 tasks under the first title, and 2 titles with 3 tasks in all.
    const struct {
        const char *Relatorio, *Cadastro;
        QStringList Linhas;
    } casos[] = {
        {"nVyrRRTarefa", "TnVyrDMTarefa",
         {"Plano de Tarefas", "1 Obrigações Fiscais", "1.01 Apuração do ICMS Mensal 10 Jan, Fev, Mar Não alterar",
          "1.02 Conferência de Notas Semanal 6", "Tarefas em Obrigações Fiscais: 2", "2 Departamento Pessoal",
          "2.01 Folha de Pagamento Mensal 5 Todos", "Total do plano: 2 título(s) e 3 tarefa(s)"}},
        {"nVyrRREstabTarefa", "TnVyrDMTarefaEstab",
         {"Tarefas por Filial", "Matriz / Filial: 2 - Filial Centro", "2.01 - Folha de Pagamento 1 - ana 01:30"}},
        {"nVyrRRTarefaEstab", "TnVyrDMTarefaEstab",
         {"Filiais por Tarefa", "Tarefa: 2.01 - Folha de Pagamento", "1 - Padaria Modelo 2 - Filial Centro 1 - ana 01:30"}},
        {"nVyrRREmpresaTarefaporUsuario", "TnVyrDMTarefaEstab",
         {"Tarefas por Usuário Responsável", "Responsável: 1 - ana",
          "1 - Padaria Modelo / 2 - Filial Centro 2.01 - Folha de Pagamento 01:30"}},
        {"nVyrRRUsuarioResponsavel", "TnVyrDMCfgEstabVyr",
         {"Usuário Responsável por Filial", "Empresa: 1 - Padaria Modelo", "1 - Matriz 2 - bruno"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Relatorio);
        const QString texto = Linhas(TextoRelatorio(c.Relatorio, c.Cadastro)).join('\n');
        // Each expected line is looked for anywhere in the text, so neither order nor extra lines
        // are checked. A miss prints the whole text and the loop goes on.
        for (const QString& l : c.Linhas) EXPECT_TRUE(texto.contains(l)) << l.toStdString() << "\n" << texto.toStdString();
    }
}
