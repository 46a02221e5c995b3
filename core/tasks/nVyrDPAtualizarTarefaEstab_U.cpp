/*
 * Creates the links between tasks and branches, each with a responsible user. Executar reads the
 * chosen branches and tasks once, then GerarEstab walks the whole task list for each branch and
 * hands the pairs to FInsercao. The user comes from Responsavel, which depends on
 * FUsuarioConfigurado and FUsuario, so Executar must set both before the first branch.
 */
#include "nVyrDPAtualizarTarefaEstab_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nIntervalo_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

TnVyrDPAtualizarTarefaEstab::TnVyrDPAtualizarTarefaEstab(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Gerar Tarefas por Filial");
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftSmallint, true).MultiSelecao = true;
    nVyrParamEstabs(p, "pCodigoEstab1", "Matriz / Filial", ntcLinkEdit, true);
    p.Adicionar("pCodigoTarefa", "Tarefa", ntcMultiSelecao, ftInteger).MultiSelecao = true;
    nVyrParamClassifTarefa(p);
    TnItemPowerParam& padrao = p.Adicionar("pUsuarioPadrao", "Utilizar usuário configurado?", ntcComboBox, ftSmallint, true);
    padrao.Dicionario = QStringLiteral("DICSIMNAO");
    padrao.NomesValores = {"Sim=1", "Não=0"};
    padrao.Hint = QStringLiteral("Informe se utiliza usuário configurado");
    padrao.SetValorPadrao("1");
    p.Adicionar("pCodigoUsuario", "Usuário", ntcEdit, ftSmallint);
    // Called by hand once, because the handler is attached only on the next line and the user
    // field must start in the state the default asks for. pCodigoUsuario has to exist by now.
    npqPowerParamParamChange(padrao);
    p.OnParamChange = [this](TnItemPowerParam& item) { npqPowerParamParamChange(item); };
}

TnDefinicaoForm TnVyrDPAtualizarTarefaEstab::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Gerar Tarefas por Filial", .Category = "01 Cadastros\\05 -Tarefas", .Index = 21}};
    d.DataSet.Caption = QStringLiteral("Gerar Tarefas por Filial");
    return d;
}

// The user is typed only when the configured one is not used.
void TnVyrDPAtualizarTarefaEstab::npqPowerParamParamChange(TnItemPowerParam& item) {
    if (item.Nome.compare(QLatin1String("pUsuarioPadrao"), Qt::CaseInsensitive) != 0) return;
    // Both switches follow the same test, so a user field closed to typing is not left required.
    const bool digitado = item.Valor().trimmed() == QLatin1String("0");
    EdEnabledField("pCodigoUsuario", digitado);
    EdRequiredField("pCodigoUsuario", digitado);
}

QString TnVyrDPAtualizarTarefaEstab::SqlEstabs() const {
    return nVyrSqlEstabs(GetValues("pCodigoEmpresa"), GetValues("pCodigoEstab1"));
}

// Synthetic tasks are titles: they are never assigned.
QString TnVyrDPAtualizarTarefaEstab::SqlTarefas() const {
    // A row whose TIPOTAREFA is null is left out as well, since in SQL null <> 1 is not true.
    // Responsavel needs CODIGOUSUARIORESP in this select.
    return QStringLiteral("select T.CODIGOTAREFA, T.CLASSIFTAREFA, T.CODIGOUSUARIORESP from TAREFA T "
                          "where T.TIPOTAREFA <> 1") +
           FilterInterval("T.CODIGOTAREFA", GetValues("pCodigoTarefa").trimmed(), ntiNumerico, true) +
           FilterInterval("T.CLASSIFTAREFA", GetValues("pClassifTarefa").trimmed(), ntiTexto, true) +
           QStringLiteral(" order by T.CODIGOTAREFA");
}

void TnVyrDPAtualizarTarefaEstab::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    FUsuarioConfigurado = GetValues("pUsuarioPadrao").trimmed() == QLatin1String("1");
    // With the configured user chosen, whatever stands in pCodigoUsuario is ignored and FUsuario
    // stays null; Responsavel does not return it in that case.
    FUsuario = FUsuarioConfigurado ? QVariant() : nVyrUsuarioCadastrado(Param("pCodigoUsuario"));
    FGerados = 0;

    Mensagem.Limpar();
    std::unique_ptr<TnClientDataSet> estabs = ExecutarSQL(SqlEstabs());
    // One result serves every branch: 3 branches and 40 tasks take these two selects and then 120
    // calls of Inserir.
    std::unique_ptr<TnClientDataSet> tarefas = ExecutarSQL(SqlTarefas());
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarMultiplo();
    progresso->ConfigurarProgressoTotal(0, estabs->RecordCount(),
                                        QStringLiteral("Gerando relacionamento Tarefas x Empresas/Filiais... "));
    for (estabs->First(); !estabs->Eof(); estabs->Next()) {
        GerarEstab(*estabs, *tarefas, *progresso);
        progresso->IncProgressoTotal();
        nProcessarMensagens();
    }
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) gerado(s) %1 relacionamento(s).").arg(FGerados));
    AvisarConcluido(inicio);
    DestruirSQL(tarefas);
    DestruirSQL(estabs);
}

// The branch is the row estab stands on and is only read. The task result is not const because its
// cursor is moved, and it is rewound here for each branch.
void TnVyrDPAtualizarTarefaEstab::GerarEstab(const TnClientDataSet& estab, TnClientDataSet& tarefas,
                                             TnProgresso& progresso) {
    const QVariant empresa = estab.FieldByName("CODIGOEMPRESA").Value();
    const QVariant codigo = estab.FieldByName("CODIGOESTAB").Value();
    // Looked up once per branch, not once per task, and not at all when the user was typed.
    const QVariant usuarioEstab = FUsuarioConfigurado ? nVyrUsuarioEstab(empresa, codigo) : QVariant();
    progresso.ConfigurarProgressoParcial(0, tarefas.RecordCount());
    for (tarefas.First(); !tarefas.Eof(); tarefas.Next()) {
        // A pair counts only when Inserir returns true, so the total may be lower than branches
        // times tasks.
        if (FInsercao.Inserir(empresa, codigo, tarefas.FieldByName("CODIGOTAREFA").Value(),
                              Responsavel(tarefas, usuarioEstab)))
            ++FGerados;
        progresso.IncProgressoParcial();
    }
}

// The task's own responsible user, else the branch's configured one; or the
// user typed, when the configured one is not used.
QVariant TnVyrDPAtualizarTarefaEstab::Responsavel(const TnClientDataSet& tarefa, const QVariant& usuarioEstab) const {
    // A typed user overrides even the task's own. Otherwise a task with user 7 in a branch with
    // user 12 gets 7, and a task without one gets 12.
    if (!FUsuarioConfigurado) return FUsuario;
    const QVariant daTarefa = tarefa.FieldByName("CODIGOUSUARIORESP").Value();
    return daTarefa.isNull() ? usuarioEstab : daTarefa;
}

N_REGISTRAR_CLASSE(TnVyrDPAtualizarTarefaEstab)
