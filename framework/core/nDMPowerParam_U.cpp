#include "nDMPowerParam_U.h"

#include "nExcecao_U.h"
#include "nMensagens_U.h"

TnDMPowerParam::TnDMPowerParam(QObject* owner) : TnDM(owner) {}
TnDMPowerParam::~TnDMPowerParam() = default;

void TnDMPowerParam::ValidarDado() {
    for (int i = 0; i < npqPowerParam.GetCount(); ++i) {
        TnItemPowerParam& item = npqPowerParam.GetParams(i);
        if (!item.Habilitado) continue;
        if (item.Obrigatorio && item.Vazio())
            throw EnParam(item.Nome, QStringLiteral("Informe \"%1\".").arg(item.Caption.isEmpty() ? item.Nome : item.Caption));
        // Re-reading the text refuses a value that is not of the item's kind.
        if (!item.Vazio()) npqPowerParam.Normalizar(item, item.Valor());
    }
}

void TnDMPowerParam::Executar() { ValidarDado(); }

void TnDMPowerParam::ExecutarProtegido() {
    if (FExecutando) throw EnErro(QStringLiteral("O processo já está em execução."));
    FExecutando = true;
    try {
        Executar();
    } catch (...) {
        FExecutando = false;
        throw;
    }
    FExecutando = false;
}
