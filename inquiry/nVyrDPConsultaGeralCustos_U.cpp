/*
 * Builds a month-by-month panel for one company: a summary table with a row per kind of
 * information and a detail table whose rows carry the same TIPOINFO. Executar fixes the first
 * month and the number of months, lays out both tables from them and then runs the loaders. A
 * loader collects a map from a month's first day to a value and hands it to Linha, which writes
 * the month cells and the average. The layout must come first, because Linha finds its columns by
 * the names MontarColunas gave them. MostrarDetalhe ties the current summary row to its detail.
 */
#include "nVyrDPConsultaGeralCustos_U.h"

#include "nDataUtil_U.h"
#include "nDecimal_U.h"
#include "nProgresso_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrConsultaGeral_U.h"

#include <QScopeGuard>

namespace {

// Stored in TIPOINFO of both tables, the number links a detail row to its summary row and also
// selects the display format, the detail title and the rounding of the average.
enum TnTipoInfo {
    tiCustoTempo = 1,
    tiCustoApont = 2,
    tiPaginas = 3,
    tiTempoUso = 4,
    tiFiscais = 5,
    tiContabeis = 6,
    tiFuncionarios = 7
};

// The value of a cell as its row's kind shows it: money, hours, or a plain
// number.
QString TextoValor(int tipo, const TnDecimal& v) {
    if (tipo == tiCustoTempo || tipo == tiCustoApont) return v.Formatar(QStringLiteral("#,##0.00"));
    // Usage time is held in seconds, so it is brought to a whole number before it becomes hours;
    // zero shows as a plain 0 instead of an empty duration.
    if (tipo == tiTempoUso)
        return v.EhZero()
                   ? QStringLiteral("0")
                   : ConverteSegundoEmHoraStr(v.ComEscala(0).ParaInteiro(), false, QStringLiteral("%hhhhh:%mm:%ss"));
    // Counts are whole in the month columns, but their average may carry up to two decimals, hence
    // the optional digits.
    return v.Formatar(QStringLiteral("0.##"));
}

// The title of the detail's first column under a summary row.
QString RotuloDetalhe(int tipo, const QString& info) {
    if (tipo == tiPaginas || tipo == tiTempoUso) return QStringLiteral("Usuário");
    if (tipo == tiFiscais) return QStringLiteral("Movimento");
    // The cost, accounting and employee rows repeat their own summary text as the title.
    return info;
}

// The month's first day is the key of the month maps: 17/03/2023 and 31/03/2023 both fall on
// 01/03/2023.
QDate InicioMes(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// Whole seconds, a half going to the even second.
qint64 DividirAoPar(qint64 soma, qint64 meses) {
    // Twice the remainder is compared with the divisor, which finds the half without fractions: 5
    // over 2 leaves a tie and stays at the even 2, while 7 over 2 ties at 3 and goes up to 4. It
    // needs meses above zero, which Media checks first, and a sum that is not negative.
    qint64 q = soma / meses;
    const qint64 resto2 = 2 * (soma % meses);
    if (resto2 > meses || (resto2 == meses && q % 2 != 0)) ++q;
    return q;
}

// The fiscal sources of row 5: detail caption, table, counted key.
struct TnFonteFiscal {
    const char* Caption;
    const char* Tabela;
    const char* Chave;
};
// The order here is the order of the detail rows. CarregarFiscais reads each table by DATALCTOFIS
// and CODIGOEMPRESA, so a source added to the list must have both columns.
constexpr TnFonteFiscal FontesFiscais[] = {
    {"Duplicatas a Pagar", "DUPLICATAENTPARCELA", "CHAVEDUPLICATAENT"},
    {"Duplicatas a Receber", "DUPLICATASAIPARCELA", "CHAVEDUPLICATASAI"},
    {"Entradas", "LCTOFISENT", "CHAVELCTOFISENT"},
    {"Saídas", "LCTOFISSAI", "CHAVELCTOFISSAI"},
    {"Retidos Entradas", "LCTOFISENTRETIDO", "CHAVELCTOFISENTRETIDO"},
};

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

// MontarColunas and Linha both take the name from here, which keeps the cells written in step with
// the columns created.
QString TnVyrDPConsultaGeralCustos::NomeColunaMes(QDate mes) { return mes.toString(QStringLiteral("MMyyyy")); }

void TnVyrDPConsultaGeralCustos::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParamTab::DepoisConfigurar(form);
    nVyrGradeComDetalhe(form, CriarTab(QStringLiteral("Custos")), *nClientDataSet, *nClientDataSetDet,
                        [this] { MostrarDetalhe(); });
    SetTemAlteracao(false);
}

void TnVyrDPConsultaGeralCustos::MostrarDetalhe() {
    // The fields exist only after MontarColunas has run, so before the first run there is nothing
    // to look up.
    if (!nClientDataSet->Active() || nClientDataSet->IsEmpty()) return;
    // On the usage time row the title becomes "Usuário"; on the accounting row it becomes
    // "Lançamentos Contábeis", the text in INFO.
    nClientDataSetDet->FieldByName("USUARIO").DisplayLabel = RotuloDetalhe(
        nClientDataSet->FieldByName("TIPOINFO").AsInteger(), nClientDataSet->FieldByName("INFO").AsString());
    nVyrDetalheDoTipo(*nClientDataSet, *nClientDataSetDet);
}

// Rebuilds a table for the current range, dropping its old fields and rows. The two tables differ
// just in the name and title of their text column.
void TnVyrDPConsultaGeralCustos::MontarColunas(TnClientDataSet& ds, const char* campoInfo, const char* labelInfo) {
    // An order or filter on a month of the last run would name a field gone.
    ds.SetFiltered(false);
    if (ds.Active()) ds.SetIndexFieldNames({});
    ds.Close();
    ds.LimparCampos();
    // Hidden from the grid but still needed: the cell formatting below and MostrarDetalhe read it.
    nVyrCampoPainel(ds, "TIPOINFO", ftInteger, "").Visible = false;
    nVyrCampoPainel(ds, campoInfo, ftString, labelInfo, 50, 100);
    QStringList colunas;
    // Two months from March 2023 give the columns 032023 and 042023; with no month the loop is
    // skipped and the average is the sole value column.
    for (int i = 0; i < FNumMeses; ++i) {
        const QDate mes = FPrimeiroMes.addMonths(i);
        nVyrCampoPainel(ds, NomeColunaMes(mes).toLatin1().constData(), ftFMTBcd, "", 15).DisplayLabel = MesAno(mes);
        colunas << NomeColunaMes(mes);
    }
    nVyrCampoPainel(ds, "MEDIA", ftFMTBcd, "Média", 15);
    colunas << QStringLiteral("MEDIA");
    // The handlers keep a reference to this field and read it for the current row, so one column
    // can show money in one row and hours in the next. The reference holds until the next rebuild
    // clears the fields, handlers included.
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
    // The start is moved back to the first of its month, so a range starting on 15/03/2023 takes
    // in the whole of March.
    FPrimeiroMes = QDate(inicial.year(), inicial.month(), 1);
    // An end before the start gives no month: no columns, and no average to
    // divide.
    FNumMeses = MonthsBetween(inicial, GetAsDate("pDataFinal"));
    // The tables' controls are off while they load, and back on whatever happens.
    nClientDataSet->DisableControls();
    nClientDataSetDet->DisableControls();
    // Locals are destroyed in reverse order, so the progress display goes first and the controls
    // return last, after First and the table message below.
    const auto religar = qScopeGuard([this] {
        nClientDataSet->EnableControls();
        nClientDataSetDet->EnableControls();
    });
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarTexto(nullptr, QStringLiteral("Carregando dados da Consulta..."));
    MontarColunas(*nClientDataSet, "INFO", "Tipo da Informação");
    MontarColunas(*nClientDataSetDet, "USUARIO", "Usuário");
    // The order of these calls is the order of the rows in the summary, as each one appends.
    CarregarTotais("TOTALCUSTO", "CUSTOFIXO", tiCustoTempo, "Análise Custos por Tempo", "Custos por Tempo");
    CarregarTotais("TOTALCUSTOAPONT", "CUSTOFIXO", tiCustoApont, "Demonstrativo Custos por Apontamento",
                   "Custos por Apontamento");
    // These two pass no detail text because CarregarUsuarios adds their detail rows, one per user.
    // The summary values come from the totals table and the users' values from the usage tables,
    // so the two are not computed from each other.
    CarregarTotais("TOTALCUSTOAPONT", "QTDEIMPRESSAO", tiPaginas, "Páginas Impressas", nullptr);
    CarregarTotais("TOTALCUSTOAPONT", "TEMPOUSO", tiTempoUso, "Tempo de Uso", nullptr);
    CarregarUsuarios("IMPRESSAORELAT", "DATAIMPRESSAO", "QTDEPAGINA", tiPaginas);
    CarregarUsuarios("TEMPOUSO", "DATAUSO", "TEMPOUSO", tiTempoUso);
    CarregarFiscais();
    Quantidade(tiContabeis, "Lançamentos Contábeis",
               PorMes("LCTOCTB", "DATALCTOCTB", QStringLiteral("count(CHAVELCTOCTB)")));
    Quantidade(tiFuncionarios, "Funcionários Ativos", FuncionariosAtivos());
    // Appending leaves the table on its last row; this puts it back on the first.
    nClientDataSet->First();
    nVyrMensagemTabela(*this, *nClientDataSet);
}

// DATAUSO goes into the map unchanged, so it must be the month's first day for Linha to find it,
// and one row per month is expected, since insert replaces a value instead of adding to it.
void TnVyrDPConsultaGeralCustos::CarregarTotais(const char* tabela, const char* coluna, int tipo, const char* info,
                                                const char* detalhe) {
    QHash<QDate, TnDecimal> valores;
    if (FNumMeses > 0) {
        // The range includes both ends here, so the end is the last day: two months from
        // 01/03/2023 run to 01/05/2023 less one day, 30/04/2023.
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

// The company and the range's months, the last one's end excluded.
QVariantList TnVyrDPConsultaGeralCustos::Faixa() const {
    // The values are passed without names, so their order must follow the placeholders in the SQL:
    // company, start, end.
    return {GetAsInteger("pCodigoEmpresa"), FPrimeiroMes, FPrimeiroMes.addMonths(FNumMeses)};
}

// The company's rows of the range, the values summed by the month of their
// date.
TnVyrDPConsultaGeralCustos::TnMeses TnVyrDPConsultaGeralCustos::PorMes(const char* tabela, const char* data,
                                                                       const QString& valor) const {
    TnMeses r;
    if (FNumMeses <= 0) return r;
    // The grouping is by date, not by month; the loop below adds the dates of one month together.
    // The valor text is an SQL expression such as a count, placed in the statement as it is.
    auto ds = ExecutarSQL(QStringLiteral("select %2, %3 as VALOR from %1 where CODIGOEMPRESA = :pCodigoEmpresa and "
                                         "%2 >= :pInicio and %2 < :pFim group by %2")
                              .arg(QLatin1String(tabela), QLatin1String(data), valor),
                          Faixa());
    for (ds->First(); !ds->Eof(); ds->Next()) r[InicioMes(ds->Fields(0).AsDate())] += ds->FieldByName("VALOR").AsDecimal();
    return r;
}

// One detail row per user of the company's rows in the range, by code, the
// months without a row 0.
void TnVyrDPConsultaGeralCustos::CarregarUsuarios(const char* tabela, const char* data, const char* valor, int tipo) {
    if (FNumMeses <= 0) return;
    // The left join keeps rows whose user is no longer registered; their label has the code and no
    // name.
    auto ds = ExecutarSQL(QStringLiteral("select T.CODIGOUSUARIO, U.NOMEUSUARIO, T.%2, sum(T.%3) as VALOR from %1 T "
                                         "left join USUARIO U on U.CODIGOUSUARIO = T.CODIGOUSUARIO where "
                                         "T.CODIGOEMPRESA = :pCodigoEmpresa and T.%2 >= :pInicio and T.%2 < :pFim "
                                         "group by T.CODIGOUSUARIO, U.NOMEUSUARIO, T.%2")
                              .arg(QLatin1String(tabela), QLatin1String(data), QLatin1String(valor)),
                          Faixa());
    QMap<int, std::pair<QString, TnMeses>> usuarios;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // The names refer to the entry inside the map, so a user's later rows add to the same
        // months: 4 pages on 03/03 and 6 on 20/03 make 10 for March.
        auto& [rotulo, meses] = usuarios[ds->FieldByName("CODIGOUSUARIO").AsInteger()];
        rotulo = ds->FieldByName("CODIGOUSUARIO").AsString() + QStringLiteral(" - ") +
                 ds->FieldByName("NOMEUSUARIO").AsString().trimmed();
        meses[InicioMes(ds->Fields(2).AsDate())] += ds->FieldByName("VALOR").AsDecimal();
    }
    for (const auto& [rotulo, meses] : usuarios) Linha(*nClientDataSetDet, "USUARIO", tipo, rotulo, meses);
}

// A summary row and its one detail row "Quantidade".
void TnVyrDPConsultaGeralCustos::Quantidade(int tipo, const char* info, const TnMeses& meses) {
    Linha(*nClientDataSet, "INFO", tipo, QString::fromUtf8(info), meses);
    Linha(*nClientDataSetDet, "USUARIO", tipo, QStringLiteral("Quantidade"), meses);
}

// Row 5: the five sources' counts, each a detail row, summed per month.
void TnVyrDPConsultaGeralCustos::CarregarFiscais() {
    TnMeses total;
    QList<std::pair<QString, TnMeses>> fontes;
    for (const TnFonteFiscal& f : FontesFiscais) {
        // A source without entries gives an empty map, which adds nothing to the total but still
        // yields a detail row of zeros.
        const TnMeses meses = PorMes(f.Tabela, "DATALCTOFIS", QStringLiteral("count(%1)").arg(QLatin1String(f.Chave)));
        for (auto i = meses.cbegin(); i != meses.cend(); ++i) total[i.key()] += i.value();
        fontes.append({QString::fromUtf8(f.Caption), meses});
    }
    Linha(*nClientDataSet, "INFO", tiFiscais, QStringLiteral("Lançamentos Fiscais"), total);
    for (const auto& [caption, meses] : fontes) Linha(*nClientDataSetDet, "USUARIO", tiFiscais, caption, meses);
}

// An employee counts in every month from his admission's to his
// dismissal's, both included.
TnVyrDPConsultaGeralCustos::TnMeses TnVyrDPConsultaGeralCustos::FuncionariosAtivos() const {
    TnMeses r;
    if (FNumMeses <= 0) return r;
    // The statement names the end before the start, so the last two values are swapped when they
    // are passed.
    const QVariantList faixa = Faixa();
    auto ds = ExecutarSQL(QStringLiteral("select DATAADM, DATADEM from FUNCIONARIO where CODIGOEMPRESA = :pCodigoEmpresa "
                                         "and DATAADM < :pFim and (DATADEM is null or DATADEM >= :pInicio)"),
                          {faixa[0], faixa[2], faixa[1]});
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const QDate admissao = InicioMes(ds->FieldByName("DATAADM").AsDate());
        const TnField& demissao = ds->FieldByName("DATADEM");
        for (int i = 0; i < FNumMeses; ++i) {
            const QDate mes = FPrimeiroMes.addMonths(i);
            // Admission is taken back to the first of its month while dismissal keeps its day:
            // someone admitted on 20/03 and dismissed on 10/05 counts in March, April and May, but
            // not in June, as 10/05 is before 01/06.
            if (admissao <= mes && (demissao.IsNull() || demissao.AsDate() >= mes)) r[mes] += TnDecimal(1);
        }
    }
    return r;
}

// The average over every month of the range: usage time in whole seconds,
// the rest to 2 decimals; no month, no division.
TnDecimal TnVyrDPConsultaGeralCustos::Media(int tipo, const TnDecimal& soma) const {
    if (FNumMeses <= 0) return TnDecimal(0);
    if (tipo == tiTempoUso) return TnDecimal(DividirAoPar(soma.ComEscala(0).ParaInteiro(), FNumMeses));
    // Months without a value count in the divisor: 10 in a single month of three averages 3.33.
    return (soma / TnDecimal(FNumMeses)).ComEscala(2);
}

// Appends one row to either table. A month missing from valores is written as 0, not left null,
// and months outside the range are ignored because the loop runs over the columns.
void TnVyrDPConsultaGeralCustos::Linha(TnClientDataSet& ds, const char* campoInfo, int tipo, const QString& info,
                                       const TnMeses& valores) {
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
    ds.FieldByName("MEDIA").SetValue(Media(tipo, soma).ParaVariant());
    ds.Post();
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaGeralCustos)
