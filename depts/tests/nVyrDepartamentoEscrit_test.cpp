// The office departments through their data module and as the menu opens
// them: the 100% limit on the shares, the running total and the report.
#include "nDialogoJanela_U.h"
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nMensagens_U.h"
#include "nRelatorios_U.h"
#include "nVyrDMDepartamentoEscrit_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace {

// Fixture whose Registro opens the data module once and keeps it in FRegistro, so the helpers of a
// test all work on the same data set. Incluir and Alterar post through Gravar and hand back its
// text, "ok" or the refusal, which lets a test compare the outcome as a plain string.
class Departamento : public TnTesteTarefas {
protected:
    // Opened on the first call, so a test can put rows into the table before the module exists.
    TnVyrDMDepartamentoEscrit& Registro() {
        if (!FRegistro) FRegistro = &Abrir<TnVyrDMDepartamentoEscrit>("TnVyrDMDepartamentoEscrit");
        return *FRegistro;
    }
    TnClientDataSet& Ds() { return *Registro().nClientDataSet; }

    // Departments straight into the table: code and share.
    void Semear(const QList<QPair<int, const char*>>& departamentos) {
        // Plain SQL goes past the data module, so its check of the limit does not run on these
        // rows. The share is parsed from its text as a TnDecimal, without passing through a
        // double.
        for (const auto& [codigo, percentual] : departamentos)
            ExecutarSQL("insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO) "
                        "values (:c, :d, :p)",
                        {codigo, QStringLiteral("Departamento %1").arg(codigo), TnDecimal::DeTexto(percentual).ParaVariant()},
                        false);
    }
    QString Incluir(const char* percentual) {
        Ds().Append();
        Ds().FieldByName("DESCRDPTOESCRIT").SetValue("Novo");
        Ds().FieldByName("PERCENTUALRATEIO").SetAsString(percentual);
        const QString r = Gravar(Ds());
        // A refused post leaves the data set in insert state. Cancelling drops the pending row, so
        // the next call starts from browse.
        if (Ds().State() != dsBrowse) Ds().Cancel();
        return r;
    }
    QString Alterar(int codigo, const char* percentual) {
        // The function returns a value, and ASSERT_TRUE only compiles in a void one.
        EXPECT_TRUE(Ds().Locate("CODIGODPTOESCRIT", {codigo}));
        Ds().Edit();
        Ds().FieldByName("PERCENTUALRATEIO").SetAsString(percentual);
        const QString r = Gravar(Ds());
        if (Ds().State() != dsBrowse) Ds().Cancel();
        return r;
    }
    // The whole refusal text, field name included, so a refusal for another field or another
    // reason does not pass for this one.
    static QString Recusa() { return "PERCENTUALRATEIO: " + nMensagem("nVyrSPercentualRateioInvalido"); }

    TnVyrDMDepartamentoEscrit* FRegistro = nullptr;
};

// An edit counts the new share in place of the old one. With 60 and 40 stored, 60 to 60 gives 100
// and passes, while adding the new share to both stored ones would give 160. 60 to 61 gives 101
// and is refused.
TEST_F(Departamento, SharesNeverPassOneHundredOnInsertOrEdit) {
    // Stored shares use a point and go through TnDecimal::DeTexto; the tried share uses a comma,
    // as typed, and goes through SetAsString. The pairs sit on both sides of the limit: 0,20 +
    // 83,90 + 15,90 is 100,00 and 15,91 makes 100,01.
    const struct {
        const char* Caso;
        QList<QPair<int, const char*>> Cadastrados;
        int Alterado;   // 0: a new department
        const char* Percentual;
        bool Aceito;
    } casos[] = {
        {"60 e 40, mais 0,01", {{1, "60"}, {2, "40"}}, 0, "0,01", false},
        {"60 e 40, mais 0", {{1, "60"}, {2, "40"}}, 0, "0", true},
        {"60 passa a 59", {{1, "60"}, {2, "40"}}, 1, "59", true},
        {"60 passa a 61", {{1, "60"}, {2, "40"}}, 1, "61", false},
        {"60 fica 60", {{1, "60"}, {2, "40"}}, 1, "60", true},
        // Sums a binary float gets wrong: 0.2 + 83.9 + 15.9 is above 100 in doubles.
        {"0,20 e 83,90, mais 15,90", {{1, "0.20"}, {2, "83.90"}}, 0, "15,90", true},
        {"0,20 e 83,90, mais 15,91", {{1, "0.20"}, {2, "83.90"}}, 0, "15,91", false},
        {"0,10, 0,20 e 99,60, o primeiro a 0,20", {{1, "0.10"}, {2, "0.20"}, {3, "99.60"}}, 1, "0,20", true},
        {"0,10, 0,20 e 99,60, o primeiro a 0,21", {{1, "0.10"}, {2, "0.20"}, {3, "99.60"}}, 1, "0,21", false},
        {"nenhum, um de 100", {}, 0, "100", true},
        {"nenhum, um de 100,01", {}, 0, "100,01", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar("delete from DEPARTAMENTOESCRIT");
        Semear(c.Cadastrados);
        // The rows were replaced by SQL behind the open data set, which has to load them before
        // Alterar can locate one.
        Registro().AtualizarDados();
        EXPECT_EQ(c.Alterado ? Alterar(c.Alterado, c.Percentual) : Incluir(c.Percentual), c.Aceito ? "ok" : Recusa());
    }
}

// A job or an import posts through the data module without any screen, and
// other instances' rows count as they are stored.
TEST_F(Departamento, LimitHoldsWithoutAScreenAndAcrossInstances) {
    Semear({{1, "70"}});
    // Opened before the other instance posts and not refreshed afterwards, so the refusal of 0,01
    // has to count the stored 70 + 30, not just the rows this instance loaded.
    Registro();
    auto& outro = Abrir<TnVyrDMDepartamentoEscrit>("TnVyrDMDepartamentoEscrit");
    outro.nClientDataSet->Append();
    outro.nClientDataSet->FieldByName("DESCRDPTOESCRIT").SetValue("Fiscal");
    outro.nClientDataSet->FieldByName("PERCENTUALRATEIO").SetAsString("30");
    ASSERT_EQ(Gravar(*outro.nClientDataSet), "ok");
    EXPECT_EQ(Incluir("0,01"), Recusa());
    EXPECT_EQ(Incluir("0"), "ok");
    // The 70, the 30 and the accepted 0; the refused row left nothing behind.
    EXPECT_EQ(ExecutarSQL("select count(*) from DEPARTAMENTOESCRIT")->Fields(0).AsInteger(), 3);
}

TEST_F(Departamento, ScreenTotalFollowsPostsAndDeletes) {
    TnFormularioHeadless form;
    Registro().ConfigurarForm(form);
    EXPECT_EQ(form.Total("Percentual Cadastrado"), "0,00");
    EXPECT_EQ(Incluir("60"), "ok");
    // After the post the data set still stands on the new row, so this is the code of the 60%
    // department, needed for the delete below.
    const int codigo = Ds().FieldByName("CODIGODPTOESCRIT").AsInteger();
    EXPECT_EQ(Incluir("40"), "ok");
    EXPECT_EQ(form.Total("Percentual Cadastrado"), "100,00");
    EXPECT_EQ(Ds().FieldByName("PERCENTUALRATEIO").AsDecimal(), TnDecimal(40));   // the row just posted
    EXPECT_EQ(Incluir("1"), Recusa());
    // The refused 1 was cancelled, so it must not stay in the total.
    EXPECT_EQ(form.Total("Percentual Cadastrado"), "100,00");
    ASSERT_TRUE(Ds().Locate("CODIGODPTOESCRIT", {codigo}));
    EXPECT_EQ(Excluir(Ds()), "ok");
    // 100 less the deleted 60.
    EXPECT_EQ(form.Total("Percentual Cadastrado"), "40,00");
    // The module outlives the local form, so the two are parted before the test body ends.
    Registro().DestruirForm();
}

// With 4 as the highest stored code, the new row gets 5. The module is read from the field before
// the post and from the table after it, so the -1 is known to be stored and not only displayed.
TEST_F(Departamento, NewDepartmentHasNoModuleAndItsNextCode) {
    Semear({{4, "10"}});
    Registro().AtualizarDados();
    Ds().Append();
    EXPECT_EQ(Ds().FieldByName("CODIGOMODULO").AsInteger(), -1);
    EXPECT_EQ(Ds().FieldByName("CODIGOMODULO").DisplayText(), "Nenhum");
    Ds().FieldByName("DESCRDPTOESCRIT").SetValue("Pessoal");
    Ds().FieldByName("PERCENTUALRATEIO").SetAsString("5");
    ASSERT_EQ(Gravar(Ds()), "ok");
    EXPECT_EQ(Ds().FieldByName("CODIGODPTOESCRIT").AsInteger(), 5);
    EXPECT_EQ(Valor("DEPARTAMENTOESCRIT", "CODIGOMODULO", "CODIGODPTOESCRIT = 5").toInt(), -1);
}

// This module and the protocol module each get their entry; others none.
TEST_F(Departamento, MenuEntriesPerSuiteModule) {
    const struct {
        int Modulo;
        QStringList Esperadas;   // "name|category|index|menu entry"
    } casos[] = {
        {npmVyr,
         {"actTnVyrDCDepartamentoEscrit|01 Cadastros\\25 Custos e Produtividade\\00 Consultas|120|0",
          "actTnVyrDMDepartamentoEscrit|01 Cadastros\\25 Custos e Produtividade|6|1"}},
        {npmProtocolo,
         {"actTnVyrDCDepartamentoEscrit|01 Cadastros\\02 Escritório\\00 Consultas\\02 Controle Brescial|0|0",
          "actTnVyrDMDepartamentoEscrit|01 Cadastros\\02 Escritório|1|1"}},
        {npmCadastro, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modulo);
        // A sorted copy, so the order in which the cases list their entries does not matter.
        QStringList esperadas = c.Esperadas;
        esperadas.sort();
        // Joined into one text, a failure prints both lists whole; a module without entries
        // compares as an empty text.
        EXPECT_EQ(AcoesDoMenu(c.Modulo, "DepartamentoEscrit").join("\n").toStdString(), esperadas.join("\n").toStdString());
    }
}

TEST_F(Departamento, WindowShowsTheRunningTotalAndTheReportListsTheRows) {
    Semear({{1, "35.50"}, {2, "64.50"}});
    // Gives the second row a module and a cost centre, while the first keeps "Nenhum" and a blank,
    // so the report is checked with and without them.
    Executar("update DEPARTAMENTOESCRIT set CODIGOMODULO = 3, CODIGOCENTROCUSTO = 4410 where CODIGODPTOESCRIT = 2");
    FConexao->DefinirUsuario(1, "ana", true);
    TnVigiaDialogos vigia(0);   // the messages the window showed, closed as they come
    // The pointer turns null when the window is deleted, instead of dangling.
    QPointer<QWidget> w = ShowForm("TnVyrDMDepartamentoEscrit", nullptr, nefJanela);
    auto* f = qobject_cast<TnFrmVisDataSet*>(w.data());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Total("Percentual Cadastrado"), "100,00");
    auto* total = f->findChild<QLineEdit*>("Percentual Cadastrado");
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->isVisible());
    // The module list opens whole, without scrolling.
    auto* modulo = qobject_cast<QComboBox*>(f->Editor("CODIGOMODULO")->Foco());
    ASSERT_NE(modulo, nullptr);
    EXPECT_EQ(modulo->count(), 15);
    EXPECT_EQ(modulo->maxVisibleItems(), 15);
    SalvarFigura(*f, "nvyr-janela-departamentos.png");

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("departamentos.pdf");
    // The report reads the window's own data set, handed over under the name "nClientDataSet".
    const TnResultadoRelatorio r = nGerarRelatorioPdf("nVyrRRDepartamentoEscrit", {}, {{"nClientDataSet", f->DataSet()}}, pdf);
    EXPECT_EQ(r.Paginas, 1);
    QStringList linhas;
    // Blanks between PDF columns depend on the layout. Collapsing them to one lets whole rows be
    // compared, and empty lines are dropped.
    for (const QString& l : TextoPdf(pdf).split('\n'))
        if (!l.simplified().isEmpty()) linhas << l.simplified();
    EXPECT_TRUE(linhas.contains("1 Departamento 1 35,50 Nenhum")) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("2 Departamento 2 64,50 Folha de Pagamento 4410")) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("Percentual Cadastrado: 100,00")) << linhas.join('\n').toStdString();
    // Neither the window nor the report may have raised a message.
    EXPECT_TRUE(vigia.Textos().isEmpty()) << vigia.Textos().join('\n').toStdString();
    w->close();
    // No event loop runs here, so a deletion that close() put off is carried out now, inside the
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
