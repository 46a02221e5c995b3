// The module's settings per client company (CFGEMPRESAVYR): a profit margin
// and the complexity factor the cost reports multiply a company's cost by.
// A screen of its own here; inside the company register's module a page of
// the company's screen, with the entry-count configurations on a second tab.
#pragma once

#include "nDMDataSet_U.h"

class TnVyrDMCfgEmpresaVyr : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;
    // Follows the company the host screen left in "gCodigoEmpresa".
    void ConfigurarTabela() override;

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void nClientDataSetOnNewRecord(TnClientDataSet&) override;

private:
    bool PaginaDaEmpresa() const { return TipoForm() == ntfCadPage; }
};
