/*
 * Makes the data set that receives a process's result rows, and changes the totals declared in
 * Resumo, looked up by caption and announced by a signal.
 */
#include "nDMPowerParamGrid_U.h"

#include "nClientDataSet_U.h"
#include "nExcecao_U.h"

TnDMPowerParamGrid::TnDMPowerParamGrid(QObject* owner)
    : TnDMPowerParam(owner), nClientDataSet(new TnClientDataSet(this)) {
    nClientDataSet->setObjectName(QStringLiteral("nClientDataSet"));
}

TnDMPowerParamGrid::~TnDMPowerParamGrid() = default;

void TnDMPowerParamGrid::SetResumo(const QString& caption, const QString& texto, const QString& corFonte) {
    auto* v = const_cast<TnValorResumo*>(ValorResumo(caption));
    // Raised before anything is written, so an undeclared caption changes no total and emits no
    // signal.
    if (!v) throw EnErro(QStringLiteral("Valor de resumo não declarado: %1").arg(caption));
    v->Texto = texto;
    v->CorFonte = corFonte;
    emit ResumoAlterado();
}

const TnValorResumo* TnDMPowerParamGrid::ValorResumo(const QString& caption) const {
    for (const TnValorResumo& v : Resumo)
        if (v.Caption == caption) return &v;
    return nullptr;
}
