/*
 * Moves the responsibility for tasks per branch from one user to another with a single update of
 * TAREFAESTAB. Executar resolves both users, asks for confirmation, then builds the statement
 * piece by piece together with its list of values. An empty user has a meaning on either side, so
 * the text and the values both depend on which of the two are null.
 */
#include "nVyrDPAtualizarUsuarioResp_U.h"

#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nIntervalo_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

TnVyrDPAtualizarUsuarioResp::TnVyrDPAtualizarUsuarioResp(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Atualizar Usuário Reponsável das Tarefas");
    p.Adicionar("pCodigoUsuarioOrigem", "Usuário Origem", ntcEdit, ftSmallint).Dicionario = QStringLiteral("CodigoUsuario");
    p.Adicionar("pCodigoUsuarioDestino", "Usuário Destino", ntcEdit, ftSmallint).Dicionario =
        QStringLiteral("CodigoUsuario");
    TnItemPowerParam& empresa = p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftSmallint);
    empresa.MultiSelecao = true;
    empresa.Dicionario = QStringLiteral("CodigoEmpresa");
    nVyrParamEstabs(p, "pCodigoEstab", "Matriz / Filial", ntcLink, false, "CodigoEstab");
}

TnDefinicaoForm TnVyrDPAtualizarUsuarioResp::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Atualizar Usuário Reponsável das Tarefas", .Category = "01 Cadastros\\05 -Tarefas",
                        .Index = 30}};
    d.DataSet.Caption = QStringLiteral("Atualizar Usuário Reponsável das Tarefas");
    return d;
}

void TnVyrDPAtualizarUsuarioResp::Executar() {
    TnDMPowerParam::Executar();
    const QVariant origem = nVyrUsuarioCadastrado(Param(QStringLiteral("pCodigoUsuarioOrigem")));
    const QVariant destino = nVyrUsuarioCadastrado(Param(QStringLiteral("pCodigoUsuarioDestino")));
    // The answer is the index of the button: 0 is Sim, and anything else leaves before the update
    // is built.
    if (nMessageDlg(nMensagem("nVyrSConfirmaTrocaUsuarioResp"), mtConfirmation,
                    {QStringLiteral("Sim"), QStringLiteral("Não")}) != 0)
        return;
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();

    // No origin: the rows without a responsible user; no destination: they lose theirs.
    QVariantList valores;
    // The values must be appended in the order their placeholders appear, destination before
    // origin. With origin 5 and no destination the text is set CODIGOUSUARIORESP = null where
    // CODIGOUSUARIORESP = :pOrigem, and the list holds just 5.
    QString sql = QStringLiteral("update TAREFAESTAB set CODIGOUSUARIORESP = ");
    sql += destino.isNull() ? QStringLiteral("null") : QStringLiteral(":pDestino");
    if (!destino.isNull()) valores << destino;
    // The null case needs its own wording, because = null matches no row in SQL. Either way a
    // where clause is opened, which the company and branch filters below rely on.
    sql += origem.isNull() ? QStringLiteral(" where CODIGOUSUARIORESP is null")
                           : QStringLiteral(" where CODIGOUSUARIORESP = :pOrigem");
    if (!origem.isNull()) valores << origem;
    sql += FilterInterval("CODIGOEMPRESA", GetValues("pCodigoEmpresa").trimmed(), ntiNumerico, true) +
           FilterInterval("CODIGOESTAB", GetValues("pCodigoEstab").trimmed(), ntiNumerico, true);

    TnFDQuery nSQLDataSetUpdate;
    nSQLDataSetUpdate.SetSQL(sql);
    // The list is empty only when neither user was given; the statement then has no placeholder
    // for a user.
    if (!valores.isEmpty()) nSQLDataSetUpdate.SetValores(valores);
    nSQLDataSetUpdate.ExecSQL();
    FAtualizados = nSQLDataSetUpdate.RowsAffected();
    Mensagem.Adicionar(1, QStringLiteral("Registros Atualizados: ") + QString::number(FAtualizados));
    AvisarConcluido(inicio);
}

N_REGISTRAR_CLASSE(TnVyrDPAtualizarUsuarioResp)
