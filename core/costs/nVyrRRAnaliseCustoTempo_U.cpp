/*
 * Turns a month of worked-out time costs into a report: a flat data set of formatted text, a map
 * of variables for the title and summary, and a layout bound to both by name. A company yields one
 * row per department, or a single row when it has none, and its totals are repeated on each of
 * those rows. Rows and grand totals go through the same company filter and so agree, while the
 * office figures cover the whole month.
 */
#include "costs/nVyrRRAnaliseCustoTempo_U.h"

#include "costs/nVyrCustoTempo_U.h"
#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nIntervalo_U.h"
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"

namespace {

// Columns after the company or department text.
const char* const Valores[] = {"Horas", "CustoFixo", "CustoVariavel", "Margem", "CustoTotal"};
// Runs parallel to Valores: the heading at an index belongs to the column at that index. A new
// column changes both arrays and the bound of 5 in the heading loop.
const char* const Titulos[] = {"Horas", "Custo Fixo", "Custo Variável", "Margem %", "Custo Total"};

// The result is text, so sums have to be taken from the decimals before this call.
QString Dinheiro(const TnDecimal& v) { return v.ComEscala(2).Formatar(QStringLiteral("#,##0.00")); }

QString Rateio(TnRateioHoras r) {
    switch (r) {
    case nrhPorEmpresa: return QStringLiteral("Pelas Horas em Cada Empresa");
    case nrhTotalEmpresas: return QStringLiteral("Pelo Total de Empresas");
    case nrhTotalComMargem: return QStringLiteral("Pelo Total de Empresas Com Margem de Lucro Configurada");
    }
    // A value outside the cases above gives an empty text.
    return {};
}

// The pointers lead into mes.Empresas and hold only while mes lives and that list is unchanged.
QList<const TnVyrCustoTempoEmpresa*> Mostradas(const TnVyrCustoTempoMes& mes, const QString& empresas) {
    const TnIntervalo escolha(empresas.trimmed(), ntiNumerico);
    QList<const TnVyrCustoTempoEmpresa*> r;
    for (const TnVyrCustoTempoEmpresa& e : mes.Empresas)
        if (escolha.Contem(QString::number(e.CodigoEmpresa))) r.append(&e);
    return r;
}

TnRotuloRelatorio Coluna(TnRotuloRelatorio r, const char* coluna) {
    return r.NaColuna(QString::fromLatin1(coluna)).Direita();
}

// Names tie this layout to the two functions below: labels read the data set's fields, and the
// summary's variables are a prefix plus an entry of Valores, as in pTotal + Horas = pTotalHoras.
TnRelatorio Definicao() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Análise Custos Tempo");
    r.DataSet = QStringLiteral("cdsRelatorio");
    r.Pagina.Orientacao = nopPaisagem;
    r.Colunas = {{"Descricao", 90, true}};
    for (const char* v : Valores) r.Colunas.append({QString::fromLatin1(v), 32});
    r.BandaTitulo = nBanda(ntbTitulo, 6).Com(nRotuloVariavel(QStringLiteral("pResumo"), 0).Tam(8));
    r.CabecalhoPagina = nBanda(ntbCabecalhoPagina, 6)
                            .Com(nRotuloTexto(QStringLiteral("Empresa / Departamento"), 0).NaColuna("Descricao").Negrito());
    for (int i = 0; i < 5; ++i)
        r.CabecalhoPagina.Com(Coluna(nRotuloTexto(QString::fromUtf8(Titulos[i]), 0).Negrito(), Valores[i]));
    r.CabecalhoPagina.LinhaEmBaixo();
    // The company heading (code 8) and its total line (code 16).
    TnGrupoRelatorio empresa;
    empresa.Nome = QStringLiteral("Empresa");
    empresa.Campo = QStringLiteral("CodigoEmpresa");
    empresa.Cabecalho =
        nBanda(ntbCabecalhoGrupo, 6).ComCodigo(8).Com(nRotuloCampo(QStringLiteral("Empresa"), 0).NaColuna("Descricao").Negrito());
    empresa.Rodape = nBanda(ntbRodapeGrupo, 6).ComCodigo(16).Com(
        nRotuloTexto(QStringLiteral("Total: "), 0).NaColuna("Descricao").Negrito());
    // These fields hold the company's totals, the same on each row of the group, so the footer
    // prints them without adding anything up.
    for (const char* v : Valores)
        empresa.Rodape.Com(Coluna(nRotuloCampo(QString::fromLatin1(v), 0).Negrito(), v));
    r.Grupos = {empresa};
    // Department figures stand under Horas and CustoFixo but come from HorasDepto and FixoDepto,
    // because the fields named like the columns carry the company's totals.
    r.Detalhe = nBanda(ntbDetalhe, 4.5)
                    .Com(nRotuloCampo(QStringLiteral("Departamento"), 4).NaColuna("Descricao"))
                    .Com(Coluna(nRotuloCampo(QStringLiteral("HorasDepto"), 0), "Horas"))
                    .Com(Coluna(nRotuloCampo(QStringLiteral("FixoDepto"), 0), "CustoFixo"))
                    .Antes([](TnEventoBanda& e) {
                        const TnField* f = e.Contexto.Campo(QStringLiteral("Departamento"));
                        // The single row of a company without departments has this field empty;
                        // its detail line is suppressed, which leaves the heading and the total
                        // line.
                        e.Imprimir = f && !f->AsString().isEmpty();
                    });
    r.Sumario = nBanda(ntbSumario, 19).LinhaEmCima(0.5);
    const struct {
        const char* Texto;
        const char* Prefixo;
        double Topo;
    } totais[] = {{"Total geral:", "pTotal", 1}, {"Custo do escritório:", "pEscritorio", 7}};
    // The two total lines start at 1 and 7 and the notice below at 13, each 5 high, so they end at
    // 18 within the band's 19.
    for (const auto& t : totais) {
        r.Sumario.Com(nRotuloTexto(QString::fromUtf8(t.Texto), 0).NaColuna("Descricao").Negrito().Vertical(t.Topo, 5));
        for (const char* v : Valores)
            r.Sumario.Com(Coluna(nRotuloVariavel(QString::fromLatin1(t.Prefixo) + QString::fromLatin1(v), 0), v)
                              .Negrito()
                              .Vertical(t.Topo, 5));
    }
    r.Sumario.Com(nRotuloVariavel(QStringLiteral("pNaoDistribuido"), 0).Vertical(13, 5));
    return r;
}

}  // namespace

std::unique_ptr<TnClientDataSet> nVyrLinhasAnaliseCustoTempo(const TnVyrCustoTempoMes& mes, const QString& empresas) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->setObjectName(QStringLiteral("cdsRelatorio"));
    // The rows are built once for printing, so no change log is kept.
    ds->nLogChanges = false;
    // The fields must be added in the order in which the rows below list their values: company
    // code, heading, department, its hours and fixed cost, then the five of Valores.
    ds->AdicionarCampo(QStringLiteral("CodigoEmpresa"), ftInteger);
    for (const char* c : {"Empresa", "Departamento", "HorasDepto", "FixoDepto"})
        ds->AdicionarCampo(QString::fromLatin1(c), ftString, 80);
    for (const char* v : Valores) ds->AdicionarCampo(QString::fromLatin1(v), ftString, 30);
    ds->CreateDataSet();
    QVector<QVector<QVariant>> linhas;
    for (const TnVyrCustoTempoEmpresa* e : Mostradas(mes, empresas)) {
        // Four values only: the hours are put in front of them when a row is assembled, which
        // completes the five of Valores. The margin stays blank unless the apportionment uses one.
        const QVector<QVariant> total{Dinheiro(e->CustoFixo), Dinheiro(e->CustoVariavel),
                                      mes.Rateio == nrhTotalComMargem ? Dinheiro(e->Margem) : QString(),
                                      Dinheiro(e->CustoTotal)};
        // The code is padded to four digits, so company 7 named ABC reads "0007 - ABC".
        const QString cabecalho =
            QStringLiteral("%1 - %2").arg(e->CodigoEmpresa, 4, 10, QLatin1Char('0')).arg(e->NomeEmpresa);
        const auto linha = [&](const QString& depto, const QString& horas, const QString& fixo) {
            linhas.append(QVector<QVariant>{e->CodigoEmpresa, cabecalho, depto, horas, fixo, e->Horas()} + total);
        };
        // Without this row a company with no departments would vanish from the report, since its
        // heading and total are printed from row fields.
        if (e->Deptos.empty()) linha({}, {}, {});
        for (const auto& [codigo, d] : e->Deptos)
            linha(QStringLiteral("%1 - %2").arg(codigo).arg(d.Descricao), ConverteSegundoEmHoraStr(d.Segundos),
                  Dinheiro(d.CustoFixo));
    }
    ds->AppendRows(linhas);
    return ds;
}

QVariantMap nVyrVariaveisAnaliseCustoTempo(const TnVyrCustoTempoMes& mes, const QString& empresas) {
    const QString periodo = mes.Mes.toString(QStringLiteral("MM/yyyy"));
    QStringList resumo{QStringLiteral("Competência: ") + periodo, QStringLiteral("Rateio de Horas: ") + Rateio(mes.Rateio)};
    // The choice of companies is mentioned only when one was made.
    if (!empresas.trimmed().isEmpty()) resumo << QStringLiteral("Empresa: ") + empresas.trimmed();
    // Serves as an accumulator, so that Horas() gives the summed seconds in the same form as a
    // single company's.
    TnVyrCustoTempoEmpresa total;
    for (const TnVyrCustoTempoEmpresa* e : Mostradas(mes, empresas)) {
        total.Segundos += e->Segundos;
        total.CustoFixo += e->CustoFixo;
        total.CustoVariavel += e->CustoVariavel;
        total.CustoTotal += e->CustoTotal;
    }
    // The pTotal values add up the companies shown, whereas the pEscritorio values ignore the
    // choice, so the two lines can differ.
    QVariantMap v{{QStringLiteral("gPeriodo"), periodo},
                  {QStringLiteral("pResumo"), resumo.join(QStringLiteral("   "))},
                  {QStringLiteral("pTotalHoras"), total.Horas()},
                  {QStringLiteral("pTotalCustoFixo"), Dinheiro(total.CustoFixo)},
                  {QStringLiteral("pTotalCustoVariavel"), Dinheiro(total.CustoVariavel)},
                  {QStringLiteral("pTotalCustoTotal"), Dinheiro(total.CustoTotal)},
                  {QStringLiteral("pEscritorioHoras"), ConverteSegundoEmHoraStr(mes.Segundos)},
                  {QStringLiteral("pEscritorioCustoFixo"), Dinheiro(mes.CustoFixo)},
                  {QStringLiteral("pEscritorioCustoVariavel"), Dinheiro(mes.CustoVariavel)},
                  {QStringLiteral("pEscritorioCustoTotal"), Dinheiro(mes.CustoFixo + mes.CustoVariavel)}};
    v.insert(QStringLiteral("pNaoDistribuido"), mes.Aviso());
    return v;
}

N_REGISTRAR_RELATORIO(nVyrRRAnaliseCustoTempo, &Definicao)
