// Report "Tipos Contatos": the contact types and whether they open a cost
// posting.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioLista(QStringLiteral("Tipos Contatos"), QStringLiteral("Contatos"),
                              QStringLiteral("CODIGOTIPOCONTATO"),
                              {{"Código", "CODIGOTIPOCONTATO", 0, 14, true},
                               {"Descrição", "DESCRTIPOCONTATO", 20, 100},
                               {"Gerar Apontamento", "GERARAPONTCUSTO", 124, 40}},
                              QStringLiteral("Tipos:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRContatoTipo, &Definicao)
