// Report "Tarefas por Usuário Responsável": each user's tasks, by company and
// establishment, counted and with the expected time per user.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Builds the report's layout only; the label functions run later, once per printed band, against
// the row in context.
TnRelatorio Definicao() {
    // The label functions hold this pointer by value, so the name lookup outlives this function
    // and is shared by them all.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Tarefas por Usuário Responsável");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // The grouping field must come first: with the rows in another order, the same user's group
    // would open more than once.
    r.Ordem = QStringLiteral("CODIGOUSUARIORESP;CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Tarefas");
    // These titles are also the keys NaColuna uses below, so renaming a column means renaming it
    // in the bands too.
    nVyrColunas(r, 4, {{"Empresa / Filial", 68, true}, {"Tarefa", 78, true}, {"Dia", 10, false, true},
                       {"Previsão", 20, false, true}});
    TnGrupoRelatorio usuario;
    usuario.Nome = QStringLiteral("Usuario");
    usuario.Campo = QStringLiteral("CODIGOUSUARIORESP");
    usuario.Cabecalho = nBanda(ntbCabecalhoGrupo, 7).Sombreado().Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            // Rows without a name for their user still get a header, with a fixed text in its
            // place.
            const QString u = nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIORESP")));
            return QStringLiteral("Responsável: ") + (u.isEmpty() ? QStringLiteral("(sem responsável)") : u);
        }, 0).Negrito());
    usuario.Rodape = nBanda(ntbRodapeGrupo, 7)
                         .LinhaEmCima()
                         .Com(nRotuloTexto(QStringLiteral("Tarefas do responsável:"), 0).NaColuna("Empresa / Filial").Negrito())
                         .Com(nRotuloContagem(0).NaColuna("Dia").Negrito());
    // Added before usuario is copied into r.Grupos; a total added to the local group afterwards
    // would not reach the report.
    nVyrTotalHoras(usuario.Rodape, netGrupo, -1, "Previsão");
    r.Grupos = {usuario};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             // The branch is looked up with its company, because a branch code
                             // identifies a branch only within one.
                             const QVariant empresa = c.Valor(QStringLiteral("CODIGOEMPRESA"));
                             return nomes->Empresa(empresa) + QStringLiteral(" / ") +
                                    nomes->Estab(empresa, c.Valor(QStringLiteral("CODIGOESTAB")));
                         }, 0).NaColuna("Empresa / Filial"))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Tarefa(c.Valor(QStringLiteral("CODIGOTAREFA")));
                         }, 0).NaColuna("Tarefa"))
                    .Com(nRotuloCampo("PERIODOTAREFADIA", 0).NaColuna("Dia"))
                    .Com(nRotuloCampo("PREVISAOHORA", 0).NaColuna("Previsão").Direita());
    // The count covers the whole report here: users with 3 and 2 tasks show 3 and 2 in their
    // footers and 5 in this band.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Total geral:"), 0).NaColuna("Empresa / Filial").Negrito())
                    .Com(nRotuloContagem(0).NaColuna("Dia").NoRelatorio().Negrito());
    nVyrTotalHoras(r.Sumario, netRelatorio, -1, "Previsão");
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRREmpresaTarefaporUsuario, &Definicao)
