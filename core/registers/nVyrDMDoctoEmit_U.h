// Issued documents (DOCTOEMIT): a branch's document of a type, its issue
// date, the request it answers, its due date and protocol number. Dates are
// proposed from the type and the last request, their order is checked, and a
// new document can record the next request of the same document.
#pragma once

#include "nControleForm_U.h"
#include "nDMDataSet_U.h"
#include "nFDQuery_U.h"

#include <memory>

class TnVyrDMDoctoEmit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;
    ~TnVyrDMDoctoEmit() override;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO;DATAEMISSAODOCTO"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("DataEmissaoDocto_MAIORIGUAL;DataEmissaoDocto_MENORIGUAL"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;

    // On entering the request date: the latest request made for the same
    // document up to the issue date, when the field is empty.
    void nClientDataSetDATASOLICDOCTOEnter(TnField& campo);
    // On entering the due date: the issue date plus the type's validity,
    // unless the user typed another date.
    void nClientDataSetDATAVCTODOCTOEnter(TnField& campo);

    // The new-request controls, once the form is built: "Gerar Nova
    // Solicitação", "Data Nova Solicitação", "Gerar Como Solicitado".
    TnControleForm* GerarNovaSolic() const { return FGerarNovaSolic.get(); }
    TnControleForm* DataNovaSolic() const { return FDataNovaSolic.get(); }
    TnControleForm* GerarComoSolic() const { return FGerarComoSolic.get(); }

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void DoFormDestroy() override;
    void ConfigurarCampo(TnField* campo) override;
    void ValidarDado() override;
    void nClientDataSetAfterInsert(TnClientDataSet&) override;
    void nClientDataSetAfterEdit(TnClientDataSet&) override { FVctoProposto = {}; }
    void nClientDataSetAfterPost(TnClientDataSet&) override;
    void nClientDataSetAfterCancel(TnClientDataSet&) override { MostrarNovaSolic(false); }

private:
    bool Editando() const;
    QVariant DiasDoTipo(const char* coluna) const;
    void ValidarDatas();
    bool NovaSolicPedida() const;
    void GravarNovaSolic(bool inserindo);
    void MostrarNovaSolic(bool ligado);
    void GerarNovaSolicChange(TnControleForm& controle);
    void DataNovaSolicEnter(TnControleForm& controle);

    std::unique_ptr<TnControleForm> FGerarNovaSolic;
    std::unique_ptr<TnControleForm> FDataNovaSolic;
    std::unique_ptr<TnControleForm> FGerarComoSolic;
    TnFDQuery nSQLDataSetSolic;
    QVariant FVctoProposto;   // the due date last proposed in this edit
};
