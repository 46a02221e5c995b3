// Activities, form types and the screen-object mappings: their menu actions,
// codes, required department, keys, and the consults of the inquiry package
// that the registers name.
#include "nVyrTesteTarefas.h"

#include "nDecimal_U.h"
#include "nPacote_U.h"

namespace {

// Checks the activity and form type registers from menu to stored row. The fixture loads two
// packages from the folder of the test program, converts the database and seeds two departments;
// the tests then open registers and consults by class name. Rows go in through Incluir, which
// posts them and returns the outcome as text: "ok", or a message that starts with the field
// refused. Stored values are read back by SQL and compared with what the datasets show. The
// current module is shared state that a test may change and the teardown puts back.
class Atividade : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The link resolves to the running test program, so the packages are looked for beside it
        // whatever the working directory is.
        const QString pasta = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
        FPacotes.Abrir(pasta, "nVyrInquiry");
        FPacotes.Abrir(pasta, "nVyrDepts");
        ASSERT_TRUE(FPacotes.Erros().isEmpty()) << FPacotes.Erros().join('\n').toStdString();
        // Runs with both packages open and before the first insert of the fixture.
        nConverterBanco(*FConexao);
        // Departments 1 and 2 are the valid ones; the cases below use 9 as a code that does not
        // exist.
        Executar("insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO) "
                 "values (1, 'Fiscal', 60), (2, 'Pessoal', 40)");
    }
    void TearDown() override {
        // The base fixture tears down while the packages are still open; they are closed last.
        TnTesteTarefas::TearDown();
        DefinirModuloAtual(npmVyr);
        FPacotes.FecharTodos();
    }

    // Appends a row with the values by field ("" leaves a field alone) and posts it.
    static QString Incluir(TnClientDataSet& ds, const QList<QPair<const char*, QVariant>>& valores) {
        ds.Append();
        // A field missing from the list keeps what Append put there, which is how a proposed code
        // gets tested.
        for (const auto& [campo, valor] : valores) ds.FieldByName(campo).SetValue(valor);
        const QString r = Gravar(ds);
        // A refused post leaves the dataset in insert state. Cancelling drops that row, so the
        // next call starts from browse.
        if (ds.State() != dsBrowse) ds.Cancel();
        return r;
    }

    TnPacotes FPacotes;
};

TEST_F(Atividade, MenuActionsFollowTheFamily) {
    EXPECT_EQ((AcoesDoMenu(npmVyr, "Atividade") + AcoesDoMenu(npmVyr, "TipoFormulario")).join('\n').toStdString(),
              QStringList({"actTnVyrDCAtividade|01 Cadastros\\25 Custos e Produtividade\\00 Consultas|140|0",
                           "actTnVyrDMAtividadeObjeto||0|0",
                           "actTnVyrDMAtividade|01 Cadastros\\25 Custos e Produtividade|0|1",
                           "actTnVyrDCTipoFormulario|01 Cadastros\\25 Custos e Produtividade\\00 Consultas|130|0",
                           "actTnVyrDMTipoFormularioObjeto||0|0",
                           "actTnVyrDMTipoFormulario|01 Cadastros\\25 Custos e Produtividade|2|1"})
                  .join('\n')
                  .toStdString());
    TnActionList acoes;
    // Builds the real action list for this module, because the text lines above do not show
    // whether an action is subject to access rights.
    nMontarAcoes(acoes, TnPerModulos{npmVyr}, {});
    for (const char* oculto : {"actTnVyrDMAtividadeObjeto", "actTnVyrDMTipoFormularioObjeto"}) {
        const TnAction* a = acoes.FindAction(oculto);
        ASSERT_NE(a, nullptr) << oculto;
        // The object mappings have no menu category, and their actions must not take part in the
        // control of rights.
        EXPECT_FALSE(a->ControlaDireito) << oculto;
    }
    // Another module: only the activity list everywhere, the form types in the
    // company register's module and this one's neighbours.
    EXPECT_EQ(AcoesDoMenu(npmFiscal, "Atividade") + AcoesDoMenu(npmFiscal, "TipoFormulario"),
              QStringList{"actTnVyrDCAtividade|01 Cadastros\\25 Custos e Produtividade\\00 Consultas|140|0"});
    for (int modulo : {0, 15, 76})
        EXPECT_EQ(AcoesDoMenu(modulo, "DCTipoFormulario").size(), 1) << modulo;
}

TEST_F(Atividade, ActivityCodesAndDepartment) {
    TnClientDataSet& ds = *Abrir("TnVyrDMAtividade").nClientDataSet;
    TnDMDataSet& consulta = Abrir("TnVyrDCAtividade");
    // Inserted by SQL, behind the datasets, so the consult has to be refreshed by hand. With code
    // 1 taken, the register is expected to propose 2.
    Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values (1, 'Digitação', 1)");
    consulta.AtualizarDados();
    // Only the first case may store a row. The others fail on the code's range (0 and 10000 are
    // both outside it) or on the department, missing or unknown.
    const struct {
        const char* Caso;
        QList<QPair<const char*, QVariant>> Valores;
        QString Esperado;
    } casos[] = {
        {"código proposto", {{"DESCRATIVIDADE", "Conferência"}, {"CODIGODPTOESCRIT", 2}}, "ok"},
        {"código zero", {{"CODIGOATIVIDADE", 0}, {"DESCRATIVIDADE", "x"}, {"CODIGODPTOESCRIT", 1}},
         "CODIGOATIVIDADE: Código da Atividade inválido!"},
        {"código 10000", {{"CODIGOATIVIDADE", 10000}, {"DESCRATIVIDADE", "x"}, {"CODIGODPTOESCRIT", 1}},
         "CODIGOATIVIDADE: Código da Atividade inválido!"},
        {"sem departamento", {{"DESCRATIVIDADE", "x"}}, "CODIGODPTOESCRIT:"},
        {"departamento inexistente", {{"DESCRATIVIDADE", "x"}, {"CODIGODPTOESCRIT", 9}}, "CODIGODPTOESCRIT:"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // The streamed text is evaluated only when the check fails, so a passing case calls
        // Incluir once.
        EXPECT_TRUE(Incluir(ds, c.Valores).startsWith(c.Esperado)) << Incluir(ds, c.Valores).toStdString();
    }
    EXPECT_EQ(Valor("ATIVIDADE", "DESCRATIVIDADE", "CODIGOATIVIDADE = 2").toString(), "Conferência");
    // The row inserted by SQL plus the one accepted case; a refused row that slipped through would
    // raise the count.
    EXPECT_EQ(ExecutarSQL(QStringLiteral("select CODIGOATIVIDADE from ATIVIDADE"))->RecordCount(), 2);
    // The register's consult is kept in step.
    ASSERT_TRUE(consulta.nClientDataSet->Locate("CODIGOATIVIDADE", {2}));
    EXPECT_EQ(consulta.Campo("DESCRATIVIDADE").AsString(), "Conferência");
    // The key of a stored row stays.
    ASSERT_TRUE(ds.Locate("CODIGOATIVIDADE", {2}));
    ds.Edit();
    ds.FieldByName("CODIGOATIVIDADE").SetValue(7);
    // The field name has 15 letters, so 16 characters take in the colon and leave the wording of
    // the message out of the check.
    EXPECT_EQ(Gravar(ds).left(16), "CODIGOATIVIDADE:");
    ds.Cancel();
}

TEST_F(Atividade, FormTypeCodesAndCost) {
    TnClientDataSet& ds = *Abrir("TnVyrDMTipoFormulario").nClientDataSet;
    ds.Append();
    // The table is empty, so the first proposed code is 1, and the cost starts at zero rather than
    // null.
    EXPECT_EQ(ds.FieldByName("CODIGOTIPOFORM").AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName("VALORCUSTO").AsDecimal(), TnDecimal());
    ds.FieldByName("DESCRTIPOFORM").SetValue("Formulário contínuo");
    // Typed with a decimal comma. All four decimals must survive the post, the display and the
    // stored column.
    ds.FieldByName("VALORCUSTO").SetAsString("0,0725");
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(ds.FieldByName("VALORCUSTO").DisplayText(), "0,0725");
    // The pattern uses a point, yet the text comes out with the decimal comma.
    EXPECT_EQ(TnDecimal::DeVariant(Valor("TIPOFORMULARIO", "VALORCUSTO", "CODIGOTIPOFORM = 1")).Formatar("0.0000"),
              "0,0725");
    EXPECT_EQ(Incluir(ds, {{"CODIGOTIPOFORM", 0}, {"DESCRTIPOFORM", "x"}}),
              "CODIGOTIPOFORM: Código do tipo de formulário inválido!");
}

// The key is module and object together; a mapping may name nothing.
TEST_F(Atividade, ObjectMappingsByModuleAndObject) {
    Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values (1, 'Digitação', 1)");
    Executar("insert into TIPOFORMULARIO (CODIGOTIPOFORM, DESCRTIPOFORM, VALORCUSTO) values (1, 'A4', 0.05)");
    // Both mapping registers follow the same rules and differ only in the column they refer to, so
    // one body serves the two.
    for (const auto& [classe, coluna] : {std::pair{"TnVyrDMAtividadeObjeto", "CODIGOATIVIDADE"},
                                         std::pair{"TnVyrDMTipoFormularioObjeto", "CODIGOTIPOFORM"}}) {
        SCOPED_TRACE(classe);
        TnClientDataSet& ds = *Abrir(classe).nClientDataSet;
        const qint64 objeto = 3'000'000'000LL;   // a hash above the 32-bit signed range
        EXPECT_EQ(Incluir(ds, {{"CODIGOMODULO", 5}, {"CODIGOOBJETO", objeto}, {coluna, 1}}), "ok");
        // Same object under another module, so the key differs; the reference column is left out
        // and stays null.
        EXPECT_EQ(Incluir(ds, {{"CODIGOMODULO", 2}, {"CODIGOOBJETO", objeto}}), "ok");
        // Repeats the pair 5 and object from the first insert, so the key refuses it.
        EXPECT_NE(Incluir(ds, {{"CODIGOMODULO", 5}, {"CODIGOOBJETO", objeto}, {coluna, 1}}), "ok");
        // The pair is new, but code 9 exists in neither table, and the refusal must name the
        // reference column.
        EXPECT_TRUE(Incluir(ds, {{"CODIGOMODULO", 5}, {"CODIGOOBJETO", 7}, {coluna, 9}}).startsWith(coluna));
        // Reads the rows again, so the count of 2 comes from the database and not from what the
        // dataset held.
        ds.Refresh();
        EXPECT_EQ(ds.RecordCount(), 2);
        ASSERT_TRUE(ds.Locate("CODIGOMODULO;CODIGOOBJETO", {2, objeto}));
        EXPECT_TRUE(ds.FieldByName(coluna).IsNull());
        EXPECT_EQ(ds.FieldByName("CODIGOMODULO").DisplayText(), "2");
    }
}

TEST_F(Atividade, ActivityListOutsideThisModuleLeavesTheDepartmentOut) {
    Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values (1, 'Digitação', 1)");
    for (int modulo : {npmVyr, npmContabil}) {
        SCOPED_TRACE(modulo);
        // Must come before the data module is created, since the fields it offers depend on the
        // current module.
        DefinirModuloAtual(modulo);
        // A new instance for each module, so nothing set up under the previous one is carried
        // over.
        std::unique_ptr<TnDM> dm = CriarDM("TnVyrDCAtividade");
        auto& c = dynamic_cast<TnDMDataSet&>(*dm);
        c.Abrir();
        EXPECT_EQ(c.nClientDataSet->FindField("CODIGODPTOESCRIT") != nullptr, modulo == npmVyr);
        // Three fields in this module; the department drops out elsewhere and leaves two.
        EXPECT_EQ(c.nClientDataSet->FieldCount(), modulo == npmVyr ? 3 : 2);
        // The consult reports a minimum of 0 in both modules, although the register refuses 0 as a
        // code.
        EXPECT_EQ(c.Campo("CODIGOATIVIDADE").MinValue.toInt(), 0);
        EXPECT_EQ(c.Campo("DESCRATIVIDADE").AsString(), "Digitação");
    }
}

}  // namespace
