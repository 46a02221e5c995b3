/*
 * Copies the TAREFAESTAB rows of one origin branch to each chosen destination branch. Executar
 * first settles the user option in FSelecaoUsuario and FUsuario, then loads the origin rows and
 * the destinations, and DuplicarEstab walks the same origin set once per destination. Responsavel
 * reads those two fields for each row, so they must be set before the loop starts. The insert goes
 * through FInsercao, which answers false for a pair already there, so FAtualizados counts new rows
 * only.
 */
#include "nVyrDPTransportarTarefaEstab_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

namespace {
// The options of "Opção Usuário".
enum { ManterUsuario = 0, UsuarioConfigurado = 1, SelecionarUsuario = 2 };
}  // namespace

TnVyrDPTransportarTarefaEstab::TnVyrDPTransportarTarefaEstab(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Duplicar Tarefas por Filial");
    TnItemPowerParam& selecao = p.Adicionar("pSelecaoUsuario", "Opção Usuário", ntcComboBox, ftSmallint, true);
    selecao.NomesValores = {"Manter Usuário=0", "Usuário Configurado (Responsável)=1", "Selecionar Usuário=2"};
    selecao.Hint = QStringLiteral("Informe qual configuração será utilizada para o usuário");
    p.Adicionar("pCodigoUsuario", "Usuário", ntcEdit, ftSmallint, true);
    nVyrParamOrigemDestino(p, ntcLinkEdit);
    // Called once by hand, after pCodigoUsuario exists, so that the user edit starts in the state
    // that matches the option's initial value.
    npqPowerParamParamChange(selecao);
    p.OnParamChange = [this](TnItemPowerParam& item) { npqPowerParamParamChange(item); };
}

TnDefinicaoForm TnVyrDPTransportarTarefaEstab::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Duplicar Tarefas por Filial", .Category = "01 Cadastros\\05 -Tarefas", .Index = 22}};
    d.DataSet.Caption = QStringLiteral("Duplicar Tarefas por Filial");
    return d;
}

// The user is typed only for "Selecionar Usuário".
void TnVyrDPTransportarTarefaEstab::npqPowerParamParamChange(TnItemPowerParam& item) {
    // The handler is attached to the whole parameter set, so changes of the other items arrive
    // here too and are let through untouched.
    if (item.Nome.compare(QLatin1String("pSelecaoUsuario"), Qt::CaseInsensitive) != 0) return;
    const bool digitado = item.Valor().trimmed() == QLatin1String("2");
    // Enabled and required move together: a disabled edit left required would ask for a user the
    // other options do not use.
    EdEnabledField("pCodigoUsuario", digitado);
    EdRequiredField("pCodigoUsuario", digitado);
}

void TnVyrDPTransportarTarefaEstab::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    bool ok = false;
    FSelecaoUsuario = GetValues("pSelecaoUsuario").trimmed().toInt(&ok);
    // A failed toInt gives 0, which would read as ManterUsuario. The value -1 matches no option,
    // so Responsavel falls to its default, a null user.
    if (!ok) FSelecaoUsuario = -1;
    // Checked before the loop, so an unregistered code stops the run before a row is inserted.
    FUsuario = FSelecaoUsuario != SelecionarUsuario ? QVariant() : nVyrUsuarioCadastrado(Param("pCodigoUsuario"));
    FAtualizados = 0;

    // The plan's own responsible user of each task comes with the row.
    std::unique_ptr<TnClientDataSet> origem = ExecutarSQL(
        QStringLiteral("select T.CODIGOTAREFA, T.CODIGOUSUARIORESP, T.PREVISAOHORA, T.PERIODOTAREFADIA, "
                       "TA.CODIGOUSUARIORESP as USUARIOTAREFA from TAREFAESTAB T "
                       "left join TAREFA TA on TA.CODIGOTAREFA = T.CODIGOTAREFA "
                       "where T.CODIGOEMPRESA = :pEmpresa and T.CODIGOESTAB = :pEstab order by T.CODIGOTAREFA"),
        QVariantList{GetAsInteger("pCodigoEmpresaOrigem"), GetAsInteger("pCodigoEstabOrigem")});
    std::unique_ptr<TnClientDataSet> destinos =
        ExecutarSQL(nVyrSqlEstabs(GetValues("pCodigoEmpresaDestino"), GetValues("pCodigoEstabDestino")));
    Mensagem.Limpar();
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarMultiplo();
    // The total bar advances per destination; DuplicarEstab sets the partial one to the number of
    // origin rows.
    progresso->ConfigurarProgressoTotal(0, destinos->RecordCount(),
                                        QStringLiteral("Duplicando Tarefas x Empresas/Filiais... "));
    for (destinos->First(); !destinos->Eof(); destinos->Next()) {
        DuplicarEstab(*destinos, *origem, *progresso);
        progresso->IncProgressoTotal();
        nProcessarMensagens();
    }
    // With 3 destinations, 10 origin rows and 4 pairs already there, the message shows 26.
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) atualizado(s) %1 relacionamento(s).").arg(FAtualizados));
    AvisarConcluido(inicio);
    DestruirSQL(destinos);
    DestruirSQL(origem);
}

// A destination that is the origin itself finds every pair there already.
void TnVyrDPTransportarTarefaEstab::DuplicarEstab(const TnClientDataSet& destino, TnClientDataSet& origem,
                                                  TnProgresso& progresso) {
    const QVariant empresa = destino.FieldByName("CODIGOEMPRESA").Value();
    const QVariant estab = destino.FieldByName("CODIGOESTAB").Value();
    // Looked up once per destination, since it depends only on the branch; Responsavel reads it
    // only under UsuarioConfigurado.
    const QVariant usuarioEstab = FSelecaoUsuario == UsuarioConfigurado ? nVyrUsuarioEstab(empresa, estab) : QVariant();
    progresso.ConfigurarProgressoParcial(0, origem.RecordCount());
    // First is needed each time, because the previous destination left the shared origin set at
    // its end.
    for (origem.First(); !origem.Eof(); origem.Next()) {
        if (FInsercao.Inserir(empresa, estab, origem.FieldByName("CODIGOTAREFA").Value(),
                              Responsavel(origem, usuarioEstab), origem.FieldByName("PREVISAOHORA").Value(),
                              origem.FieldByName("PERIODOTAREFADIA").Value()))
            ++FAtualizados;
        progresso.IncProgressoParcial();
    }
}

// The plan's responsible user of the task wins whatever the option.
QVariant TnVyrDPTransportarTarefaEstab::Responsavel(const TnClientDataSet& origem, const QVariant& usuarioEstab) const {
    const QVariant daTarefa = origem.FieldByName("USUARIOTAREFA").Value();
    // With typed user 12, a task whose plan names user 7 is still inserted with 7. Null here means
    // the plan names nobody or, through the left join, that the task has no TAREFA row.
    if (!daTarefa.isNull()) return daTarefa;
    switch (FSelecaoUsuario) {
    case ManterUsuario: return origem.FieldByName("CODIGOUSUARIORESP").Value();
    case UsuarioConfigurado: return usuarioEstab;
    case SelecionarUsuario: return FUsuario;
    default: return {};
    }
}

N_REGISTRAR_CLASSE(TnVyrDPTransportarTarefaEstab)
