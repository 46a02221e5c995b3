/*
 * Sets up the monthly follow-up of the cost table on the same base as the cost-by-time one. Only
 * the captions, the report, the value choices and the data object differ.
 */
#include "costs/nVyrDPConsultaTabelaCustosAcompMensal_U.h"

#include "costs/nVyrEntidadeTabelaCustosAcompMensal_U.h"
#include "nRegistroClasse_U.h"

// Codes 1 and 2 mean the same as in the cost-by-time follow-up; hours, code 0 there, are not
// offered.
TnVyrDPConsultaTabelaCustosAcompMensal::TnVyrDPConsultaTabelaCustosAcompMensal(QObject* owner)
    : TnVyrDPAcompMensal("Demonstrativo de Custos - Acompanhamento Mensal", "nVyrRRTabelaCustosAcompMensal", {"Custo Fixo=1", "Custo Fixo com Margem Lucro=2", "Fixo+Variável=3", "Fixo+Variável com Margem Lucro=4"}, owner) {}

TnDefinicaoForm TnVyrDPConsultaTabelaCustosAcompMensal::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Demonstrativo de Custos - Acompanhamento Mensal", .Category = "03 Consultas", .Index = 210, .ImageIndex = 100}};
    d.DataSet.Caption = QStringLiteral("Demonstrativo de Custos - Acompanhamento Mensal");
    d.DataSet.Relatorios = {QStringLiteral("nVyrRRTabelaCustosAcompMensal")};
    return d;
}

std::unique_ptr<TnDadosAcompMensal> TnVyrDPConsultaTabelaCustosAcompMensal::CriarDados() const {
    // The namespace decides here: the cost-by-time follow-up creates a class of the same name from
    // another one.
    return std::make_unique<nVyrEntidadeTabelaCustosAcompMensal::TnDadosCustoTempo>();
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaTabelaCustosAcompMensal)
