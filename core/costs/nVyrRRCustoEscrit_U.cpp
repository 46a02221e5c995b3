// Report "Custos Escritório": the cost plan in the order of its
// classification, with each item's type, department and unit value.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioLista(QStringLiteral("Custos Escritório"), QStringLiteral("Custos e Produtividade"),
                              QStringLiteral("CLASSIFCUSTOESCRIT"),
                              {{"Classificação", "CLASSIFCUSTOESCRIT", 0, 30},
                               {"Código", "CODIGOCUSTOESCRIT", 32, 14, true},
                               {"Descrição", "DESCRCUSTOESCRIT", 50, 80},
                               {"Tipo", "TIPOCUSTOESCRIT", 132, 20},
                               {"Depto.", "CODIGODPTOESCRIT", 154, 12, true},
                               {"Valor Custo", "VALORCUSTO", 168, 22, true}},
                              QStringLiteral("Custos:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRCustoEscrit, &Definicao)
