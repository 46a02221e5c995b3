// The module-wide period selection: ten pairs of dates, one pair shown.
#pragma once

#include "nDMSelecao_U.h"

class TnVyrDMSelecao : public TnDMSelecao {
    Q_OBJECT
public:
    explicit TnVyrDMSelecao(QObject* owner = nullptr);

    // The ten dated columns, in the order of their pairs.
    static const QStringList& Colunas();

    void DataModuleCreate() override;
    bool Atualizar(TnDialogoSelecao& dialogo, const QString& nomes) override;
    void FormCloseQuery(TnDialogoSelecao& dialogo, bool& podeFechar) override;
    bool ShowSelecionar(const QStringList& nomes) override;
    void DepoisConfirmacao(TnDialogoSelecao& dialogo) override;
    int QuantidadeDeParametrosMostrar() const override { return 2; }

private:
    void CopiarParaTodosOsPares(const TnDialogoSelecao& dialogo);

    TnSelecao FCopia;   // all twenty while the dialog is shown
};
