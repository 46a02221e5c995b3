// The task plan register and its consults, through the data modules.
#include "nMensagens_U.h"
#include "nPowerParamObjeto_U.h"
#include "nVyrTesteTarefas.h"
#include "tasks/nVyrDCTarefaRelatorio_U.h"
#include "tasks/nVyrDMTarefa_U.h"

namespace {

// Works on one open register, kept in FRegistro. Ds(), F(), Nova() and Editar() go through that
// pointer, so a test has to call Registro() before using them. The plan is seeded by the tests
// that need it, usually before the register is opened so that its rows are loaded.
class Tarefa : public TnTesteTarefas {
protected:
    // The hook may hold a lambda that refers to locals of the finished test, so it is cleared
    // before the base class tears down.
    void TearDown() override {
        FConfigurarPowerParam = nullptr;
        TnTesteTarefas::TearDown();
    }
    TnVyrDMTarefa& Registro() {
        FRegistro = &Abrir<TnVyrDMTarefa>("TnVyrDMTarefa");
        return *FRegistro;
    }
    TnClientDataSet& Ds() { return *FRegistro->nClientDataSet; }
    TnField& F(const char* nome) { return Ds().FieldByName(nome); }

    // A new row as typed: the classification goes through the mask.
    void Nova(int tipo, const QString& classif, const QString& descricao) {
        // Leaves the row unposted. SetAsString sends the classification through the mask, while
        // the other fields take their values directly. Month 1 is filled in so that a monthly task
        // does not fail for lack of months, and the short description is cut to 30 characters.
        Ds().Append();
        F("TIPOTAREFA").SetValue(tipo);
        F("CLASSIFTAREFA").SetAsString(classif);
        F("DESCRTAREFA").SetValue(descricao);
        F("DESCRTAREFARESUM").SetValue(descricao.left(30));
        F("PERIODOTAREFAMES").SetValue("1");
    }
    void Editar(int codigo) {
        // A failed assertion returns from this helper alone; the calling test carries on and would
        // then work on the wrong row.
        ASSERT_TRUE(Ds().Locate("CODIGOTAREFA", {codigo}));
        Ds().Edit();
    }
    QString Mensagem(const char* id) { return nMensagem(id); }

    TnVyrDMTarefa* FRegistro = nullptr;
};

TEST_F(Tarefa, DayOfThePeriodWithinItsLimit) {
    SemearPlano();
    Registro();
    const struct {
        int Periodo, Dia;
        const char* Esperado;
    } casos[] = {
        {1, 7, "ok"},  {1, 8, "PERIODOTAREFADIA: O valor do campo Dia Semana não pode ser maior que 7."},
        {2, 10, "ok"}, {2, 11, "PERIODOTAREFADIA: O valor do campo Dia Decêndio não pode ser maior que 10."},
        {3, 15, "ok"}, {3, 16, "PERIODOTAREFADIA: O valor do campo Dia Quinzena não pode ser maior que 15."},
        {4, 31, "ok"}, {4, 32, "PERIODOTAREFADIA: O valor do campo Dia Mês não pode ser maior que 31."},
        {0, 99, "ok"},
    };
    // Each period is tried at its limit and one above it: 7, 10, 15 and 31. The message names the
    // field by the label that goes with the period, so the label is under test too.
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("período %1 dia %2").arg(c.Periodo).arg(c.Dia).toStdString());
        Editar(2);
        F("PERIODOTAREFA").SetValue(c.Periodo);
        // Months are always given, so the cases of period 4 can fail on the day alone.
        F("PERIODOTAREFAMES").SetValue("1");
        F("PERIODOTAREFADIA").SetValue(c.Dia);
        EXPECT_EQ(Gravar(Ds()), c.Esperado);
        // A refused post leaves the row in edit state, and it must be cancelled before the next
        // case locates its row.
        if (Ds().State() != dsBrowse) Ds().Cancel();
    }
    // Period 0 takes any day and stores none.
    EXPECT_EQ(Valor("TAREFA", "PERIODOTAREFADIA", "CODIGOTAREFA = 2").toInt(), 0);
}

TEST_F(Tarefa, MonthsRequiredOnlyForMonthlyTasks) {
    Registro();
    // This row is never posted. The required flags are read from what is typed so far, so changing
    // type and period is enough. Months are required for type 2 with period 4; a type 1 row
    // requires neither field.
    Nova(2, "1", "x");
    const struct {
        int Tipo, Periodo;
        bool PeriodoRequerido, MesesRequeridos;
    } casos[] = {{2, 4, true, true}, {2, 1, true, false}, {2, 0, true, false}, {1, 4, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("tipo %1 período %2").arg(c.Tipo).arg(c.Periodo).toStdString());
        F("TIPOTAREFA").SetValue(c.Tipo);
        F("PERIODOTAREFA").SetValue(c.Periodo);
        EXPECT_EQ(FRegistro->EdRequiredField("PERIODOTAREFA"), c.PeriodoRequerido);
        EXPECT_EQ(FRegistro->EdRequiredField("PERIODOTAREFAMES"), c.MesesRequeridos);
    }
    Ds().Cancel();

    // A monthly task without months is told so in the module's words; a day
    // out of range is told first.
    SemearPlano();
    // The plan was inserted by SQL after the register had been opened, so the rows have to be
    // loaded before Editar can find task 2.
    FRegistro->AtualizarDados();
    Editar(2);
    F("PERIODOTAREFAMES").Clear();
    // 31 is still a valid day for the monthly period, which leaves the missing months as the one
    // fault.
    F("PERIODOTAREFADIA").SetValue(31);
    EXPECT_EQ(Gravar(Ds()), "PERIODOTAREFAMES: " + Mensagem("nVyrSMesOcorrenciaNulo"));
    // Now both the day and the months are wrong, and the day has to be the one reported. The text
    // before the first colon is the field's name.
    F("PERIODOTAREFADIA").SetValue(32);
    EXPECT_EQ(Gravar(Ds()).section(':', 0, 0), "PERIODOTAREFADIA");
    F("PERIODOTAREFADIA").SetValue(31);
    // Months are a list parted by semicolons.
    F("PERIODOTAREFAMES").SetValue("2;12");
    EXPECT_EQ(Gravar(Ds()), "ok");
}

TEST_F(Tarefa, AutomaticValuesOfTitlesAndTasksWithoutPeriod) {
    SemearPlano();
    Registro();
    const struct {
        const char* Caso;
        int Codigo, Tipo, Periodo;
        int PeriodoGravado;
        bool MesesGravados;
        int DiaGravado, VctoGravado;
    } casos[] = {
        {"analítica vira sintética", 5, 1, 4, 0, false, 0, 0},
        {"período passa a indefinido", 2, 2, 0, 0, false, 0, 0},
        {"de mensal para decendial", 2, 2, 2, 2, false, 5, 2},
        {"mensal mantém os meses", 2, 2, 4, 4, true, 5, 2},
    };
    // Each case first fills months, day and shift, so the empty or zero values found afterwards
    // come from the register. A title loses the period and all that hangs on it; period 0 does the
    // same to a task. Going to period 2 drops the months but keeps day 5 and shift 2.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Editar(c.Codigo);
        F("PERIODOTAREFAMES").SetValue("1;2");
        F("PERIODOTAREFADIA").SetValue(5);
        F("VCTOSABDOMFER").SetValue(2);
        F("PERIODOTAREFA").SetValue(c.Periodo);
        F("TIPOTAREFA").SetValue(c.Tipo);
        ASSERT_EQ(Gravar(Ds()), "ok");
        const QString onde = QStringLiteral("CODIGOTAREFA = %1").arg(c.Codigo);
        EXPECT_EQ(Valor("TAREFA", "PERIODOTAREFA", onde).toInt(), c.PeriodoGravado);
        EXPECT_EQ(!Valor("TAREFA", "PERIODOTAREFAMES", onde).isNull(), c.MesesGravados);
        EXPECT_EQ(Valor("TAREFA", "PERIODOTAREFADIA", onde).toInt(), c.DiaGravado);
        EXPECT_EQ(Valor("TAREFA", "VCTOSABDOMFER", onde).toInt(), c.VctoGravado);
    }
    // An empty day and shift are stored as 0.
    Editar(3);
    F("PERIODOTAREFADIA").Clear();
    F("VCTOSABDOMFER").Clear();
    ASSERT_EQ(Gravar(Ds()), "ok");
    EXPECT_EQ(Valor("TAREFA", "PERIODOTAREFADIA", "CODIGOTAREFA = 3"), QVariant(0));
    EXPECT_EQ(Valor("TAREFA", "VCTOSABDOMFER", "CODIGOTAREFA = 3"), QVariant(0));
}

TEST_F(Tarefa, LabelAndEnablingFollowTypeAndPeriod) {
    Registro();
    // Nothing is posted here; the row exists so that type and period can be changed on it.
    Nova(2, "1", "x");
    const struct {
        int Tipo, Periodo;
        const char* Rotulo;
        bool Periodo_, Dia, Vcto, Meses, Usuario;
    } casos[] = {
        {2, 0, "Dia Tarefa", true, false, false, false, true},
        {2, 1, "Dia Semana", true, true, true, false, true},
        {2, 2, "Dia Decêndio", true, true, true, false, true},
        {2, 3, "Dia Quinzena", true, true, true, false, true},
        {2, 4, "Dia Mês", true, true, true, true, true},
        {1, 4, "Dia Mês", false, false, false, false, false},
    };
    int avisos = 0;
    QObject::connect(FRegistro, &TnDMDataSet::CamposMudaram, [&] { ++avisos; });
    // The label follows the period alone, so a title with period 4 still reads "Dia Mês" although
    // the day is disabled. The period and the responsible user depend on the type, day and shift
    // also need a period other than 0, and months need period 4.
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("tipo %1 período %2").arg(c.Tipo).arg(c.Periodo).toStdString());
        F("TIPOTAREFA").SetValue(c.Tipo);
        F("PERIODOTAREFA").SetValue(c.Periodo);
        EXPECT_EQ(F("PERIODOTAREFADIA").DisplayLabel, QString::fromUtf8(c.Rotulo));
        EXPECT_EQ(FRegistro->EdEnabledField("PERIODOTAREFA"), c.Periodo_);
        EXPECT_EQ(FRegistro->EdEnabledField("PERIODOTAREFADIA"), c.Dia);
        EXPECT_EQ(FRegistro->EdEnabledField("VCTOSABDOMFER"), c.Vcto);
        EXPECT_EQ(FRegistro->EdEnabledField("PERIODOTAREFAMES"), c.Meses);
        EXPECT_EQ(FRegistro->EdEnabledField("CODIGOUSUARIORESP"), c.Usuario);
    }
    EXPECT_GT(avisos, 0);   // the form hears of each change
}

TEST_F(Tarefa, AnalyticTaskInUseCannotTurnSynthetic) {
    SemearPlano();
    // Two different uses block the change: task 2 is linked to an establishment and task 3 has a
    // movement. Task 6 has neither and may become a title.
    Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA) values (1, 2, 2)");
    Executar("insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, "
             "DATAMOVIM, CODIGOUSUARIO, ORIGEMDADO) values (1, 1, 3, '2025-03-10', '0', '2025-03-01', 1, 1)");
    Registro();
    const struct {
        int Codigo;
        const char* Esperado;
    } casos[] = {{2, "TIPOTAREFA: "}, {3, "TIPOTAREFA: "}, {6, "ok"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Editar(c.Codigo);
        F("TIPOTAREFA").SetValue(1);
        const QString esperado = QString::fromUtf8(c.Esperado);
        // The table holds just the field prefix for refusals; the text comes from the message
        // catalogue and is the same for both kinds of use.
        EXPECT_EQ(Gravar(Ds()), esperado == "ok" ? esperado : esperado + Mensagem("nVyrSAlteracaoTipoFiliais"));
        if (Ds().State() != dsBrowse) Ds().Cancel();
    }
    EXPECT_EQ(Valor("TAREFA", "TIPOTAREFA", "CODIGOTAREFA = 2").toInt(), 2);
}

TEST_F(Tarefa, TaskInUseOrTitleWithTasksIsNotDeleted) {
    SemearPlano();
    Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA) values (1, 1, 2)");
    Executar("insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, "
             "DATAMOVIM, CODIGOUSUARIO, ORIGEMDADO) values (1, 1, 3, '2025-03-10', '0', '2025-03-01', 1, 1)");
    Registro();
    // Three reasons to refuse: a link to an establishment, a movement, and tasks below a title.
    // The row is looked up in the table afterwards, since a refused delete must leave it there.
    for (int codigo : {2, 3, 4}) {
        SCOPED_TRACE(codigo);
        ASSERT_TRUE(Ds().Locate("CODIGOTAREFA", {codigo}));
        EXPECT_EQ(Excluir(Ds()).left(6), "erro: ");
        EXPECT_FALSE(Valor("TAREFA", "CODIGOTAREFA", QStringLiteral("CODIGOTAREFA = %1").arg(codigo)).isNull());
    }
    ASSERT_TRUE(Ds().Locate("CODIGOTAREFA", {4}));
    EXPECT_EQ(Excluir(Ds()), "erro: Conta com subordinadas no plano!");
    // Free tasks go, and then their title; the plan forgets them.
    for (int codigo : {6, 5, 4}) {
        // The order matters: title 4 can go only after 5 and 6, the tasks under it, are gone.
        ASSERT_TRUE(Ds().Locate("CODIGOTAREFA", {codigo}));
        EXPECT_EQ(Excluir(Ds()), "ok");
    }
    // Tasks 1, 2 and 3 remain. The in-memory plan must have dropped the deleted rows, because
    // later classifications are checked against it.
    EXPECT_EQ(FRegistro->nClassification.Quantidade(), 3);
    // Classification 2 was freed by deleting title 4, so this refusal comes from the rule that a
    // first-level entry must be a title and not from a duplicate.
    Nova(2, "2", "Primeiro nível analítico");
    EXPECT_EQ(Gravar(Ds()), "CLASSIFTAREFA: Contas c/ 1 nível devem ser Título!");
}

TEST_F(Tarefa, ClassificationTypedUnderTheMask) {
    Registro();
    const struct {
        const char* Digitado;
        const char* Gravado;
    } formatos[] = {{"1", "1"}, {"1.1", "1.01"}, {"1,2", "1.02"}, {"102003", "1.02.003"}, {" 1.2.3 ", "1.02.003"}};
    Ds().Append();
    // The mask has levels of one, two and three digits. Short levels are padded with zeros, a
    // comma counts as a separator, outer blanks are dropped, and bare digits are cut by width:
    // 102003 becomes 1, 02 and 003.
    for (const auto& c : formatos) {
        F("CLASSIFTAREFA").SetAsString(c.Digitado);
        EXPECT_EQ(F("CLASSIFTAREFA").AsString(), c.Gravado) << c.Digitado;
    }
    // 234 has three digits and the second level holds two, so the text is refused rather than cut.
    EXPECT_THROW(F("CLASSIFTAREFA").SetAsString("1.234"), EnField);   // wider than its level
    // Typing: a level that fills moves on to the next.
    EXPECT_EQ(FRegistro->ClassifContaDoKeyUp(Qt::Key_1, "1"), "1.");
    // The separator closes a level before it is full: the 2 is padded to 02 and a dot follows.
    EXPECT_EQ(FRegistro->ClassifContaDoKeyUp(Qt::Key_Comma, "1.2,"), "1.02.");
    // A letter leaves the text as typed.
    EXPECT_EQ(FRegistro->ClassifContaDoKeyUp(Qt::Key_A, "1a"), "1a");
    Ds().Cancel();

    // Without a mask nothing is typed or stored, and it says why.
    Executar("update OPCAOSISTEMA set MASCCLASSIFTAREFA = null");
    Ds().Append();
    try {
        F("CLASSIFTAREFA").SetAsString("1");
        ADD_FAILURE() << "stored without a mask";
    } catch (const EnField&) {
        ADD_FAILURE() << "the missing mask names no field";
    } catch (const EnErro& e) {
        EXPECT_EQ(e.Mensagem(), Mensagem("nVyrSTarefaSemMascara"));
    }
    EXPECT_TRUE(F("CLASSIFTAREFA").IsNull());
    EXPECT_THROW(FRegistro->ClassifContaDoKeyUp(Qt::Key_1, "1"), EnErro);
    EXPECT_EQ(FRegistro->ClassifContaDoKeyUp(Qt::Key_Left, "1"), "1");   // other keys need no mask
    // Having no options row at all must give the same kind of error as an empty mask.
    Executar("delete from OPCAOSISTEMA");
    EXPECT_THROW(F("CLASSIFTAREFA").SetAsString("1"), EnErro);
}

TEST_F(Tarefa, ClassificationKeepsThePlanATree) {
    Registro();
    const struct {
        int Tipo;
        const char* Classif;
        const char* Esperado;
    } casos[] = {
        {1, "1", "ok"},
        {2, "1.1", "ok"},
        {2, "1.01", "CLASSIFTAREFA: Conta existente!"},
        {1, "1.1", "CLASSIFTAREFA: Conta existente!"},
        {2, "2.1", "CLASSIFTAREFA: Falta conta título nivel anterior!"},
        {2, "3", "CLASSIFTAREFA: Contas c/ 1 nível devem ser Título!"},
        {2, "1.1.1", "CLASSIFTAREFA: Falta conta título!"},
        {1, "1.2", "ok"},
        {2, "1.2.1", "ok"},
    };
    // The cases build on one another, so their order counts. "1.01" collides with the earlier
    // "1.1" because both are stored as 1.01. "2.1" fails as there is no title 2, and "1.1.1" fails
    // as its parent 1.01 is a task. Once title 1.2 exists, "1.2.1" is accepted.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classif);
        Nova(c.Tipo, c.Classif, "Tarefa");
        EXPECT_EQ(Gravar(Ds()), c.Esperado);
        if (Ds().State() != dsBrowse) Ds().Cancel();
    }
    // A title with tasks under it cannot become a task.
    ASSERT_TRUE(Ds().Locate("CLASSIFTAREFA", {"1.02"}));
    Ds().Edit();
    F("TIPOTAREFA").SetValue(2);
    // With months filled in, the tasks under the title are what stands in the way.
    F("PERIODOTAREFAMES").SetValue("1");
    EXPECT_EQ(Gravar(Ds()), "CLASSIFTAREFA: Conta com subordinadas no plano!");
}

TEST_F(Tarefa, ConsultShowsThePlanAndFollowsTheRegister) {
    SemearPlano();
    TnDMDataSet& consulta = Abrir("TnVyrDCTarefa");
    Registro();
    TnClientDataSet& lista = *consulta.nClientDataSet;
    // Moves the list to the given task and returns the raw text. The cursor stays there, and the
    // checks after each call rely on that.
    auto descricao = [&](int codigo) {
        EXPECT_TRUE(lista.Locate("CODIGOTAREFA", {codigo}));
        return lista.FieldByName("DESCRTAREFA").AsString();
    };
    EXPECT_EQ(descricao(1), "1     Obrigações Fiscais");
    EXPECT_EQ(descricao(2), "1.01  .  Apuração do ICMS");
    // The stored text marks a task with a dot between classification and description; the display
    // puts a blank in its place. Titles have no dot.
    EXPECT_EQ(lista.FieldByName("DESCRTAREFA").DisplayText(), "1.01     Apuração do ICMS");
    EXPECT_EQ(lista.FieldByName("TIPOTAREFA").DisplayText(), " ");
    // Called just to move the cursor to title 4.
    descricao(4);
    EXPECT_EQ(lista.FieldByName("TIPOTAREFA").DisplayText(), "S");
    EXPECT_EQ(lista.FieldByName("DESCRTAREFA").DisplayText(), "2     Departamento Pessoal");
    // In the order of the plan.
    QList<int> ordem;
    for (lista.First(); !lista.Eof(); lista.Next()) ordem << lista.FieldByName("CODIGOTAREFA").AsInteger();
    EXPECT_EQ(ordem, (QList<int>{1, 2, 3, 4, 5, 6}));

    Nova(2, "2.3", "Rescisões");
    F("PERIODOTAREFA").SetValue(0);
    ASSERT_EQ(Gravar(Ds()), "ok");
    const int novo = F("CODIGOTAREFA").AsInteger();
    // The new row appears in the consult without a reload, with the same padding and dot as the
    // seeded tasks.
    EXPECT_EQ(descricao(novo), "2.03  .  Rescisões");
    Editar(4);
    F("DESCRTAREFA").SetValue("Pessoal");
    ASSERT_EQ(Gravar(Ds()), "ok");
    EXPECT_EQ(descricao(4), "2     Pessoal");
    // Exactly what the statement composes.
    consulta.AtualizarDados();
    EXPECT_EQ(descricao(novo), "2.03  .  Rescisões");
    EXPECT_EQ(descricao(4), "2     Pessoal");
}

TEST_F(Tarefa, ReportConsultKeepsTitlesWhateverTheSearch) {
    SemearPlano();
    auto& consulta = Abrir<TnVyrDCTarefaRelatorio>("TnVyrDCTarefaRelatorio");
    TnClientDataSet& lista = *consulta.nClientDataSet;
    auto codigos = [&] {
        QList<int> r;
        for (lista.First(); !lista.Eof(); lista.Next()) r << lista.FieldByName("CODIGOTAREFA").AsInteger();
        return r;
    };
    EXPECT_EQ(codigos(), (QList<int>{1, 2, 3, 4, 5, 6}));   // by classification
    // Task 5 is the match; titles 1 and 4 stay although they do not match.
    consulta.Pesquisar("DESCRTAREFA like '%folha%'");
    EXPECT_EQ(codigos(), (QList<int>{1, 4, 5}));
    consulta.Pesquisar("DESCRTAREFA like '%nada%'");
    EXPECT_EQ(codigos(), (QList<int>{1, 4}));
    // Takes effect on the search already in place: titles are now filtered too, and with no match
    // the list is empty. Searching for period 4 then leaves tasks 2 and 5 without their titles.
    consulta.SetFiltrarTudo(true);
    EXPECT_EQ(codigos(), QList<int>{});
    consulta.Pesquisar("PERIODOTAREFA = 4");
    EXPECT_EQ(codigos(), (QList<int>{2, 5}));
    consulta.SetFiltrarTudo(false);
    consulta.Pesquisar("");
    EXPECT_EQ(codigos(), (QList<int>{1, 2, 3, 4, 5, 6}));
    // The loop in codigos() left the cursor at the end, on task 6, which shows a blank.
    EXPECT_EQ(lista.FieldByName("TIPOTAREFA").DisplayText(), " ");
    lista.First();
    EXPECT_EQ(lista.FieldByName("TIPOTAREFA").DisplayText(), "T");
    // A search on an unknown column raises an error instead of giving an empty list.
    EXPECT_THROW(consulta.Pesquisar("NAOEXISTE = 1"), EnErro);
}

TEST_F(Tarefa, ExtraFieldsEditedThroughTheToolButton) {
    SemearPlano();
    Registro();
    FRegistro->ConfigurarForm(FForm);
    TnAction* botao = FForm.Acoes().FindAction("actDetalhe_Tarefa");
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->ShortCut, "F6");
    EXPECT_EQ(botao->ImageIndex, 129);
    EXPECT_EQ(botao->Hint, "Configuração de campos extras para a tarefa");
    ASSERT_TRUE(Ds().Locate("CODIGOTAREFA", {1}));
    EXPECT_FALSE(botao->Enabled);   // a title has no extra fields
    ASSERT_TRUE(Ds().Locate("CODIGOTAREFA", {2}));
    EXPECT_TRUE(botao->Enabled);

    int aberturas = 0;
    bool confirmar = false;
    // Stands in for the dialog. It changes the set even when it then reports a cancel, so
    // discarding those changes is up to the register.
    FConfigurarPowerParam = [&](TnpqPowerParam& conjunto) {
        ++aberturas;
        // The first opening is cancelled and the second finds nothing stored, so both start empty.
        // The third starts with the two fields saved by the second.
        EXPECT_EQ(conjunto.GetCount(), aberturas == 3 ? 2 : 0);   // what the row holds
        conjunto.Limpar();
        conjunto.Adicionar("pGuia", "Número da Guia");
        conjunto.Adicionar("pValor", "Valor", ntcEdit, ftFMTBcd);
        return confirmar;
    };
    botao->Execute();   // cancelled
    EXPECT_EQ(Ds().State(), dsBrowse);
    EXPECT_TRUE(F("CAMPOTAREFA").IsNull());
    confirmar = true;
    botao->Execute();
    // Confirming puts the row in edit state without saving it; the definition reaches the table
    // with the post that follows.
    EXPECT_EQ(Ds().State(), dsEdit);
    ASSERT_EQ(Gravar(Ds()), "ok");
    const auto lido = CriarObjeto(Valor("TAREFA", "CAMPOTAREFA", "CODIGOTAREFA = 2").toString());
    ASSERT_EQ(lido->GetCount(), 2);
    EXPECT_EQ(lido->GetParams(0).Caption, "Número da Guia");
    EXPECT_EQ(FRegistro->CamposExtras()->GetParams(1).Nome, "pValor");
    confirmar = false;
    botao->Execute();   // opens on what was stored
    EXPECT_EQ(aberturas, 3);

    ASSERT_TRUE(Ds().Locate("CODIGOTAREFA", {1}));
    // Called directly, past the disabled button, to show that the method itself refuses a title:
    // the dialog does not open and the row is not put in edit.
    FRegistro->DetalheTarefa();   // nothing for a title
    EXPECT_EQ(aberturas, 3);
    EXPECT_EQ(Ds().State(), dsBrowse);

    // A form that is not the visual one gets no button.
    TnFormularioHeadless outro(false);
    auto& segundo = Abrir<TnVyrDMTarefa>("TnVyrDMTarefa");
    segundo.ConfigurarForm(outro);
    EXPECT_EQ(outro.Acoes().Count(), 0);
    // Both forms are released here, since the local one ends with this test body.
    segundo.DestruirForm();
    FRegistro->DestruirForm();
}

}  // namespace
