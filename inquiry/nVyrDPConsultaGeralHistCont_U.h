// "Histórico Contatos": a company's contacts that have history, and the
// history of the contacts selected as one read-only text, newest first.
#pragma once

#include "nClientDataSet_U.h"
#include "nDMPowerParamTab_U.h"

class TnVyrDPConsultaGeralHistCont : public TnDMPowerParamTab {
    Q_OBJECT
public:
    explicit TnVyrDPConsultaGeralHistCont(QObject* owner = nullptr);

    static TnPerModulos Modulos();
    static TnDefinicaoForm Definicao();

    void Executar() override;
    void DepoisConfigurar(TnFormulario& form) override;
    // The contacts selected (record numbers of the contacts' rows): their
    // history becomes the detail text.
    void SelecionarContatos(const QList<int>& linhas);
    QString Detalhe() const { return npqPowerParamContatoHistorico.GetValues(QStringLiteral("pDetalhe")); }

    TnpqPowerParam npqPowerParamContatoHistorico;
    TnClientDataSet* const nClientDataSetContatoHistorico = new TnClientDataSet(this);

private:
    QString TextoHistorico(const QStringList& contatos) const;
};
