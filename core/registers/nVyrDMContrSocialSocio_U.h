// Partners per contract (CONTRSOCIALSOCIO): whom a contract brings in,
// changes or removes, with their share of the quotas. The contract is picked
// among the current company's contracts.
#pragma once

#include "nDMDataSet_U.h"

class TnVyrDMContrSocialSocio : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;DATACONTRATO;CODIGOSOCIO"); }
    static TnDefinicaoForm Definicao();

    bool PesquisarCampo(TnField& campo) override;
    // The contract picker: the contracts consult, filtered to the row's
    // company when it has one; the chosen contract's whole key goes into the
    // row, editing it, or starting one in an empty register.
    void nClientDataSetDATACONTRATODefIntButtonClick();
};
