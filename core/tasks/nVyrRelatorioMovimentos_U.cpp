/*
 * Builds the task movement reports from a title, a sort order, a list of groups and a list of
 * columns. nVyrRelatorioMovimentos turns each column into a heading and a detail label whose text
 * Valor works out row by row, and each group into a shaded header and a counting footer through
 * Grupo. One name cache is shared by all these labels, so codes are turned into names once per
 * report.
 */
#include "nVyrRelatorioMovimentos_U.h"

#include "nDataUtil_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"
#include "tasks/nVyrValorMovim_U.h"

namespace {

constexpr double MargemColunas = 4;
constexpr double LarguraContagem = 20;

// Names and texts stretch; dates and states keep their width.
struct TnColuna {
    // Serves as the printed heading and as the key that ties the detail label to its column, so
    // titles must differ from one another.
    const char* Titulo;
    double Largura;
    bool Estica = true;
};

TnColuna Coluna(TnVyrColunaMovim c) {
    switch (c) {
    case ncmEmpresaFilial: return {"Empresa / Filial", 60};
    case ncmFilial: return {"Matriz / Filial", 40};
    case ncmTarefa: return {"Tarefa", 55};
    case ncmData: return {"Data", 20, false};
    case ncmSituacao: return {"Situação", 18, false};
    case ncmResponsavel: return {"Responsável", 30};
    case ncmObservacao: return {"Observação", 45};
    case ncmMovimento: return {"Movimento", 50};
    }
    return {"", 0};
}

// Runs for each cell when the report prints. Null codes come back from the name cache as empty
// text, so a row without company and branch shows only the slash between them.
QString Valor(TnVyrColunaMovim c, const TnVyrNomes& nomes, const TnContextoRelatorio& x) {
    const QVariant empresa = x.Valor(QStringLiteral("CODIGOEMPRESA"));
    switch (c) {
    case ncmEmpresaFilial:
        return nomes->Empresa(empresa) + QStringLiteral(" / ") + nomes->Estab(empresa, x.Valor(QStringLiteral("CODIGOESTAB")));
    case ncmFilial: return nomes->Estab(empresa, x.Valor(QStringLiteral("CODIGOESTAB")));
    case ncmTarefa: return nomes->Tarefa(x.Valor(QStringLiteral("CODIGOTAREFA")));
    case ncmData: return DataParaChaveBR(x.Valor(QStringLiteral("DATATAREFA")).toDate());
    case ncmSituacao:
        // Only "1", after trimming, means done. A null or any other value prints as open.
        return x.Valor(QStringLiteral("SITUACTAREFA")).toString().trimmed() == QLatin1String("1") ? QStringLiteral("Concluída")
                                                                                                 : QStringLiteral("Aberta");
    case ncmResponsavel: return nomes->Usuario(x.Valor(QStringLiteral("CODIGOUSUARIORESP")));
    case ncmObservacao: return x.Valor(QStringLiteral("OBSERVMOVIM")).toString().trimmed();
    case ncmMovimento: return nVyrValorMovimLegivel(x.Valor(QStringLiteral("VALORMOVIM")).toString());
    }
    return {};
}

// Each case sets the break key, the footer label and the header text; the bands are built once,
// after the switch. A new group needs all three.
TnGrupoRelatorio Grupo(TnVyrGrupoMovim g, const TnVyrNomes& nomes, double contagem) {
    TnGrupoRelatorio r;
    QString rotulo;
    TnExpressaoRelatorio titulo;
    switch (g) {
    case ngmTarefa:
        r.Nome = QStringLiteral("Tarefa");
        r.Campo = QStringLiteral("CODIGOTAREFA");
        rotulo = QStringLiteral("Movimentos da tarefa:");
        titulo = [nomes](const TnContextoRelatorio& c) {
            return QStringLiteral("Tarefa: ") + nomes->Tarefa(c.Valor(QStringLiteral("CODIGOTAREFA")));
        };
        break;
    case ngmEmpresa:
        r.Nome = QStringLiteral("Empresa");
        r.Campo = QStringLiteral("CODIGOEMPRESA");
        rotulo = QStringLiteral("Movimentos da empresa:");
        titulo = [nomes](const TnContextoRelatorio& c) {
            return QStringLiteral("Empresa: ") + nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA")));
        };
        break;
    case ngmEmpresaFilial:
        r.Nome = QStringLiteral("EmpresaFilial");
        // A branch number can repeat from one company to the next, so the key joins both: 1/2 and
        // 2/2 are different groups, where the branch alone would run them together.
        r.Expressao = [](const TnContextoRelatorio& c) {
            return c.Texto(QStringLiteral("CODIGOEMPRESA")) + QLatin1Char('/') + c.Texto(QStringLiteral("CODIGOESTAB"));
        };
        rotulo = QStringLiteral("Movimentos da filial:");
        titulo = [nomes](const TnContextoRelatorio& c) {
            const QVariant empresa = c.Valor(QStringLiteral("CODIGOEMPRESA"));
            return QStringLiteral("Empresa: ") + nomes->Empresa(empresa) + QStringLiteral("   Filial: ") +
                   nomes->Estab(empresa, c.Valor(QStringLiteral("CODIGOESTAB")));
        };
        break;
    case ngmUsuario:
        r.Nome = QStringLiteral("Usuario");
        r.Campo = QStringLiteral("CODIGOUSUARIORESP");
        rotulo = QStringLiteral("Movimentos do responsável:");
        titulo = [nomes](const TnContextoRelatorio& c) {
            const QString u = nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIORESP")));
            // A null user code gives an empty name, and the header then says so instead of ending
            // at the colon.
            return QStringLiteral("Responsável: ") + (u.isEmpty() ? QStringLiteral("(sem responsável)") : u);
        };
        break;
    }
    r.Cabecalho = nBanda(ntbCabecalhoGrupo, 7).Sombreado().Com(nRotuloExpressao(titulo, 0).Negrito());
    // Label and count stand at the same positions as in the report's summary, so the group counts
    // line up above the grand total.
    r.Rodape = nBanda(ntbRodapeGrupo, 7).LinhaEmCima().Com(nRotuloTexto(rotulo, MargemColunas, 60).Negrito()).Com(
        nRotuloContagem(contagem, LarguraContagem).Negrito());
    return r;
}

}  // namespace

QString nVyrValorMovimLegivel(const QString& valorMovim) {
    QStringList partes;
    // Parts that are blank after trimming are dropped before joining, so "10", " " and "abc" read
    // "10 / abc" with no doubled slash.
    for (const QString& p : nVyrPartesValorMovim(valorMovim))
        if (!p.trimmed().isEmpty()) partes << p.trimmed();
    return partes.join(QStringLiteral(" / "));
}

TnRelatorio nVyrRelatorioMovimentos(const QString& titulo, const QString& ordem, const QList<TnVyrGrupoMovim>& grupos,
                                    const QList<TnVyrColunaMovim>& colunas) {
    // Captured by value in each label's lambda, which keeps the cache alive for as long as the
    // report.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = titulo;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = ordem;
    r.TipoFormulario = QStringLiteral("Movimento");
    r.Atividade = QStringLiteral("Tarefas");
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    // Must come before LarguraUtil is read below, since the count column is placed from the usable
    // width of the page.
    if (colunas.size() > 5) r.Pagina.Orientacao = nopPaisagem;
    QList<TnVyrColunaRelatorio> declaradas;
    r.Detalhe = nBanda(ntbDetalhe, 5);
    for (TnVyrColunaMovim c : colunas) {
        const TnColuna col = Coluna(c);
        // The titles are UTF-8 literals with accents. The same converted text goes to the column
        // list and to NaColuna, so the two match.
        const QString nome = QString::fromUtf8(col.Titulo);
        declaradas.append({nome, col.Largura, col.Estica});
        r.Detalhe.Com(
            nRotuloExpressao([c, nomes](const TnContextoRelatorio& ctx) { return Valor(c, nomes, ctx); }, 0).NaColuna(nome));
    }
    nVyrColunas(r, MargemColunas, declaradas);
    // Puts the count column flush with the right edge of the usable width, 20 wide.
    const double contagem = r.Pagina.LarguraUtil() - LarguraContagem;
    // Outermost group first. The order passed in has to sort by the group fields in the same
    // sequence, or a group would open again each time its value came back: user then company and
    // branch needs CODIGOUSUARIORESP;CODIGOEMPRESA;CODIGOESTAB in front.
    for (TnVyrGrupoMovim g : grupos) r.Grupos.append(Grupo(g, nomes, contagem));
    // NoRelatorio makes this count run over the whole report, unlike the one in the group footers.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Total de movimentos:"), MargemColunas, 60).Negrito())
                    .Com(nRotuloContagem(contagem, LarguraContagem).NoRelatorio().Negrito());
    return r;
}
