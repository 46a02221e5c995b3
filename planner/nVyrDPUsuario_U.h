// "Seleção Usuário": whose appointments the agenda lists (every one of a
// user, or only those the logged user booked for him), left in the report
// variables the agenda register and editor read.
#pragma once

#include "nDMPowerParam_U.h"

class TnVyrDPUsuario : public TnDMPowerParam {
public:
    explicit TnVyrDPUsuario(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();
    static TnPerModulos Modulos() { return {npmVyr, 50, 51, 52, 53, 54}; }

    void Executar() override;
};
