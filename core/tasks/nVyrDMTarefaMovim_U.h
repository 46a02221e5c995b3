// Task movements (TAREFAMOVIM): each occurrence of an assigned task on a date
// for an establishment, open or done, with the values of the task's extra
// fields in VALORMOVIM.
#pragma once

#include "nDMDataSet_U.h"
#include "nPowerParam_U.h"

#include <memory>

class TnVyrDMTarefaMovim : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA;DATATAREFA"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;

    // ---- The extra fields of the row, for the VALORMOVIM control
    // CAMPOTAREFA of the row's task; empty without a task or extra fields.
    QString DefinicaoTarefa() const;
    // The task's set with the row's values in its items (empty without one).
    std::unique_ptr<TnpqPowerParam> CamposDoMovimento() const;
    // Stores the items' values in VALORMOVIM, putting the row in edit.
    void GravarCamposDoMovimento(const TnpqPowerParam& conjunto);
    // The set the control shows; rebuilt when the task changes.
    const TnpqPowerParam* CamposCarregados() const { return FCampos.get(); }

    void nClientDataSetCODIGOTAREFAChange(TnField& campo);

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void ConfigurarCampo(TnField* campo) override;
    void ConfigurarAutoValor() override;
    void nClientDataSetAfterScroll(TnClientDataSet&) override { CarregarCampos(); }
    void nClientDataSetAfterInsert(TnClientDataSet&) override { CarregarCampos(); }
    void nClientDataSetAfterCancel(TnClientDataSet&) override { CarregarCampos(); }
    void nClientDataSetAfterPost(TnClientDataSet&) override { MostrarAlteracao(); }

private:
    void CarregarCampos();
    void MostrarAlteracao();
    int UsuarioLogado() const;

    std::unique_ptr<TnpqPowerParam> FCampos;
};
