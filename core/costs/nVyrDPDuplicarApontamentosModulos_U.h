// "Duplicar Apontamentos Módulos": the module entry counts of one month
// copied into another for the modules listed, replacing what the destination
// holds for them once the user agrees.
#pragma once

#include "nDMPowerParam_U.h"

class TnVyrDPDuplicarApontamentosModulos : public TnDMPowerParam {
public:
    explicit TnVyrDPDuplicarApontamentosModulos(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;

private:
    int Copiar(const QDate& origem, const QDate& destino, const QString& modulos);
};
