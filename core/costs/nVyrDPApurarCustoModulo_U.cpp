/*
 * Feeds the shared monthly cost run with the figures of the cost table and can print the same
 * table instead. Both paths build their calculator through Tabela(), which reads the company,
 * calculation and complexity parameters at each call, so stored totals and printed rows follow the
 * same settings. CalcularMes serves the run one month at a time; TabelaPeriodo walks the whole
 * period and hands its months to the report.
 */
#include "costs/nVyrDPApurarCustoModulo_U.h"

#include "costs/nTotalCustoApont_U.h"
#include "costs/nVyrMesCompetencia_U.h"
#include "costs/nVyrRRTabelaCustos_U.h"
#include "nClientDataSet_U.h"
#include "nMostrarRelatorio_U.h"
#include "nRegistroClasse_U.h"

TnVyrDPApurarCustoModulo::TnVyrDPApurarCustoModulo(QObject* owner)
    : TnVyrDPApuracaoCusto(owner, "Apurar Custos por Apontamentos Módulos", "TOTALCUSTOAPONT") {
    TnpqPowerParam& p = npqPowerParam;
    p.Adicionar("pCalcular", "Calcular", ntcCheckListBox).NomesValores = {"Automáticos=1", "Digitados=2",
                                                                          "Importados=3"};
    p.Adicionar("pComplexidade", "Complexidade", ntcComboBox).NomesValores = {"Não=1", "Fechar Total Custo=2",
                                                                              "Acrescer Total Custo=3"};
}

TnDefinicaoForm TnVyrDPApurarCustoModulo::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Apurar Custos por Apontamentos Módulos",
                        .Category = "02 Movimentos\\25 Custos e Produtividade",
                        .Index = 38}};
    d.DataSet.Caption = QStringLiteral("Apurar Custos por Apontamentos Módulos");
    return d;
}

void TnVyrDPApurarCustoModulo::DepoisConfigurar(TnFormulario& form) {
    TnVyrDPApuracaoCusto::DepoisConfigurar(form);
    form.CriarToolButton(QStringLiteral("Imprimir Tabela de Custos"), QStringLiteral("Imprimir Tabela de Custos"), 50,
                         [this](TnAction&) { actImprimirTabelaCustos(); }, QStringLiteral("F6"));
}

// Hides the base's Tabela(), which answers the name of the table stored to: an unqualified call in
// this class gets the calculator.
TnVyrTabelaCustos TnVyrDPApurarCustoModulo::Tabela() const {
    return TnVyrTabelaCustos(GetValues("pCodigoEmpresa"), GetValues("pCalcular"), GetValues("pComplexidade"));
}

QString TnVyrDPApurarCustoModulo::CalcularMes(const QDate& mes) {
    const TnMesTabelaCustos tabela = Tabela().Mes(mes);
    for (const TnEmpresaTabelaCustos& e : tabela.Empresas) {
        TTotalCustoApont& t = NovoTotal<TTotalCustoApont>(e.Empresa, mes);
        t.TempoUso = e.TempoUso;
        t.QtdeImpressao = e.Paginas;
        t.CustoFixo = e.CustoFixo;
        t.CustoTotal = e.CustoTotal;
    }
    return tabela.Avisos;
}

QVector<TnMesTabelaCustos> TnVyrDPApurarCustoModulo::TabelaPeriodo() {
    // The print button comes here without passing through Executar, so the parameters are checked
    // before the dates are used.
    ValidarDado();
    const TnVyrTabelaCustos tabela = Tabela();
    QVector<TnMesTabelaCustos> r;
    // Both ends go to the start of their month and the last one counts: 15/01 to 10/03 gives
    // January, February and March.
    const QDate fim = nVyrInicioMes(GetAsDate("pDataFinal"));
    for (QDate mes = nVyrInicioMes(GetAsDate("pDataInicial")); mes <= fim; mes = mes.addMonths(1))
        r.append(tabela.Mes(mes));
    return r;
}

void TnVyrDPApurarCustoModulo::actImprimirTabelaCustos() {
    // The report gets only a raw pointer to the rows, so this owner must live until the call ends.
    const auto linhas = nVyrLinhasTabelaCustos(TabelaPeriodo());
    nMostrarRelatorio(nVyrRelatorioTabelaCustos(), nVyrVariaveisTabelaCustos(*this),
                      {{linhas->objectName(), linhas.get()}}, this);
}

N_REGISTRAR_CLASSE(TnVyrDPApurarCustoModulo)
