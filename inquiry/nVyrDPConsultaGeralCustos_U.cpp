#include "nVyrDPConsultaGeralCustos_U.h"

#include "nDataUtil_U.h"
#include "nDecimal_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrConsultaGeral_U.h"

namespace {

enum TnTipoInfo { tiCustoTempo = 1, tiCustoApont = 2, tiPaginas = 3, tiTempoUso = 4 };

// The value of a cell as its row's kind shows it: money, a count, or hours.
QString TextoValor(int tipo, const TnDecimal& v) {
    if (tipo == tiPaginas) return v.Formatar(QStringLiteral("0.##"));
    if (tipo == tiTempoUso)
        return v.EhZero()
                   ? QStringLiteral("0")
                   : ConverteSegundoEmHoraStr(v.ComEscala(0).ParaInteiro(), false, QStringLiteral("%hhhhh:%mm:%ss"));
    return v.Formatar(QStringLiteral("#,##0.00"));
}

}   // namespace

TnVyrDPConsultaGeralCustos::TnVyrDPConsultaGeralCustos(QObject* owner) : TnDMPowerParamTab(owner) {
    ParametrosAcima = true;
    nClientDataSet->setObjectName(QStringLiteral("nClientDataSet"));
    nClientDataSetDet->setObjectName(QStringLiteral("nClientDataSetDet"));
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Custos");
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcDefault, ftInteger, true);
    p.Adicionar("pDataInicial", "Data Inicial", ntcActData, ftDate, true).Dicionario = QStringLiteral("DICDATA");
    p.Adicionar("pDataFinal", "Data Final", ntcActData, ftDate, true).Dicionario = QStringLiteral("DICDATA");
    nClientDataSet->nLogChanges = false;
    nClientDataSetDet->nLogChanges = false;
}

TnPerModulos TnVyrDPConsultaGeralCustos::Modulos() { return nVyrModulosConsultaGeral(); }

TnDefinicaoForm TnVyrDPConsultaGeralCustos::Definicao() { return nVyrDefinicaoPainel("Custos"); }

QString TnVyrDPConsultaGeralCustos::NomeColunaMes(QDate mes) { return mes.toString(QStringLiteral("MMyyyy")); }

void TnVyrDPConsultaGeralCustos::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParamTab::DepoisConfigurar(form);
    nVyrGradeComDetalhe(form, CriarTab(QStringLiteral("Custos")), *nClientDataSet, *nClientDataSetDet,
                        [this] { MostrarDetalhe(); });
    SetTemAlteracao(false);
}

void TnVyrDPConsultaGeralCustos::MostrarDetalhe() { nVyrDetalheDoTipo(*nClientDataSet, *nClientDataSetDet); }

void TnVyrDPConsultaGeralCustos::MontarColunas(TnClientDataSet& ds, const char* campoInfo, const char* labelInfo) {
    // An order or filter on a month of the last run would name a field gone.
    ds.SetFiltered(false);
    if (ds.Active()) ds.SetIndexFieldNames({});
    ds.Close();
    ds.LimparCampos();
    nVyrCampoPainel(ds, "TIPOINFO", ftInteger, "").Visible = false;
    nVyrCampoPainel(ds, campoInfo, ftString, labelInfo, 50, 100);
    QStringList colunas;
    for (int i = 0; i < FNumMeses; ++i) {
        const QDate mes = FPrimeiroMes.addMonths(i);
        nVyrCampoPainel(ds, NomeColunaMes(mes).toLatin1().constData(), ftFMTBcd, "", 15).DisplayLabel = MesAno(mes);
        colunas << NomeColunaMes(mes);
    }
    nVyrCampoPainel(ds, "MEDIA", ftFMTBcd, "Média", 15);
    colunas << QStringLiteral("MEDIA");
    TnField& tipo = ds.FieldByName("TIPOINFO");
    for (const QString& c : colunas)
        ds.FieldByName(c).OnGetText = [&tipo](TnField& f, QString& texto, bool) {
            texto = f.IsNull() ? QString() : TextoValor(tipo.AsInteger(), f.AsDecimal());
        };
    ds.CreateDataSet();
}

void TnVyrDPConsultaGeralCustos::Executar() {
    TnDMPowerParamTab::Executar();
    const QDate inicial = GetAsDate("pDataInicial");
    FPrimeiroMes = QDate(inicial.year(), inicial.month(), 1);
    // An end before the start gives no month: no columns, and no average to
    // divide.
    FNumMeses = MonthsBetween(inicial, GetAsDate("pDataFinal"));
    MontarColunas(*nClientDataSet, "INFO", "Tipo da Informação");
    MontarColunas(*nClientDataSetDet, "USUARIO", "Usuário");
    CarregarTotais("TOTALCUSTO", "CUSTOFIXO", tiCustoTempo, "Análise Custos por Tempo", "Custos por Tempo");
    CarregarTotais("TOTALCUSTOAPONT", "CUSTOFIXO", tiCustoApont, "Demonstrativo Custos por Apontamento",
                   "Custos por Apontamento");
    CarregarTotais("TOTALCUSTOAPONT", "QTDEIMPRESSAO", tiPaginas, "Páginas Impressas", nullptr);
    CarregarTotais("TOTALCUSTOAPONT", "TEMPOUSO", tiTempoUso, "Tempo de Uso", nullptr);
    nClientDataSet->First();
    nVyrMensagemTabela(*this, *nClientDataSet);
}

void TnVyrDPConsultaGeralCustos::CarregarTotais(const char* tabela, const char* coluna, int tipo, const char* info,
                                                const char* detalhe) {
    QHash<QDate, TnDecimal> valores;
    if (FNumMeses > 0) {
        auto totais =
            ExecutarSQL(QStringLiteral("select DATAUSO, %1 as VALOR from %2 where "
                                       "CODIGOEMPRESA = :pCodigoEmpresa "
                                       "and DATAUSO between :pInicio and :pFim")
                            .arg(QLatin1String(coluna), QLatin1String(tabela)),
                        {GetAsInteger("pCodigoEmpresa"), FPrimeiroMes, FPrimeiroMes.addMonths(FNumMeses).addDays(-1)});
        for (totais->First(); !totais->Eof(); totais->Next())
            valores.insert(totais->FieldByName("DATAUSO").AsDate(), totais->FieldByName("VALOR").AsDecimal());
    }
    Linha(*nClientDataSet, "INFO", tipo, QString::fromUtf8(info), valores);
    if (detalhe) Linha(*nClientDataSetDet, "USUARIO", tipo, QString::fromUtf8(detalhe), valores);
}

void TnVyrDPConsultaGeralCustos::Linha(TnClientDataSet& ds, const char* campoInfo, int tipo, const QString& info,
                                       const QHash<QDate, TnDecimal>& valores) {
    ds.Append();
    ds.FieldByName("TIPOINFO").SetValue(tipo);
    ds.FieldByName(QLatin1String(campoInfo)).SetValue(info);
    TnDecimal soma(0);
    for (int i = 0; i < FNumMeses; ++i) {
        const QDate mes = FPrimeiroMes.addMonths(i);
        const TnDecimal v = valores.value(mes, TnDecimal(0));
        ds.FieldByName(NomeColunaMes(mes)).SetValue(v.ParaVariant());
        soma += v;
    }
    const TnDecimal media = FNumMeses == 0 ? TnDecimal(0) : (soma / TnDecimal(FNumMeses)).ComEscala(2);
    ds.FieldByName("MEDIA").SetValue(media.ParaVariant());
    ds.Post();
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaGeralCustos)
