/*
 * Copies the fixed costs of one competence month into another, from a form that asks for the two
 * months. Leaving the origin field fills in the destination, and Executar reduces both dates to
 * the first day of their month before comparing or using them. It then looks for rows in the
 * destination, asks before deleting them and has Copiar insert the origin's rows. The delete and
 * the insert are confirmed together.
 */
#include "nVyrDPGerarCustosFixos_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTransacao_U.h"
#include "costs/nVyrMesCompetencia_U.h"

namespace {

const QString Origem = QStringLiteral("pCompetOrig");
const QString Destino = QStringLiteral("pCompetDest");

}  // namespace

TnVyrDPGerarCustosFixos::TnVyrDPGerarCustosFixos(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Duplicar Custos Fixos");
    nVyrParamCompetencia(p, "pCompetOrig", "Competência Origem", "Informe a competência origem");
    nVyrParamCompetencia(p, "pCompetDest", "Competência Destino", "Informe a competência destino");
}

TnDefinicaoForm TnVyrDPGerarCustosFixos::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Duplicar Custos Fixos", .Category = "10 Movimentos\\25 Custos e Produtividade",
                        .Index = 4, .ImageIndex = 0}};
    d.DataSet.Caption = QStringLiteral("Duplicar Custos Fixos");
    return d;
}

void TnVyrDPGerarCustosFixos::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParam::DepoisConfigurar(form);
    form.AoSairComTecla(Origem, [this] { npqPowerParamParamExit(); });
}

void TnVyrDPGerarCustosFixos::npqPowerParamParamExit() {
    // An empty origin has no month to step from, so the destination keeps its value.
    if (Param(Origem).Vazio()) return;
    // Stepping from the first day keeps the sum exact: 31/01/2024 proposes 01/02/2024, and a
    // December origin proposes January of the next year. A destination already typed is
    // overwritten.
    Param(Destino).SetAsDate(nVyrInicioMes(GetAsDate(Origem)).addMonths(1));
}

// The destination is replaced in one transaction: refused or failing, the
// month stays as it was. Copying a month onto itself would only delete it.
void TnVyrDPGerarCustosFixos::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();
    const QDate origem = nVyrInicioMes(GetAsDate(Origem));
    const QDate destino = nVyrInicioMes(GetAsDate(Destino));
    if (origem == destino) throw EnParam(Destino, nMensagem("nVyrSCompetDestIgualOrig"));

    TnTransacao transacao(*nDMConexao);
    // The range includes the first day of the month and stops short of the first day of the next,
    // so a row dated on any day of the month is found. The check and the delete share it, so what
    // the user is asked about is what is deleted.
    const QVariantList mes{destino, destino.addMonths(1)};
    const bool ocupado =
        !ExecutarSQL(QStringLiteral("select CODIGOCUSTOESCRIT from CUSTOESCRITFIXO where COMPETCUSTO >= :pInicio and "
                                    "COMPETCUSTO < :pFim"),
                     mes)
             ->IsEmpty();
    if (ocupado) {
        // The dialog answers with the button's position, 0 for "Sim"; any other answer leaves
        // before the delete.
        if (nMessageDlg(QStringLiteral("Existem registros na competência destino, Apagar registros e continuar processo?"),
                        mtConfirmation, {QStringLiteral("Sim"), QStringLiteral("Não")}) != 0)
            throw EnAbort();
        TnFDQuery excluir;
        excluir.SetSQL(QStringLiteral("delete from CUSTOESCRITFIXO where COMPETCUSTO >= :pInicio and COMPETCUSTO < :pFim"));
        excluir.SetValores(mes);
        excluir.ExecSQL();
    }
    const int copiados = Copiar(origem, destino);
    transacao.Confirmar();

    Mensagem.Adicionar(4, QStringLiteral("Quantidade de custos fixos gerados: %1").arg(copiados));
    AtualizarDM(QStringLiteral("TnVyrDMCustoEscritFixo"));
    AvisarConcluido(inicio);
}

// Each row keeps its item, sequence, department and value under the
// destination's first day.
int TnVyrDPGerarCustosFixos::Copiar(const QDate& origem, const QDate& destino) {
    TnFDQuery copiar;
    // The database copies the rows in one statement, so the affected rows are the costs copied, 0
    // when the origin month is empty. The destination date is written into the text as a constant
    // of the select list; the origin month is bound as parameters.
    copiar.SetSQL(QStringLiteral("insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, SEQCUSTO, "
                                 "CODIGODPTOESCRIT, VALORCUSTO) select ") +
                  ValorParaSQL(destino, ftDate) +
                  QStringLiteral(", CODIGOCUSTOESCRIT, SEQCUSTO, CODIGODPTOESCRIT, VALORCUSTO from CUSTOESCRITFIXO "
                                 "where COMPETCUSTO >= :pInicio and COMPETCUSTO < :pFim"));
    copiar.SetValores({origem, origem.addMonths(1)});
    copiar.ExecSQL();
    return copiar.RowsAffected();
}

N_REGISTRAR_CLASSE(TnVyrDPGerarCustosFixos)
