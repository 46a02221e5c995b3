// "Consulta Geral": everything the office knows about a client company in one
// window. Two side buttons each replace the docked panels by their group's:
// "&Geral" the registration panel, "&Adm / Fin" billing, receivables, costs
// and contact history, which take the company typed in the Geral panel. The
// inquiry owns its panels: a group's panels (their forms first) go when the
// other group opens and when the inquiry goes.
#pragma once

#include <memory>
#include <vector>

#include "nDMPowerParam_U.h"

class TnVyrDPConsultaGeral : public TnDMPowerParam {
    Q_OBJECT
public:
    explicit TnVyrDPConsultaGeral(QObject* owner = nullptr);
    ~TnVyrDPConsultaGeral() override;

    static TnPerModulos Modulos();
    static TnDefinicaoForm Definicao();

    QString GetFormClass() const override { return QStringLiteral("TnVyrFPConsultaGeral"); }
    void Executar() override;
    void DepoisConfigurar(TnFormulario& form) override;
    void DoFormDestroy() override;

    void btnExGeralClick();
    void btnExAdmFinClick();

    // The panels shown now, in their tabs' order; the latest of each kind.
    QList<TnDMPowerParam*> Paineis() const;
    TnDMPowerParam* Geral() const { return FGeral; }
    TnDMPowerParam* Faturamento() const { return FFaturamento; }
    TnDMPowerParam* Financeiro() const { return FFinanceiro; }
    TnDMPowerParam* Custos() const { return FCustos; }
    TnDMPowerParam* HistCont() const { return FHistCont; }

private:
    TnDMPowerParam* CriarPainel(const QString& nomeClasse, TnDMPowerParam*& campo);
    void LiberarPaineis();

    std::vector<std::unique_ptr<TnDM>> FPaineis;
    TnDMPowerParam* FGeral = nullptr;
    TnDMPowerParam* FHistCont = nullptr;
    TnDMPowerParam* FFaturamento = nullptr;
    TnDMPowerParam* FFinanceiro = nullptr;
    TnDMPowerParam* FCustos = nullptr;
};
