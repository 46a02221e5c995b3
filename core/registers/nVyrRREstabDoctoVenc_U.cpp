// Report "Vencimentos por Filial": each branch with the due date of its latest issued document of
// each type.
#include "nRegistroRelatorio_U.h"
#include "registers/nVyrRelatorioDoctos_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioVencimentos(QStringLiteral("Vencimentos por Filial"), nvlPorFilial); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRREstabDoctoVenc, &Definicao)
