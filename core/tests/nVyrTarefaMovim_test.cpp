// Task movements: the VALORMOVIM format, the register's automatic values and
// origins, its extra fields, the consult and the movement reports.
#include "nNomeDataCadastro_U.h"
#include "nPowerParamObjeto_U.h"
#include "nRegistroRelatorio_U.h"
#include "nVyrTesteTarefas.h"
#include "tasks/nVyrDMTarefaMovim_U.h"
#include "tasks/nVyrRelatorioMovimentos_U.h"
#include "tasks/nVyrValorMovim_U.h"

#include <QDateTime>

namespace {

// Names the parameters by position, pCampo0, pCampo1 and so on, and gives them all the same
// caption, since these tests compare just the values and their order. An empty list yields an
// empty set.
std::unique_ptr<TnpqPowerParam> Conjunto(const QStringList& valores) {
    auto c = std::make_unique<TnpqPowerParam>();
    for (int i = 0; i < valores.size(); ++i) c->Adicionar(QStringLiteral("pCampo%1").arg(i), "Campo").SetValue(valores[i]);
    return c;
}

// The tests start from a seeded plan with user 2 logged in. Rows written by SQL carry another
// user, so a 2 in CODIGOUSUARIO shows that the register filled it. Task 2 has extra fields and
// task 3 has none, and several tests switch between the two.
class TarefaMovim : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        FConexao->DefinirUsuario(2, "bruno", false);
        // Task 2 has two extra fields, the first with a value of its own.
        TarefaComCampos(2, {"123", ""});
    }
    // Writes the definition straight into TAREFA, past the task register. The values travel inside
    // the stored set and so act as the defaults a new movement of that task starts with.
    void TarefaComCampos(int tarefa, const QStringList& valores) {
        auto ds = ExecutarSQL("update TAREFA set CAMPOTAREFA = :c where CODIGOTAREFA = :t",
                              {GravarObjeto(*Conjunto(valores)), tarefa}, false);
    }
    TnVyrDMTarefaMovim& Registro() { return Abrir<TnVyrDMTarefaMovim>("TnVyrDMTarefaMovim"); }
    // Fills the four key columns and leaves the row in insert state. User, status and origin are
    // left out so that a test can see what the register supplies; the caller has to post or
    // cancel.
    static void Novo(TnClientDataSet& ds, int tarefa, const QDate& data) {
        ds.Append();
        ds.FieldByName("CODIGOEMPRESA").SetValue(1);
        ds.FieldByName("CODIGOESTAB").SetValue(1);
        ds.FieldByName("CODIGOTAREFA").SetValue(tarefa);
        ds.FieldByName("DATATAREFA").SetValue(data);
    }
};

}  // namespace

TEST(ValorMovim, ValuesEachFollowedByABarAndBack) {
    const struct {
        QStringList Valores;
        QString Texto;
        QString Digitado;   // as bulk completion stores it
    } casos[] = {
        {{"A", "B", "C"}, "A|B|C|", "A|B|C|"},
        {{"123", ""}, "123||", "123||"},
        {{"", ""}, "||", "||"},
        {{" ", " "}, " | |", ""},          // every value a single blank: none given
        {{" ", "x"}, " |x|", " |x|"},      // one value keeps the blanks of the others
        {{"  "}, "  |", "  |"},
        {{}, "", ""},
    };
    // Each case is taken through writing, splitting and loading, so the text and the list of
    // values must convert both ways. The two writers differ in one case, the values that are all
    // one blank: " | |" against an empty text.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto.toStdString());
        const auto conjunto = Conjunto(c.Valores);
        EXPECT_EQ(nVyrValorMovim(*conjunto), c.Texto);
        EXPECT_EQ(nVyrValorMovimDigitado(*conjunto), c.Digitado);
        EXPECT_EQ(nVyrPartesValorMovim(c.Texto), c.Valores);
        // Loading starts from "?" in each value, so a value the load skips would show. For "123||"
        // the second "?" has to become empty.
        const auto lido = Conjunto(QStringList(c.Valores.size(), "?"));
        nVyrCarregarValorMovim(*lido, c.Texto);
        EXPECT_EQ(nVyrValorMovim(*lido), c.Texto);
    }
    // The last bar is optional when reading: "A|B" gives the same two values as "A|B|".
    EXPECT_EQ(nVyrPartesValorMovim("A|B"), QStringList({"A", "B"}));
    // A text longer than the set leaves the extra values out; a shorter one keeps the rest.
    const auto dois = Conjunto({"x", "y"});
    // Values are matched by position. "1|" holds one value, so x becomes 1 and y stays.
    nVyrCarregarValorMovim(*dois, "1|");
    EXPECT_EQ(nVyrValorMovim(*dois), "1|y|");
    nVyrCarregarValorMovim(*dois, "1|2|3|");
    EXPECT_EQ(nVyrValorMovim(*dois), "1|2|");
    // The readable form trims the values, drops the empty ones and joins the rest with a slash:
    // "123", "" and " x " become "123 / x".
    EXPECT_EQ(nVyrValorMovimLegivel("123|| x |"), "123 / x");
}

TEST_F(TarefaMovim, TypedMovementTakesTheLoggedUserTodayAndOriginTwo) {
    TnVyrDMTarefaMovim& dm = Registro();
    TnClientDataSet& ds = *dm.nClientDataSet;
    // The second of slack keeps the later comparison true even if the stored time has lost its
    // fraction of a second.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    Novo(ds, 3, QDate(2025, 1, 10));
    // Read before posting: the user, the responsible user and the status are already in the row
    // while it is being typed.
    EXPECT_EQ(ds.FieldByName("CODIGOUSUARIO").AsInteger(), 2);
    EXPECT_EQ(ds.FieldByName("CODIGOUSUARIORESP").AsInteger(), 2);
    EXPECT_EQ(ds.FieldByName("SITUACTAREFA").AsString(), "0");
    ASSERT_EQ(Gravar(ds), "ok");
    const QString chave = "CODIGOTAREFA = 3";
    // Origin and time are read from the table, so these checks cover what was really stored.
    EXPECT_EQ(Valor("TAREFAMOVIM", "ORIGEMDADO", chave).toInt(), 2);
    EXPECT_EQ(Valor("TAREFAMOVIM", "CODIGOUSUARIO", chave).toInt(), 2);
    EXPECT_GE(Valor("TAREFAMOVIM", "DATAMOVIM", chave).toDateTime(), antes);
    // Without a task the row is refused by the required check.
    ds.Append();
    EXPECT_NE(Gravar(ds), "ok");
    ds.Cancel();
}

TEST_F(TarefaMovim, EditingAGeneratedOrImportedMovementMakesItTyped) {
    // One row of origin 1 and one of origin 3, both by user 1 and dated in the past, so each
    // column the edit should replace starts with a different value.
    Executar("insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, DATAMOVIM, "
             "CODIGOUSUARIO, ORIGEMDADO, CODIGOUSUARIORESP) values "
             "(1, 1, 3, '2025-01-03', '0', '2024-12-01', 1, 1, 1), (1, 1, 3, '2025-01-10', '0', '2024-12-01', 1, 3, 1)");
    TnClientDataSet& ds = *Registro().nClientDataSet;
    ASSERT_EQ(ds.RecordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // Record numbers start at 1, hence the shift from the loop index.
        ds.SetRecNo(i + 1);
        ds.Edit();
        ds.FieldByName("SITUACTAREFA").SetValue("1");
        ASSERT_EQ(Gravar(ds), "ok");
    }
    auto r = ExecutarSQL("select ORIGEMDADO, CODIGOUSUARIO, CODIGOUSUARIORESP, DATAMOVIM from TAREFAMOVIM");
    for (r->First(); !r->Eof(); r->Next()) {
        EXPECT_EQ(r->FieldByName("ORIGEMDADO").AsInteger(), 2);
        EXPECT_EQ(r->FieldByName("CODIGOUSUARIO").AsInteger(), 2);
        EXPECT_EQ(r->FieldByName("CODIGOUSUARIORESP").AsInteger(), 1);   // the responsible user stays
        EXPECT_EQ(r->FieldByName("DATAMOVIM").AsDateTime().date(), QDate::currentDate());
    }
}

TEST_F(TarefaMovim, ImportedRowsGetOriginThree) {
    TnVyrDMTarefaMovim& dm = Registro();
    // The flag is set before the row is added. The row then goes through the same steps as a typed
    // one and differs in its origin, 3 instead of 2.
    dm.SetImportando(true);
    Novo(*dm.nClientDataSet, 3, QDate(2025, 2, 7));
    ASSERT_EQ(Gravar(*dm.nClientDataSet), "ok");
    EXPECT_EQ(Valor("TAREFAMOVIM", "ORIGEMDADO", "CODIGOTAREFA = 3").toInt(), 3);
}

TEST_F(TarefaMovim, ExtraFieldsFollowTheTaskAndStoreTheirValues) {
    TnVyrDMTarefaMovim& dm = Registro();
    TnClientDataSet& ds = *dm.nClientDataSet;
    Novo(ds, 3, QDate(2025, 1, 10));
    EXPECT_EQ(dm.DefinicaoTarefa(), "");            // a task without extra fields
    EXPECT_EQ(dm.CamposCarregados(), nullptr);
    // Changing the task on the unsaved row is enough to load the other definition, with its
    // default 123 and an empty second value.
    ds.FieldByName("CODIGOTAREFA").SetValue(2);    // one with two
    ASSERT_NE(dm.CamposCarregados(), nullptr);
    EXPECT_EQ(dm.CamposCarregados()->GetCount(), 2);
    EXPECT_EQ(nVyrValorMovim(*dm.CamposCarregados()), "123||");
    auto campos = dm.CamposDoMovimento();
    campos->GetParams(1).SetValue("abc");
    // Puts the edited set back into the row as text. It has to run before the post, or VALORMOVIM
    // would be saved without "abc".
    dm.GravarCamposDoMovimento(*campos);
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Valor("TAREFAMOVIM", "VALORMOVIM", "CODIGOTAREFA = 2").toString(), "123|abc|");
    // Reading the row back puts its values into the task's items.
    dm.nClientDataSet->Refresh();
    EXPECT_EQ(nVyrValorMovim(*dm.CamposDoMovimento()), "123|abc|");
}

TEST_F(TarefaMovim, DefinitionMenuPeriodAndConsultInStep) {
    const TnClasse* registro = nFindClass("TnVyrDMTarefaMovim");
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(registro->ChavePrimaria(), "CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA;DATATAREFA");
    EXPECT_EQ(registro->PegarVerificaSelecao(), "DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL");
    EXPECT_TRUE(registro->Definicao().Problemas().isEmpty()) << registro->Definicao().Problemas().join("; ").toStdString();
    EXPECT_EQ(nFindClass("TnVyrDCTarefaMovim")->ChavePrimaria(), registro->ChavePrimaria());
    EXPECT_EQ(nFindClass("TnVyrDCTarefaMovim")->PegarTipoObjeto(), ntoConsulta);

    // The consult is opened before the row exists and is not reloaded here, so the counts of 1 and
    // then 0 show that it follows the register's posts and deletes.
    TnDMDataSet& consulta = Abrir("TnVyrDCTarefaMovim");
    TnClientDataSet& ds = *Registro().nClientDataSet;
    Novo(ds, 3, QDate(2025, 1, 10));
    ds.FieldByName("OBSERVMOVIM").SetValue("feito no balcão");
    ASSERT_EQ(Gravar(ds), "ok");
    ASSERT_EQ(consulta.nClientDataSet->RecordCount(), 1);
    EXPECT_EQ(consulta.nClientDataSet->FieldByName("OBSERVMOVIM").AsString(), "feito no balcão");
    ds.Delete();
    EXPECT_EQ(consulta.nClientDataSet->RecordCount(), 0);
}

TEST_F(TarefaMovim, EightReportsFitTheRegister) {
    TnClientDataSet& ds = *Registro().nClientDataSet;
    const QStringList nomes = nFindClass("TnVyrDMTarefaMovim")->Definicao().DataSet.Relatorios;
    ASSERT_EQ(nomes.size(), 8);
    QStringList titulos;
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        const TnRelatorioRegistrado* registrado = nFindRelatorio(nome);
        ASSERT_NE(registrado, nullptr);
        const TnRelatorio r = registrado->Criar();
        EXPECT_EQ(r.DataSet, ds.objectName());
        EXPECT_FALSE(r.Grupos.isEmpty());
        // The sort order is a list of columns parted by semicolons, and each must exist in the
        // register's dataset. A group may instead have no column, provided it has an expression.
        for (const QString& campo : r.Ordem.split(';')) EXPECT_NE(ds.FindField(campo), nullptr) << campo.toStdString();
        for (const TnGrupoRelatorio& g : r.Grupos)
            EXPECT_TRUE(g.Campo.isEmpty() ? bool(g.Expressao) : ds.FindField(g.Campo) != nullptr);
        EXPECT_TRUE(r.Detalhe.Existe());
        EXPECT_TRUE(r.Sumario.Existe());
        titulos << r.Titulo;
    }
    // Still eight after removing duplicates means that no two reports share a title.
    titulos.removeDuplicates();
    EXPECT_EQ(titulos.size(), 8);
}

TEST_F(TarefaMovim, TheFormsSecondPanelShowsWhoChangedTheRowAndWhen) {
    Executar("insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, DATAMOVIM, "
             "CODIGOUSUARIO, ORIGEMDADO) values (1, 1, 3, '2025-01-03', '0', '2024-12-01 08:30:00', 1, 1), "
             "(1, 1, 3, '2025-01-10', '0', '2024-12-02 09:15:00', 7, 1)");
    TnVyrDMTarefaMovim& dm = Registro();
    TnFormularioHeadless form;
    // From here on the panel follows the current row: moving to the next record or posting changes
    // its text without another call.
    dm.ConfigurarForm(form);
    EXPECT_EQ(form.TextoPainelStatus(1), "Alterado por ana em 01/12/2024 08:30");
    dm.nClientDataSet->Next();
    EXPECT_EQ(form.TextoPainelStatus(1), "Alterado por 7 em 02/12/2024 09:15");   // a user not registered
    dm.nClientDataSet->Edit();
    dm.nClientDataSet->FieldByName("OBSERVMOVIM").SetValue("conferido");
    ASSERT_EQ(Gravar(*dm.nClientDataSet), "ok");
    // Compared up to the date, because the time of the post is not known beforehand.
    EXPECT_TRUE(form.TextoPainelStatus(1).startsWith("Alterado por bruno em " +
                                                     QDate::currentDate().toString("dd/MM/yyyy")));
    FExibirNomeDataCadastro = false;
    // The first row was changed by ana, so a panel still naming bruno proves that the move did not
    // rewrite it.
    dm.nClientDataSet->First();
    FExibirNomeDataCadastro = true;
    EXPECT_TRUE(form.TextoPainelStatus(1).startsWith("Alterado por bruno"));   // the flag off leaves it alone
    // The form is a local of this test and ends before the fixture closes the module, so the two
    // are parted first.
    dm.DestruirForm();
}

TEST_F(TarefaMovim, ChangingTheTaskStoresTheNewTasksValues) {
    TnVyrDMTarefaMovim& dm = Registro();
    TnClientDataSet& ds = *dm.nClientDataSet;
    Novo(ds, 2, QDate(2025, 1, 10));
    EXPECT_EQ(ds.FieldByName("VALORMOVIM").AsString(), "123||");
    // The column becomes null, not an empty text, and the loaded set goes away with it.
    ds.FieldByName("CODIGOTAREFA").SetValue(3);   // no extra fields: none of the other task's values stay
    EXPECT_TRUE(ds.FieldByName("VALORMOVIM").IsNull());
    EXPECT_EQ(dm.CamposCarregados(), nullptr);
    ASSERT_EQ(Gravar(ds), "ok");
    // Editing the values moves the set shown along with the row.
    ds.Edit();
    ds.FieldByName("CODIGOTAREFA").SetValue(2);
    auto campos = dm.CamposDoMovimento();
    campos->GetParams(0).SetValue("9");
    dm.GravarCamposDoMovimento(*campos);
    EXPECT_EQ(nVyrValorMovim(*dm.CamposCarregados()), "9||");
    ds.Cancel();   // and a cancel brings the row's back
    // The cancelled row is back on task 3, so no extra values are left in the set.
    EXPECT_EQ(dm.CamposCarregados()->GetCount(), 0);
}
