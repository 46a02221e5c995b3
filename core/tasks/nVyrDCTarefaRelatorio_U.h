// The task plan in the order of its classification, with the columns the
// reports print; its search keeps the titles above the tasks it finds.
#pragma once

#include "nDMDataSet_U.h"
#include "nExpressaoFiltro_U.h"

class TnVyrDCTarefaRelatorio : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;

    // The consult's search as a filter text; empty shows every row. Titles
    // (synthetic rows) pass whatever it says, unless FiltrarTudo is set.
    void Pesquisar(const QString& filtro);
    void SetFiltrarTudo(bool ligado);
    bool FiltrarTudo() const { return FFiltrarTudo; }

protected:
    void nClientDataSetAfterOpen(TnClientDataSet&) override { Refiltrar(); }
    void nClientDataSetFilterRecord(TnClientDataSet& ds, bool& aceito) override;

private:
    void Refiltrar();

    TnExpressaoFiltro FPesquisa;
    bool FFiltrarTudo = false;
};
