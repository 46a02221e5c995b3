// Report "Plano de Tarefas": the plan as a tree, titles in bold and tasks
// indented under them, with how each task recurs; tasks counted per
// first-level title and in all.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Running counts that the detail band's Antes handler writes and the group footer and summary
// read, through one shared_ptr. Titulos and Tarefas run over the whole plan, while TarefasDoGrupo
// goes back to zero when Grupo, the first-level code, changes.
struct TnContagemPlano {
    int Titulos = 0;
    int Tarefas = 0;
    int TarefasDoGrupo = 0;
    QString Grupo;
    QString TituloDoGrupo;
};

// A row is a title only when TIPOTAREFA reads as 1. A null or non-numeric value converts to 0 and
// counts as a task.
bool Titulo(const TnContextoRelatorio& c) { return c.Valor(QStringLiteral("TIPOTAREFA")).toInt() == 1; }

// The part before the first dot: "2.1.3" gives "2", and a code without dots gives itself, so a
// first-level title falls in the same group as the tasks under it.
QString PrimeiroNivel(const TnContextoRelatorio& c) {
    return c.Valor(QStringLiteral("CLASSIFTAREFA")).toString().section(QLatin1Char('.'), 0, 0);
}

// The classification indented by its level.
QString Recuado(const TnContextoRelatorio& c) {
    // Four spaces for each dot: "1" stays at the margin and "1.2.3" is moved in by eight.
    const QString classif = c.Valor(QStringLiteral("CLASSIFTAREFA")).toString();
    return QString(4 * classif.count(QLatin1Char('.')), QLatin1Char(' ')) + classif;
}

// Turns a ";"-separated month list into short names: "1;3;12" prints "Jan, Mar, Dez". An empty
// list prints nothing.
QString Meses(const TnContextoRelatorio& c) {
    static const char* nomes[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    const QStringList meses =
        c.Valor(QStringLiteral("PERIODOTAREFAMES")).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Only the number of entries is tested here, not which months they are.
    if (meses.size() == 12) return QStringLiteral("Todos");
    QStringList r;
    for (const QString& m : meses) {
        const int n = m.trimmed().toInt();
        // The range test guards the array index. Text that is no number converts to 0, fails the
        // test and is printed as it stands, as "13" would be.
        r << (n >= 1 && n <= 12 ? QString::fromLatin1(nomes[n - 1]) : m);
    }
    return r.join(QStringLiteral(", "));
}

// Classifications keep their width, so the description column starts at a
// fixed place: the group's footer and the summary begin there.
constexpr double LarguraClassificacao = 34;
// Up to the day column at its least.
constexpr double LarguraRodape = 114;

TnRelatorio Definicao() {
    // The lambdas below capture these pointers by value, so the name cache and the counts live on
    // with the report after this function returns.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    auto conta = std::make_shared<TnContagemPlano>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Plano de Tarefas");
    r.Pagina.Orientacao = nopPaisagem;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CLASSIFTAREFA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Tarefas");
    // The titles double as column keys: NaColuna below must repeat them letter for letter. The
    // flags after the width are stretch, then right alignment.
    nVyrColunas(r, 0, {{"Classificação", LarguraClassificacao},
                       {"Descrição", 90, true},
                       {"Período", 22},
                       {"Dia", 10, false, true},
                       {"Meses", 38, true},
                       {"Sáb./Dom./Feriado", 26, true},
                       {"Responsável", 28, true}});
    // Left edge of the description column, 34 plus the gap between columns. It holds because the
    // classification column before it does not stretch.
    const double descricao = LarguraClassificacao + r.EspacoColunas;
    TnGrupoRelatorio grupo;
    grupo.Nome = QStringLiteral("Titulo");
    // Breaks on a computed key, as no field holds the first level. The order by CLASSIFTAREFA
    // brings the rows of one first level together, which the break and the count reset both rely
    // on.
    grupo.Expressao = PrimeiroNivel;
    grupo.Rodape = nBanda(ntbRodapeGrupo, 7)
                       .LinhaEmCima()
                       .Com(nRotuloExpressao([conta](const TnContextoRelatorio&) {
                                return QStringLiteral("Tarefas em %1:").arg(conta->TituloDoGrupo);
                            }, descricao, LarguraRodape).Negrito())
                       .Com(nRotuloExpressao([conta](const TnContextoRelatorio&) {
                                return QString::number(conta->TarefasDoGrupo);
                            }, 0).NaColuna("Dia").Direita().Negrito());
    r.Grupos = {grupo};
    // Classification and description each have two labels in the same place, one bold for titles
    // and one plain for tasks. The Antes handler blanks the pair that does not apply to the row.
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao(Recuado, 0).NaColuna("Classificação").Chamado("ClassifTitulo").Negrito())
                    .Com(nRotuloCampo("DESCRTAREFA", 0).NaColuna("Descrição").Chamado("DescrTitulo").Negrito())
                    .Com(nRotuloExpressao(Recuado, 0).NaColuna("Classificação").Chamado("Classif"))
                    .Com(nRotuloCampo("DESCRTAREFA", 0).NaColuna("Descrição").Chamado("Descr"))
                    .Com(nRotuloCampo("PERIODOTAREFA", 0).NaColuna("Período"))
                    .Com(nRotuloCampo("PERIODOTAREFADIA", 0).NaColuna("Dia"))
                    .Com(nRotuloExpressao(Meses, 0).NaColuna("Meses").Chamado("Meses"))
                    .Com(nRotuloCampo("VCTOSABDOMFER", 0).NaColuna("Sáb./Dom./Feriado").Alinhar(naEsquerda))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIORESP")));
                         }, 0).NaColuna("Responsável").Chamado("Responsavel"))
                    .Antes([conta](TnEventoBanda& e) {
                        const QString grupo = PrimeiroNivel(e.Contexto);
                        // The reset waits for the first row of the next group, so the footer of
                        // the group just ended still finds its count. On the first row Grupo is
                        // empty and the new code replaces it.
                        if (grupo != conta->Grupo) conta->Grupo = grupo, conta->TarefasDoGrupo = 0;
                        const bool titulo = Titulo(e.Contexto);
                        // Labels are addressed by their Chamado name, or by the field name where
                        // none was given, as with PERIODOTAREFA. Renaming a label means changing
                        // these lists too.
                        QStringList apagar = titulo ? QStringList{"Classif", "Descr", "PERIODOTAREFA", "Responsavel"}
                                                    : QStringList{"ClassifTitulo", "DescrTitulo"};
                        // Without a period there is no day to fall due on.
                        if (titulo || e.Contexto.Valor(QStringLiteral("PERIODOTAREFA")).toInt() == 0)
                            apagar << "PERIODOTAREFADIA" << "Meses" << "VCTOSABDOMFER";
                        for (const QString& rotulo : apagar) e.DefinirTexto(rotulo, {});
                        if (!titulo) {
                            ++conta->Tarefas, ++conta->TarefasDoGrupo;
                        } else {
                            ++conta->Titulos;
                            // Only a title without a dot names the group in the footer: "2" sets
                            // the name, while "2.1" is counted as a title and leaves it alone.
                            if (!e.Contexto.Valor(QStringLiteral("CLASSIFTAREFA")).toString().contains(QLatin1Char('.')))
                                conta->TituloDoGrupo = e.Contexto.Texto(QStringLiteral("DESCRTAREFA"));
                        }
                    });
    // The text is built when the band prints, after the details have been counted, and not when
    // the report is defined.
    r.Sumario = nBanda(ntbSumario, 8).LinhaEmCima(0.5).Com(
        nRotuloExpressao([conta](const TnContextoRelatorio&) {
            return QStringLiteral("Total do plano: %1 título(s) e %2 tarefa(s)").arg(conta->Titulos).arg(conta->Tarefas);
        }, descricao, 140).Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefa, &Definicao)
