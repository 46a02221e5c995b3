// "Atualizar Usuário Reponsável das Tarefas": hands the tasks per branch of
// one user (or of none) over to another (or to none), in one statement.
#pragma once

#include "nDMPowerParam_U.h"

class TnVyrDPAtualizarUsuarioResp : public TnDMPowerParam {
public:
    explicit TnVyrDPAtualizarUsuarioResp(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;

    int Atualizados() const { return FAtualizados; }

private:
    int FAtualizados = 0;
};
