/*
 * Builds the grouped cost reports from descriptions instead of separate layouts. A level names a
 * label, a field and a way to turn the field's value into a name; the report function turns the
 * grouping levels into nested groups with subtotals, the line level into the detail's first
 * column, and the values into the columns after it. The names are resolved while printing, through
 * one name object that the levels' closures share.
 */
#include "costs/nVyrRelatorioCustos_U.h"

#include "nRelatorioContexto_U.h"

#include <QDate>

namespace {

// Shown where a code yields no name, so that its group or row is still labelled.
const QString SemCodigo = QStringLiteral("não informado");

TnExpressaoRelatorio TextoNivel(const TnVyrNomes& nomes, const TnVyrNivelCusto& nivel, bool comRotulo) {
    // Everything is captured by value: the closure runs during printing, when the caller's level
    // may be gone, and its copy of nomes keeps the name object alive.
    return [nomes, nivel, comRotulo](const TnContextoRelatorio& c) {
        QString nome = nivel.Nome(*nomes, c.Valor(nivel.Campo));
        if (nome.isEmpty()) nome = SemCodigo;
        return comRotulo ? nivel.Rotulo + QStringLiteral(": ") + nome : nome;
    };
}

// The summed columns of a footer or the summary, after its caption.
TnBandaRelatorio Totais(TnBandaRelatorio banda, const QString& caption, const QString& primeira,
                        const QList<TnVyrValorCusto>& valores, bool doRelatorio) {
    banda.LinhaEmCima().Com(nRotuloTexto(caption, 0).NaColuna(primeira).Negrito());
    for (const TnVyrValorCusto& v : valores) {
        // Columns not marked for summing stay blank in the footer; for the postings only the total
        // is added up, not quantities or unit prices.
        if (!v.Somar) continue;
        TnRotuloRelatorio soma = nRotuloSoma(v.Campo, 0).Formatar(v.Formato).NaColuna(v.Titulo).Direita().Negrito();
        // Footers keep the sum at their group; the summary widens it to the whole report.
        if (doRelatorio) soma.NoRelatorio();
        banda.Com(soma);
    }
    return banda;
}

// The closure keeps the bare pointers, not copies of the text, so callers must pass string
// literals or other text that outlives the report.
TnVyrNivelCusto Descrito(const char* rotulo, const char* campo, const char* tabela, const char* descricao) {
    return {QString::fromUtf8(rotulo), QString::fromLatin1(campo),
            [tabela, campo, descricao](TnVyrNomesRelatorio& n, const QVariant& v) {
                return n.Descricao(QString::fromLatin1(tabela), QString::fromLatin1(campo),
                                   QString::fromLatin1(descricao), v);
            }};
}

}  // namespace

TnVyrNivelCusto nVyrNivelCompetencia() {
    // A null date turns into an empty text, which the caller replaces by the text for missing
    // names.
    return {QStringLiteral("Competência"), QStringLiteral("COMPETCUSTO"),
            [](TnVyrNomesRelatorio&, const QVariant& v) { return v.toDate().toString(QStringLiteral("MM/yyyy")); }};
}

TnVyrNivelCusto nVyrNivelCusto() {
    // Two fields are asked for in one description, so the cost item is named by its classification
    // along with its text.
    return Descrito("Custo", "CODIGOCUSTOESCRIT", "CUSTOESCRIT", "CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT");
}

TnVyrNivelCusto nVyrNivelDepartamento() {
    return Descrito("Departamento", "CODIGODPTOESCRIT", "DEPARTAMENTOESCRIT", "DESCRDPTOESCRIT");
}

TnVyrNivelCusto nVyrNivelEmpresa() {
    return {QStringLiteral("Empresa"), QStringLiteral("CODIGOEMPRESA"),
            [](TnVyrNomesRelatorio& n, const QVariant& v) { return n.Empresa(v); }};
}

TnVyrNivelCusto nVyrNivelAtividade() {
    return Descrito("Atividade", "CODIGOATIVIDADE", "ATIVIDADE", "DESCRATIVIDADE");
}

QList<TnVyrValorCusto> nVyrValoresApontamento() {
    return {{QStringLiteral("Data"), QStringLiteral("DATACUSTO"), QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("Seq."), QStringLiteral("SEQAPONT"), {}},
            {QStringLiteral("Quantidade"), QStringLiteral("QTDECUSTO"), QStringLiteral("#,##0.00")},
            {QStringLiteral("Valor Unitário"), QStringLiteral("VALORUNITCUSTO"), QStringLiteral("#0.0000")},
            {QStringLiteral("Total"), QStringLiteral("TOTALCUSTO"), QStringLiteral("#,##0.00"), true}};
}

TnRelatorio nVyrRelatorioCustos(const QString& titulo, const QList<TnVyrNivelCusto>& grupos,
                                const TnVyrNivelCusto& linha, const QList<TnVyrValorCusto>& valores,
                                const QString& ordemLinha) {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = titulo;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    QStringList ordem;
    // Group fields come first, so that equal values stand together and each group breaks once.
    // Company, department and cost with "DATACUSTO;SEQAPONT" give
    // "CODIGOEMPRESA;CODIGODPTOESCRIT;CODIGOCUSTOESCRIT;DATACUSTO;SEQAPONT".
    for (const TnVyrNivelCusto& g : grupos) ordem << g.Campo;
    ordem << linha.Campo;
    if (!ordemLinha.isEmpty()) ordem << ordemLinha;
    r.Ordem = ordem.join(QLatin1Char(';'));
    r.TipoFormulario = QStringLiteral("Movimento");
    r.Atividade = QStringLiteral("Custos e Produtividade");

    // Column titles double as keys: the labels below find their place through linha.Rotulo and
    // v.Titulo, so a value's title should not repeat another's.
    QList<TnVyrColunaRelatorio> colunas{{linha.Rotulo, 70, true}};
    for (const TnVyrValorCusto& v : valores) colunas.append({v.Titulo, 22, false, true});
    nVyrColunas(r, 2, colunas);

    for (int i = 0; i < grupos.size(); ++i) {
        const TnVyrNivelCusto& nivel = grupos.at(i);
        TnGrupoRelatorio g = nVyrGrupoSombreado(nivel.Rotulo, nivel.Campo, TextoNivel(nomes, nivel, true));
        // Only the outermost group keeps its shading, which sets it apart from the groups nested
        // in it.
        if (i > 0) g.Cabecalho.Sombreado(false);
        // The caption is made from the level's label: "Departamento" gives "Total departamento:".
        g.Rodape = Totais(nBanda(ntbRodapeGrupo, 6), QStringLiteral("Total ") + nivel.Rotulo.toLower() + ':',
                          linha.Rotulo, valores, false);
        r.Grupos.append(g);
    }
    // The detail shows the bare name; the label already stands as the column title.
    r.Detalhe = nBanda(ntbDetalhe, 5).Com(nRotuloExpressao(TextoNivel(nomes, linha, false), 0).NaColuna(linha.Rotulo));
    for (const TnVyrValorCusto& v : valores)
        r.Detalhe.Com(nRotuloCampo(v.Campo, 0).Formatar(v.Formato).NaColuna(v.Titulo).Direita());
    r.Sumario = Totais(nBanda(ntbSumario, 8), QStringLiteral("Total geral:"), linha.Rotulo, valores, true);
    return r;
}
