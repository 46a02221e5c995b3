/*
 * Resolves a suite person to a finance-side person code, inserting the person when no row matches.
 * The lookup tries the person link first and the federal registration second, and only a null from
 * both leads to the insert.
 */
#include "nWuqFuncoes_U.h"

#include "nClientDataSet_U.h"
#include "nSQLDataSet_U.h"

int nValorSimNao(TDicSimNao valor) { return valor == TDicSimNao::Sim ? 1 : 0; }

namespace {

// Returns a null variant when nothing matches, which the caller takes as the order to insert.
QVariant CodigoExistente(const TPessoaFinanceiro& p, TnDMConexao* conexao) {
    const QVariant porPessoa = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("PESSOAFINANCEIRO"), QStringLiteral("CODIGOPESSOAFIN"),
        QStringLiteral("CODIGOPESSOA = ") + ValorParaSQL(p.CodigoPessoa, ftInteger), conexao);
    // A blank registration ends the search here, since it cannot identify a person.
    if (!porPessoa.isNull() || p.InscrFederal.trimmed().isEmpty()) return porPessoa;
    // Only unlinked rows qualify, so a row that belongs to another suite person is not taken for
    // sharing the registration.
    return nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("PESSOAFINANCEIRO"), QStringLiteral("CODIGOPESSOAFIN"),
        QStringLiteral("CODIGOPESSOA is null and INSCRFEDERAL = ") + ValorParaSQL(p.InscrFederal.trimmed(), ftString),
        conexao);
}

}  // namespace

int BuscarouInserirPessoaFin(const TPessoaFinanceiro& p, TnDMConexao* conexao) {
    const QVariant existente = CodigoExistente(p, conexao);
    if (!existente.isNull()) return existente.toInt();
    const int codigo = int(nDMSQLDataSet.PegarProximoCodigo(QStringLiteral("PESSOAFINANCEIRO"),
                                                            QStringLiteral("CODIGOPESSOAFIN"), {}, 0, 1, conexao));
    // Empty registration and trade name are stored as null, not as empty text.
    ExecutarSQL(QStringLiteral("insert into PESSOAFINANCEIRO (CODIGOPESSOAFIN, CODIGOPESSOA, TIPOINSCR, INSCRFEDERAL, "
                               "NOMEPESSOAFIN, NOMEFANTASIAPESSOAFIN, FORNECEDOR, DATAHORALCTO) "
                               "values (:c, :p, :t, :i, :n, :f, :s, :h)"),
                {codigo, p.CodigoPessoa, p.TipoInscr, p.InscrFederal.isEmpty() ? QVariant() : QVariant(p.InscrFederal),
                 p.Nome, p.NomeFantasia.isEmpty() ? QVariant() : QVariant(p.NomeFantasia), p.Fornecedor,
                 p.DataHoraLcto},
                false, false, -1, {}, conexao);
    return codigo;
}
