/*
 * Builds one report definition that serves both directions of the split: one side becomes the
 * group and the other the detail line. Departamento and Custo each describe a side by its heading,
 * its code field and a lookup for its text, and porDepartamento decides which takes which role.
 * The rest works on grupo and linha alone, so both reports share one layout. The lookups run
 * later, when the report evaluates its expressions for a row.
 */
#include "nVyrRelatorioRateio_U.h"

#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Rotulo and Campo point at string literals, which live as long as the program, so the copies
// captured by the report's lambdas stay valid.
struct TnLadoRateio {
    const char* Rotulo;
    const char* Campo;
    std::function<QString(TnVyrNomesRelatorio&, const QVariant&)> Nome;
};

TnLadoRateio Departamento() {
    return {"Departamento", "CODIGODPTOESCRIT", [](TnVyrNomesRelatorio& n, const QVariant& v) {
                return n.Descricao(QStringLiteral("DEPARTAMENTOESCRIT"), QStringLiteral("CODIGODPTOESCRIT"),
                                   QStringLiteral("DESCRDPTOESCRIT"), v);
            }};
}

TnLadoRateio Custo() {
    return {"Custo", "CODIGOCUSTOESCRIT", [](TnVyrNomesRelatorio& n, const QVariant& v) {
                return n.Descricao(QStringLiteral("CUSTOESCRIT"), QStringLiteral("CODIGOCUSTOESCRIT"),
                                   QStringLiteral("CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT"), v);
            }};
}

}  // namespace

TnRelatorio nVyrRelatorioRateio(const QString& titulo, bool porDepartamento) {
    // The lambdas below hold this pointer by value, so the name source outlives this function and
    // is shared by group headings and lines.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    const TnLadoRateio grupo = porDepartamento ? Departamento() : Custo();
    const TnLadoRateio linha = porDepartamento ? Custo() : Departamento();
    TnRelatorio r;
    r.Titulo = titulo;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // The group's field goes first to keep a group's rows together:
    // CODIGODPTOESCRIT;CODIGOCUSTOESCRIT by department, the reverse by cost item.
    r.Ordem = QStringLiteral("%1;%2").arg(QLatin1String(grupo.Campo), QLatin1String(linha.Campo));
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Custos e Produtividade");
    // The detail repeats these positions and widths, and the footer's sum repeats 150 and 36;
    // change them together to keep figures under their headings.
    r.CabecalhoPagina = nVyrCabecalhoColunas({{QString::fromLatin1(linha.Rotulo), 4, 140},
                                              {QStringLiteral("Percentual Rateio"), 150, 36, true}});
    const QString campoGrupo = QString::fromLatin1(grupo.Campo), campoLinha = QString::fromLatin1(linha.Campo);
    TnGrupoRelatorio g = nVyrGrupoSombreado(
        QString::fromLatin1(grupo.Rotulo), campoGrupo, [nomes, grupo, campoGrupo](const TnContextoRelatorio& c) {
            return QString::fromLatin1(grupo.Rotulo) + QStringLiteral(": ") + grupo.Nome(*nomes, c.Valor(campoGrupo));
        });
    g.Rodape = nBanda(ntbRodapeGrupo, 6)
                   .Com(nRotuloTexto(QStringLiteral("Total:"), 4, 40).Negrito())
                   .Com(nRotuloSoma(QStringLiteral("PERCENTUALRATEIO"), 150, 36).Formatar(QStringLiteral("##0.00"))
                            .Direita().Negrito());
    r.Grupos = {g};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao([nomes, linha, campoLinha](const TnContextoRelatorio& c) {
                             return linha.Nome(*nomes, c.Valor(campoLinha));
                         }, 4, 140))
                    .Com(nRotuloCampo(QStringLiteral("PERCENTUALRATEIO"), 150, 36).Formatar(QStringLiteral("##0.00"))
                             .Direita());
    return r;
}
