/*
 * Builds the module count report in four variants: by module or by company, with or without the
 * detail rows. Rows are sorted by competence, then by the group's code, and the two groups break
 * in that same order. Quantidades3 fills the count columns of every band that prints counts, told
 * by its origin whether to read the row, sum a group level or sum the report. Names are looked up
 * while printing, through closures that share one name object.
 */
#include "nVyrRelatorioControleModulo_U.h"

#include "nNomeModulo_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

#include <QDate>

namespace {

constexpr double MargemColunas = 2;
// Field and title are paired by position with the list below, so both must keep the same order and
// length.
const char* const Quantidades[] = {"QTDADEDIGIT", "QTDADEIMPORT", "QTDADEAUTOM"};
const char* const Titulos[] = {"Digitação", "Importação", "Automático"};

// The names are numbered from zero and the stored codes from one: code 1 prints "1 - " and the
// name at index 0. A null code gives an empty text.
QString NomeModulo(const QVariant& codigo) {
    if (codigo.isNull()) return {};
    const int c = codigo.toInt();
    return QString::number(c) + QStringLiteral(" - ") + nNomePerModulo(c - 1);
}

QString Competencia(const TnContextoRelatorio& c) {
    return c.Valor(QStringLiteral("COMPETCONTROLE")).toDate().toString(QStringLiteral("MM/yyyy"));
}

// Where the counts printed come from: the row, a group level's sums or the
// report's.
constexpr int DaLinha = -2, DoRelatorio = -3;

// The three counts and their total on the columns.
void Quantidades3(TnBandaRelatorio& banda, int origem) {
    // Zero and above are group levels, which is why the two markers for row and report are
    // negative.
    const bool soma = origem != DaLinha;
    const TnEscopoTotal escopo = origem == DoRelatorio ? netRelatorio : netGrupo;
    for (int i = 0; i < 3; ++i) {
        const QString campo = QString::fromLatin1(Quantidades[i]);
        TnRotuloRelatorio r = soma ? nRotuloSoma(campo, 0) : nRotuloCampo(campo, 0);
        if (soma) r.Escopo = escopo, r.NivelGrupo = origem == DoRelatorio ? -1 : origem;
        banda.Com(r.Formatar(QStringLiteral("#,##0")).NaColuna(QString::fromUtf8(Titulos[i])).Direita());
    }
    // The total is no field of the data set, so it is worked out at print time from the same
    // source as the three counts: 10, 5 and 2 print 17. The closure captures by value because it
    // runs after this function has returned.
    banda.Com(nRotuloExpressao(
                  [soma, escopo, origem](const TnContextoRelatorio& c) {
                      qint64 total = 0;
                      for (const char* q : Quantidades) {
                          const QString campo = QString::fromLatin1(q);
                          total += soma ? c.Soma(campo, escopo, escopo == netGrupo ? origem : -1).ParaInteiro()
                                        : c.Valor(campo).toLongLong();
                      }
                      return TnDecimal(total).Formatar(QStringLiteral("#,##0"));
                  },
                  0)
                  .NaColuna(QStringLiteral("Total"))
                  .Direita());
}

// Touches only the labels already in the band, so it has to be called after the last one is added.
void Negrito(TnBandaRelatorio& banda) {
    for (TnRotuloRelatorio& r : banda.Rotulos) r.Negrito();
}

}  // namespace

TnRelatorio nVyrRelatorioControleModulo(const QString& titulo, TnVyrQuebraControleModulo quebra, bool analitico) {
    // Held by shared pointer and copied into the closure for company names, which keeps it alive
    // once this function has returned.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    const bool porModulo = quebra == nqcModulo;
    TnRelatorio r;
    r.Titulo = titulo;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // The first two fields must be the group fields in group order; otherwise one group's rows
    // would be scattered and it would break several times. The third only orders the rows inside a
    // group.
    r.Ordem = porModulo ? QStringLiteral("COMPETCONTROLE;CODIGOMODULO;CODIGOEMPRESA")
                        : QStringLiteral("COMPETCONTROLE;CODIGOEMPRESA;CODIGOMODULO");
    r.TipoFormulario = QStringLiteral("Movimento");
    r.Atividade = QStringLiteral("Custos e Produtividade");
    const TnExpressaoRelatorio nomeModulo = [](const TnContextoRelatorio& c) {
        return NomeModulo(c.Valor(QStringLiteral("CODIGOMODULO")));
    };
    const TnExpressaoRelatorio nomeEmpresa = [nomes](const TnContextoRelatorio& c) {
        return nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA")));
    };
    const QString grupo = porModulo ? QStringLiteral("Módulo") : QStringLiteral("Empresa");
    const TnExpressaoRelatorio nomeGrupo = porModulo ? nomeModulo : nomeEmpresa;

    // The analytic lists the rows under each group; the synthetic prints
    // each group's total line only.
    const QString primeira = analitico ? (porModulo ? QStringLiteral("Empresa") : QStringLiteral("Módulo")) : grupo;
    // These titles are also the keys by which labels find their column; primeira is reused below
    // for each caption and name.
    QList<TnVyrColunaRelatorio> colunas{{primeira, 90, true}};
    for (const char* t : Titulos) colunas.append({QString::fromUtf8(t), 24, false, true});
    colunas.append({QStringLiteral("Total"), 24, false, true});
    nVyrColunas(r, MargemColunas, colunas);

    TnGrupoRelatorio competencia = nVyrGrupoSombreado(
        QStringLiteral("Competencia"), QStringLiteral("COMPETCONTROLE"),
        [](const TnContextoRelatorio& c) { return QStringLiteral("Competência: ") + Competencia(c); });
    competencia.Rodape = nBanda(ntbRodapeGrupo, 7).LinhaEmCima().Com(
        nRotuloTexto(QStringLiteral("Total da competência:"), 0).NaColuna(primeira));
    // Level 0 is this group's index in r.Grupos, so it has to be appended before the module or
    // company group, which is level 1.
    Quantidades3(competencia.Rodape, 0);
    Negrito(competencia.Rodape);
    r.Grupos.append(competencia);

    TnGrupoRelatorio g;
    g.Nome = grupo;
    g.Campo = porModulo ? QStringLiteral("CODIGOMODULO") : QStringLiteral("CODIGOEMPRESA");
    if (analitico) {
        g.Cabecalho = nBanda(ntbCabecalhoGrupo, 6).Com(
            nRotuloExpressao([grupo, nomeGrupo](const TnContextoRelatorio& c) {
                // Both names are copied into the closure, since the locals are gone when the
                // heading is printed.
                return grupo + QStringLiteral(": ") + nomeGrupo(c);
            }, 0).Negrito());
        g.Rodape = nBanda(ntbRodapeGrupo, 6).LinhaEmCima().Com(
            nRotuloTexto(porModulo ? QStringLiteral("Total do módulo:") : QStringLiteral("Total da empresa:"), 0)
                .NaColuna(primeira));
        Quantidades3(g.Rodape, 1);
        Negrito(g.Rodape);
        // The row shows the side the group does not: companies under a module, modules under a
        // company.
        r.Detalhe = nBanda(ntbDetalhe, 5).Com(nRotuloExpressao(porModulo ? nomeEmpresa : nomeModulo, 0).NaColuna(primeira));
        Quantidades3(r.Detalhe, DaLinha);
    } else {
        // Without a heading or printed rows, the footer is the group's single line and carries
        // both its name and its sums.
        g.Rodape = nBanda(ntbRodapeGrupo, 5).Com(nRotuloExpressao(nomeGrupo, 0).NaColuna(primeira));
        Quantidades3(g.Rodape, 1);
        // The rows are walked and summed, never printed.
        r.Detalhe = nBanda(ntbDetalhe, 5).Antes([](TnEventoBanda& e) { e.Imprimir = false; });
    }
    r.Grupos.append(g);
    r.Sumario = nBanda(ntbSumario, 8).LinhaEmCima(0.5).Com(nRotuloTexto(QStringLiteral("Total geral:"), 0).NaColuna(primeira));
    // Sums the whole report, independent of the group levels.
    Quantidades3(r.Sumario, DoRelatorio);
    Negrito(r.Sumario);
    return r;
}
