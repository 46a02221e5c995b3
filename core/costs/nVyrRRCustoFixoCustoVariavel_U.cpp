/*
 * Gathers the results of a fixed and variable cost calculation into one flat data set of text rows
 * and lays them out as consecutive sections. The section functions read the calculation's data
 * sets, combine figures by code where two sets meet, and write through TnSecoes, which buffers the
 * rows until Gravar. Every row carries its section's number, title and headings, so a single group
 * can print tables with different columns. The calculation must have been run beforehand, as
 * nothing here starts it.
 */
#include "costs/nVyrRRCustoFixoCustoVariavel_U.h"

#include "costs/nVyrDPCustoFixoCustoVariavel_U.h"
#include "nClientDataSet_U.h"
#include "nDecimal_U.h"
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"

#include <map>

namespace {

// Value columns per row. With code and description in front a row has Valores + 2 = 8 columns, and
// Colunas must list exactly that many.
constexpr int Valores = 6;
const char* const Colunas[] = {"Codigo", "Descricao", "V1", "V2", "V3", "V4", "V5", "V6"};

QString Dinheiro(const TnDecimal& v) { return v.ComEscala(2).Formatar(QStringLiteral("#,##0.00")); }
QString Quantidade(const TnDecimal& v) {
    // A count without a fraction prints as a whole number, 12 as 12; 12.5 falls through to two
    // decimals.
    return v.ParaInteiro() == v ? v.Formatar(QStringLiteral("#,##0")) : Dinheiro(v);
}
// Seconds as hours, minutes and seconds: 3725 gives 01:02:05. Hours do not wrap at a day, so
// 360000 gives 100:00:00.
QString Horas(qint64 s) {
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}
// Rows are counted from 1, as in the loops below.
TnDecimal Decimal(const TnClientDataSet& ds, int linha, const char* campo) {
    return TnDecimal::DeVariant(ds.ValorLinha(linha, ds.FieldByName(QString::fromLatin1(campo)).Index()), 2);
}
QVariant Valor(const TnClientDataSet& ds, int linha, const char* campo) {
    return ds.ValorLinha(linha, ds.FieldByName(QString::fromLatin1(campo)).Index());
}

// Builds the rows of one section after another.
class TnSecoes {
public:
    // Keeps a reference, so the data set must outlive this object.
    explicit TnSecoes(TnClientDataSet& ds) : FDs(ds) {}
    // The new number is what makes the report break into another group. It has to be called before
    // a section's first line, because Linha copies the title and headings set here.
    void Abrir(const QString& titulo, const QStringList& cabecalhos) {
        ++FSecao;
        FTitulo = titulo;
        FCabecalhos = cabecalhos;
    }
    // The values must follow the order of the fields created in nVyrLinhasCustoFixoCustoVariavel:
    // number, title, eight headings, code, description, six values and the bold flag, 19 in all.
    void Linha(const QString& codigo, const QString& descricao, const QStringList& valores, bool negrito = false) {
        QVector<QVariant> l{FSecao, FTitulo};
        // Past the end of the list value() gives an empty string, so a section may have fewer
        // headings or values than there are columns.
        for (int i = 0; i < Valores + 2; ++i) l << FCabecalhos.value(i);
        l << codigo << descricao;
        for (int i = 0; i < Valores; ++i) l << valores.value(i);
        l << (negrito ? 1 : 0);
        FLinhas.append(l);
    }
    // Rows stay in memory until this call; a line added later would not reach the data set.
    void Gravar() { FDs.AppendRows(FLinhas); }

private:
    TnClientDataSet& FDs;
    QVector<QVector<QVariant>> FLinhas;
    int FSecao = 0;
    QString FTitulo;
    QStringList FCabecalhos;
};

struct TnCustos {
    QString Nome;
    TnDecimal Fixo, Variavel, Lancamentos, PorLancFixo, PorLancVariavel;
};

void Departamentos(TnVyrDPCustoFixoCustoVariavel& c, TnSecoes& s) {
    // The map merges the fixed and the variable set by department code and gives the lines in code
    // order. A department found in one set only keeps zero on the other side.
    std::map<int, TnCustos> d;
    for (const auto& [nome, fixo] :
         {std::pair{"cdsCustoDptoConModFixo", true}, std::pair{"cdsCustoDptoConModVariavel", false}}) {
        const TnClientDataSet& ds = *c.DataSet(QString::fromLatin1(nome));
        for (int r = 1; r <= ds.RecordCount(); ++r) {
            TnCustos& l = d[Valor(ds, r, "CodigoDptoEscrit").toInt()];
            l.Nome = Valor(ds, r, "DescrDptoEscrit").toString();
            // Assigned, not added: when a department is in both sets, the figure of the variable
            // set, read second, stands.
            l.Lancamentos = Decimal(ds, r, "ValorControleModulo");
            (fixo ? l.Fixo : l.Variavel) = Decimal(ds, r, "ValorCustoDpto");
            (fixo ? l.PorLancFixo : l.PorLancVariavel) = Decimal(ds, r, "ValorLancamento");
        }
    }
    s.Abrir(QStringLiteral("Custos por Departamento"), {"Código", "Departamento", "Custo Fixo", "Custo Variável",
                                                        "Total", "Lançamentos", "Fixo/Lanç.", "Variável/Lanç."});
    TnCustos t;
    for (const auto& [codigo, l] : d) {
        // Code 0, which a null code also converts to, collects the costs without a department and
        // prints no code.
        s.Linha(codigo ? QString::number(codigo) : QString(), codigo ? l.Nome : QStringLiteral("Sem departamento"),
                {Dinheiro(l.Fixo), Dinheiro(l.Variavel), Dinheiro(l.Fixo + l.Variavel), Quantidade(l.Lancamentos),
                 Dinheiro(l.PorLancFixo), Dinheiro(l.PorLancVariavel)});
        t.Fixo += l.Fixo;
        t.Variavel += l.Variavel;
    }
    // The entries come from the calculation's own total and are not added up here. The per-entry
    // columns stay empty, since unit costs of different departments make no meaningful sum.
    s.Linha({}, QStringLiteral("Total"),
            {Dinheiro(t.Fixo), Dinheiro(t.Variavel), Dinheiro(t.Fixo + t.Variavel),
             Quantidade(TnDecimal::DeTexto(c.GetValues("pTotalLancamento")))},
            true);
}

struct TnEmpresa {
    QString Nome;
    TnDecimal Fixo, Variavel, Complexidade, FixoComplexidade, VariavelComplexidade;
    // By department code: the name, then the fixed and the variable cost.
    std::map<int, std::pair<QString, std::pair<TnDecimal, TnDecimal>>> Deptos;
};

void Empresas(TnVyrDPCustoFixoCustoVariavel& c, TnSecoes& s) {
    std::map<int, TnEmpresa> e;
    TnDecimal distribuido;
    for (const auto& [nome, fixo] :
         {std::pair{"cdsCustoDptoConModFixoEmp", true}, std::pair{"cdsCustoDptoConModVariavelEmp", false}}) {
        TnClientDataSet& ds = *c.DataSet(QString::fromLatin1(nome));
        for (int r = 1; r <= ds.RecordCount(); ++r) {
            TnEmpresa& l = e[Valor(ds, r, "CodigoEmpresa").toInt()];
            l.Nome = Valor(ds, r, "NomeEmpresa").toString();
            // In these sets the fixed share is read from ValorLancamento and the variable cost
            // from ValorCustoDpto. Each amount is added twice, to the company and to its
            // department, so the department lines add up to the company's.
            const TnDecimal v = Decimal(ds, r, fixo ? "ValorLancamento" : "ValorCustoDpto");
            (fixo ? l.Fixo : l.Variavel) += v;
            auto& dp = l.Deptos[Valor(ds, r, "CodigoDptoEscrit").toInt()];
            dp.first = Valor(ds, r, "DescrDptoEscrit").toString();
            (fixo ? dp.second.first : dp.second.second) += v;
        }
        // Only the fixed cost has a remainder worked out below, so the variable set needs no
        // second pass.
        if (!fixo) continue;
        // The shares of every company, chosen or not.
        const bool filtrado = ds.Filtered();
        // With the filter off the loop also reaches the companies left out. It has to follow the
        // loop above, which relies on the filter, and the former state is restored for later
        // readers.
        ds.SetFiltered(false);
        for (int r = 1; r <= ds.RecordCount(); ++r) distribuido += Decimal(ds, r, "ValorLancamento");
        ds.SetFiltered(filtrado);
    }
    for (const auto& [nome, fixo] :
         {std::pair{"cdsEmpresaDptoFixo", true}, std::pair{"cdsEmpresaDptoVariavel", false}}) {
        const TnClientDataSet& ds = *c.DataSet(QString::fromLatin1(nome));
        for (int r = 1; r <= ds.RecordCount(); ++r) {
            const auto i = e.find(Valor(ds, r, "CodigoEmpresa").toInt());
            // A company not collected above is skipped; find is used because operator[] would
            // create an empty line for it.
            if (i == e.end()) continue;
            // Both sets carry this value; the one read last stands.
            i->second.Complexidade = Decimal(ds, r, "Complexidade");
            (fixo ? i->second.FixoComplexidade : i->second.VariavelComplexidade) =
                Decimal(ds, r, fixo ? "CustoFixoDptoComplexidade" : "CustoVariavelDptoComplexidade");
        }
    }
    // With 2 each company is followed by its departments, and the company lines turn bold to head
    // them.
    const bool porDepto = c.GetValues("pQuebra").trimmed() == QLatin1String("2");
    s.Abrir(QStringLiteral("Custos por Empresa"),
            {"Código", porDepto ? "Empresa / Departamento" : "Empresa", "Custo Fixo", "Custo Variável", "Total",
             "Complexidade", "Fixo Complex.", "Var. Complex."});
    TnEmpresa t;
    for (const auto& [codigo, l] : e) {
        s.Linha(QString::number(codigo), l.Nome,
                {Dinheiro(l.Fixo), Dinheiro(l.Variavel), Dinheiro(l.Fixo + l.Variavel), Dinheiro(l.Complexidade),
                 Dinheiro(l.FixoComplexidade), Dinheiro(l.VariavelComplexidade)},
                porDepto);
        // Department lines have no code and fill three values only, because the complexity figures
        // are kept per company.
        if (porDepto)
            for (const auto& [d, dp] : l.Deptos)
                s.Linha({}, QStringLiteral("    ") + dp.first,
                        {Dinheiro(dp.second.first), Dinheiro(dp.second.second),
                         Dinheiro(dp.second.first + dp.second.second)});
        t.Fixo += l.Fixo;
        t.Variavel += l.Variavel;
        t.FixoComplexidade += l.FixoComplexidade;
        t.VariavelComplexidade += l.VariavelComplexidade;
    }
    // A fixed cost no company could take (no entries at all in the month).
    const TnDecimal fora = TnDecimal::DeTexto(c.GetValues("pTotalCustoFixo")) - distribuido;
    // With a total fixed cost of 1000.00 and shares of 900.00, the remaining 100.00 gets a line of
    // its own and enters the total. The shares cover all companies, so choosing a few of them does
    // not create a remainder by itself.
    if (!fora.EhZero()) {
        s.Linha({}, QStringLiteral("Não distribuído às empresas"), {Dinheiro(fora)});
        t.Fixo += fora;
    }
    // The empty fourth value leaves the complexity column blank and keeps the two amounts after it
    // under their own headings.
    s.Linha({}, QStringLiteral("Total"),
            {Dinheiro(t.Fixo),
             Dinheiro(t.Variavel),
             Dinheiro(t.Fixo + t.Variavel),
             {},
             Dinheiro(t.FixoComplexidade),
             Dinheiro(t.VariavelComplexidade)},
            true);
}

void Classificacao(TnVyrDPCustoFixoCustoVariavel& c, TnSecoes& s, const char* dataSet, const QString& titulo) {
    const TnClientDataSet& ds = *c.DataSet(QString::fromLatin1(dataSet));
    // Returning before Abrir avoids a heading with no lines under it.
    if (ds.IsEmpty()) return;
    s.Abrir(titulo, {"Classificação", "Descrição", "Departamento", "Valor"});
    for (int r = 1; r <= ds.RecordCount(); ++r) {
        const QString depto = Valor(ds, r, "DescrDptoEscrit").toString();
        // Items of type 1, the plan's titles, are set in bold above their items.
        s.Linha(Valor(ds, r, "ClassifCustoEscrit").toString(), Valor(ds, r, "DescrCustoEscrit").toString(),
                {depto, Dinheiro(Decimal(ds, r, "ValorCusto"))}, Valor(ds, r, "TipoCustoEscrit").toInt() == 1);
    }
}

void Uso(TnVyrDPCustoFixoCustoVariavel& c, TnSecoes& s) {
    TnClientDataSet* tempo = c.DataSet(QStringLiteral("cdsTempoUso"));
    TnClientDataSet* paginas = c.DataSet(QStringLiteral("cdsImpressaoRelat"));
    // The section needs both sets; if either is absent it is left out.
    if (!tempo || !paginas) return;
    // Per company the name, then seconds of use and pages. A company found in one set only shows
    // zero for the other.
    std::map<int, std::pair<QString, std::pair<qint64, qint64>>> e;
    for (int r = 1; r <= tempo->RecordCount(); ++r) {
        auto& l = e[Valor(*tempo, r, "CODIGOEMPRESA").toInt()];
        l.first = Valor(*tempo, r, "NOMEEMPRESA").toString();
        l.second.first += Valor(*tempo, r, "TEMPOUSO").toLongLong();
    }
    for (int r = 1; r <= paginas->RecordCount(); ++r) {
        auto& l = e[Valor(*paginas, r, "CODIGOEMPRESA").toInt()];
        l.first = Valor(*paginas, r, "NOMEEMPRESA").toString();
        l.second.second += Valor(*paginas, r, "QTDEPAGINA").toLongLong();
    }
    s.Abrir(QStringLiteral("Tempo de Uso e Impressões"), {"Código", "Empresa", "Tempo de Uso", "Páginas"});
    for (const auto& [codigo, l] : e)
        s.Linha(QString::number(codigo), l.first, {Horas(l.second.first), QString::number(l.second.second)});
}

// Sections follow each other; a row shows in bold (totals, titles) or not.
TnRelatorio Definicao() {
    // The data set name and the field names below must match those created in
    // nVyrLinhasCustoFixoCustoVariavel, and pResumo is filled by
    // nVyrVariaveisCustoFixoCustoVariavel.
    TnRelatorio r;
    r.Titulo = QStringLiteral("Custos Fixos Custos Variáveis");
    r.DataSet = QStringLiteral("cdsRelatorio");
    r.Pagina.Orientacao = nopPaisagem;
    r.Colunas = {{"Codigo", 26}, {"Descricao", 64, true}};
    for (int i = 1; i <= Valores; ++i) r.Colunas.append({QStringLiteral("V%1").arg(i), 28});
    r.BandaTitulo = nBanda(ntbTitulo, 6).Com(nRotuloVariavel(QStringLiteral("pResumo"), 0).Tam(8));
    TnGrupoRelatorio secao;
    secao.Nome = QStringLiteral("Secao");
    secao.Campo = QStringLiteral("Secao");
    secao.Cabecalho = nBanda(ntbCabecalhoGrupo, 12)
                          .Com(nRotuloCampo(QStringLiteral("TituloSecao"), 0).Negrito().Tam(10).Vertical(1, 5));
    // Cab1 to Cab8 stand over Codigo, Descricao and V1 to V6. From index 2 on they are aligned
    // right, like the values beneath them.
    for (int i = 0; i < Valores + 2; ++i) {
        TnRotuloRelatorio cab = nRotuloCampo(QStringLiteral("Cab%1").arg(i + 1), 0)
                                    .NaColuna(QString::fromLatin1(Colunas[i]))
                                    .Negrito()
                                    .Tam(8)
                                    .Vertical(7, 4.5);
        secao.Cabecalho.Com(i >= 2 ? cab.Direita() : cab);
    }
    secao.Cabecalho.LinhaEmBaixo();
    secao.Rodape = nBanda(ntbRodapeGrupo, 4);
    r.Grupos = {secao};
    r.Detalhe = nBanda(ntbDetalhe, 4.5);
    // Each column gets two labels in the same place, a plain and a bold one, and each row prints
    // just one of them: the bold one when Negrito is 1, otherwise the plain one. Without that
    // field neither prints.
    for (bool negrito : {false, true}) {
        for (int i = 0; i < Valores + 2; ++i) {
            TnRotuloRelatorio l = nRotuloCampo(QString::fromLatin1(Colunas[i]), 0)
                                      .NaColuna(QString::fromLatin1(Colunas[i]))
                                      .Negrito(negrito)
                                      .Ao([negrito](TnEventoRotulo& e) {
                                          const TnField* f = e.Contexto.Campo(QStringLiteral("Negrito"));
                                          e.Imprimir = f && (f->AsInteger() == 1) == negrito;
                                      });
            r.Detalhe.Com(i >= 2 ? l.Direita() : l);
        }
    }
    return r;
}

}  // namespace

std::unique_ptr<TnClientDataSet> nVyrLinhasCustoFixoCustoVariavel(TnVyrDPCustoFixoCustoVariavel& calculo) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->setObjectName(QStringLiteral("cdsRelatorio"));
    ds->nLogChanges = false;
    ds->AdicionarCampo(QStringLiteral("Secao"), ftSmallint);
    ds->AdicionarCampo(QStringLiteral("TituloSecao"), ftString, 80);
    for (int i = 1; i <= Valores + 2; ++i) ds->AdicionarCampo(QStringLiteral("Cab%1").arg(i), ftString, 30);
    for (const char* c : Colunas) ds->AdicionarCampo(QString::fromLatin1(c), ftString, 80);
    ds->AdicionarCampo(QStringLiteral("Negrito"), ftSmallint);
    ds->CreateDataSet();
    TnSecoes s(*ds);
    // The order of these calls is the order of the sections on paper; their numbers are given out
    // as they open.
    Departamentos(calculo, s);
    const QString quebra = calculo.GetValues("pQuebra").trimmed();
    // The section by company appears only for break 1, companies alone, or 2, companies with
    // departments.
    if (quebra == QLatin1String("1") || quebra == QLatin1String("2")) Empresas(calculo, s);
    Classificacao(calculo, s, "cdsCustoDptoTotalFixo", QStringLiteral("Custos Fixos por Classificação"));
    Classificacao(calculo, s, "cdsCustoDptoTotalVariavel", QStringLiteral("Custos Variáveis por Classificação"));
    Uso(calculo, s);
    // Must stay after the last section, as it hands over the rows collected so far.
    s.Gravar();
    return ds;
}

QVariantMap nVyrVariaveisCustoFixoCustoVariavel(const TnVyrDPCustoFixoCustoVariavel& calculo) {
    const QString periodo = calculo.GetAsDate("pCompet").toString(QStringLiteral("MM/yyyy"));
    QStringList resumo{QStringLiteral("Competência: ") + periodo};
    // The summary lists these parameters in this order, each under its caption.
    for (const char* nome :
         {"pQuebra", "pQuebraTotDpto", "pDigitImport", "pComplexidade", "pOrdenar", "pCodigoEmpresa"}) {
        const TnItemPowerParam& p = calculo.Param(QString::fromLatin1(nome));
        const QString valor = p.Valor().trimmed();
        // A parameter left empty is not mentioned.
        if (valor.isEmpty()) continue;
        QStringList textos;
        // A value may hold several choices: "1;3" is split, each part is replaced by its display
        // text, and the texts are joined with commas.
        for (const QString& v : valor.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            textos << p.TextoDoValor(v).trimmed();
        resumo << p.Caption + QStringLiteral(": ") + textos.join(QStringLiteral(", "));
    }
    return {{QStringLiteral("gPeriodo"), periodo}, {QStringLiteral("pResumo"), resumo.join(QStringLiteral("   "))}};
}

N_REGISTRAR_RELATORIO(nVyrRRCustoFixoCustoVariavel, &Definicao)
