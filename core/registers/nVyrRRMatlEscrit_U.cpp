// Report "Materiais Escritório": each material with its unit and stock limits.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// One line is printed for each material, with no groups; only the unit needs a lookup, the other
// columns being fields of the row.
TnRelatorio Definicao() {
    // Held by shared pointer because the unit's lambda keeps a copy and runs after this function
    // has returned.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Materiais Escritório");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("CODIGOMATLESCRIT");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Almoxarifado");
    // The left edges and widths must match those of the detail band: Estoque Mínimo is 136, 28 in
    // both, which leaves a gap of 2 before Estoque Máximo at 166.
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Código", 0, 14, true}, {"Descrição", 18, 70}, {"Unidade", 92, 40},
                                              {"Estoque Mínimo", 136, 28, true}, {"Estoque Máximo", 166, 28, true}});
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("CODIGOMATLESCRIT", 0, 14).Direita())
                    .Com(nRotuloCampo("DESCRMATLESCRIT", 18, 70))
                    .Com(nRotuloExpressao(
                        [nomes](const TnContextoRelatorio& c) {
                            // The row holds only the unit's code, so the abbreviation is fetched
                            // from UNIDADEMEDIDA by that code.
                            return nomes->Descricao(QStringLiteral("UNIDADEMEDIDA"), QStringLiteral("CODIGOUNIDMED"),
                                                    QStringLiteral("SIGLAUNIDMED"), c.Valor(QStringLiteral("CODIGOUNIDMED")));
                        },
                        92, 40))
                    .Com(nRotuloCampo("ESTOQUEMINIMO", 136, 28).Formatar(QStringLiteral("#,##0.###")).Direita())
                    .Com(nRotuloCampo("ESTOQUEMAXIMO", 166, 28).Formatar(QStringLiteral("#,##0.###")).Direita());
    // The count is set to the whole report with NoRelatorio and stands under the description
    // column, which starts at 18.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Materiais:"), 18, 40).Negrito())
                    .Com(nRotuloContagem(60, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRMatlEscrit, &Definicao)
