/*
 * Runs a monthly inquiry by company and shows it as a grid whose columns depend on the period
 * asked for. ValidarDado turns the parameters into whole months and counts them; Executar rebuilds
 * the columns from that count, has the object from CriarDados load the figures, and writes one row
 * per company and a total. Printing reuses the same data set and the same validated parameters, so
 * it needs a run first. The listing chosen decides whether month cells are text in hours or
 * amounts, and CampoValor and Valor must agree on it.
 */
#include "costs/nVyrDPAcompMensal_U.h"

#include "costs/nVyrMesCompetencia_U.h"
#include "costs/nVyrRelatorioAcompMensal_U.h"
#include "nDataUtil_U.h"
#include "nExcecao_U.h"
#include "nGradeProcesso_U.h"
#include "nMensagens_U.h"
#include "nMostrarRelatorio_U.h"

namespace {

const char* const FormatoValor = "##,###,##0.00";

// Text that is not a number gives 0, so an unreadable choice becomes the enumeration's value 0 and
// raises no error.
int Inteiro(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Whole minutes as hours, "00:00" below one minute.
QString TextoHoras(const TnDecimal& minutos) {
    const qint64 inteiros = minutos.ParaInteiro();
    // Zero and negative minutes also show as "00:00".
    return inteiros < 1 ? QStringLiteral("00:00") : ConverteMinutoEmHoraStr(inteiros, false, QStringLiteral("%hh:%mm"));
}

}  // namespace

// A derived class supplies the caption, the report name and the listings. The list must not be
// empty, because its first entry becomes the default.
TnVyrDPAcompMensal::TnVyrDPAcompMensal(const char* caption, const char* relatorio, const QStringList& listar,
                                       QObject* owner)
    : TnDMPowerParamTab(owner), FRelatorio(QString::fromLatin1(relatorio)) {
    // The report receives the data set under this name, in actExibirRelatorioCustos.
    nClientDataSet->setObjectName(QStringLiteral("nClientDataSet"));
    nClientDataSet->nLogChanges = false;
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QString::fromUtf8(caption);
    nVyrParamCompetencia(p, "pDataInicial", "Data Inicial", "");
    nVyrParamCompetencia(p, "pDataFinal", "Data Final", "");
    TnItemPowerParam& l = p.Adicionar("pListar", "Listar", ntcComboBox, ftString, true);
    l.NomesValores = listar;
    // Takes the text after the last equals sign, so a first entry "Nome=1" would give the default
    // "1".
    l.SetValorPadrao(listar.constFirst().section(QLatin1Char('='), -1));
    TnItemPowerParam& e = p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftSmallint);
    e.Dicionario = QStringLiteral("CODIGOEMPRESA");
    e.MultiSelecao = true;
    TnItemPowerParam& o = p.Adicionar("pOrdenar", "Ordenar", ntcComboBox, ftString, true);
    o.NomesValores = {"Empresa=0", "Nome=1"};
    o.SetValorPadrao(QStringLiteral("0"));
}

// Fills the fields that Executar, the columns and the report parameters all read, so it must come
// before a run. The days typed do not count: the start moves to the first day of its month and the
// end to the last moment of its own.
void TnVyrDPAcompMensal::ValidarDado() {
    TnDMPowerParamTab::ValidarDado();
    FDataInicial = QDateTime(nVyrInicioMes(GetAsDate("pDataInicial")), QTime(0, 0));
    const QDate fim = GetAsDate("pDataFinal");
    FDataFinal = UltimoMomentoDia(QDate(fim.year(), fim.month(), fim.daysInMonth()));
    FListar = static_cast<TnListarCustoTempo>(Inteiro(GetValues("pListar")));
    FCodigoEmpresa = GetValues("pCodigoEmpresa");
    FOrdenar = static_cast<TnOrdenarCustoTempo>(Inteiro(GetValues("pOrdenar")));
    // Compared after the widening, so day 20 to day 5 of the same month is accepted as that one
    // month.
    if (FDataInicial > FDataFinal) throw EnErro(nMensagem("nVyrSDataInicialMaiorFinal"));
    FNumMeses = MonthsBetween(FDataInicial.date(), FDataFinal.date());
}

void TnVyrDPAcompMensal::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParamTab::DepoisConfigurar(form);
    TnGradeProcesso g;
    g.Nome = QStringLiteral("nDBGridEh");
    g.DataSet = nClientDataSet;
    // Sorting by a column could move the total row away from the end.
    g.OrdenarPorTitulo = false;
    // The company's code and name stay in view while the months scroll.
    g.ColunasFixas = 2;
    // The total row, without a company (the first field), in bold; even rows shaded.
    g.EstiloLinha = [](const TnClientDataSet& ds, int recNo, TnEstiloLinha& estilo) {
        if (recNo % 2 == 0) estilo.Cor = QStringLiteral("#DDDDDD");
        estilo.Negrito = ds.ValorLinha(recNo, 0).isNull();
    };
    form.CriarGrade(CriarTab(QStringLiteral("Demonstrativo")), g);
    form.CriarToolButton(QStringLiteral("Imprimir Dados da Consulta"), QStringLiteral("Imprimir Dados da Consulta"), 50,
                         [this](TnAction&) { actExibirRelatorioCustos(); }, QStringLiteral("F6"));
    SetTemAlteracao(false);
}

// The columns must exist before the first Linha, which looks them up by name. FDados is kept after
// the run because Dados() exposes it and printing checks for it.
void TnVyrDPAcompMensal::Executar() {
    TnDMPowerParamTab::Executar();
    Mensagem.Limpar();
    MontarCampos();
    FDados = CriarDados();
    FDados->DataInicial = FDataInicial;
    FDados->DataFinal = FDataFinal;
    FDados->CodigoEmpresa = FCodigoEmpresa;
    FDados->Listar = FListar;
    FDados->Ordenar = FOrdenar;
    FDados->CarregaDados();
    QList<TnDecimal> meses;
    for (const TnCustoTempoEmpresa& e : FDados->Empresas) {
        meses.clear();
        for (const TnMesCustoTempo& m : e.Meses) meses << m.Valor;
        Linha(e.CodigoEmpresa, e.NomeEmpresa, meses, e.Media, e.Honorarios);
    }
    // With no companies the grid stays empty, without a total row of zeros.
    if (!FDados->Empresas.isEmpty()) {
        TnDecimal soma(0);
        for (const TnDecimal& t : FDados->TotaisMeses) soma += t;
        // The average of the total row is taken from the monthly totals, not from the companies'
        // averages, which would add up their rounding. Totals of 100, 200 and 400 over three
        // months give 233.33.
        Linha(QVariant(), QStringLiteral("TOTAL"), FDados->TotaisMeses, (soma / TnDecimal(FNumMeses)).ComEscala(2),
              FDados->TotalHonorarios);
    }
    nClientDataSet->First();
}

void TnVyrDPAcompMensal::MontarCampos() {
    TnClientDataSet& ds = *nClientDataSet;
    // The columns of an earlier run may be of another period or another type, so the data set is
    // closed and its fields dropped before new ones are added.
    ds.Close();
    ds.LimparCampos();
    // The company must stay the first field: the grid's row style reads field 0 to recognise the
    // total row.
    ds.AdicionarCampo(QStringLiteral("CODIGOEMPRESA"), ftInteger).DisplayLabel = QStringLiteral("Empresa");
    TnField& nome = ds.AdicionarCampo(QStringLiteral("NOMEEMPRESA"), ftString, 50);
    nome.DisplayLabel = QStringLiteral("Nome");
    nome.DisplayWidth = 30;
    const QDate primeiro = FDataInicial.date();
    for (int i = 0; i < FNumMeses; ++i) {
        const QDate mes = primeiro.addMonths(i);
        CampoValor(NomeColunaMes(mes), MesAno(mes));
    }
    CampoValor(QStringLiteral("MEDIA"), QStringLiteral("Média"));
    // Fees are money in the hours listing too, so this column does not go through CampoValor.
    TnField& hon = ds.AdicionarCampo(QStringLiteral("HONORARIOS"), ftFMTBcd, 0, 2);
    hon.DisplayLabel = QStringLiteral("Hon.") + MesAno(FDataFinal.date());
    hon.DisplayFormat = QString::fromLatin1(FormatoValor);
    hon.DisplayWidth = 12;
    hon.Alignment = taRightJustify;
    ds.CreateDataSet();
}

// Hours are text and need no display format; other listings use a number with two decimals. Valor
// makes the same choice for the contents.
TnField& TnVyrDPAcompMensal::CampoValor(const QString& nome, const QString& label) {
    TnField& f = Horas() ? nClientDataSet->AdicionarCampo(nome, ftString, 10)
                         : nClientDataSet->AdicionarCampo(nome, ftFMTBcd, 0, 2);
    f.DisplayLabel = label;
    f.DisplayWidth = 12;
    f.Alignment = taRightJustify;
    if (!Horas()) f.DisplayFormat = QString::fromLatin1(FormatoValor);
    return f;
}

QVariant TnVyrDPAcompMensal::Valor(const TnDecimal& v) const {
    return Horas() ? QVariant(TextoHoras(v)) : v.ComEscala(2).ParaVariant();
}

// A null code marks the total row. The months are matched by position, item 0 being the first
// month of the period, so the list may not be longer than the month columns MontarCampos made.
void TnVyrDPAcompMensal::Linha(const QVariant& codigo, const QString& nome, const QList<TnDecimal>& meses,
                               const TnDecimal& media, const TnDecimal& honorarios) {
    TnClientDataSet& ds = *nClientDataSet;
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").SetValue(codigo);
    ds.FieldByName("NOMEEMPRESA").SetValue(nome);
    const QDate primeiro = FDataInicial.date();
    for (int i = 0; i < meses.size(); ++i)
        ds.FieldByName(NomeColunaMes(primeiro.addMonths(i))).SetValue(Valor(meses[i]));
    ds.FieldByName("MEDIA").SetValue(Valor(media));
    ds.FieldByName("HONORARIOS").SetValue(honorarios.ComEscala(2).ParaVariant());
    ds.Post();
}

TnRelatorio TnVyrDPAcompMensal::Relatorio() const {
    return nVyrRelatorioAcompMensal(FRelatorio, *nClientDataSet);
}

// The dates are the widened ones: a start typed as day 20 prints as day 1.
QVariantMap TnVyrDPAcompMensal::ParametrosRelatorio() const {
    return {{QStringLiteral("ReportCst"), QStringLiteral("1")},
            {QStringLiteral("pDataInicial"), FDataInicial.date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("pDataFinal"), FDataFinal.date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("pListar"), QString::number(FListar)},
            {QStringLiteral("pCodigoEmpresa"), FCodigoEmpresa},
            {QStringLiteral("pOrdenar"), QString::number(FOrdenar)},
            {QStringLiteral("gPeriodo"), MesAno(FDataInicial.date()) + QStringLiteral(" a ") + MesAno(FDataFinal.date())}};
}

void TnVyrDPAcompMensal::actExibirRelatorioCustos() {
    // FDados is null until the first run, and a closed data set has no columns to lay out.
    if (!FDados || !nClientDataSet->Active()) throw EnErro(nMensagem("nVyrSConsultaNaoExecutada"));
    nMostrarRelatorio(Relatorio(), ParametrosRelatorio(), {{nClientDataSet->objectName(), nClientDataSet}}, this);
}
