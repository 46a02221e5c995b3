// Report "Usuário Responsável por Filial": who answers for the module's work
// at each establishment, by company.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    // One name cache serves the group header and both detail columns, so a company or user that
    // repeats is looked up once.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Usuário Responsável por Filial");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // Company comes first because the group below breaks on CODIGOEMPRESA. Sorted otherwise, one
    // company could open several groups.
    r.Ordem = QStringLiteral("CODIGOEMPRESA;CODIGOESTAB");
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Tarefas");
    nVyrColunas(r, 4, {{"Matriz / Filial", 90, true}, {"Usuário Responsável", 90, true}});
    TnGrupoRelatorio empresa = nVyrGrupoEmpresa(nomes);
    r.Grupos = {empresa};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Estab(c.Valor(QStringLiteral("CODIGOEMPRESA")),
                                                 c.Valor(QStringLiteral("CODIGOESTAB")));
                         }, 0).NaColuna("Matriz / Filial"))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             // This data set holds the user in CODIGOUSUARIO, not in
                             // CODIGOUSUARIORESP as in the task reports.
                             return nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIO")));
                         }, 0).NaColuna("Usuário Responsável"));
    // Label and count share one column, the first at its left and the second at its right, so they
    // follow the column when it stretches.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Filiais:"), 0).NaColuna("Matriz / Filial").Negrito())
                    .Com(nRotuloContagem(0).NaColuna("Matriz / Filial").Direita().NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRUsuarioResponsavel, &Definicao)
