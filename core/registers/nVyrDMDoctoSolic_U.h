// Document requests (DOCTOSOLIC): on which date the office asked for a
// document type for a branch, whether it was really requested, and a note.
#pragma once

#include "nDMDataSet_U.h"

class TnVyrDMDoctoSolic : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO;DATASOLICDOCTO"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("DataSolicDocto_MAIORIGUAL;DataSolicDocto_MENORIGUAL"); }
    static TnDefinicaoForm Definicao();

    // The row's document type's web page in the default browser: a message
    // without a type, nothing for a type without a page.
    void AbrirPaginaInternet();

protected:
    void DepoisConfigurar(TnFormulario& form) override;
};
