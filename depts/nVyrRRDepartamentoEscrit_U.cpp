// Report "Departamentos Escritório": each department with its share of the
// office's costs, its suite module and cost centre; the shares totalled.
#include "nRegistroRelatorio_U.h"

namespace {

// Builds the layout from three bands that repeat the same start and width for each column, which
// is what keeps titles, values and total aligned. A column that moves has to move in each band
// that has it.
TnRelatorio Definicao() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Departamentos Escritório");
    r.DataSet = QStringLiteral("nClientDataSet");
    r.Ordem = QStringLiteral("CODIGODPTOESCRIT");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Custos e Produtividade");
    // The two numbers after the text are start and width: the description runs from 18 to 88, and
    // the share starts at 90.
    r.CabecalhoPagina = nBanda(ntbCabecalhoPagina, 7)
                            .Com(nRotuloTexto(QStringLiteral("Código"), 0, 14).Negrito().Direita())
                            .Com(nRotuloTexto(QStringLiteral("Descrição"), 18, 70).Negrito())
                            .Com(nRotuloTexto(QStringLiteral("Percentual Rateio"), 90, 28).Negrito().Direita())
                            .Com(nRotuloTexto(QStringLiteral("Módulo"), 122, 36).Negrito())
                            .Com(nRotuloTexto(QStringLiteral("Centro de Custo"), 160, 30).Negrito().Direita())
                            .LinhaEmBaixo();
    // The field names are those of the register's data set.
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo(QStringLiteral("CODIGODPTOESCRIT"), 0, 14))
                    .Com(nRotuloCampo(QStringLiteral("DESCRDPTOESCRIT"), 18, 70))
                    .Com(nRotuloCampo(QStringLiteral("PERCENTUALRATEIO"), 90, 28).Formatar(QStringLiteral("##0.00")))
                    .Com(nRotuloCampo(QStringLiteral("CODIGOMODULO"), 122, 36))
                    .Com(nRotuloCampo(QStringLiteral("CODIGOCENTROCUSTO"), 160, 30));
    // The sum takes the share column's place, 90 and 28, and its number format.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Percentual Cadastrado:"), 18, 70).Negrito())
                    .Com(nRotuloSoma(QStringLiteral("PERCENTUALRATEIO"), 90, 28).Formatar(QStringLiteral("##0.00"))
                             .NoRelatorio().Negrito());
    return r;
}

}  // namespace

// The register lists this name under Relatorios, so both must stay equal.
N_REGISTRAR_RELATORIO(nVyrRRDepartamentoEscrit, &Definicao)
