// Report "Tempo Uso": each day's usage time by user, company and activity.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Internal linkage again: the name is shared with other report files, and the unnamed namespace
// keeps them apart.
TnRelatorio Definicao() {
    // The key list follows the first five columns and ends with the origin, so usage of one
    // activity on one day is further ordered by where the data came from. Time and description are
    // printed only.
    return nVyrRelatorioLista(QStringLiteral("Tempo Uso"), QStringLiteral("Custos e Produtividade"),
                              QStringLiteral("DATAUSO;CODIGOUSUARIO;CODIGOEMPRESA;CODIGOATIVIDADE;ORIGEMDADO"),
                              {{"Data", "DATAUSO", 0, 20},
                               {"Usuário", "CODIGOUSUARIO", 22, 14, true},
                               {"Empresa", "CODIGOEMPRESA", 38, 14, true},
                               {"Atividade", "CODIGOATIVIDADE", 54, 16, true},
                               {"Origem", "ORIGEMDADO", 74, 20},
                               {"Tempo", "TEMPOUSO", 96, 22, true},
                               {"Descrição", "DESCRICAO", 122, 58}},
                              QStringLiteral("Registros:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTempoUso, &Definicao)
