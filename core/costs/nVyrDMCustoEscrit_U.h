// The office's cost plan (CUSTOESCRIT): cost items as a classified tree of
// titles (synthetic) and items (analytic), the classification written under
// OPCAOSISTEMA.MASCCLASSIFCUSTOESCRIT.
#pragma once

#include "nClassificacao_U.h"
#include "nDMDataSet_U.h"

class TnVyrDMCustoEscrit : public TnDMClientDataSet {
public:
    explicit TnVyrDMCustoEscrit(QObject* owner = nullptr);

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCUSTOESCRIT"); }
    static TnDefinicaoForm Definicao();

    // Keeps the plan a tree; active while the data set is open.
    TnClassification nClassification;

    // The text the classification edit shows after a key is released.
    QString ClassifContaDoKeyUp(int tecla, const QString& texto) const;
    void nClientDataSetCLASSIFCUSTOESCRITSetText(TnField& campo, const QString& texto);
    void nClientDataSetTIPOCUSTOESCRITChange(TnField& campo) { ChecarConfigurarCampo(campo); }

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void ConfigurarCampo(TnField* campo) override;
    void ConfigurarAutoValor() override;

    void nClientDataSetAfterOpen(TnClientDataSet& ds) override { nClassification.Abrir(ds.Conexao); }
    void nClientDataSetAfterClose(TnClientDataSet&) override { nClassification.Fechar(); }
    void nClientDataSetBeforePost(TnClientDataSet& ds) override { nClassification.ChecarGravacao(ds); }
    void nClientDataSetAfterPost(TnClientDataSet& ds) override { nClassification.Gravado(ds); }
    void nClientDataSetAfterRefresh(TnClientDataSet&) override { nClassification.Refresh(); }
    void nClientDataSetBeforeDelete(TnClientDataSet& ds) override { nClassification.ChecarExclusao(ds); }
    void nClientDataSetAfterDelete(TnClientDataSet&) override { nClassification.SincroDeletar(); }

private:
    bool Sintetico() const { return Campo("TIPOCUSTOESCRIT").AsInteger() == 1; }
};
