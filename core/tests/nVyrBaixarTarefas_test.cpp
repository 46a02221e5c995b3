// Bulk completion of task movements: the list in both modes, writing only the
// ticks that changed in one transaction, the "Movimento" dialog, and the
// question when the form closes with changes not written.
#include "nDialogo_U.h"
#include "nPowerParamObjeto_U.h"
#include "nVyrTesteTarefas.h"
#include "tasks/nVyrDPBaixarTarefas_U.h"
#include "tasks/nVyrValorMovim_U.h"

namespace {

// Drives the process that closes and reopens task movements from a list of ticks. Montar builds
// the list from the parameters, Marcar changes ticks in memory, and Salvar writes the changed ones
// and builds the list again. Closing a task that has extra fields goes through FEditarParametros,
// which the tests replace with a function of their own. Movements are seeded with origin 1 and
// user 1 while the session runs as user 2, so Estado shows at once whether the process wrote a
// row.
class BaixarTarefas : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        // A user other than the one on the seeded movements, so that "u2" in a state means written
        // by this process.
        FConexao->DefinirUsuario(2, "bruno", false);
        // Two extra fields, one with a default and one empty, stored on task 2 only. Task 3 has
        // none and therefore opens no dialog.
        TnpqPowerParam campos;
        campos.Adicionar("pGuia", "Guia").SetValue("123");
        campos.Adicionar("pObs", "Obs");
        ExecutarSQL("update TAREFA set CAMPOTAREFA = :c where CODIGOTAREFA = 2", {GravarObjeto(campos)}, false);
        Movimento(1, 2, "2025-01-10", "0", {}, {});
        Movimento(2, 2, "2025-01-10", "1", "antigo|x|", {});
        Movimento(1, 2, "2025-02-10", "0", {}, {});
        // The one movement with a responsible user; it stays out of the lists unless that user is
        // asked for.
        Movimento(1, 2, "2025-01-20", "0", {}, 1);
        Movimento(1, 3, "2025-01-03", "1", {}, {});
    }
    void TearDown() override {
        // The function set by a test captures its local variables by reference, so it must not
        // outlive the test.
        FEditarParametros = nullptr;
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    void Movimento(int estab, int tarefa, const char* data, const char* situacao, const QVariant& valor,
                   const QVariant& responsavel) {
        InserirMovimento({.Estab = estab, .Tarefa = tarefa, .Data = data, .Situacao = situacao, .Valor = valor,
                          .Responsavel = responsavel});
    }
    // Replaces the process held by the fixture, so only the latest reference is valid.
    TnVyrDPBaixarTarefas& Processo() {
        FProcesso = CriarDM("TnVyrDPBaixarTarefas");
        auto* p = dynamic_cast<TnVyrDPBaixarTarefas*>(FProcesso.get());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Lists task 2 over two months, open and closed together, ordered by date. That gives three
    // entries: 0 open in January, 1 closed in January for branch 2, and 2 open in February.
    TnVyrDPBaixarTarefas& PorTarefa() {
        TnVyrDPBaixarTarefas& p = Processo();
        p.SetValues("pCodigoTarefa", "2");
        p.SetValues("pData", "01/01/2025");
        p.SetValues("pDataFim", "28/02/2025");
        p.SetValues("pAberta", "0");
        p.SetValues("pOrdem", "3");
        p.Montar();
        return p;
    }
    // "situation origin value" of the movement.
    QString Estado(int estab, int tarefa, const QDate& data) {
        // Reads four columns in one query; the value comes back as a list in the order of the
        // select.
        const QVariantList v = Valor("TAREFAMOVIM", "SITUACTAREFA, ORIGEMDADO, VALORMOVIM, CODIGOUSUARIO",
                                     QStringLiteral("CODIGOESTAB = %1 and CODIGOTAREFA = %2 and DATATAREFA = %3")
                                         .arg(estab).arg(tarefa).arg(ValorParaSQL(data, ftDate)))
                                   .toList();
        return QStringLiteral("%1 %2 %3 u%4").arg(v.value(0).toString(), v.value(1).toString(), v.value(2).toString(),
                                                  v.value(3).toString());
    }
    static QStringList Entradas(const TnVyrDPBaixarTarefas& p) {
        QStringList r;
        for (const TnEntradaBaixa& e : p.Entradas()) r << (e.Marcada ? "[x] " : "[ ] ") + e.Valor + " = " + e.Exibicao;
        return r;
    }

    std::unique_ptr<TnDM> FProcesso;
};

}  // namespace

TEST_F(BaixarTarefas, ListsOneTasksMovementsWithoutResponsibleClosedTicked) {
    TnVyrDPBaixarTarefas& p = PorTarefa();
    // The key is company, branch, situation and date, and the tick follows the situation: 1 is
    // closed and ticked.
    EXPECT_EQ(Entradas(p), QStringList({"[ ] 1|1|0|10/01/2025 = 10/01/2025 - 0001 - Padaria Modelo  0001 - Matriz",
                                        "[x] 1|2|1|10/01/2025 = 10/01/2025 - 0001 - Padaria Modelo  0002 - Filial Centro",
                                        "[ ] 1|1|0|10/02/2025 = 10/02/2025 - 0001 - Padaria Modelo  0001 - Matriz"}));
    EXPECT_FALSE(p.CamposDaEntrada("1|1|0|10/01/2025").isEmpty());
    EXPECT_FALSE(p.TemAlteracao());
    // Open ones only; a responsible user lists that user's.
    p.SetValues("pAberta", "1");
    EXPECT_TRUE(p.Entradas().isEmpty());   // a changed parameter empties the list
    p.Montar();
    // The two open movements without a responsible user; the one of 20/01 is still left out.
    EXPECT_EQ(p.Entradas().size(), 2);
    p.SetValues("pCodigoUsuario", "1");
    p.Montar();
    EXPECT_EQ(Entradas(p), QStringList({"[ ] 1|1|0|20/01/2025 = 20/01/2025 - 0001 - Padaria Modelo  0001 - Matriz"}));
}

TEST_F(BaixarTarefas, WritesOnlyChangedTicksWithTheDialogsValues) {
    TnVyrDPBaixarTarefas& p = PorTarefa();
    QStringList definicoes;
    // Records the values each dialog opens with, then fills the first and cancels the second.
    // Returning false means cancelled.
    FEditarParametros = [&](TnpqPowerParam& c, const QString&) {
        definicoes << nVyrValorMovim(c);
        if (definicoes.size() == 2) return false;   // the second dialog is cancelled
        c.GetParams(0).SetValue("A");
        c.GetParams(1).SetValue(" ");
        return true;
    };
    p.Marcar(0, true);    // closed with the dialog's values
    p.Marcar(2, true);    // its dialog cancelled: stays as it was
    p.Marcar(1, false);   // reopened
    EXPECT_TRUE(p.TemAlteracao());
    p.Salvar();
    // The default 123 and the empty field give "123||". The second dialog shows the same, so what
    // was typed in the first does not carry over. Reopening entry 1 asks for nothing, hence two
    // dialogs for three changes.
    EXPECT_EQ(definicoes, QStringList({"123||", "123||"}));   // each dialog starts from the definition
    // Situation 1, origin 2 for a row written here, the two typed values each ended by a bar, and
    // the session's user.
    EXPECT_EQ(Estado(1, 2, QDate(2025, 1, 10)), "1 2 A| | u2");
    // Reopening clears the old value "antigo|x|" as well as the situation.
    EXPECT_EQ(Estado(2, 2, QDate(2025, 1, 10)), "0 2  u2");
    // Origin and user are still the seeded ones, so the cancelled entry was not written at all.
    EXPECT_EQ(Estado(1, 2, QDate(2025, 2, 10)), "0 1  u1");
    EXPECT_EQ(Estado(1, 2, QDate(2025, 1, 20)), "0 1  u1");   // not listed
    ASSERT_EQ(p.ArvoreMensagem.Count(), 1);   // the count goes to the message tree, at the top
    EXPECT_TRUE(p.MsgTreeExibir());
    EXPECT_EQ(p.ArvoreMensagem.Raizes().front()->Tipo, 5);
    // Counts closings only: entry 0. The reopened entry 1 is not added.
    EXPECT_EQ(p.ArvoreMensagem.Textos(), QStringList({"Total de tarefas baixadas 1"}));
    EXPECT_EQ(p.Mensagem.Count(), 0);
    EXPECT_FALSE(p.TemAlteracao());
    EXPECT_FALSE(FConexao->InTransaction());
    // The list is built again from what was written.
    EXPECT_EQ(Entradas(p).value(0).left(4), "[x] ");
    EXPECT_EQ(Entradas(p).value(1).left(4), "[ ] ");
}

TEST_F(BaixarTarefas, AFailureWhileWritingChangesNothing) {
    TnVyrDPBaixarTarefas& p = PorTarefa();
    int dialogos = 0;
    // The first dialog is accepted and the second throws, so the failure comes after one closing
    // has been confirmed.
    FEditarParametros = [&](TnpqPowerParam&, const QString&) {
        if (++dialogos == 2) throw EnErro("falhou");
        return true;
    };
    p.Marcar(1, false);
    p.Marcar(0, true);
    p.Marcar(2, true);
    EXPECT_THROW(p.Salvar(), EnErro);
    // The process must end its own transaction when it fails, or the connection would stay inside
    // it.
    EXPECT_FALSE(FConexao->InTransaction());
    EXPECT_EQ(Estado(1, 2, QDate(2025, 1, 10)), "0 1  u1");
    // The old value is still there, so the reopening was undone along with the rest.
    EXPECT_EQ(Estado(2, 2, QDate(2025, 1, 10)), "1 1 antigo|x| u1");
    EXPECT_EQ(Estado(1, 2, QDate(2025, 2, 10)), "0 1  u1");
    // The ticks survive the failure, so the same changes can be saved again.
    EXPECT_TRUE(p.TemAlteracao());   // still to be written
}

TEST_F(BaixarTarefas, ByCompanyAndBranchListsEveryTask) {
    TnVyrDPBaixarTarefas& p = Processo();
    // Switches the list to company and branch, which swaps the parameters that are enabled and
    // required and renames the second order option.
    p.SetValues("pListar", "1");
    EXPECT_TRUE(p.EdRequiredField("pCodigoEmpresa"));
    EXPECT_TRUE(p.EdEnabledField("pCodigoEstab"));
    EXPECT_FALSE(p.EdEnabledField("pCodigoTarefa"));
    EXPECT_EQ(p.Param("pOrdem").NomesValores, QStringList({"Código=1", "Descrição=2", "Data=3"}));
    EXPECT_EQ(p.GetValues("pOrdem"), "1");
    p.SetValues("pCodigoEmpresa", "1");
    p.SetValues("pCodigoEstab", "1");
    p.SetValues("pData", "01/01/2025");
    p.SetValues("pDataFim", "31/01/2025");
    p.SetValues("pAberta", "0");
    p.Montar();
    // The company and branch are now fixed, so the key is task, situation and date. Order 1 is by
    // code, which puts task 2 of 10/01 before task 3 of 03/01.
    EXPECT_EQ(Entradas(p), QStringList({"[ ] 2|0|10/01/2025 = 10/01/2025 - 0002 - Apuração do ICMS",
                                        "[x] 3|1|03/01/2025 = 03/01/2025 - 0003 - Conferência de Notas"}));
    p.Marcar(1, false);   // a task without extra fields: no dialog
    p.Salvar();
    EXPECT_EQ(Estado(1, 3, QDate(2025, 1, 3)), "0 2  u2");
    EXPECT_EQ(Estado(1, 2, QDate(2025, 1, 10)), "0 1  u1");
    EXPECT_EQ(p.ArvoreMensagem.Count(), 0);   // nothing closed, no count

    // Changing back restores the states and the option name of the first mode.
    p.SetValues("pListar", "0");
    EXPECT_FALSE(p.EdEnabledField("pCodigoEmpresa"));
    EXPECT_TRUE(p.EdRequiredField("pCodigoTarefa"));
    EXPECT_EQ(p.Param("pOrdem").NomesValores, QStringList({"Código=1", "Nome=2", "Data=3"}));
}

TEST_F(BaixarTarefas, ClosingWithChangesNotWrittenAsks) {
    TnVyrDPBaixarTarefas& p = PorTarefa();
    EXPECT_TRUE(p.PodeFechar());   // nothing to write: no question
    // A single reopened entry is the unsaved change that the three answers below are tried on.
    p.Marcar(1, false);
    TnDialogoRoteiro cancelar({"Cancelar"});
    nDefinirServicoDialogo(&cancelar);
    // Cancelling keeps the form open and the tick pending, so the next call asks again.
    EXPECT_FALSE(p.PodeFechar());
    EXPECT_EQ(cancelar.Perguntas().value(0), "Atualizações não foram gravadas. Deseja Gravar?");
    EXPECT_EQ(cancelar.Titulos().value(0), "Baixar Múltiplas Tarefas");
    TnDialogoRoteiro nao({"Não"});
    nDefinirServicoDialogo(&nao);
    EXPECT_TRUE(p.PodeFechar());
    // "Não" lets the form close without writing; the movement is as seeded.
    EXPECT_EQ(Estado(2, 2, QDate(2025, 1, 10)), "1 1 antigo|x| u1");
    TnDialogoRoteiro sim({"Sim"});
    nDefinirServicoDialogo(&sim);
    EXPECT_TRUE(p.PodeFechar());
    EXPECT_EQ(Estado(2, 2, QDate(2025, 1, 10)), "0 2  u2");
    // Reopening puts a new situation in the database, but the list in memory still has its three
    // entries.
    EXPECT_EQ(p.Entradas().size(), 3);   // written without building again
}

TEST_F(BaixarTarefas, TheFormsExecuteActionWritesAndFollowsTheTicks) {
    TnVyrDPBaixarTarefas& p = Processo();
    TnFormularioHeadless form;
    // The form's action has to exist, under this name, before ConfigurarForm, which then gives it
    // its shortcut, hint and image.
    TnAction& executar = form.Acoes().Adicionar();
    executar.Name = "actExecutar";
    p.ConfigurarForm(form);
    EXPECT_EQ(p.GetValues("pOperacao"), "Gravar");
    EXPECT_EQ(executar.ShortCut, "F4");
    EXPECT_EQ(executar.Hint, "Gravar");
    EXPECT_EQ(executar.ImageIndex, 8);
    // No list has been built, so there is nothing to write.
    EXPECT_FALSE(executar.Enabled);
    const TnAction* salvar = form.Acoes().FindAction("actSalvar");
    ASSERT_NE(salvar, nullptr);
    EXPECT_EQ(salvar->Hint, "Atualizar Dados");
    EXPECT_EQ(salvar->ImageIndex, 11);
    EXPECT_EQ(salvar->ShortCut, "F5");
    EXPECT_EQ(salvar->SecondaryShortCuts, QStringList({"F9"}));
    QStringList menu;
    for (int i = 0; i < p.MenuLista().Count(); ++i) menu << p.MenuLista()[i].Caption;
    EXPECT_EQ(menu, QStringList({"Marcar Todos", "Desmarcar Todos", "Executar", "Salvar Alterações"}));

    p.SetValues("pCodigoTarefa", "3");
    p.SetValues("pData", "01/01/2025");
    p.SetValues("pDataFim", "31/01/2025");
    p.SetValues("pAberta", "0");
    // Runs the build through the form's action instead of calling Montar, so the link between the
    // two is tested too.
    form.Acoes().FindAction("actSalvar")->Execute();   // the build
    ASSERT_EQ(p.Entradas().size(), 1);
    // The list's control shows the entries; a tick typed there is the entry's.
    EXPECT_EQ(p.Param("pTarefa").NomesValores,
              QStringList({"03/01/2025 - 0001 - Padaria Modelo  0001 - Matriz=1|1|1|03/01/2025"}));
    // The control's value holds the keys of the ticked entries, so emptying it unticks the only
    // one.
    EXPECT_EQ(p.GetValues("pTarefa"), "1|1|1|03/01/2025");
    p.SetValues("pTarefa", "");
    EXPECT_FALSE(p.Entradas()[0].Marcada);
    // The action is enabled as soon as a tick differs from what is stored.
    EXPECT_TRUE(executar.Enabled);
    executar.Execute();   // writes, then builds again
    EXPECT_EQ(Estado(1, 3, QDate(2025, 1, 3)), "0 2  u2");
    // The list was built again after writing, so ticks and database agree and the action goes back
    // to disabled.
    EXPECT_FALSE(executar.Enabled);
    p.MenuLista()[0].Execute();   // "Marcar Todos"
    // The key now carries situation 0, since the rebuilt list read the movement as reopened.
    EXPECT_EQ(p.GetValues("pTarefa"), "1|1|0|03/01/2025");
    EXPECT_TRUE(executar.Enabled);
    p.SetValues("pData", "02/01/2025");   // a listed parameter empties the list
    EXPECT_TRUE(p.Param("pTarefa").NomesValores.isEmpty());
    EXPECT_FALSE(executar.Enabled);
    // Detaches the process from the form, which is still alive here and keeps its own actions.
    p.DestruirForm();
    p.MarcarTodos();   // the form's action is gone: nothing follows it any more
    EXPECT_FALSE(executar.Enabled);
}
