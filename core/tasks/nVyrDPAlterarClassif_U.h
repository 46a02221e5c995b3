// A new classification mask for one of the module's classified plans (tasks,
// office costs): every code laid out anew under it and the mask stored, in
// one transaction that is undone whole on any failure. Each plan's process
// names its table, columns and messages.
#pragma once

#include "nDMPowerParam_U.h"

class TnClientDataSet;

struct TnVyrPlanoClassif {
    QString Caption;
    QString Tabela, Chave, Classif;
    QString ColunaMascara;      // of OPCAOSISTEMA
    QString Mensagens;          // the catalogue's prefix: "nVyrSAlterarEstrPTarefa" + "Inexistente"...
    // An empty plan: the mask stored without asking, or nothing done at all.
    bool MascaraSemItens = true;
};

class TnVyrDPAlterarClassif : public TnDMPowerParam {
public:
    TnVyrDPAlterarClassif(const TnVyrPlanoClassif& plano, QObject* owner);

    void DataModuleCreate() override;
    void DepoisConfigurar(TnFormulario& form) override;
    void Executar() override;

    // The mask OPCAOSISTEMA holds; null when none.
    QVariant LerMascara() const;
    int Alterados() const { return FAlterados; }

private:
    QString Msg(const char* sufixo) const;
    void MostrarMascaraAtual();
    QString NovaMascara() const;
    QString Reformatar(const QString& mascara, const QString& antiga) const;
    void Reescrever(TnClientDataSet& linhas, const QString& mascara, TnProgresso& progresso);
    void Concluir(const QString& mascara, qint64 inicio);

    TnVyrPlanoClassif FPlano;
    QVariant FMascaraAtual;
    int FAlterados = 0;
};
