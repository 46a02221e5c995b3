// "Consulta Geral de Empresas": a client company's registration read-only:
// its responsible accountant and partner, its head office and branches, its
// partners, its contacts with their phones and the history of its
// situation, each on a tab of its own; the branch and partner the grids
// stand on shown in full under them.
#pragma once

#include "nClientDataSet_U.h"
#include "nDMPowerParamTab_U.h"

class TnVyrDPConsultaGeralEmpresa : public TnDMPowerParamTab {
    Q_OBJECT
public:
    explicit TnVyrDPConsultaGeralEmpresa(QObject* owner = nullptr);

    static TnPerModulos Modulos();
    static TnDefinicaoForm Definicao();

    void Executar() override;
    void DepoisConfigurar(TnFormulario& form) override;
    // The displays of the branch and the partner the grids stand on.
    void nClientDataSetEstabAfterScroll();
    void nClientDataSetSocioAfterScroll();
    // A partner's personal items only for a person (CPF), the legal
    // representative's only for a minor.
    void SetarEnabledCamposPorTipoInscr();

    TnpqPowerParam npqPowerParamEmpresa;
    TnpqPowerParam npqPowerParamEstab;
    TnpqPowerParam npqPowerParamSocio;
    TnClientDataSet* const nClientDataSetEstab = new TnClientDataSet(this);
    TnClientDataSet* const nClientDataSetSocio = new TnClientDataSet(this);
    TnClientDataSet* const nClientDataSetContato = new TnClientDataSet(this);
    TnClientDataSet* const nClientDataSetSituacao = new TnClientDataSet(this);

private:
    void CarregarEmpresa(int empresa);
    void CarregarEstabs(int empresa);
    void CarregarSocios(int empresa);
    void CarregarContatos(int empresa);
    void CarregarSituacao(int empresa);
    void Exibir(const TnClientDataSet& ds, TnpqPowerParam& conjunto);
};
