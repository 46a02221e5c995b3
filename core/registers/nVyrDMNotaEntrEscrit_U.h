// Office purchase notes (NOTAENTRESCRIT): the supplier's note of the materials
// the office buys, with its items as a grid under it; a new note opens its
// payable in the payables register.
#pragma once

#include "nDMDataSet_U.h"

class TnVyrDMNotaEntrEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPESSOA;NUMERONE;SERIENE"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("DataEntradaNe_MAIORIGUAL;DataEntradaNe_MENORIGUAL"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;

    // The finance-side person of a supplier, inserted when it has none.
    int BuscaCodigoPessoaFin(int codigoPessoa) const;

    void nClientDataSetCODIGOPESSOASetText(TnField& campo, const QString& texto);

protected:
    void AntesConfigurar(TnFormulario& form) override { (void)form; VerificarConversaoFinanceiro(); }
    void DepoisConfigurar(TnFormulario& form) override;
    void ValidarDado() override;
    void nClientDataSetAfterInsert(TnClientDataSet&) override { FNovaNota = true; }
    void nClientDataSetAfterCancel(TnClientDataSet&) override { FNovaNota = false; }
    void nClientDataSetAfterPost(TnClientDataSet&) override;

private:
    TnDMConexao& Conexao() const;
    void VerificarConversaoFinanceiro() const;
    bool ConversaoPendente() const;
    bool ConversaoConcluida() const;
    void AbrirProcessoMultiplasContasPagar();
    void ExcluirItens();

    bool FNovaNota = false;
};
