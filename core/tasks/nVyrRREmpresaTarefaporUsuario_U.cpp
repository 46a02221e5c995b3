// Report "Tarefas por Usuário Responsável": each user's tasks, by company and
// establishment, counted and with the expected time per user.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Tarefas por Usuário Responsável");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOUSUARIORESP;CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Tarefas");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Empresa / Filial", 4, 70},
                                              {"Tarefa", 75, 80},
                                              {"Dia", 155, 10, true},
                                              {"Previsão", 170, 20, true}});
    TnGrupoRelatorio usuario;
    usuario.Nome = QStringLiteral("Usuario");
    usuario.Campo = QStringLiteral("CODIGOUSUARIORESP");
    usuario.Cabecalho = nBanda(ntbCabecalhoGrupo, 7).Sombreado().Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            const QString u = nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIORESP")));
            return QStringLiteral("Responsável: ") + (u.isEmpty() ? QStringLiteral("(sem responsável)") : u);
        }, 0).Negrito());
    usuario.Rodape = nBanda(ntbRodapeGrupo, 7)
                         .LinhaEmCima()
                         .Com(nRotuloTexto(QStringLiteral("Tarefas do responsável:"), 4, 70).Negrito())
                         .Com(nRotuloContagem(155, 10).Negrito());
    nVyrTotalHoras(usuario.Rodape, netGrupo, -1, 170, 20);
    r.Grupos = {usuario};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             const QVariant empresa = c.Valor(QStringLiteral("CODIGOEMPRESA"));
                             return nomes->Empresa(empresa) + QStringLiteral(" / ") +
                                    nomes->Estab(empresa, c.Valor(QStringLiteral("CODIGOESTAB")));
                         }, 4, 70))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Tarefa(c.Valor(QStringLiteral("CODIGOTAREFA")));
                         }, 75, 80))
                    .Com(nRotuloCampo("PERIODOTAREFADIA", 155, 10))
                    .Com(nRotuloCampo("PREVISAOHORA", 170, 20).Direita());
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Total geral:"), 4, 70).Negrito())
                    .Com(nRotuloContagem(155, 10).NoRelatorio().Negrito());
    nVyrTotalHoras(r.Sumario, netRelatorio, -1, 170, 20);
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRREmpresaTarefaporUsuario, &Definicao)
