// The office's fixed costs per competence month (CUSTOESCRITFIXO): a value
// charged to an analytic cost item in a month, optionally borne by a
// department.
#pragma once

#include "nDMDataSet_U.h"

class TnVyrDMCustoEscritFixo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("COMPETCUSTO;CODIGOCUSTOESCRIT;SEQCUSTO"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("CompetCusto_MAIORIGUAL;CompetCusto_MENORIGUAL"); }
    static TnDefinicaoForm Definicao();

    // The item chosen brings its department and value.
    void nClientDataSetCODIGOCUSTOESCRITDefIntExit(TnField& campo);

protected:
    void ValidarDado() override;
};
