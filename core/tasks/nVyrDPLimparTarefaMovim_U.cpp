/*
 * Deletes the task movements of a date range after the user has confirmed it. Executar checks the
 * range, asks, and reads the keys of the matching rows with the filters from Condicoes. Excluir
 * then walks that list and deletes row by row through one prepared statement, counting in
 * FExcluidos, which feeds the closing message. An empty list ends the run with a notice and no
 * deletion.
 */
#include "nVyrDPLimparTarefaMovim_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nIntervalo_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

namespace {
// The four columns identify the movement. They are bound by position, in the order of the list in
// Excluir.
const char* const SqlExcluir =
    "delete from TAREFAMOVIM where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab "
    "and CODIGOTAREFA = :pCodigoTarefa and DATATAREFA = :pData";
}  // namespace

TnVyrDPLimparTarefaMovim::TnVyrDPLimparTarefaMovim(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Limpar Movimento de Tarefas");
    nVyrParamData(p, "pDataInicial", "Data Inicial", "Informe a data inicial");
    nVyrParamData(p, "pDataFinal", "Data Final", "Informe a data final");
    TnItemPowerParam& tipo = p.Adicionar("pTipoLimpeza", "Tipo Limpeza", ntcComboBox, ftSmallint, true);
    // The number after "=" is the value delivered; Condicoes tests for "2", and any other value
    // adds no restriction on the origin.
    tipo.NomesValores = {"Limpar Todas=1", "Limpar Tarefas não Movimentadas=2"};
    tipo.Hint = QStringLiteral("Informe quais movimentos serão excluídos");
    // The preselected choice is the wider one: it deletes typed movements as well.
    tipo.SetValorPadrao("1");
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftSmallint).MultiSelecao = true;
    nVyrParamEstabs(p, "pCodigoEstab1", "Matriz / Filial", ntcLink);
    p.Adicionar("pCodigoTarefa", "Tarefa", ntcMultiSelecao, ftInteger).MultiSelecao = true;
    nVyrParamClassifTarefa(p);
}

TnDefinicaoForm TnVyrDPLimparTarefaMovim::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Limpar Movimento de Tarefas", .Category = "02 Movimentos\\05 Tarefas", .Index = 13,
                        .ShortCutStr = "Shift+Ctrl+F3", .ImageIndex = 168}};
    d.DataSet.Caption = QStringLiteral("Limpar Movimento de Tarefas");
    return d;
}

// Added after the date condition in Executar, so every part needs its own leading " and ". T and
// TA are the aliases of TAREFAMOVIM and TAREFA in that query.
QString TnVyrDPLimparTarefaMovim::Condicoes() const {
    QString r = FilterInterval("T.CODIGOTAREFA", GetValues("pCodigoTarefa").trimmed(), ntiNumerico, true) +
                FilterInterval("TA.CLASSIFTAREFA", GetValues("pClassifTarefa").trimmed(), ntiTexto, true) +
                FilterInterval("T.CODIGOEMPRESA", GetValues("pCodigoEmpresa").trimmed(), ntiNumerico, true) +
                FilterInterval("T.CODIGOESTAB", GetValues("pCodigoEstab1").trimmed(), ntiNumerico, true);
    // Only what the generation wrote: typed, completed in bulk or imported rows stay.
    if (GetValues("pTipoLimpeza").trimmed() == QLatin1String("2")) r += QStringLiteral(" and T.ORIGEMDADO = 1");
    return r;
}

// An inverted range is refused before the question, so that nothing is
// asked that cannot be done.
void TnVyrDPLimparTarefaMovim::Executar() {
    TnDMPowerParam::Executar();
    const QDate inicial = GetAsDate("pDataInicial");
    const QDate fim = GetAsDate("pDataFinal");
    if (inicial > fim) throw EnParam(QStringLiteral("pDataFinal"), nMensagem("nJupSValidarData"));
    // The result is the index of the button: 0 is "Sim". Any other answer leaves before a single
    // row is read.
    if (nMessageDlg(nMensagem("nVyrSAtencaoLimpaMovimento") + QStringLiteral("\r\n") +
                        nMensagem("nVyrSDesejaExcluirMovimento"),
                    mtConfirmation, {QStringLiteral("Sim"), QStringLiteral("Não")}) != 0)
        return;
    // Taken after the question, so the time the user needs to answer is not counted.
    const qint64 inicio = TempoInicio();
    // The list is read in full before the first delete. The join to TAREFA is there for the
    // classification filter, which has no column in TAREFAMOVIM to work on.
    std::unique_ptr<TnClientDataSet> movimentos = ExecutarSQL(
        QStringLiteral("select T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOTAREFA, T.DATATAREFA from TAREFAMOVIM T "
                       "join TAREFA TA on TA.CODIGOTAREFA = T.CODIGOTAREFA "
                       "where T.DATATAREFA between :pInicial and :pFinal") +
            Condicoes(),
        QVariantList{inicial, fim});
    Mensagem.Limpar();
    // Reset before the empty case too, so that it does not keep the count of an earlier run.
    FExcluidos = 0;
    if (movimentos->IsEmpty()) {
        Mensagem.Adicionar(0, QStringLiteral("Não houve registros para exclusão! Informe os parâmetros de forma menos "
                                             "restritiva."));
        DestruirSQL(movimentos);
        return;
    }
    Excluir(*movimentos);
    Mensagem.Adicionar(4, QStringLiteral("%1 Movimento(s) excluído(s) do período %2 - %3.")
                              .arg(QString::number(FExcluidos), GetValues("pDataInicial"), GetValues("pDataFinal")));
    AvisarConcluido(inicio);
    DestruirSQL(movimentos);
}

// Row by row, without a transaction: a failure keeps what was deleted before it.
void TnVyrDPLimparTarefaMovim::Excluir(TnClientDataSet& movimentos) {
    TnFDQuery excluir;
    excluir.SetSQL(QString::fromLatin1(SqlExcluir));
    excluir.SetPrepared(true);
    // The field references are looked up once and give the values of the current row as the loop
    // moves on.
    const TnField& empresa = movimentos.FieldByName("CODIGOEMPRESA");
    const TnField& estab = movimentos.FieldByName("CODIGOESTAB");
    const TnField& tarefa = movimentos.FieldByName("CODIGOTAREFA");
    const TnField& data = movimentos.FieldByName("DATATAREFA");
    for (movimentos.First(); !movimentos.Eof(); movimentos.Next()) {
        excluir.SetValores({empresa.AsInteger(), estab.AsInteger(), tarefa.AsInteger(), data.AsDate()});
        excluir.ExecSQL();
        // Reached only when the delete did not raise, so a failing row is not counted.
        ++FExcluidos;
        // Lets the window handle its pending events between rows, as a long list would otherwise
        // leave it frozen.
        nProcessarMensagens();
    }
}

N_REGISTRAR_CLASSE(TnVyrDPLimparTarefaMovim)
