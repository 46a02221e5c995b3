// "Duplicar Tarefas por Filial": the task rows of one origin branch copied to
// a set of destination branches; pairs already there are left as they are.
#pragma once

#include "nDMPowerParam_U.h"
#include "tasks/nVyrInsercaoTarefaEstab_U.h"

class TnClientDataSet;

class TnVyrDPTransportarTarefaEstab : public TnDMPowerParam {
public:
    explicit TnVyrDPTransportarTarefaEstab(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;
    void npqPowerParamParamChange(TnItemPowerParam& item);

    int Atualizados() const { return FAtualizados; }

private:
    void DuplicarEstab(const TnClientDataSet& destino, TnClientDataSet& origem, TnProgresso& progresso);
    QVariant Responsavel(const TnClientDataSet& origem, const QVariant& usuarioEstab) const;

    TnVyrInsercaoTarefaEstab FInsercao;
    int FSelecaoUsuario = -1;
    QVariant FUsuario;
    int FAtualizados = 0;
};
