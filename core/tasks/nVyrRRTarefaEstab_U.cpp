// Report "Filiais por Tarefa": each task with the establishments it is
// assigned to, counted and with its expected time in all.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Filiais por Tarefa");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOTAREFA;CODIGOEMPRESA;CODIGOESTAB");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Tarefas");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Empresa", 4, 55},
                                              {"Matriz / Filial", 60, 45},
                                              {"Dia", 105, 10, true},
                                              {"Responsável", 120, 45},
                                              {"Previsão", 170, 20, true}});
    TnGrupoRelatorio tarefa;
    tarefa.Nome = QStringLiteral("Tarefa");
    tarefa.Campo = QStringLiteral("CODIGOTAREFA");
    tarefa.Cabecalho = nBanda(ntbCabecalhoGrupo, 7).Sombreado().Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            return QStringLiteral("Tarefa: ") + nomes->Tarefa(c.Valor(QStringLiteral("CODIGOTAREFA")));
        }, 0).Negrito());
    tarefa.Rodape = nBanda(ntbRodapeGrupo, 7)
                        .LinhaEmCima()
                        .Com(nRotuloTexto(QStringLiteral("Filiais da tarefa:"), 4, 60).Negrito())
                        .Com(nRotuloContagem(105, 10).Negrito());
    nVyrTotalHoras(tarefa.Rodape, netGrupo, -1, 170, 20);
    r.Grupos = {tarefa};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA")));
                         }, 4, 55))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Estab(c.Valor(QStringLiteral("CODIGOEMPRESA")),
                                                 c.Valor(QStringLiteral("CODIGOESTAB")));
                         }, 60, 45))
                    .Com(nRotuloCampo("PERIODOTAREFADIA", 105, 10))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIORESP")));
                         }, 120, 45))
                    .Com(nRotuloCampo("PREVISAOHORA", 170, 20).Direita());
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Total geral:"), 4, 60).Negrito())
                    .Com(nRotuloContagem(105, 10).NoRelatorio().Negrito());
    nVyrTotalHoras(r.Sumario, netRelatorio, -1, 170, 20);
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTarefaEstab, &Definicao)
