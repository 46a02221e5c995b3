// Report "Análise Custos Tempo - Acompanhamento Mensal": the inquiry's grid, one column per month.
#include "costs/nVyrRelatorioAcompMensal_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

TnRelatorio Definicao() { return nVyrRelatorioAcompMensalBase(QStringLiteral("Análise Custos Tempo - Acompanhamento Mensal")); }

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRCustoAcompMensal, &Definicao)
