// What the two monthly cost follow-up inquiries share: a period of months, a
// listing, companies and an order; the run lays the entity's figures out on
// the "Demonstrativo" tab, one column per month, the average and the fees,
// and a total row; a tool button prints them.
#pragma once

#include "costs/nVyrDadosAcompMensal_U.h"
#include "nClientDataSet_U.h"
#include "nDMPowerParamTab_U.h"
#include "nRelatorio_U.h"

#include <QVariantMap>
#include <memory>

class TnVyrDPAcompMensal : public TnDMPowerParamTab {
public:
    void ValidarDado() override;
    void DepoisConfigurar(TnFormulario& form) override;
    void Executar() override;
    void actExibirRelatorioCustos();
    QStringList PegarRelatorios() const { return {FRelatorio}; }

    // The report of the last run, with its parameters; the grid is its data set.
    TnRelatorio Relatorio() const;
    QVariantMap ParametrosRelatorio() const;

    const TnDadosAcompMensal* Dados() const { return FDados.get(); }
    int NumMeses() const { return FNumMeses; }
    static QString NomeColunaMes(QDate mes) { return mes.toString(QStringLiteral("MMyyyy")); }

    TnClientDataSet* const nClientDataSet = new TnClientDataSet(this);

protected:
    TnVyrDPAcompMensal(const char* caption, const char* relatorio, const QStringList& listar, QObject* owner);
    virtual std::unique_ptr<TnDadosAcompMensal> CriarDados() const = 0;

private:
    bool Horas() const { return FListar == nlcHoras; }
    void MontarCampos();
    TnField& CampoValor(const QString& nome, const QString& label);
    void Linha(const QVariant& codigo, const QString& nome, const QList<TnDecimal>& meses, const TnDecimal& media,
               const TnDecimal& honorarios);
    QVariant Valor(const TnDecimal& v) const;

    QString FRelatorio;
    QDateTime FDataInicial, FDataFinal;
    int FNumMeses = 0;
    TnListarCustoTempo FListar = nlcCustoFixo;
    QString FCodigoEmpresa;
    TnOrdenarCustoTempo FOrdenar = nocEmpresa;
    std::unique_ptr<TnDadosAcompMensal> FDados;
};
