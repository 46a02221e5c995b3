/*
 * Adapts the cost-by-time calculation to the shared monthly run. ValidarDado restricts the
 * apportionment choice, CalcularMes turns that choice into the calculation's enum, and each
 * company returned becomes a total that knows its table and columns.
 */
#include "costs/nVyrDPApurarCusto_U.h"

#include "costs/nVyrCustoTempo_U.h"
#include "nExcecao_U.h"
#include "nRegistroClasse_U.h"

namespace {

// One company's month as a TOTALCUSTO row; it carries the whole calculated record, of which
// ValoresMes hands over three values.
class TTotalCusto : public TnTotalCustoMes {
public:
    using TnTotalCustoMes::TnTotalCustoMes;
    QString Tabela() const override { return QStringLiteral("TOTALCUSTO"); }

protected:
    void ValoresMes(QList<QPair<QString, QVariant>>& v) const override {
        v.append({QStringLiteral("TEMPOUSO"), Custo.Segundos});
        v.append({QStringLiteral("CUSTOTOTAL"), Custo.CustoTotal.ParaVariant()});
        v.append({QStringLiteral("CUSTOFIXO"), Custo.CustoFixo.ParaVariant()});
    }

public:
    TnVyrCustoTempoEmpresa Custo;
};

}  // namespace

TnVyrDPApurarCusto::TnVyrDPApurarCusto(QObject* owner)
    : TnVyrDPApuracaoCusto(owner, "Apurar Custos por Tempo", "TOTALCUSTO") {
    TnItemPowerParam& rateio = npqPowerParam.Adicionar("pRateioHoras", "Rateio de Horas", ntcComboBox, ftString, true);
    rateio.NomesValores = {"Pelas Horas em Cada Empresa=1", "Pelo Total de Empresas=2",
                           "Pelo Total de Empresas Com Margem de Lucro Configurada=3"};
}

// Under rights control, as every other action of the menu.
TnDefinicaoForm TnVyrDPApurarCusto::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {
        {.Caption = "Apurar Custos por Tempo", .Category = "02 Movimentos\\25 Custos e Produtividade", .Index = 45}};
    d.DataSet.Caption = QStringLiteral("Apurar Custos por Tempo");
    return d;
}

void TnVyrDPApurarCusto::ValidarDado() {
    TnVyrDPApuracaoCusto::ValidarDado();
    // Empty or non-numeric text converts to 0. CalcularMes casts this same parameter to the enum
    // without looking again, so the range has to be enforced here.
    const int rateio = GetValues("pRateioHoras").trimmed().toInt();
    if (rateio < nrhPorEmpresa || rateio > nrhTotalComMargem)
        throw EnParam(QStringLiteral("pRateioHoras"), QStringLiteral("Informe o rateio de horas."));
}

QString TnVyrDPApurarCusto::CalcularMes(const QDate& mes) {
    const TnVyrCustoTempoMes m =
        nVyrCalcularCustoTempo(mes, static_cast<TnRateioHoras>(GetValues("pRateioHoras").trimmed().toInt()));
    // A month without companies adds no total; its notice is still returned.
    for (const TnVyrCustoTempoEmpresa& e : m.Empresas) NovoTotal<TTotalCusto>(e.CodigoEmpresa, mes).Custo = e;
    return m.Aviso();
}

N_REGISTRAR_CLASSE(TnVyrDPApurarCusto)
