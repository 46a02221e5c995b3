/*
 * Adds up usage time per company and activity from the moments the caller passes in; no clock is
 * read here. Contar closes the interval since the previous call and credits what Contavel allows
 * to the entry of the screen in use. Entrada and Tela call it before they change any state, and
 * Gravar hands the totals to the save handler.
 */
#include "nGerenteTempoBase_U.h"

#include "nConexao_U.h"
#include "nDM_U.h"

#include <algorithm>

TnGancho<std::unique_ptr<TnGerenteTempoBase>()> FCriarGerenteTempo;
TnGancho<std::unique_ptr<TnDM>()> FCriarGravadorTempo;

TnGerenteTempoBase::TnGerenteTempoBase(QObject* parent) : QObject(parent) {}
TnGerenteTempoBase::~TnGerenteTempoBase() = default;

qint64 TnGerenteTempoBase::TempoPendente() const {
    qint64 total = 0;
    for (const TnTempoEntrada& t : FTempos) total += t.Milissegundos;
    return total;
}

void TnGerenteTempoBase::Modo(TnModoContagem modo) {
    // What was counted so far counts in the old mode.
    if (FUltimaContagem >= 0) Contar(FUltimaContagem);
    FModo = modo;
}

void TnGerenteTempoBase::Entrada(qint64 agora) {
    // Count before moving the last input, or the idle gap that this input ends would pass as work.
    Contar(agora);
    FUltimaEntrada = agora;
}

void TnGerenteTempoBase::Tela(TnDM* dm, qint64 agora) {
    Contar(agora);
    // The same live screen keeps its activity. A null dm goes on even when FTela is already null,
    // as after the screen was destroyed, so that the old activity is cleared.
    if (dm == FTela && (dm || !FTela.isNull())) return;
    FTela = dm;
    FAtividade = dm ? dm->GetAtividade() : 0;
    if (dm && FOnPegarAtividade) FOnPegarAtividade(*this, *dm, FAtividade);
}

qint64 TnGerenteTempoBase::Contavel(qint64 de, qint64 ate) const {
    if (FModo == nmcSempre || (FModo == nmcSempreConfigurado && FAtividade != 0)) return ate - de;
    if (FUltimaEntrada < 0) return 0;
    // With the last input at 100000 and 600000 of idle time, counting stops at 700000: 650000 to
    // 750000 gives 50000, and 710000 to 720000 gives 0.
    return std::max<qint64>(0, std::min(ate, FUltimaEntrada + FTempoOcioso) - de);
}

void TnGerenteTempoBase::Contar(qint64 agora) {
    const qint64 de = FUltimaContagem;
    // Moves even when nothing is counted, so stopped time or time without a screen is dropped and
    // not credited later.
    FUltimaContagem = agora;
    if (de < 0 || agora <= de || !FTela || FModo == nmcParada) return;
    const qint64 ms = Contavel(de, agora);
    if (ms > 0) EntradaDe(FTela->EmpresaDaTela(), FAtividade).Milissegundos += ms;
}

TnTempoEntrada& TnGerenteTempoBase::EntradaDe(int empresa, int atividade) {
    for (TnTempoEntrada& t : FTempos)
        if (t.CodigoEmpresa == empresa && t.CodigoAtividade == atividade) return t;
    FTempos.append({empresa, atividade, 0});
    return FTempos.last();
}

int TnGerenteTempoBase::EntradaAtual() const {
    if (!FTela) return -1;
    const int empresa = FTela->EmpresaDaTela();
    for (int i = 0; i < FTempos.size(); ++i)
        if (FTempos[i].CodigoEmpresa == empresa && FTempos[i].CodigoAtividade == FAtividade) return i;
    return -1;
}

void TnGerenteTempoBase::Gravar() {
    if (!FOnGravarTempo || TempoPendente() == 0) return;
    FOnGravarTempo(*this);
}

TnGerenteTempoBase& nCriarGerenteTempo() {
    if (!nDMConexao->GerenteTempo())
        nDMConexao->SetGerenteTempo(FCriarGerenteTempo ? FCriarGerenteTempo() : std::make_unique<TnGerenteTempoBase>());
    return *nDMConexao->GerenteTempo();
}
