// Report "Unidades de Medida": the units with their abbreviations.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    // The order is by code, not by abbreviation or description. Each column ends before the next
    // begins: the abbreviation takes 20 to 36 and the description starts at 40.
    return nVyrRelatorioLista(QStringLiteral("Unidades de Medida"), QStringLiteral("Almoxarifado"),
                              QStringLiteral("CODIGOUNIDMED"),
                              {{"Código", "CODIGOUNIDMED", 0, 14, true},
                               {"Sigla", "SIGLAUNIDMED", 20, 16},
                               {"Descrição", "DESCRUNIDMED", 40, 100}},
                              QStringLiteral("Unidades:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRUnidadeMedida, &Definicao)
