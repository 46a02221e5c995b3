// The configurations of module entry counting (CFGAPONTMODULO): which
// subdivisions of the suite's modules are counted and how; which date picks
// a module's entries and which office service each subdivision stands for
// are its two details.
#pragma once

#include "nDMDataSet_U.h"

#include <QStringList>

class TnVyrDMCfgApontModulo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCFGAPONT"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;

    // Ticking one subdivision of an exclusive pair unticks the other.
    void nClientDataSetMODULOSUBDIVISAOChange(TnField& campo);

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void ValidarDado() override;
    void nClientDataSetAfterOpen(TnClientDataSet&) override { LembrarSubdivisoes(); }
    void nClientDataSetAfterScroll(TnClientDataSet&) override { LembrarSubdivisoes(); }
    void nClientDataSetAfterInsert(TnClientDataSet&) override { LembrarSubdivisoes(); }
    void nClientDataSetAfterCancel(TnClientDataSet&) override { LembrarSubdivisoes(); }

private:
    void LembrarSubdivisoes();

    QStringList FSubdivisoes;   // the row's subdivisions before the last change
};
