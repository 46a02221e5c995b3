// "Duplicar Custos Fixos": every fixed cost of one competence month copied
// into another, replacing what the destination holds once the user agrees.
#pragma once

#include "nDMPowerParam_U.h"

class TnVyrDPGerarCustosFixos : public TnDMPowerParam {
public:
    explicit TnVyrDPGerarCustosFixos(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;
    // Leaving the origin proposes the month after it as the destination.
    void npqPowerParamParamExit();

protected:
    void DepoisConfigurar(TnFormulario& form) override;

private:
    int Copiar(const QDate& origem, const QDate& destino);
};
