/*
 * Writes, deletes and moves billing rows through SQL with bound values, run by one helper that
 * reports how many rows it touched. Delete and move share a where clause that matches only rows
 * without an invoice, so an invoiced row gives zero rows and the caller learns that nothing
 * changed. An insert needs a sequence already in the item, which nVyrProximaSeqServVar supplies.
 */
#include "nVyrServicoVariavelReq_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDecimal_U.h"
#include "nFDQuery_U.h"
#include "nSQLDataSet_U.h"

#include <QDateTime>

namespace {

// An empty series counts as not invoiced, just as a null one does. The five placeholders stand in
// the order in which Chave lists its values.
const char* const ChaveNaoFaturada =
    "CODIGOESCRIT = :e and CODIGOCLIENTE = :c and CODIGOSERVICOESCRIT = :s and DATASERVVAR = :d and SEQSERVVAR = :q "
    "and NUMERONS is null and (SERIENS is null or SERIENS = '')";

// The values carry no names, so their order must follow the placeholders of ChaveNaoFaturada and
// the first five of the insert.
QVariantList Chave(const TnVyrCobrancaItem& c) { return {c.Escritorio, c.Cliente, c.Servico, c.Data, c.Seq}; }

int Executar(const QString& sql, const QVariantList& valores, TnDMConexao& conexao) {
    TnFDQuery q(&conexao);
    q.SetSQL(sql);
    q.SetValores(valores);
    q.ExecSQL();
    return q.RowsAffected();
}

}  // namespace

// Requisition 12, material 7 and sequence 1 give CR001200070001. A number above 9999 keeps all its
// digits, which makes the text longer, and a null counts as 0000.
QString nVyrObservacaoServVar(const QVariant& requisicao, const QVariant& material, const QVariant& sequencia) {
    auto quatro = [](const QVariant& v) { return QStringLiteral("%1").arg(v.toLongLong(), 4, 10, QLatin1Char('0')); };
    return QStringLiteral("CR") + quatro(requisicao) + quatro(material) + quatro(sequencia);
}

int nVyrProximaSeqServVar(const TnVyrCobrancaItem& c, TnDMConexao& conexao) {
    // The condition does not look at the invoice columns, so invoiced rows of the same day take
    // part in the numbering too.
    const QString condicao =
        QStringLiteral("CODIGOESCRIT = %1 and CODIGOCLIENTE = %2 and CODIGOSERVICOESCRIT = %3 and DATASERVVAR = %4")
            .arg(ValorParaSQL(c.Escritorio, ftSmallint), ValorParaSQL(c.Cliente, ftInteger),
                 ValorParaSQL(c.Servico, ftSmallint), ValorParaSQL(c.Data, ftDate));
    return int(nDMSQLDataSet.PegarProximoCodigo(QStringLiteral("SERVICOVARIAVEL"), QStringLiteral("SEQSERVVAR"), condicao,
                                                0, 1, &conexao));
}

// The total is quantity times unit price rounded to 2 decimals: 3 at 0.333 gives 0.999, stored as
// 1.00. A user of zero or less is stored as null.
void nVyrInserirServVar(const TnVyrCobrancaItem& c, const TnDecimal& qtde, const TnDecimal& unitario,
                        const QString& observacao, int usuario, TnDMConexao& conexao) {
    Executar(QStringLiteral("insert into SERVICOVARIAVEL (CODIGOESCRIT, CODIGOCLIENTE, CODIGOSERVICOESCRIT, DATASERVVAR, "
                            "SEQSERVVAR, NUMERONS, SERIENS, QTDADESERVVAR, VALORUNITSERVVAR, VALORTOTALSERVVAR, "
                            "OBSERVSERVVAR, CODIGOUSUARIO, ORIGEMDADO, DATAHORALCTO) values (:pCODIGOESCRIT, "
                            ":pCODIGOCLIENTE, :pCODIGOSERVICOESCRIT, :pDATASERVVAR, :pSEQSERVVAR, null, null, "
                            ":pQTDADESERVVAR, :pVALORUNITSERVVAR, :pVALORTOTALSERVVAR, :pOBSERVSERVVAR, "
                            ":pCODIGOUSUARIO, 1, :pDATAHORALCTO)"),
             Chave(c) + QVariantList{qtde.ParaVariant(), unitario.ParaVariant(),
                                     RoundValor(qtde * unitario, 2).ParaVariant(), observacao,
                                     usuario > 0 ? QVariant(usuario) : QVariant(), QDateTime::currentDateTime()},
             conexao);
}

bool nVyrExcluirServVar(const TnVyrCobrancaItem& c, TnDMConexao& conexao) {
    // In SQL an equals test against null matches no row, so an incomplete key is answered without
    // a query.
    if (!c.Completa() || c.Seq.isNull()) return false;
    return Executar(QStringLiteral("delete from SERVICOVARIAVEL where ") + QString::fromLatin1(ChaveNaoFaturada),
                    Chave(c), conexao) > 0;
}

QVariant nVyrMoverServVar(const TnVyrCobrancaItem& c, const QDate& data, TnDMConexao& conexao) {
    if (!c.Completa() || c.Seq.isNull()) return {};
    // The sequence is taken for the copy with the new date, while c keeps the old key that finds
    // the row.
    TnVyrCobrancaItem destino = c;
    destino.Data = data;
    const int seq = nVyrProximaSeqServVar(destino, conexao);
    // The new date and sequence go first in the list because their placeholders come before those
    // of the where clause.
    const int movidas = Executar(QStringLiteral("update SERVICOVARIAVEL set DATASERVVAR = :nd, SEQSERVVAR = :nq where ") +
                                     QString::fromLatin1(ChaveNaoFaturada),
                                 QVariantList{data, seq} + Chave(c), conexao);
    return movidas > 0 ? QVariant(seq) : QVariant();
}
