// "Alterar Estrutura das Tarefas": a new classification mask for the task
// plan; every task's classification is laid out anew under it and the mask
// stored, in one transaction that is undone whole on any failure.
#pragma once

#include "nDMPowerParam_U.h"

class TnClientDataSet;

class TnVyrDPAlterarClassifTarefa : public TnDMPowerParam {
public:
    explicit TnVyrDPAlterarClassifTarefa(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;
    void DepoisConfigurar(TnFormulario& form) override;
    void Executar() override;

    // The mask OPCAOSISTEMA holds; null when none.
    static QVariant LerMascara();
    int Alterados() const { return FAlterados; }

private:
    void MostrarMascaraAtual();
    QString NovaMascara() const;
    void Reescrever(TnClientDataSet& tarefas, const QString& mascara, TnProgresso& progresso);

    QVariant FMascaraAtual;
    int FAlterados = 0;
};
