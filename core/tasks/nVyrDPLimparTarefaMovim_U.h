// "Limpar Movimento de Tarefas": deletes the task movements of a date range,
// all of them or only those the generation wrote and nobody touched since.
#pragma once

#include "nDMPowerParam_U.h"

class TnClientDataSet;

class TnVyrDPLimparTarefaMovim : public TnDMPowerParam {
public:
    explicit TnVyrDPLimparTarefaMovim(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;

    int Excluidos() const { return FExcluidos; }

private:
    QString Condicoes() const;
    void Excluir(TnClientDataSet& movimentos);

    int FExcluidos = 0;
};
