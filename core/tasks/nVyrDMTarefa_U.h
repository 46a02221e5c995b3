// The task plan register (TAREFA): the office's recurring tasks as a classified
// tree of titles (synthetic) and tasks (analytic).
#pragma once

#include "nClassificacao_U.h"
#include "nDMDataSet_U.h"
#include "nPowerParam_U.h"

#include <functional>
#include <memory>

// Opens the framework's parameter configuration form on the set, modally
// (TnpqFormCfgParam::Editar); true on OK, with the set holding what the user

// The highest due day of a period (1 weekly 7, 2 ten-day 10, 3 fortnightly 15,
// 4 monthly 31); 0 for a period without a day rule.
int nVyrLimiteDiaPeriodo(int periodo);

// The caption of the due day's label for a period ("Dia Semana", ...).
QString nVyrRotuloDiaPeriodo(int periodo);

class TnVyrDMTarefa : public TnDMClientDataSet {
public:
    explicit TnVyrDMTarefa(QObject* owner = nullptr);

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTAREFA"); }
    static TnDefinicaoForm Definicao();

    // Keeps the plan a tree; active while the data set is open.
    TnClassification nClassification;

    void DataModuleCreate() override;

    // ---- The classification typed under OPCAOSISTEMA.MASCCLASSIFTAREFA
    // The text the edit shows after a key is released (the typed character is
    // already at its end). Keys other than digits, "." and "," leave it alone.
    QString ClassifContaDoKeyUp(int tecla, const QString& texto) const;
    void nClientDataSetCLASSIFTAREFASetText(TnField& campo, const QString& texto);

    // ---- Extra fields ("Detalhe Tarefa"), kept in CAMPOTAREFA as object text
    // The row's set: empty when CAMPOTAREFA is.
    std::unique_ptr<TnpqPowerParam> CamposExtras() const;
    // Stores the set in the row, putting it in edit; only analytic tasks have one.
    void GravarCamposExtras(const TnpqPowerParam& conjunto);
    // The tool button's click: edits the set through FConfigurarPowerParam.
    void DetalheTarefa();

    // ---- Change handlers wired in the definition
    void nClientDataSetTIPOTAREFAChange(TnField& campo) { ChecarConfigurarCampo(campo); }
    void nClientDataSetPERIODOTAREFAChange(TnField& campo) { ChecarConfigurarCampo(campo); }
    void nClientDataSetPERIODOTAREFADIADefIntChange(TnField& campo) { ChecarConfigurarCampo(campo); }

protected:
    void DepoisConfigurar(TnFormulario& form) override;
    void ConfigurarCampo(TnField* campo) override;
    void ConfigurarAutoValor() override;
    void ConfigurarAutoRequerido(TnField* campo) override;
    void ValidarDado() override;

    void nClientDataSetAfterOpen(TnClientDataSet&) override;
    void nClientDataSetAfterClose(TnClientDataSet&) override;
    void nClientDataSetBeforePost(TnClientDataSet&) override;
    void nClientDataSetAfterPost(TnClientDataSet&) override;
    void nClientDataSetAfterRefresh(TnClientDataSet&) override;
    void nClientDataSetBeforeDelete(TnClientDataSet&) override;
    void nClientDataSetAfterDelete(TnClientDataSet&) override;

private:
    void ValidarDiaDoPeriodo();
    void RotularDia(int periodo);
    void HabilitarDetalhe(bool ligado);
    bool Sintetica() const;
    QVariant CodigoTarefa() const;
};
