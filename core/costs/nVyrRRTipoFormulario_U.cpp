// Report "Tipos de Formulários": the form types and their cost per page.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    return nVyrRelatorioLista(QStringLiteral("Tipos de Formulários"), QStringLiteral("Custos e Produtividade"),
                              QStringLiteral("CODIGOTIPOFORM"),
                              {{"Código", "CODIGOTIPOFORM", 0, 14, true},
                               {"Descrição", "DESCRTIPOFORM", 20, 100},
                               {"Custo Página", "VALORCUSTO", 124, 30, true}},
                              QStringLiteral("Tipos:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRTipoFormulario, &Definicao)
