/*
 * Runs one statement with named parameters repeatedly on a single prepared driver query. SetSQL
 * drops the old query and its values; ExecSQL and Open both go through Executar, which prepares on
 * demand, binds the current values and executes. Values stay in FValores between runs and across
 * Close, so a caller changes just the parameters that differ. ExecutarLinha builds on this for
 * bulk inserts, turning a refused row into an answer instead of an exception.
 */
#include "nFDQuery_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nExcecao_U.h"

#include <QSqlError>

TnFDQuery::TnFDQuery(TnDMConexao* conexao) : FConexao(conexao) {}
TnFDQuery::~TnFDQuery() = default;

TnDMConexao& TnFDQuery::Conexao() const {
    TnDMConexao* c = FConexao ? FConexao : nDMConexao;
    if (!c) throw EnErro(QStringLiteral("Não há conexão com o banco de dados"));
    return *c;
}

void TnFDQuery::SetSQL(const QString& sql) {
    Close();
    FComando = TnComandoSQL(sql);
    FTexto.clear();
    FValores.clear();
}

void TnFDQuery::SetPrepared(bool preparar) {
    if (!preparar) {
        FQuery.reset();
        FPreparado = false;
        return;
    }
    if (FPreparado) return;
    TnDMConexao& c = Conexao();
    FTexto = c.Dialeto().TraduzirEscapes(FComando.Posicional());
    FQuery.emplace(c.Banco());
    // Open copies the rows in one pass, so the driver need not keep them for scrolling; the
    // setting has to precede execution.
    FQuery->setForwardOnly(true);
    FQuery->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!FQuery->prepare(FTexto)) {
        const QSqlError erro = FQuery->lastError();
        FQuery.reset();
        c.LancarErro(QStringLiteral("Erro no banco de dados: %1"), erro, FTexto);
    }
    FPreparado = true;
}

void TnFDQuery::ParamByName(const QString& nome, const QVariant& valor) {
    const QString n = nome.startsWith(QLatin1Char(':')) ? nome.mid(1).toUpper() : nome.toUpper();
    if (!FComando.Nomes().contains(n))
        throw EnErro(QStringLiteral("Parâmetro %1 não existe no comando").arg(nome));
    FValores.insert(n, valor);
}

void TnFDQuery::SetValores(const QVariantList& valores) {
    const QStringList& nomes = FComando.Nomes();
    // Checked before the first insert, so a wrong count leaves the earlier values untouched.
    if (valores.size() != nomes.size())
        throw EnErro(QStringLiteral("O comando tem %1 parâmetros e recebeu %2 valores")
                         .arg(nomes.size())
                         .arg(valores.size()));
    for (qsizetype i = 0; i < nomes.size(); ++i) FValores.insert(nomes[i], valores[i]);
}

void TnFDQuery::Executar() {
    SetPrepared(true);
    const TnDialeto& d = Conexao().Dialeto();
    const QStringList& ocorrencias = FComando.Ocorrencias();
    // Binding is by occurrence, not by name: a statement using :A, :B and :A again has two names
    // but three positions, and A's value is bound twice.
    for (qsizetype i = 0; i < ocorrencias.size(); ++i)
        FQuery->bindValue(static_cast<int>(i), d.ValorParaBind(FValores.value(ocorrencias[i])));
    if (!FQuery->exec()) {
        const QSqlError erro = FQuery->lastError();
        TnDMConexao& c = Conexao();
        if (c.InTransaction()) {
            // The error was copied beforehand because the query is moved away here. With
            // FPreparado false, the next run prepares again.
            c.AdiarDescarte(std::move(*FQuery));
            FQuery.reset();
            FPreparado = false;
        }
        c.LancarErro(QStringLiteral("Erro no banco de dados: %1"), erro, FTexto);
    }
    FLinhasAfetadas = FQuery->numRowsAffected();
}

void TnFDQuery::ExecSQL() {
    Executar();
    // Ends the result but keeps the statement prepared, so the next run skips the prepare step.
    FQuery->finish();
}

std::unique_ptr<TnClientDataSet> TnFDQuery::Open() {
    Executar();
    auto ds = std::make_unique<TnClientDataSet>();
    ds->CarregarDe(*FQuery);
    FQuery->finish();
    return ds;
}

void TnFDQuery::Close() {
    if (FQuery) FQuery->finish();
    FQuery.reset();
    FPreparado = false;
}

TnDestinoLinha ExecutarLinha(TnFDQuery& insercao, std::optional<EnBanco>* recusa) {
    try {
        insercao.Conexao().ExecutarProtegido([&insercao] { insercao.ExecSQL(); });
    } catch (const EnBanco& e) {
        // A duplicate key is tested first and leaves recusa untouched; recusa is filled just for
        // ndlRecusada.
        if (ErroChaveDuplicada(e)) return ndlExistente;
        if (!ErroLinhaRecusada(e)) throw;
        if (recusa) recusa->emplace(e);
        return ndlRecusada;
    }
    return insercao.RowsAffected() > 0 ? ndlGravada : ndlExistente;
}
