/*
 * Copies the CONTROLEMODULO rows of one month to another for the modules typed in the parameters.
 * Executar reduces both dates to month starts, turns the module text into one SQL condition and
 * shares it between the destination check, the delete and Copiar, so all three touch the same
 * modules. One transaction spans these steps and is confirmed only after the copy. The row count
 * returned by Copiar then goes into the closing message.
 */
#include "nVyrDPDuplicarApontamentosModulos_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nIntervalo_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTransacao_U.h"
#include "costs/nVyrMesCompetencia_U.h"

TnVyrDPDuplicarApontamentosModulos::TnVyrDPDuplicarApontamentosModulos(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Duplicar Apontamentos Módulos");
    nVyrParamCompetencia(p, "pCompetOrig", "Competência Origem", "Informe a competência origem");
    nVyrParamCompetencia(p, "pCompetDest", "Competência Destino", "Informe a competência destino");
    TnItemPowerParam& modulo = p.Adicionar("pModulo", "Módulo", ntcEdit, ftString, true);
    modulo.Hint = QStringLiteral("Informe os módulos");
}

TnDefinicaoForm TnVyrDPDuplicarApontamentosModulos::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Duplicar Apontamentos Módulos", .Category = "10 Movimentos\\25 Custos e Produtividade",
                        .Index = 27}};
    d.DataSet.Caption = QStringLiteral("Duplicar Apontamentos Módulos");
    return d;
}

// The destination is replaced in one transaction: refused or failing, the
// month stays as it was. Copying a month onto itself would only delete it.
void TnVyrDPDuplicarApontamentosModulos::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    // The month ranges run one month forward from these dates, so both must be first days. It also
    // makes two different days of the same month compare equal in the test below.
    const QDate origem = nVyrInicioMes(GetAsDate("pCompetOrig"));
    const QDate destino = nVyrInicioMes(GetAsDate("pCompetDest"));
    if (origem == destino) throw EnParam(QStringLiteral("pCompetDest"), nMensagem("nVyrSCompetDestIgualOrig"));
    // The condition is appended straight after the date range in each statement, so it has to
    // bring its own connective.
    const QString modulos = FilterInterval(QStringLiteral("CODIGOMODULO"), GetValues("pModulo").trimmed(), ntiNumerico, true);
    Mensagem.Limpar();

    TnTransacao transacao(*nDMConexao);
    // Half-open range: for a destination of 1 March the bounds are 1 March and 1 April, the latter
    // excluded. The check and the delete bind the same pair.
    const QVariantList mes{destino, destino.addMonths(1)};
    std::unique_ptr<TnClientDataSet> existentes = ExecutarSQL(
        QStringLiteral("select CODIGOEMPRESA from CONTROLEMODULO where COMPETCONTROLE >= :pInicio and "
                       "COMPETCONTROLE < :pFim") + modulos,
        mes);
    if (!existentes->IsEmpty()) {
        // Button 0 is "Sim"; any other answer aborts before the delete has run.
        if (nMessageDlg(QStringLiteral("Existem registros na competência destino, Apagar registros e continuar processo?"),
                        mtConfirmation, {QStringLiteral("Sim"), QStringLiteral("Não")}) != 0)
            throw EnAbort();
        TnFDQuery excluir;
        excluir.SetSQL(QStringLiteral("delete from CONTROLEMODULO where COMPETCONTROLE >= :pInicio and "
                                      "COMPETCONTROLE < :pFim") + modulos);
        excluir.SetValores(mes);
        excluir.ExecSQL();
    }
    const int copiados = Copiar(origem, destino, modulos);
    transacao.Confirmar();
    DestruirSQL(existentes);

    Mensagem.Adicionar(4, QStringLiteral("Quantidade de apontamentos gerados: %1").arg(copiados));
    AtualizarDM(QStringLiteral("TnVyrDMControleModulo"));
    AvisarConcluido(inicio);
}

int TnVyrDPDuplicarApontamentosModulos::Copiar(const QDate& origem, const QDate& destino, const QString& modulos) {
    TnFDQuery copiar;
    // Rows are copied inside the database by one insert-select. The destination date stands in the
    // select list as a literal, so every copied row gets that first day whatever its day in the
    // origin month. Only the origin range is bound.
    copiar.SetSQL(QStringLiteral("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEAUTOM, "
                                 "QTDADEDIGIT, QTDADEIMPORT) select ") + ValorParaSQL(destino, ftDate) +
                  QStringLiteral(", CODIGOEMPRESA, CODIGOMODULO, "
                                 "QTDADEAUTOM, QTDADEDIGIT, QTDADEIMPORT from CONTROLEMODULO "
                                 "where COMPETCONTROLE >= :pInicio and COMPETCONTROLE < :pFim") + modulos);
    copiar.SetValores({origem, origem.addMonths(1)});
    copiar.ExecSQL();
    return copiar.RowsAffected();
}

N_REGISTRAR_CLASSE(TnVyrDPDuplicarApontamentosModulos)
