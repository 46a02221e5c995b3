/*
 * Recalculates the monthly totals of a period and replaces those stored in FTabela. Inside one
 * transaction the old totals are deleted, each month is calculated, totals of unwanted companies
 * are dropped from FTotais and the rest are written. A failure during this work rolls back the
 * deletion as well, so the earlier totals remain.
 */
#include "costs/nVyrDPApuracaoCusto_U.h"

#include "costs/nVyrMesCompetencia_U.h"
#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nIntervalo_U.h"
#include "nSQLDataSet_U.h"

#include <QSet>
#include <QScopeGuard>
#include <algorithm>

TnVyrDPApuracaoCusto::TnVyrDPApuracaoCusto(QObject* owner, const char* caption, const char* tabela)
    : TnDMPowerParam(owner), FTabela(QString::fromLatin1(tabela)) {
    // The run opens and ends its own transaction.
    NaoCriarTrans = true;
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QString::fromUtf8(caption);
    nVyrParamCompetencia(p, "pDataInicial", "Data Inicial", "Informe a Data Inicial");
    nVyrParamCompetencia(p, "pDataFinal", "Data Final", "Informe a Data Final");
    TnItemPowerParam& empresa = p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftInteger);
    empresa.Dicionario = QStringLiteral("CODIGOEMPRESA");
    empresa.MultiSelecao = true;
}

void TnVyrDPApuracaoCusto::Executar() {
    TnDMPowerParam::Executar();
    const qint64 relogio = TempoInicio();
    // Both ends become first days of months, which the month loop and the deletion rely on.
    const QDate inicio = nVyrInicioMes(GetAsDate("pDataInicial"));
    const QDate fim = nVyrInicioMes(GetAsDate("pDataFinal"));
    const QString empresas = GetValues("pCodigoEmpresa").trimmed();
    FProgresso = CriarProgresso();
    FProgresso->MostrarSimples();
    // Runs on success and on failure alike, so totals of one run cannot be written again by the
    // next.
    const auto limpar = qScopeGuard([this] {
        FTotais.clear();
        FProgresso.reset();
    });
    TnDMConexao& conexao = *nDMConexao;
    conexao.StartTransaction();
    try {
        Apurar(inicio, fim, empresas);
        conexao.Commit();
        AvisarConcluido(relogio);
    } catch (...) {
        Mensagem.Adicionar(0, QStringLiteral("Tudo cancelado"));
        conexao.RollBack();
        // Passed on after the rollback, so the caller learns that the run failed.
        throw;
    }
}

void TnVyrDPApuracaoCusto::Apurar(const QDate& inicio, const QDate& fim, const QString& empresas) {
    ApagarPeriodo(inicio, fim, empresas);
    FProgresso->ConfigurarProgressoTotal(0, MonthsBetween(inicio, fim));
    // From a first day addMonths never has to shorten the date, and the last month is included:
    // January to March makes three passes.
    for (QDate mes = inicio; mes <= fim; mes = mes.addMonths(1)) {
        Passo(QStringLiteral("Mes: ") + MesAno(mes));
        const QString avisos = CalcularMes(mes);
        // Warnings are reported with their month and do not stop the run.
        if (!avisos.isEmpty()) Mensagem.Adicionar(0, QStringLiteral("Mes: ") + MesAno(mes) + QStringLiteral(" - ") + avisos);
        FProgresso->IncProgressoTotal();
    }
    Passo(QStringLiteral("Validar Empresa..."));
    ValidarEmpresas(empresas);
    Passo(QStringLiteral("Gravando..."));
    Gravar();
}

// Without companies chosen every company's totals of the period go.
void TnVyrDPApuracaoCusto::ApagarPeriodo(const QDate& inicio, const QDate& fim, const QString& empresas) {
    // The table name goes in as text because SQL cannot bind it as a parameter; the dates are
    // bound. Both bounds are included.
    ExecutarSQLDireto(QStringLiteral("delete from %1 where DATAUSO between :pInicio and :pFim").arg(FTabela) +
                          FilterInterval(QStringLiteral("CODIGOEMPRESA"), empresas, ntiNumerico, true),
                      {{QStringLiteral("pInicio"), inicio}, {QStringLiteral("pFim"), fim}});
}

// Totals of companies missing from the register, or not chosen, are not stored.
void TnVyrDPApuracaoCusto::ValidarEmpresas(const QString& empresas) {
    // TemDados adds the "where" along with a filter; with no companies chosen the whole register
    // counts as valid.
    const auto registro =
        ExecutarSQL(QStringLiteral("select CODIGOEMPRESA from EMPRESA") +
                    TemDados(QStringLiteral(" where "), FilterInterval(QStringLiteral("CODIGOEMPRESA"), empresas), {}) +
                    QStringLiteral(" order by CODIGOEMPRESA"));
    QSet<int> validas;
    for (registro->First(); !registro->Eof(); registro->Next())
        validas.insert(registro->FieldByName("CODIGOEMPRESA").AsInteger());
    // With companies 1, 2 and 5 valid, a total of company 9 is removed here.
    std::erase_if(FTotais, [&validas](const auto& t) { return !validas.contains(t->CodigoEmpresa); });
}

void TnVyrDPApuracaoCusto::Gravar() {
    QList<const TnObjetoGravavel*> lista;
    lista.reserve(static_cast<qsizetype>(FTotais.size()));
    // The list borrows plain pointers, so FTotais must stay unchanged until the recording returns.
    for (const auto& t : FTotais) lista << t.get();
    TGravador().GravarLancamento(lista);
}

// The step's text on the total bar, where it stands.
void TnVyrDPApuracaoCusto::Passo(const QString& texto) {
    const TnBarraProgresso& barra = FProgresso->BarraTotal();
    // Position and total are handed back unchanged, so a new text does not move the bar.
    FProgresso->ConfigurarProgressoTotal(barra.Posicao, barra.Total, texto);
}
