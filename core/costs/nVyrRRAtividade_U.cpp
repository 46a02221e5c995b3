// Report "Atividades": the activities and the department of each.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioLista(QStringLiteral("Atividades"), QStringLiteral("Custos e Produtividade"),
                              QStringLiteral("CODIGOATIVIDADE"),
                              {{"Código", "CODIGOATIVIDADE", 0, 14, true},
                               {"Descrição", "DESCRATIVIDADE", 20, 100},
                               {"Departamento", "CODIGODPTOESCRIT", 124, 30, true}},
                              QStringLiteral("Atividades:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRAtividade, &Definicao)
