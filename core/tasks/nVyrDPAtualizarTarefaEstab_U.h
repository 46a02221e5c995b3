// "Gerar Tarefas por Filial": every analytic task of the plan, narrowed by
// code and classification, assigned to every selected branch; pairs already
// there are left as they are.
#pragma once

#include "nDMPowerParam_U.h"
#include "tasks/nVyrInsercaoTarefaEstab_U.h"

class TnClientDataSet;

class TnVyrDPAtualizarTarefaEstab : public TnDMPowerParam {
public:
    explicit TnVyrDPAtualizarTarefaEstab(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;
    void npqPowerParamParamChange(TnItemPowerParam& item);

    int Gerados() const { return FGerados; }

private:
    QString SqlEstabs() const;
    QString SqlTarefas() const;
    void GerarEstab(const TnClientDataSet& estab, TnClientDataSet& tarefas, TnProgresso& progresso);
    QVariant Responsavel(const TnClientDataSet& tarefa, const QVariant& usuarioEstab) const;

    TnVyrInsercaoTarefaEstab FInsercao;
    bool FUsuarioConfigurado = true;
    QVariant FUsuario;
    int FGerados = 0;
};
