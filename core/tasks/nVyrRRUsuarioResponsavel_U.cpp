// Report "Usuário Responsável por Filial": who answers for the module's work
// at each establishment, by company.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Usuário Responsável por Filial");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOEMPRESA;CODIGOESTAB");
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Tarefas");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Matriz / Filial", 4, 90}, {"Usuário Responsável", 100, 90}});
    TnGrupoRelatorio empresa = nVyrGrupoEmpresa(nomes);
    r.Grupos = {empresa};
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Estab(c.Valor(QStringLiteral("CODIGOEMPRESA")),
                                                 c.Valor(QStringLiteral("CODIGOESTAB")));
                         }, 4, 90))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Usuario(c.Valor(QStringLiteral("CODIGOUSUARIO")));
                         }, 100, 90));
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Filiais:"), 4, 60).Negrito())
                    .Com(nRotuloContagem(70, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRUsuarioResponsavel, &Definicao)
