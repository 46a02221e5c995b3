// "Alterar Estrutura das Tarefas": a new classification mask for the task
// plan; an empty plan takes the mask without asking.
#pragma once

#include "nVyrDPAlterarClassif_U.h"

class TnVyrDPAlterarClassifTarefa : public TnVyrDPAlterarClassif {
public:
    explicit TnVyrDPAlterarClassifTarefa(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();
};
