// "Custos": month by month over a date range, what a company costs the
// office (by time, by module entries), its printed pages and usage time (per
// user under the row), its fiscal and accounting entries and its active
// employees, with the month's average. Each run lays out
// the month columns of its range; the values stay numbers (they sort as
// numbers) and show as money, counts or hours by the row's kind.
#pragma once

#include "nClientDataSet_U.h"
#include "nDMPowerParamTab_U.h"

class TnVyrDPConsultaGeralCustos : public TnDMPowerParamTab {
    Q_OBJECT
public:
    explicit TnVyrDPConsultaGeralCustos(QObject* owner = nullptr);

    static TnPerModulos Modulos();
    static TnDefinicaoForm Definicao();

    void Executar() override;
    void DepoisConfigurar(TnFormulario& form) override;
    void MostrarDetalhe();
    int NumMeses() const { return FNumMeses; }
    // The month column's name: "032023".
    static QString NomeColunaMes(QDate mes);

    TnClientDataSet* const nClientDataSet = new TnClientDataSet(this);
    TnClientDataSet* const nClientDataSetDet = new TnClientDataSet(this);

private:
    using TnMeses = QHash<QDate, TnDecimal>;   // month's first day: value

    QVariantList Faixa() const;
    TnMeses PorMes(const char* tabela, const char* data, const QString& valor) const;
    void CarregarUsuarios(const char* tabela, const char* data, const char* valor, int tipo);
    void CarregarFiscais();
    void Quantidade(int tipo, const char* info, const TnMeses& meses);
    TnDecimal Media(int tipo, const TnDecimal& soma) const;
    TnMeses FuncionariosAtivos() const;
    void MontarColunas(TnClientDataSet& ds, const char* campoInfo, const char* labelInfo);
    // One summary row (and its one-line detail when detalhe is given) of a
    // column of the monthly totals table, the months without a row 0.
    void CarregarTotais(const char* tabela, const char* coluna, int tipo, const char* info, const char* detalhe);
    void Linha(TnClientDataSet& ds, const char* campoInfo, int tipo, const QString& info,
               const TnMeses& valores);

    int FNumMeses = 0;
    QDate FPrimeiroMes;
};
