// "Importar Plano Específico para Custos": fills an empty cost plan from one
// company's chart of accounts in the accounting module, the chosen first-level
// groups' accounts becoming items with their classification, type and name,
// the groups' mask the plan's mask; all in one transaction.
#pragma once

#include "nDMPowerParam_U.h"

#include <QList>

class TnClientDataSet;

class TnVyrDPImportarPlanoEspec : public TnDMPowerParam {
public:
    explicit TnVyrDPImportarPlanoEspec(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;
    int Importados() const { return FImportados; }

private:
    QStringList Grupos() const;
    QString MascaraDosGrupos(int empresa, const QStringList& grupos) const;
    std::unique_ptr<TnClientDataSet> Contas(int empresa, const QStringList& grupos) const;
    static QList<int> Codigos(TnClientDataSet& contas);
    void Gravar(TnClientDataSet& contas, const QList<int>& codigos, const QString& mascara, int empresa);

    int FImportados = 0;
};
