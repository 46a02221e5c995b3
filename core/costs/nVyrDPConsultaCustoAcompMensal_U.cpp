/*
 * Sets up the monthly follow-up of the cost by time on top of a shared base. The constructor gives
 * the base its title, report and value choices, and CriarDados gives it the object that supplies
 * the figures.
 */
#include "costs/nVyrDPConsultaCustoAcompMensal_U.h"

#include "costs/nVyrEntidadeCustoAcompMensal_U.h"
#include "nRegistroClasse_U.h"

TnVyrDPConsultaCustoAcompMensal::TnVyrDPConsultaCustoAcompMensal(QObject* owner)
    : TnVyrDPAcompMensal("Análise Custos Tempo - Acompanhamento Mensal", "nVyrRRCustoAcompMensal", {"Horas=0", "Custo Fixo=1", "Custo Fixo com Margem Lucro=2"}, owner) {}

TnDefinicaoForm TnVyrDPConsultaCustoAcompMensal::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Análise Custos Tempo - Acompanhamento Mensal", .Category = "03 Consultas", .Index = 200, .ImageIndex = 100}};
    d.DataSet.Caption = QStringLiteral("Análise Custos Tempo - Acompanhamento Mensal");
    // Same report name as the constructor hands to the base; change both together.
    d.DataSet.Relatorios = {QStringLiteral("nVyrRRCustoAcompMensal")};
    return d;
}

std::unique_ptr<TnDadosAcompMensal> TnVyrDPConsultaCustoAcompMensal::CriarDados() const {
    return std::make_unique<nVyrEntidadeCustoAcompMensal::TnDadosCustoTempo>();
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaCustoAcompMensal)
