/*
 * Runs the cost calculation for a month and condenses its result data sets into one row per
 * company. The constructor loads the chosen companies' names once; Mes then has Calcular set the
 * parameters and run the process, and passes the finished process to Empresas. There each data set
 * is summed into a map from company code to amount, and the maps are joined over the loaded names.
 * Those names therefore decide which companies can appear and in what order, while the maps decide
 * which of them have something to show.
 */
#include "costs/nVyrTabelaCustos_U.h"

#include "costs/nVyrDPCustoFixoCustoVariavel_U.h"
#include "nClientDataSet_U.h"
#include "nIntervalo_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

#include <map>

namespace {

using TnPorEmpresa = std::map<int, TnDecimal>;

// A column of a result data set summed per company, over its visible rows.
TnPorEmpresa Somar(const TnClientDataSet* ds, const char* empresa, const char* campo) {
    TnPorEmpresa r;
    // A result data set that is absent counts as one without rows, so its figures come out as
    // zero.
    if (!ds) return r;
    const int e = ds->FieldByName(QString::fromLatin1(empresa)).Index();
    const int v = ds->FieldByName(QString::fromLatin1(campo)).Index();
    // Row numbers start at 1, and rows without a company code are left out of the sums.
    for (int i = 1; i <= ds->RecordCount(); ++i) {
        const QVariant codigo = ds->ValorLinha(i, e);
        if (!codigo.isNull()) r[codigo.toInt()] += TnDecimal::DeVariant(ds->ValorLinha(i, v), 2);
    }
    return r;
}

TnDecimal Total(const TnPorEmpresa& valores) {
    TnDecimal t;
    for (const auto& [empresa, v] : valores) t += v;
    return t;
}

// The complexity-weighted costs of every company; scaled back, so that they
// add up to the companies' costs again, when the total is to be kept (the
// last company with a weight takes what rounding leaves).
TnPorEmpresa Ponderar(const TnClientDataSet* ds, const char* custo, const char* ponderado, bool fechar) {
    TnPorEmpresa r = Somar(ds, "CodigoEmpresa", ponderado);
    const TnDecimal total = Total(r);
    // Without scaling the weighted sums are returned as they are; a zero total takes the same way
    // out, as the division below needs a divisor.
    if (!fechar || total.EhZero()) return r;
    const TnDecimal alvo = Total(Somar(ds, "CodigoEmpresa", custo));
    // Each share is rounded to cents and taken off resto. Three equal weights of 10.00 against a
    // target of 100.00 give 33.33 each, and the 0.01 left makes the last one 33.34.
    TnDecimal resto = alvo;
    int ultima = 0;
    for (auto& [empresa, valor] : r) {
        // The weight is tested before it is overwritten, since a small one may round to a zero
        // share. A nonzero total means at least one weight is nonzero, so ultima ends up naming a
        // company of the map.
        if (!valor.EhZero()) ultima = empresa;
        valor = Dividir(valor * alvo, total).ComEscala(2);
        resto -= valor;
    }
    r[ultima] += resto;
    return r;
}

TnDecimal Valor(const TnPorEmpresa& valores, int empresa) {
    // Uses find because a company may be missing from one map and present in another; it then
    // counts as zero.
    const auto it = valores.find(empresa);
    return it == valores.end() ? TnDecimal() : it->second;
}

}  // namespace

// The names are read here and not refreshed, so one object gives the same set of companies for
// each month asked.
TnVyrTabelaCustos::TnVyrTabelaCustos(const QString& empresas, const QString& calcular, const QString& complexidade)
    : FEmpresas(empresas.trimmed()), FCalcular(calcular.trimmed()), FComplexidade(complexidade.trimmed()) {
    const auto ds = ExecutarSQL(
        QStringLiteral("select CODIGOEMPRESA, NOMEEMPRESA from EMPRESA") +
        TemDados(QStringLiteral(" where "), FilterInterval(QStringLiteral("CODIGOEMPRESA"), FEmpresas), {}));
    for (ds->First(); !ds->Eof(); ds->Next())
        FNomes.insert(ds->Fields(0).AsInteger(), ds->Fields(1).AsString());
}

std::unique_ptr<TnVyrDPCustoFixoCustoVariavel> TnVyrTabelaCustos::Calcular(const QDate& mes) const {
    auto r = nCriarProcessoInterno<TnVyrDPCustoFixoCustoVariavel>(QString::fromLatin1(Calculo));
    // The process is created by its registered name, so its absence shows up at run time and is
    // reported as an error.
    if (!r) throw EnErro(QStringLiteral("O cálculo dos custos (%1) não está disponível.").arg(QString::fromLatin1(Calculo)));
    // MM is the month in Qt's formats; mm would stand for minutes.
    r->SetValues(QStringLiteral("pCompet"), mes.toString(QStringLiteral("dd/MM/yyyy")));
    // These five are fixed whatever the caller chose. All parameters must be set before Executar,
    // and Empresas relies on the results they produce.
    for (const auto& [nome, valor] : {std::pair{"pTipo", "1"}, std::pair{"pQuebraTotDpto", "1"},
                                      std::pair{"pQuebra", "1"}, std::pair{"pDemonstrar", "1"},
                                      std::pair{"pOrdenar", "1"}})
        r->SetValues(QString::fromLatin1(nome), QString::fromLatin1(valor));
    r->SetValues(QStringLiteral("pCodigoEmpresa"), FEmpresas);
    r->SetValues(QStringLiteral("pDigitImport"), FCalcular);
    r->SetValues(QStringLiteral("pComplexidade"), FComplexidade);
    r->Executar();
    return r;
}

TnMesTabelaCustos TnVyrTabelaCustos::Mes(const QDate& mes) const {
    // The process owns the data sets that Empresas reads, so it is held until the rows and
    // messages have been copied out.
    const auto calculo = Calcular(mes);
    TnMesTabelaCustos r{mes, Empresas(*calculo), {}};
    QStringList avisos;
    // Messages of a Tipo other than 0 are dropped; the rest are joined into one line with spaces.
    for (const TnLinhaMensagem& l : calculo->Mensagem.Linhas())
        if (l.Tipo == 0) avisos << l.Texto;
    r.Avisos = avisos.join(QLatin1Char(' '));
    return r;
}

// What the calculation's company breakdown gives each company: its shares of
// the departments' fixed costs and its variable costs, weighed by its
// complexity when asked, and its usage time and pages of the month.
QVector<TnEmpresaTabelaCustos> TnVyrTabelaCustos::Empresas(const TnVyrDPCustoFixoCustoVariavel& c) const {
    // Both "2" and "3" read the weighted columns, and "2" also scales them back. Any other text,
    // an empty one included, takes the unweighted data sets.
    const bool complexidade = FComplexidade == QLatin1String("2") || FComplexidade == QLatin1String("3");
    const bool fechar = FComplexidade == QLatin1String("2");
    const TnPorEmpresa fixo =
        complexidade ? Ponderar(c.DataSet(QStringLiteral("cdsEmpresaDptoFixo")), "CustoFixoDpto",
                                "CustoFixoDptoComplexidade", fechar)
                     : Somar(c.DataSet(QStringLiteral("cdsCustoDptoConModFixoEmp")), "CodigoEmpresa", "ValorLancamento");
    const TnPorEmpresa variavel =
        complexidade ? Ponderar(c.DataSet(QStringLiteral("cdsEmpresaDptoVariavel")), "CustoVariavelDpto",
                                "CustoVariavelDptoComplexidade", fechar)
                     : Somar(c.DataSet(QStringLiteral("cdsCustoDptoConModVariavelEmp")), "CodigoEmpresa", "ValorCustoDpto");
    const TnPorEmpresa tempo = Somar(c.DataSet(QStringLiteral("cdsTempoUso")), "CODIGOEMPRESA", "TEMPOUSO");
    const TnPorEmpresa paginas = Somar(c.DataSet(QStringLiteral("cdsImpressaoRelat")), "CODIGOEMPRESA", "QTDEPAGINA");
    QVector<TnEmpresaTabelaCustos> r;
    for (auto it = FNomes.cbegin(); it != FNomes.cend(); ++it) {
        const int e = it.key();
        // Presence in a map counts, not the amount: a company whose sums are zero is still listed,
        // one found in none of the four maps is skipped.
        if (!fixo.contains(e) && !variavel.contains(e) && !tempo.contains(e) && !paginas.contains(e)) continue;
        // The fixed cost is brought to two decimals before the variable cost is added, so the
        // total agrees with the fixed cost shown beside it.
        const TnDecimal f = Valor(fixo, e).ComEscala(2);
        r.append({e, it.value(), Valor(tempo, e).ParaInteiro(), Valor(paginas, e).ParaInteiro(), f,
                  (f + Valor(variavel, e)).ComEscala(2)});
    }
    return r;
}
