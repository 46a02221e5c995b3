// "Alterar Estrutura dos Custos Escritório": a new classification mask for
// the office's cost plan; an empty plan leaves the mask as it is.
#pragma once

#include "tasks/nVyrDPAlterarClassif_U.h"

class TnVyrDPAlterarClassifCustoEscrit : public TnVyrDPAlterarClassif {
public:
    explicit TnVyrDPAlterarClassifCustoEscrit(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();
};
