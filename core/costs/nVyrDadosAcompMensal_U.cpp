/*
 * Builds the monthly table of costs or hours per company from the table and column that a derived
 * class names. CarregaDados fixes the number of months, reads the stored rows in company order,
 * spreads them over one list of months per company, and ends with Totalizar. The month count sizes
 * the lists, bounds the query and divides the averages. Fees come from a separate query on service
 * invoices and reach the result only for companies that have stored rows.
 */
#include "costs/nVyrDadosAcompMensal_U.h"

#include "costs/nVyrRateioCusto_U.h"
#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nEsquema_U.h"
#include "nIntervalo_U.h"
#include "nSQLDataSet_U.h"

namespace {

// A null amount or margin counts as zero, so it can enter the sums.
TnDecimal Decimal(const TnClientDataSet& ds, const char* campo) {
    const TnField& f = ds.FieldByName(QLatin1String(campo));
    return f.IsNull() ? TnDecimal(0) : f.AsDecimal();
}

// Divides by the full number of months, so those without rows pull the average down: 300 over four
// months gives 75.
TnDecimal Media(const TnDecimal& soma, int meses) {
    return meses == 0 ? TnDecimal(0) : (soma / TnDecimal(meses)).ComEscala(2);
}

}  // namespace

QDate TnDadosAcompMensal::PrimeiroMes() const {
    const QDate d = DataInicial.date();
    return QDate(d.year(), d.month(), 1);
}

void TnDadosAcompMensal::CarregaDados() {
    Empresas.clear();
    const QDate primeiro = PrimeiroMes();
    const int meses = MonthsBetween(primeiro, DataFinal.date());
    // NumMeses is the size of this list, so it must be filled before Totalizar computes averages.
    TotaisMeses = QList<TnDecimal>(meses, TnDecimal(0));
    TotalHonorarios = TnDecimal(0);
    // The outputs have been reset by now, so a period without months leaves empty results and not
    // those of an earlier load.
    if (meses == 0) return;
    // Without the settings' table no company has a margin.
    const bool margem = ComMargem() && nTabelaCampoExiste(*nDMConexao, QStringLiteral("CFGEMPRESAVYR"));
    // The company code stays in the sort even when the name leads, which keeps two companies of
    // the same name apart. The left join keeps companies that have no settings; their margin comes
    // as null. The end date is the last day of the last month: January and three months give 31
    // March.
    auto linhas = ExecutarSQL(
        QStringLiteral("select T.CODIGOEMPRESA, E.NOMEEMPRESA, T.DATAUSO, T.%1 as VALOR, %2 as MARGEM from %3 T "
                       "inner join EMPRESA E on E.CODIGOEMPRESA = T.CODIGOEMPRESA %4"
                       "where T.DATAUSO between :pInicio and :pFim%5 order by %6T.CODIGOEMPRESA, T.DATAUSO")
            .arg(Coluna(), margem ? QStringLiteral("C.MARGEMLUCRO") : QStringLiteral("null"), Tabela(),
                 margem ? QStringLiteral("left join CFGEMPRESAVYR C on C.CODIGOEMPRESA = T.CODIGOEMPRESA ")
                        : QString(),
                 FilterInterval(QStringLiteral("T.CODIGOEMPRESA"), CodigoEmpresa.trimmed(), ntiNumerico, true),
                 Ordenar == nocNome ? QStringLiteral("E.NOMEEMPRESA, ") : QString()),
        QVariantList{primeiro, primeiro.addMonths(meses).addDays(-1)});
    const QHash<qint32, TnDecimal> honorarios = Honorarios();
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        const qint32 codigo = linhas->FieldByName("CODIGOEMPRESA").AsInteger();
        // A new entry starts when the code differs from the last one, which works because a
        // company's rows come together.
        if (Empresas.isEmpty() || Empresas.constLast().CodigoEmpresa != codigo) {
            TnCustoTempoEmpresa e;
            e.CodigoEmpresa = codigo;
            e.NomeEmpresa = linhas->FieldByName("NOMEEMPRESA").AsString();
            e.Honorarios = honorarios.value(codigo, TnDecimal(0));
            // Starts with a zero for each month, so a month without rows is still listed.
            e.Meses = QList<TnMesCustoTempo>(meses, TnMesCustoTempo{TnDecimal(0)});
            Empresas.append(e);
        }
        const QDate mes = linhas->FieldByName("DATAUSO").AsDate();
        // Months since the first, across years: from November 2023 to February 2024 is 12 + 2 - 11
        // = 3.
        const int i = (mes.year() - primeiro.year()) * 12 + mes.month() - primeiro.month();
        // Rows of the same company and month add up.
        if (i >= 0 && i < meses) Empresas.last().Meses[i].Valor += ValorDaLinha(*linhas);
    }
    Totalizar();
}

// Hours are listed as minutes of the seconds stored; amounts as stored, or
// with the company's profit margin on top.
TnDecimal TnDadosAcompMensal::ValorDaLinha(const TnClientDataSet& linha) const {
    const TnDecimal valor = Decimal(linha, "VALOR");
    // Tested before the margin, so hours are left without one whatever ComMargem says. 5400
    // seconds give 90.
    if (Listar == nlcHoras) return valor / TnDecimal(60);
    if (!ComMargem()) return valor;
    return nVyrComMargem(valor, Decimal(linha, "MARGEM"));
}

// The fees are what the office billed the company's clients in the last month.
QHash<qint32, TnDecimal> TnDadosAcompMensal::Honorarios() const {
    // The month is that of DataFinal, whatever its day. The upper bound is the start of the next
    // month, excluded, so invoices issued at any hour of the last day are counted.
    const QDate d = DataFinal.date();
    const QDate ultimo(d.year(), d.month(), 1);
    auto notas = ExecutarSQL(QStringLiteral("select C.CODIGOEMPRESA, sum(NS.VALORLIQUIDO) as VALOR from SERVICONOTA NS "
                                            "inner join CLIENTE C on C.CODIGOCLIENTE = NS.CODIGOCLIENTE "
                                            "where NS.DATAEMISSAONS >= :pInicio and NS.DATAEMISSAONS < :pSeguinte "
                                            "and C.CODIGOEMPRESA is not null group by C.CODIGOEMPRESA"),
                             QVariantList{QDateTime(ultimo, QTime(0, 0)), QDateTime(ultimo.addMonths(1), QTime(0, 0))});
    QHash<qint32, TnDecimal> valores;
    for (notas->First(); !notas->Eof(); notas->Next())
        valores.insert(notas->FieldByName("CODIGOEMPRESA").AsInteger(), Decimal(*notas, "VALOR"));
    return valores;
}

// Adds to the month totals and the fee total that CarregaDados has just zeroed; a second call on
// the same data would double them.
void TnDadosAcompMensal::Totalizar() {
    for (TnCustoTempoEmpresa& e : Empresas) {
        TnDecimal soma(0);
        for (int i = 0; i < e.Meses.size(); ++i) {
            soma += e.Meses[i].Valor;
            TotaisMeses[i] += e.Meses[i].Valor;
        }
        e.Media = Media(soma, NumMeses());
        TotalHonorarios += e.Honorarios;
    }
}
