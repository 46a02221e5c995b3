// The office's variable cost postings (CUSTOESCRITAPONT): a quantity of an
// analytic cost item at a unit value charged to a client company on a day,
// optionally naming the department and the activity.
#pragma once

#include "nDMDataSet_U.h"

class TnVyrDMCustoEscritApont : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;DATACUSTO;CODIGOCUSTOESCRIT;SEQAPONT"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("DataCusto_MAIORIGUAL;DataCusto_MENORIGUAL"); }
    static TnDefinicaoForm Definicao();

    // The item chosen brings its department and, for a unit value not yet
    // positive, its value.
    void nClientDataSetCODIGOCUSTOESCRITDefIntExit(TnField& campo);
    void nClientDataSetVALORUNITCUSTODefIntExit(TnField& campo);
    void nClientDataSetQTDECUSTODefIntExit(TnField& campo);
    // A change of company or day proposes the sequence again.
    void nClientDataSetChaveChange(TnField& campo);

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void ValidarDado() override;

private:
    bool Editando() const;
    void CalcularTotal();
    void ProporSequencia();

    QVariant FSeqProposta;
};
