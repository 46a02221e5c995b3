// Items of the office purchase notes (ITEMNEESCRIT), the grid under a note:
// the quantity bought in its unit, its total and, in QTDEMATLCONV, the
// quantity in the material's own unit; the note's total under the grid.
#pragma once

#include "nDMDataSet_U.h"
#include "nDecimal_U.h"

class TnVyrDMItemNEEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPESSOA;NUMERONE;SERIENE;CODIGOMATLESCRIT"); }
    static TnDefinicaoForm Definicao();

    // The caption of the note's total under the grid.
    static QString RotuloTotal() { return QStringLiteral("Total Itens"); }

    void nClientDataSetQTDEMATLChange(TnField& campo);

protected:
    void ConfigurarAutoValor() override;
    void DepoisConfigurar(TnFormulario& form) override;
    void DoFormDestroy() override { FNotaTotalizada.clear(); }
    void nClientDataSetAfterOpen(TnClientDataSet&) override { AtualizarTotalItens(); }
    void nClientDataSetAfterPost(TnClientDataSet&) override { AtualizarTotalItens(); }
    void nClientDataSetAfterDelete(TnClientDataSet&) override { AtualizarTotalItens(); }
    void nClientDataSetAfterScroll(TnClientDataSet&) override;

private:
    bool Editando() const;
    void CalcularTotal();
    void CalcularQtdeConvertida();
    QVariantList ChaveNota() const;
    void AtualizarTotalItens();

    QVariantList FNotaTotalizada;
};
