/*
 * Works out one month's fixed and variable office costs and leaves them in memory data sets and
 * hidden total parameters. Executar loads the registers, splits the costs by item and department,
 * reads the module entries and derives from both the cost per entry, the classification subtotals
 * and the figures per company. Later steps read the maps and data sets filled by earlier ones, so
 * their order matters. The registers are dropped when the run ends; the results stay until the
 * next run clears them.
 */
#include "costs/nVyrDPCustoFixoCustoVariavel_U.h"

#include "costs/nVyrMesCompetencia_U.h"
#include "costs/nVyrRateioCusto_U.h"
#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nExcecao_U.h"
#include "nIntervalo_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

#include <QSet>

#include <climits>
#include <cmath>

namespace {

// Field kinds of the result data sets: c code, t text, m money or 18,2 decimal.
struct TnCampoResultado {
    const char* Nome;
    char Tipo;
};
struct TnDataSetResultado {
    const char* Nome;
    QVector<TnCampoResultado> Campos;
    const char* Indice = "";
};

const QVector<TnCampoResultado> ItemDepto{
    {"CodigoCustoEscrit", 'c'}, {"DescrCustoEscrit", 't'}, {"CodigoDptoEscrit", 'c'}, {"DescrDptoEscrit", 't'}};
// With company code and name put in front, as the per-company sets do, the cost moves from column
// 2 to 4, the entries from 3 to 5 and the last value from 4 to 6.
const QVector<TnCampoResultado> ConMod{{"CodigoDptoEscrit", 'c'},
                                       {"DescrDptoEscrit", 't'},
                                       {"ValorCustoDpto", 'm'},
                                       {"ValorControleModulo", 'm'},
                                       {"ValorLancamento", 'm'}};
// TotalizeLevels reads these by position: type in column 2, classification in 3, department in 4
// and value in 5.
const QVector<TnCampoResultado> Classif{{"CodigoCustoEscrit", 'c'}, {"DescrCustoEscrit", 't'},
                                        {"TipoCustoEscrit", 'c'},   {"ClassifCustoEscrit", 't'},
                                        {"CodigoDptoEscrit", 'c'},  {"ValorCusto", 'm'}};
const QVector<TnCampoResultado> TotalClassif{
    {"CodigoCustoEscrit", 'c'}, {"DescrCustoEscrit", 't'}, {"TipoCustoEscrit", 'c'}, {"ClassifCustoEscrit", 't'},
    {"CodigoDptoEscrit", 'c'},  {"DescrDptoEscrit", 't'},  {"ValorCusto", 'm'}};

// The first list is taken by value, so the shared column lists above stay unchanged.
QVector<TnCampoResultado> Mais(QVector<TnCampoResultado> a, const QVector<TnCampoResultado>& b) {
    a += b;
    return a;
}

// The column order is a contract. Rows are appended as plain value lists and read back by column
// number, as column 2 of cdsDptoFixo for its cost, so moving a column here means changing its
// writers and readers too. The constructor and NomesDataSets both work from this list.
const QVector<TnDataSetResultado>& Resultados() {
    static const QVector<TnDataSetResultado> r{
        {"cdsCustoFixo", Mais(ItemDepto, {{"ValorCusto", 'm'}})},
        {"cdsDptoFixo", {{"CodigoDptoEscrit", 'c'}, {"DescrDptoEscrit", 't'}, {"ValorCusto", 'm'}}},
        {"cdsCustoEscritFixo", {{"CodigoCustoEscrit", 'c'}, {"DescrCustoEscrit", 't'}, {"ValorCusto", 'm'}}},
        {"cdsCustoVariavel", Mais(ItemDepto, {{"TotalCusto", 'm'}})},
        {"cdsDptoVariavel", {{"CodigoDptoEscrit", 'c'}, {"DescrDptoEscrit", 't'}, {"ValorCusto", 'm'}}},
        {"cdsCustoEscritVariavel", {{"CodigoCustoEscrit", 'c'}, {"DescrCustoEscrit", 't'}, {"ValorCusto", 'm'}}},
        {"cdsCustoVariavelEmp",
         Mais(Mais({{"CodigoEmpresa", 'c'}, {"NomeEmpresa", 't'}}, ItemDepto), {{"TotalCusto", 'm'}})},
        {"cdsModulo", {{"CodigoDptoEscrit", 'c'}, {"Qtdade", 'm'}}},
        {"cdsModuloEmp", {{"CodigoEmpresa", 'c'}, {"Qtdade", 'm'}}},
        {"cdsCustoDptoConModFixo", ConMod},
        {"cdsCustoDptoConModVariavel", ConMod},
        {"cdsCustoDptoConModFixoEmp", Mais({{"CodigoEmpresa", 'c'}, {"NomeEmpresa", 't'}}, ConMod)},
        {"cdsCustoDptoConModVariavelEmp", Mais({{"CodigoEmpresa", 'c'}, {"NomeEmpresa", 't'}}, ConMod)},
        // The factor is as wide as the settings' column, so every factor fits.
        {"cdsEmpresaDptoFixo",
         {{"CodigoEmpresa", 'c'}, {"CustoFixoDpto", 'm'}, {"CustoFixoDptoComplexidade", 'm'}, {"Complexidade", 'm'}},
         "CodigoEmpresa"},
        {"cdsEmpresaDptoVariavel",
         {{"CodigoEmpresa", 'c'},
          {"CustoVariavelDpto", 'm'},
          {"CustoVariavelDptoComplexidade", 'm'},
          {"Complexidade", 'm'}},
         "CodigoEmpresa"},
        {"cdsCustoFixoClassif", Classif},
        {"cdsCustoDptoTotalFixo", TotalClassif},
        {"cdsCustoVariavelClassif", Classif},
        {"cdsCustoDptoTotalVariavel", TotalClassif},
    };
    return r;
}

void CriarCampos(TnClientDataSet& ds, const QVector<TnCampoResultado>& campos) {
    for (const TnCampoResultado& c : campos) {
        const QString nome = QString::fromLatin1(c.Nome);
        // A kind other than c and t falls to the last branch, a decimal of 18 digits with 2
        // places.
        if (c.Tipo == 'c')
            ds.AdicionarCampo(nome, ftSmallint);
        else if (c.Tipo == 't')
            ds.AdicionarCampo(nome, ftString, 50);
        else
            ds.AdicionarCampo(nome, ftFMTBcd, 18, 2).DisplayFormat = QStringLiteral("#,##0.00");
    }
}

// Brings an amount to the two places of the money columns before it enters a row.
QVariant Dinheiro(const TnDecimal& v) { return v.ComEscala(2).ParaVariant(); }
// An amount read back: SQLite hands sums of money columns as doubles, whose
// nearest cent is the exact sum.
TnDecimal Decimal(const QVariant& v) {
    // Below 1e13 the cents stay under 1e15, which a double still holds to the unit:
    // 1234.5600000000001 times 100 rounds to 123456, that is 1234.56. Larger doubles and other
    // types take the general conversion.
    if (v.metaType().id() == QMetaType::Double && qAbs(v.toDouble()) < 1e13)
        return TnDecimal::DeMantissa(std::llround(v.toDouble() * 100), 2);
    return TnDecimal::DeVariant(v, 2);
}

// A result parameter: the number as the locale writes it, without trailing
// zeros.
QString TextoNumero(const TnDecimal& v) {
    // Zeros are cut only after a decimal point, or 100 would shrink to 1. So 1250.50 becomes
    // 1250,5 and 100.00 becomes 100.
    QString t = v.ParaSQL();
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

const char* const SqlPlano =
    "select CODIGOCUSTOESCRIT, DESCRCUSTOESCRIT, TIPOCUSTOESCRIT, "
    "CLASSIFCUSTOESCRIT from CUSTOESCRIT "
    "order by CODIGOCUSTOESCRIT";
const char* const SqlDeptos =
    "select CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO, CODIGOMODULO "
    "from DEPARTAMENTOESCRIT "
    "order by CODIGODPTOESCRIT";
// The inner join drops splits whose item is no longer in the plan.
const char* const SqlRateio =
    "select C.CODIGOCUSTOESCRIT, C.CODIGODPTOESCRIT, C.PERCENTUALRATEIO from "
    "CUSTOESCRITDEPART C join CUSTOESCRIT CE "
    "on C.CODIGOCUSTOESCRIT = CE.CODIGOCUSTOESCRIT order by "
    "C.CODIGOCUSTOESCRIT, C.CODIGODPTOESCRIT";
const char* const SqlEmpresas = "select CODIGOEMPRESA, NOMEEMPRESA from EMPRESA order by CODIGOEMPRESA";
// The period is half open, from the first day up to but not including the next month's first day,
// so a date with a time on the last day still counts. The inner join leaves out costs of items
// missing from the plan; the variable cost queries have no such join.
const char* const SqlFixo =
    "select CF.CODIGOCUSTOESCRIT, CF.CODIGODPTOESCRIT, sum(CF.VALORCUSTO) "
    "VALORCUSTO from CUSTOESCRITFIXO CF join "
    "CUSTOESCRIT CU on CF.CODIGOCUSTOESCRIT = CU.CODIGOCUSTOESCRIT where "
    "CF.COMPETCUSTO >= :pInicio and "
    "CF.COMPETCUSTO < :pFim group by CF.CODIGOCUSTOESCRIT, CF.CODIGODPTOESCRIT";
const char* const SqlVariavel =
    "select C.CODIGOCUSTOESCRIT, C.CODIGODPTOESCRIT, sum(C.TOTALCUSTO) "
    "TOTALCUSTO from CUSTOESCRITAPONT C where "
    "C.DATACUSTO >= :pInicio and C.DATACUSTO < :pFim group by "
    "C.CODIGOCUSTOESCRIT, C.CODIGODPTOESCRIT";
// Postings of a company missing from the register still count.
const char* const SqlVariavelEmp =
    "select C.CODIGOEMPRESA, C.CODIGOCUSTOESCRIT, C.CODIGODPTOESCRIT, "
    "sum(C.TOTALCUSTO) TOTALCUSTO from "
    "CUSTOESCRITAPONT C where C.DATACUSTO >= :pInicio and C.DATACUSTO < :pFim "
    "group by C.CODIGOEMPRESA, "
    "C.CODIGOCUSTOESCRIT, C.CODIGODPTOESCRIT";
const char* const SqlComplexidade =
    "select CODIGOEMPRESA, COMPLEXIDADE from "
    "CFGEMPRESAVYR order by CODIGOEMPRESA";

// Left joins keep usage whose company, activity or department is not registered. The grouping
// includes the activity, so one department can have several rows per company.
const char* const SqlTempoDepto =
    "select T.CODIGOEMPRESA, E.NOMEEMPRESA, T.CODIGOATIVIDADE, "
    "A.DESCRATIVIDADE, A.CODIGODPTOESCRIT, "
    "D.DESCRDPTOESCRIT, sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T left join "
    "ATIVIDADE A on T.CODIGOATIVIDADE = "
    "A.CODIGOATIVIDADE left join EMPRESA E on T.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA left join DEPARTAMENTOESCRIT D on "
    "A.CODIGODPTOESCRIT = D.CODIGODPTOESCRIT where T.DATAUSO >= :pDataIni and "
    "T.DATAUSO < :pDataFim group by "
    "T.CODIGOEMPRESA, E.NOMEEMPRESA, T.CODIGOATIVIDADE, A.DESCRATIVIDADE, "
    "A.CODIGODPTOESCRIT, D.DESCRDPTOESCRIT "
    "order by T.CODIGOEMPRESA, A.CODIGODPTOESCRIT, T.CODIGOATIVIDADE";
// Grouped by department without the activity, so a company has one row per department, unlike the
// usage time query.
const char* const SqlImpressaoDepto =
    "select I.CODIGOEMPRESA, E.NOMEEMPRESA, A.CODIGODPTOESCRIT, "
    "D.DESCRDPTOESCRIT, sum(I.QTDEPAGINA) QTDEPAGINA from "
    "IMPRESSAORELAT I left join ATIVIDADE A on I.CODIGOATIVIDADE = "
    "A.CODIGOATIVIDADE left join EMPRESA E on "
    "I.CODIGOEMPRESA = E.CODIGOEMPRESA left join DEPARTAMENTOESCRIT D on "
    "A.CODIGODPTOESCRIT = D.CODIGODPTOESCRIT "
    "where I.DATAIMPRESSAO >= :pDataIni and I.DATAIMPRESSAO < :pDataFim group "
    "by I.CODIGOEMPRESA, E.NOMEEMPRESA, "
    "A.CODIGODPTOESCRIT, D.DESCRDPTOESCRIT order by I.CODIGOEMPRESA, "
    "A.CODIGODPTOESCRIT";
const char* const SqlTempo =
    "select T.CODIGOEMPRESA, E.NOMEEMPRESA, sum(T.TEMPOUSO) TEMPOUSO from "
    "TEMPOUSO T left join EMPRESA E on "
    "T.CODIGOEMPRESA = E.CODIGOEMPRESA where T.DATAUSO >= :pDataIni and "
    "T.DATAUSO < :pDataFim group by "
    "T.CODIGOEMPRESA, E.NOMEEMPRESA order by T.CODIGOEMPRESA";
const char* const SqlImpressao =
    "select I.CODIGOEMPRESA, E.NOMEEMPRESA, sum(I.QTDEPAGINA) QTDEPAGINA from "
    "IMPRESSAORELAT I left join EMPRESA E "
    "on I.CODIGOEMPRESA = E.CODIGOEMPRESA where I.DATAIMPRESSAO >= :pDataIni "
    "and I.DATAIMPRESSAO < :pDataFim group "
    "by I.CODIGOEMPRESA, E.NOMEEMPRESA order by I.CODIGOEMPRESA";

// A null code reads as 0, which the calculation uses for "no department".
int Inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

}  // namespace

TnVyrDPCustoFixoCustoVariavel::TnVyrDPCustoFixoCustoVariavel(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Custos Fixos Custos Variáveis");
    nVyrParamCompetencia(p, "pCompet", "Competência", "Informe a competência");
    const auto combo = [&p](const char* nome, const char* caption, QStringList valores,
                            bool obrigatorio) -> TnItemPowerParam& {
        TnItemPowerParam& i = p.Adicionar(nome, caption, ntcComboBox, ftString, obrigatorio);
        i.NomesValores = std::move(valores);
        return i;
    };
    // The codes of these lists are compared as text during the run, so changing one here means
    // changing the comparison, such as the "2" of pQuebra in DadosDeUso.
    combo("pQuebra", "Demonstrar Custo p/ Cliente", {"Não=0", "Total=1", "Departamento=2"}, true).SetValorPadrao("0");
    combo("pQuebraTotDpto", "Total/Departamento", {"Total=1", "Departamento=2"}, true).SetValorPadrao("1");
    TnItemPowerParam& demonstrar = combo("pDemonstrar", "Demonstrar Impressões/Tempo", {"Sim=1", "Não=0"}, false);
    demonstrar.Dicionario = QStringLiteral("DICSIMNAO");
    combo("pTipo", "Tipo Relatório", {"Analítico=1", "Sintético=2"}, false);
    TnItemPowerParam& digit = p.Adicionar("pDigitImport", "Listar", ntcCheckListBox);
    digit.NomesValores = {"Automático=1", "Digitados=2", "Importados=3"};
    digit.Hint = QStringLiteral("Seleciona se deseja calcular os lançamentos Digitados/Importados/Todos");
    combo("pComplexidade", "Complexidade", {"Não=1", "Fechar Total Custo=2", " Acrescer Total Custo=3"}, false).Hint =
        QStringLiteral("Informe a forma de totalização da complexidade");
    combo("pOrdenar", "Ordenar", {"Custo=1", "Descrição=2", "Classificação=3"}, false);
    // Hidden parameters. The run writes its five totals into those whose names begin with pTotal,
    // as text.
    for (const char* nome : {"pReport", "pTotalLancamento", "pTotalCustoFixo", "pTotalCustoVariavel",
                             "pTotalValorComplexidadeFixo", "pTotalValorComplexidadeVariavel"})
        p.Adicionar(nome, {}).Visivel = false;
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftSmallint).MultiSelecao = true;

    // Each result set exists from construction on, owned by this object and filed under its
    // lower-case name. That is why the run can dereference DataSet() for these names without a
    // check.
    for (const TnDataSetResultado& r : Resultados()) {
        auto* ds = new TnClientDataSet(this);
        ds->setObjectName(QString::fromLatin1(r.Nome));
        ds->nLogChanges = false;
        CriarCampos(*ds, r.Campos);
        FDataSets.insert(ds->objectName().toLower(), ds);
    }
}

TnVyrDPCustoFixoCustoVariavel::~TnVyrDPCustoFixoCustoVariavel() = default;

// The report runs it: no menu item of its own and no right.
TnDefinicaoForm TnVyrDPCustoFixoCustoVariavel::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Custos Fixos Custos Variáveis",
                        .Category = "Processos",
                        .Index = 10,
                        .Separador = true,
                        .CriarMenu = false,
                        .ControlaDireito = false}};
    d.DataSet.Caption = QStringLiteral("Custos Fixos Custos Variáveis");
    return d;
}

int TnVyrDPCustoFixoCustoVariavel::CountLevels(const QString& mascara) { return nVyrContarNiveis(mascara); }

// The last two names are listed at all times, but their data sets exist only after a run in which
// DadosDeUso created them.
const QStringList& TnVyrDPCustoFixoCustoVariavel::NomesDataSets() {
    static const QStringList nomes = [] {
        QStringList n;
        for (const TnDataSetResultado& r : Resultados()) n << QString::fromLatin1(r.Nome);
        return n << QStringLiteral("cdsTempoUso") << QStringLiteral("cdsImpressaoRelat");
    }();
    return nomes;
}

// The case of the name does not matter. An unknown name gives null, as do the two usage sets
// before DadosDeUso has made them.
TnClientDataSet* TnVyrDPCustoFixoCustoVariavel::DataSet(const QString& nome) const {
    return FDataSets.value(nome.toLower());
}

// Empty for a code not in the register, such as 0, and for every code once FecharConsultas has
// dropped the departments.
QString TnVyrDPCustoFixoCustoVariavel::DescrDepto(int depto) const {
    const auto i = FIndiceDepto.constFind(depto);
    return i == FIndiceDepto.cend() ? QString() : FDeptos[*i].Descricao;
}

// Valid only while a run is under way: FProgresso is created in Executar and released by
// FecharConsultas.
void TnVyrDPCustoFixoCustoVariavel::Passo() { FProgresso->IncProgressoTotal(); }

void TnVyrDPCustoFixoCustoVariavel::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();
    // Comes before the clearing, so an invalid month throws while the previous run's rows are
    // still in place.
    LerParametros();
    LimparResultados();
    FProgresso = CriarProgresso();
    FProgresso->MostrarSimples();
    FProgresso->ConfigurarProgressoTotal(0, 9, QStringLiteral("Calculando custos..."));
    try {
        AbrirConsultas();
        CustosFixos();
        LerApontamentos();
        // Needs the department costs published by CustosFixos and the entries per department from
        // LerApontamentos.
        CustoPorLancamento(*DataSet("cdsDptoFixo"), *DataSet("cdsCustoDptoConModFixo"));
        // Subtotals are made only when ordering by classification (3); otherwise these sets stay
        // empty.
        if (FOrdenar == QLatin1String("3")) {
            ListaClassif(FFixo, *DataSet("cdsCustoFixoClassif"));
            TotalizeLevels(*DataSet("cdsCustoFixoClassif"), *DataSet("cdsDptoFixo"), *DataSet("cdsCustoDptoTotalFixo"));
        }
        // Either way FVariavel and the three variable cost sets are filled. The breakdown also
        // fills FVariavelEmp, which VariavelPorEmpresa needs further down.
        if (PorEmpresa())
            CustosVariaveisPorEmpresa();
        else
            CustosVariaveis();
        CustoPorLancamento(*DataSet("cdsDptoVariavel"), *DataSet("cdsCustoDptoConModVariavel"));
        if (FOrdenar == QLatin1String("3")) {
            ListaClassif(FVariavel, *DataSet("cdsCustoVariavelClassif"));
            TotalizeLevels(*DataSet("cdsCustoVariavelClassif"), *DataSet("cdsDptoVariavel"),
                           *DataSet("cdsCustoDptoTotalVariavel"));
        }
        if (PorEmpresa()) {
            VariavelPorEmpresa();
            FixoPorEmpresa();
        }
        if (FDemonstrar == QLatin1String("1")) DadosDeUso();
    } catch (...) {
        // A failure must drop the registers too, since the next run appends to them. The exception
        // then goes on to the caller, and rows already published stay until the next run.
        FecharConsultas();
        throw;
    }
    FecharConsultas();
    // Comes after the calculation, so the shares and weighed totals cover every company and not
    // just the chosen ones.
    FiltrarEmpresas();
    MostrarTotais();
    AvisarConcluido(inicio);
}

// The choices are kept as trimmed text. One left blank equals none of the codes compared later, so
// the step that depends on it is skipped.
void TnVyrDPCustoFixoCustoVariavel::LerParametros() {
    FCompet = nVyrInicioMes(GetAsDate("pCompet"));
    if (!FCompet.isValid()) throw EnParam(QStringLiteral("pCompet"), QStringLiteral("Informe a competência."));
    FQuebra = GetValues("pQuebra").trimmed();
    FQuebraTotDpto = GetValues("pQuebraTotDpto").trimmed();
    FDemonstrar = GetValues("pDemonstrar").trimmed();
    FDigitImport = GetValues("pDigitImport").trimmed();
    FComplexidade = GetValues("pComplexidade").trimmed();
    FOrdenar = GetValues("pOrdenar").trimmed();
}

// A second run starts from nothing: no row of the first is kept.
void TnVyrDPCustoFixoCustoVariavel::LimparResultados() {
    // The filter goes along with the rows, or the company choice of the previous run would still
    // hide rows in the next one.
    for (TnClientDataSet* ds : std::as_const(FDataSets)) {
        ds->OnFilterRecord = {};
        ds->SetFiltered(false);
        ds->Close();
        ds->CreateDataSet();
    }
    // These two are made anew by DadosDeUso, so they are deleted and not just emptied. When
    // absent, take gives null and the delete does nothing.
    for (const char* nome : {"cdsTempoUso", "cdsImpressaoRelat"})
        delete FDataSets.take(QString::fromLatin1(nome).toLower());
    // Emptied first because a run may not write all of them: the weighed fixed total is set only
    // when complexity applies.
    for (const char* nome : {"pTotalLancamento", "pTotalCustoFixo", "pTotalCustoVariavel",
                             "pTotalValorComplexidadeFixo", "pTotalValorComplexidadeVariavel"})
        SetValues(QString::fromLatin1(nome), {});
    FFixo.clear();
    FVariavel.clear();
    FVariavelEmp.clear();
    FLancDeptoEmp.clear();
    FLancDepto.clear();
    FLancEmp.clear();
    FTotalLanc = TnDecimal();
    FComplexidadeEmp.clear();
    FAvisados.clear();
}

void TnVyrDPCustoFixoCustoVariavel::AbrirConsultas() {
    std::unique_ptr<TnClientDataSet> plano = ExecutarSQL(QString::fromLatin1(SqlPlano));
    for (int r = 1; r <= plano->RecordCount(); ++r) {
        const int codigo = plano->ValorLinha(r, 0).toInt();
        TnItem& i = FPlano[codigo];
        i.Descricao = plano->ValorLinha(r, 1).toString();
        i.Tipo = Inteiro(plano->ValorLinha(r, 2));
        i.Classificacao = plano->ValorLinha(r, 3).toString();
        // Type 1 marks a synthetic item, a heading whose value comes from the levels below it;
        // type 2 is an analytic one that carries costs.
        if (i.Tipo == 1) FSinteticos << codigo;
    }
    std::unique_ptr<TnClientDataSet> deptos = ExecutarSQL(QString::fromLatin1(SqlDeptos));
    for (int r = 1; r <= deptos->RecordCount(); ++r) {
        // A department without a module gets -1, which LerApontamentos leaves out when it links
        // modules to departments.
        const QVariant modulo = deptos->ValorLinha(r, 3);
        // The index stores the position in FDeptos. It has to be filled before the append, while
        // the list's size still equals the new department's position.
        FIndiceDepto.insert(deptos->ValorLinha(r, 0).toInt(), static_cast<int>(FDeptos.size()));
        FDeptos.append({deptos->ValorLinha(r, 0).toInt(), deptos->ValorLinha(r, 1).toString(),
                        Decimal(deptos->ValorLinha(r, 2)), modulo.isNull() ? -1 : modulo.toInt()});
    }
    std::unique_ptr<TnClientDataSet> rateio = ExecutarSQL(QString::fromLatin1(SqlRateio));
    // Only items with a split of their own get an entry here; its mere presence makes Ratear
    // ignore the departments' general shares.
    for (int r = 1; r <= rateio->RecordCount(); ++r)
        FRateio[rateio->ValorLinha(r, 0).toInt()].append(
            {rateio->ValorLinha(r, 1).toInt(), Decimal(rateio->ValorLinha(r, 2))});
    std::unique_ptr<TnClientDataSet> empresas = ExecutarSQL(QString::fromLatin1(SqlEmpresas));
    for (int r = 1; r <= empresas->RecordCount(); ++r)
        FEmpresas.insert(empresas->ValorLinha(r, 0).toInt(), empresas->ValorLinha(r, 1).toString());
    const QVariant mascara = nDMSQLDataSet.PegarValorCampo("OPCAOSISTEMA", "MASCCLASSIFCUSTOESCRIT", QString());
    // Without a mask 15 levels are accepted. The number serves only to warn about classifications
    // that are too deep.
    FNiveis = mascara.isNull() || mascara.toString().trimmed().isEmpty() ? 15 : CountLevels(mascara.toString());
    Passo();
}

// AbrirConsultas appends to these lists, so each run must end here, failed or not; otherwise the
// next one would see every department and split twice.
void TnVyrDPCustoFixoCustoVariavel::FecharConsultas() {
    FPlano.clear();
    FSinteticos.clear();
    FDeptos.clear();
    FIndiceDepto.clear();
    FRateio.clear();
    FEmpresas.clear();
    FProgresso.reset();
}

// An amount without department goes by the item's split, else by the
// departments' shares; the last share takes the rounding residual, so the
// parts add up to the amount. With no department to take it, it stays
// without one (department 0).
QVector<std::pair<int, TnDecimal>> TnVyrDPCustoFixoCustoVariavel::Ratear(int item, int depto,
                                                                         const TnDecimal& valor) const {
    // An amount that already has a department is passed through whole.
    if (depto != 0) return {{depto, valor}};
    QVector<int> destinos;
    QVector<TnDecimal> percentuais;
    // The item's own split replaces the general shares altogether; the two are not combined.
    if (const auto r = FRateio.find(item); r != FRateio.end()) {
        for (const auto& [d, p] : r->second) {
            destinos << d;
            percentuais << p;
        }
    } else {
        for (const TnDepto& d : FDeptos) {
            // A department without a share is left out, so the rounding residual cannot land on
            // it.
            if (d.Percentual <= 0) continue;
            destinos << d.Codigo;
            percentuais << d.Percentual;
        }
    }
    if (destinos.isEmpty()) return {{0, valor}};
    // For example, 10.00 at 33.33, 33.33 and 33.34 percent gives 3.33, 3.33 and 3.34: each share
    // rounds to 3.33 and the last takes the missing cent.
    const QVector<TnDecimal> partes = nVyrRatear(valor, percentuais, 100);
    QVector<std::pair<int, TnDecimal>> r;
    for (qsizetype i = 0; i < destinos.size(); ++i) r.append({destinos[i], partes[i]});
    return r;
}

// Every row of the query (item, department, amount) apportioned into the map.
void TnVyrDPCustoFixoCustoVariavel::RatearConsulta(const char* sql, std::map<TnChave, TnDecimal>& destino) {
    std::unique_ptr<TnClientDataSet> q =
        ExecutarSQL(QString::fromLatin1(sql), QVariantList{FCompet, FCompet.addMonths(1)});
    // Amounts are added, not assigned: an item can have 50.00 posted to department 3 and 100.00
    // without one. If 40.00 of the latter falls to department 3, its cell ends at 90.00.
    for (int r = 1; r <= q->RecordCount(); ++r) {
        const int item = q->ValorLinha(r, 0).toInt();
        for (const auto& [d, v] : Ratear(item, Inteiro(q->ValorLinha(r, 1)), Decimal(q->ValorLinha(r, 2))))
            destino[{item, d}] += v;
    }
}

void TnVyrDPCustoFixoCustoVariavel::CustosFixos() {
    RatearConsulta(SqlFixo, FFixo);
    Publicar(FFixo, "cdsCustoFixo", "cdsCustoEscritFixo", "cdsDptoFixo", "pTotalCustoFixo");
}

void TnVyrDPCustoFixoCustoVariavel::CustosVariaveis() {
    RatearConsulta(SqlVariavel, FVariavel);
    Publicar(FVariavel, "cdsCustoVariavel", "cdsCustoEscritVariavel", "cdsDptoVariavel", "pTotalCustoVariavel");
}

// The item's amounts without department are apportioned on their sum, as
// without the breakdown, and each department's share is then divided among
// the companies: the figures per department agree to the cent either way.
void TnVyrDPCustoFixoCustoVariavel::CustosVariaveisPorEmpresa() {
    std::unique_ptr<TnClientDataSet> var =
        ExecutarSQL(QString::fromLatin1(SqlVariavelEmp), QVariantList{FCompet, FCompet.addMonths(1)});
    std::vector<TnCelula> celulas;
    celulas.reserve(static_cast<size_t>(var->RecordCount()));
    std::map<int, std::vector<std::pair<int, TnDecimal>>> semDepto;  // item -> (company, amount)
    for (int r = 1; r <= var->RecordCount(); ++r) {
        const int empresa = var->ValorLinha(r, 0).toInt(), item = var->ValorLinha(r, 1).toInt();
        const int depto = Inteiro(var->ValorLinha(r, 2));
        const TnDecimal valor = Decimal(var->ValorLinha(r, 3));
        // Amounts with a department are final cells. The others wait until the item's sum over all
        // companies is known, because apportioning each company on its own would round
        // differently.
        if (depto != 0) {
            celulas.push_back({empresa, item, depto, valor});
            FVariavel[{item, depto}] += valor;
        } else {
            semDepto[item].emplace_back(empresa, valor);
        }
    }
    for (auto& [item, empresas] : semDepto) {
        // The query has no order, so sorting by company keeps the spreading of cents from
        // depending on how the rows arrived.
        std::sort(empresas.begin(), empresas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QVector<TnDecimal> valores;
        TnDecimal soma;
        for (const auto& e : empresas) {
            valores << e.second;
            soma += e.second;
        }
        // The split is made on the sum, exactly as CustosVariaveis does for the same item, and
        // these parts also go into FVariavel.
        const QVector<std::pair<int, TnDecimal>> partes = Ratear(item, 0, soma);
        QVector<TnDecimal> colunas;
        for (const auto& p : partes) {
            colunas << p.second;
            FVariavel[{item, p.first}] += p.second;
        }
        // Companies are the rows and departments the columns. With 60.00 and 40.00 posted and a
        // split into 50.00 and 50.00, cells of 30.00 and 30.00, then 20.00 and 20.00, fit both the
        // companies' amounts and the departments' parts.
        const QVector<QVector<TnDecimal>> m = nVyrRatearMatriz(valores, colunas);
        for (size_t e = 0; e < empresas.size(); ++e)
            for (qsizetype c = 0; c < partes.size(); ++c)
                celulas.push_back({empresas[e].first, item, partes[c].first, m[static_cast<qsizetype>(e)][c]});
    }
    // One row per company, item and department, in that order.
    std::sort(celulas.begin(), celulas.end(), [](const TnCelula& a, const TnCelula& b) {
        return std::tie(a.Empresa, a.Item, a.Depto) < std::tie(b.Empresa, b.Item, b.Depto);
    });
    FVariavelEmp.clear();
    // Sorting made equal keys neighbours, so comparing with the last row is enough to merge them.
    // A company with 20.00 posted to a department and 30.00 apportioned to it for the same item
    // ends with one row of 50.00.
    for (const TnCelula& c : celulas) {
        if (!FVariavelEmp.empty() && FVariavelEmp.back().Empresa == c.Empresa && FVariavelEmp.back().Item == c.Item &&
            FVariavelEmp.back().Depto == c.Depto)
            FVariavelEmp.back().Valor += c.Valor;
        else
            FVariavelEmp.push_back(c);
    }
    // The texts once per code, shared by the rows.
    QHash<int, QVariant> nomes, itens, deptos, descrDeptos;
    // Looks a text up the first time its code appears. The reference is good only until the next
    // insertion into the same cache, so the row copies the value at once.
    const auto texto = [](QHash<int, QVariant>& cache, int codigo, const auto& buscar) -> const QVariant& {
        auto i = cache.find(codigo);
        if (i == cache.end()) i = cache.insert(codigo, buscar(codigo));
        return *i;
    };
    QVector<QVector<QVariant>> linhas;
    linhas.reserve(static_cast<qsizetype>(FVariavelEmp.size()));
    for (const TnCelula& c : FVariavelEmp)
        linhas.append({c.Empresa, texto(nomes, c.Empresa, [this](int e) { return QVariant(NomeEmpresa(e)); }), c.Item,
                       texto(itens, c.Item, [this](int i) { return QVariant(DescrItem(i)); }),
                       texto(deptos, c.Depto, [this](int d) { return Depto(d); }),
                       texto(descrDeptos, c.Depto, [this](int d) { return QVariant(DescrDepto(d)); }),
                       Dinheiro(c.Valor)});
    DataSet("cdsCustoVariavelEmp")->AppendRows(linhas);
    Publicar(FVariavel, "cdsCustoVariavel", "cdsCustoEscritVariavel", "cdsDptoVariavel", "pTotalCustoVariavel");
}

// The costs per item and department, their sums per item and per department
// and the total.
void TnVyrDPCustoFixoCustoVariavel::Publicar(const std::map<TnChave, TnDecimal>& custos, const char* itemDepto,
                                             const char* porItem, const char* porDepto, const char* parametroTotal) {
    // Items, departments and the grand total are all added up from the same cells in one pass, so
    // the three views cannot drift apart by rounding.
    std::map<int, TnDecimal> itens, deptos;
    TnDecimal total;
    QVector<QVector<QVariant>> linhas;
    for (const auto& [k, v] : custos) {
        itens[k.first] += v;
        deptos[k.second] += v;
        total += v;
        linhas.append({k.first, DescrItem(k.first), Depto(k.second), DescrDepto(k.second), Dinheiro(v)});
    }
    DataSet(QString::fromLatin1(itemDepto))->AppendRows(linhas);
    linhas.clear();
    for (const auto& [item, v] : nVyrSomarCorridas(itens)) linhas.append({item, DescrItem(item), Dinheiro(v)});
    DataSet(QString::fromLatin1(porItem))->AppendRows(linhas);
    linhas.clear();
    for (const auto& [depto, v] : nVyrSomarCorridas(deptos))
        linhas.append({Depto(depto), DescrDepto(depto), Dinheiro(v)});
    DataSet(QString::fromLatin1(porDepto))->AppendRows(linhas);
    // Stored as text with a decimal comma; MostrarTotais parses it back from there.
    SetValues(QString::fromLatin1(parametroTotal), TextoNumero(total));
    Passo();
}

// The month's entries per company and suite module, each row once; a
// department takes those of its module, so a module of two departments
// counts for each of them but once in the totals.
void TnVyrDPCustoFixoCustoVariavel::LerApontamentos() {
    QStringList pecas;
    // The codes are single digits, so looking for the character is enough: a choice holding 1 and
    // 3 sums QTDADEAUTOM + QTDADEIMPORT. With nothing chosen all three quantities count, the same
    // as choosing them all.
    if (FDigitImport.contains(QLatin1Char('1'))) pecas << QStringLiteral("CM.QTDADEAUTOM");
    if (FDigitImport.contains(QLatin1Char('2'))) pecas << QStringLiteral("CM.QTDADEDIGIT");
    if (FDigitImport.contains(QLatin1Char('3'))) pecas << QStringLiteral("CM.QTDADEIMPORT");
    if (pecas.isEmpty())
        pecas = {QStringLiteral("CM.QTDADEAUTOM"), QStringLiteral("CM.QTDADEDIGIT"), QStringLiteral("CM.QTDADEIMPORT")};
    std::unique_ptr<TnClientDataSet> lanc =
        ExecutarSQL(QStringLiteral("select CM.CODIGOEMPRESA, CM.CODIGOMODULO, sum(%1) QTDADE "
                                   "from CONTROLEMODULO CM where "
                                   "CM.COMPETCONTROLE >= :pInicio and CM.COMPETCONTROLE < "
                                   ":pFim group by CM.CODIGOEMPRESA, "
                                   "CM.CODIGOMODULO")
                        .arg(pecas.join(QStringLiteral(" + "))),
                    QVariantList{FCompet, FCompet.addMonths(1)});
    // One module may serve several departments, hence a list per module.
    QHash<int, QVector<int>> deptosDoModulo;
    for (const TnDepto& d : FDeptos)
        if (d.Modulo != -1) deptosDoModulo[d.Modulo] << d.Codigo;
    for (int r = 1; r <= lanc->RecordCount(); ++r) {
        const auto deptos = deptosDoModulo.constFind(lanc->ValorLinha(r, 1).toInt());
        // Entries of a module that no department uses are left out of every sum, including the
        // company and grand totals.
        if (deptos == deptosDoModulo.cend()) continue;
        const int empresa = lanc->ValorLinha(r, 0).toInt();
        const TnDecimal q = Decimal(lanc->ValorLinha(r, 2));
        // With 40 entries in a module used by departments 3 and 7, each department gets 40, while
        // the company and the month get 40 once. Adding FLancDepto up would therefore give 80 and
        // is no substitute for FTotalLanc.
        for (int d : *deptos) {
            FLancDeptoEmp[{d, empresa}] += q;
            FLancDepto[d] += q;
        }
        FLancEmp[empresa] += q;
        FTotalLanc += q;
    }
    SetValues(QStringLiteral("pTotalLancamento"), TextoNumero(FTotalLanc));
    // The two entry lists serve the company breakdown only; without it they stay empty.
    if (!PorEmpresa()) return;
    QVector<QVector<QVariant>> linhas;
    for (const auto& [d, q] : nVyrSomarCorridas(FLancDepto)) linhas.append({d, Dinheiro(q)});
    DataSet("cdsModulo")->AppendRows(linhas);
    linhas.clear();
    for (const auto& [e, q] : nVyrSomarCorridas(FLancEmp)) linhas.append({e, Dinheiro(q)});
    DataSet("cdsModuloEmp")->AppendRows(linhas);
    Passo();
}

// Each department's cost, its entries and the cost of one entry.
void TnVyrDPCustoFixoCustoVariavel::CustoPorLancamento(TnClientDataSet& dptos, TnClientDataSet& destino) {
    QVector<QVector<QVariant>> linhas;
    for (int r = 1; r <= dptos.RecordCount(); ++r) {
        // Works for the fixed and the variable set alike, as both have the code in column 0 and
        // the cost in column 2. A cost of 1000.00 over 40 entries gives 25.00 per entry.
        const int d = Inteiro(dptos.ValorLinha(r, 0));
        const TnDecimal custo = Decimal(dptos.ValorLinha(r, 2));
        const TnDecimal q = FLancDepto.count(d) ? FLancDepto.at(d) : TnDecimal();
        linhas.append(
            {Depto(d), DescrDepto(d), Dinheiro(custo), Dinheiro(q), Dinheiro(RoundValor(Dividir(custo, q), 2))});
    }
    destino.AppendRows(linhas);
    Passo();
}

// A company's variable cost per department is what was posted for it.
void TnVyrDPCustoFixoCustoVariavel::VariavelPorEmpresa() {
    // The cells come in company order: each company's departments are summed apart.
    std::map<TnChave, TnDecimal> porEmpresa;  // (company, department)
    std::map<int, TnDecimal> daEmpresa;
    // Moves the finished company's departments into the combined map. Companies arrive in
    // ascending order and departments come sorted from the inner map, so each key belongs at the
    // end, which makes the hint right.
    const auto fechar = [&](int empresa) {
        for (const auto& [d, v] : daEmpresa) porEmpresa.emplace_hint(porEmpresa.end(), TnChave{empresa, d}, v);
        daEmpresa.clear();
    };
    for (size_t i = 0; i < FVariavelEmp.size(); ++i) {
        const TnCelula& c = FVariavelEmp[i];
        daEmpresa[c.Depto] += c.Valor;
        // A company is complete at its last cell: the next one belongs to another company or there
        // is none. This relies on the order that CustosVariaveisPorEmpresa gave the cells.
        if (i + 1 == FVariavelEmp.size() || FVariavelEmp[i + 1].Empresa != c.Empresa) fechar(c.Empresa);
    }
    QVector<QVector<QVariant>> linhas;
    std::map<int, TnDecimal> empresas;
    for (const auto& [k, v] : nVyrSomarCorridas(porEmpresa)) {
        const auto [empresa, d] = k;
        // The entries are keyed by department and then company, the reverse of the cost map walked
        // here.
        const auto q = FLancDeptoEmp.find({d, empresa});
        // Column 4 holds this company's own cost, and the last column is left null. The fixed set
        // uses these columns differently.
        linhas.append({empresa, NomeEmpresa(empresa), Depto(d), DescrDepto(d), Dinheiro(v),
                       Dinheiro(q == FLancDeptoEmp.end() ? TnDecimal() : q->second), QVariant()});
        empresas[empresa] += v;
    }
    DataSet("cdsCustoDptoConModVariavelEmp")->AppendRows(linhas);
    const TnDecimal total =
        ComComplexidade() ? Complexidade(empresas, *DataSet("cdsEmpresaDptoVariavel")) : TnDecimal();
    SetValues(QStringLiteral("pTotalValorComplexidadeVariavel"), TextoNumero(total));
    Passo();
}

// A department's fixed cost is shared among the companies by their entries
// in its module. A department whose module has no entries in the month is
// shared among every company with entries in the month, by its share of all
// of them. The last company of a department takes the rounding residual.
void TnVyrDPCustoFixoCustoVariavel::FixoPorEmpresa() {
    TnClientDataSet& dptos = *DataSet("cdsDptoFixo");
    QVector<QVector<QVariant>> linhas;
    std::map<int, TnDecimal> empresas;
    for (int r = 1; r <= dptos.RecordCount(); ++r) {
        const int d = Inteiro(dptos.ValorLinha(r, 0));
        const TnDecimal custo = Decimal(dptos.ValorLinha(r, 2));
        QVector<int> codigos;
        QVector<TnDecimal> pesos, quantidades;
        // Entries that add up to zero are treated as none, since they could not serve as a divisor
        // for the shares.
        const bool temLanc = FLancDepto.count(d) && !FLancDepto.at(d).EhZero();
        if (temLanc) {
            // Keys are ordered by department and then company, so starting at the lowest possible
            // company code finds the department's first row, and the walk stops where the next
            // department begins.
            for (auto i = FLancDeptoEmp.lower_bound({d, INT_MIN}); i != FLancDeptoEmp.end() && i->first.first == d;
                 ++i) {
                codigos << i->first.second;
                pesos << i->second;
                quantidades << i->second;
            }
        } else {
            // The weights are each company's entries of the whole month, but the quantity shown is
            // zero because none of them belong to this department.
            for (const auto& [e, q] : FLancEmp) {
                codigos << e;
                pesos << q;
                quantidades << TnDecimal();
            }
        }
        // The divisor has to be the sum of the weights chosen above. A cost of 300.00 with 10 and
        // 20 entries is divided by 30 into 100.00 and 200.00.
        const QVector<TnDecimal> partes = nVyrRatear(custo, pesos, temLanc ? FLancDepto.at(d) : FTotalLanc);
        for (qsizetype i = 0; i < codigos.size(); ++i) {
            // Column 4 repeats the department's full cost on every company's row; the company's
            // own part is in column 6. Summing column 4 would count the cost once per company.
            linhas.append({codigos[i], NomeEmpresa(codigos[i]), Depto(d), DescrDepto(d), Dinheiro(custo),
                           Dinheiro(quantidades[i]), Dinheiro(partes[i])});
            empresas[codigos[i]] += partes[i];
        }
    }
    DataSet("cdsCustoDptoConModFixoEmp")->AppendRows(linhas);
    if (ComComplexidade())
        SetValues(QStringLiteral("pTotalValorComplexidadeFixo"),
                  TextoNumero(Complexidade(empresas, *DataSet("cdsEmpresaDptoFixo"))));
    Passo();
}

// Each company's cost, weighed by its factor (none: 0); the total adds the
// stored values, so it agrees with the rows to the cent.
TnDecimal TnVyrDPCustoFixoCustoVariavel::Complexidade(const std::map<int, TnDecimal>& custos,
                                                      TnClientDataSet& empresas) {
    // The factors are read on first need and then shared by the variable and the fixed weighing of
    // the run.
    if (FComplexidadeEmp.empty()) {
        std::unique_ptr<TnClientDataSet> c = ExecutarSQL(QString::fromLatin1(SqlComplexidade));
        for (int r = 1; r <= c->RecordCount(); ++r)
            FComplexidadeEmp[c->ValorLinha(r, 0).toInt()] = Decimal(c->ValorLinha(r, 1));
    }
    TnDecimal total;
    QVector<QVector<QVariant>> linhas;
    for (const auto& [empresa, custo] : custos) {
        const auto k = FComplexidadeEmp.find(empresa);
        const TnDecimal fator = k == FComplexidadeEmp.end() ? TnDecimal() : k->second;
        // Rounded before it is added: two companies at factor 4.10 and cost 2.44 give 10.004 each,
        // stored as 10.00, so the total is 20.00 and not 20.01. A factor of 1.25 turns 200.00 into
        // 250.00.
        const TnDecimal ponderado = RoundValor(fator * custo, 2);
        linhas.append({empresa, Dinheiro(custo), Dinheiro(ponderado), Dinheiro(fator)});
        total += ponderado;
    }
    empresas.AppendRows(linhas);
    return total;
}

// Analytic items per department as apportioned, and every synthetic item of the
// plan.
void TnVyrDPCustoFixoCustoVariavel::ListaClassif(const std::map<TnChave, TnDecimal>& custos, TnClientDataSet& lista) {
    QVector<QVector<QVariant>> linhas;
    for (const auto& [k, v] : custos) {
        const auto i = FPlano.constFind(k.first);
        // Skips items missing from the plan, which the variable costs can contain, and costs
        // posted on anything but an analytic item.
        if (i == FPlano.cend() || i->Tipo != 2) continue;
        linhas.append({k.first, i->Descricao, 2, i->Classificacao, Depto(k.second), Dinheiro(v)});
    }
    // Headings go in with zero and no department whether or not anything was posted below them;
    // TotalizeLevels works out their subtotals later.
    for (int codigo : std::as_const(FSinteticos)) {
        const TnItem& i = FPlano[codigo];
        linhas.append({codigo, i.Descricao, 1, i.Classificacao, QVariant(), Dinheiro(0)});
    }
    lista.AppendRows(linhas);
}

// Subtotals per classification level, for the whole office (an item once,
// with its departments' sum) or per department.
void TnVyrDPCustoFixoCustoVariavel::TotalizeLevels(TnClientDataSet& origem, TnClientDataSet& dptos,
                                                   TnClientDataSet& destino) {
    const bool porDepto = FQuebraTotDpto == QLatin1String("2");
    QVector<TnLinhaClassif> sinteticos;
    std::map<int, TnLinhaClassif> itens;
    std::map<int, QVector<TnLinhaClassif>> porDeptos;
    for (int r = 1; r <= origem.RecordCount(); ++r) {
        TnLinhaClassif l{origem.ValorLinha(r, 0).toInt(), origem.ValorLinha(r, 1).toString(),
                         Inteiro(origem.ValorLinha(r, 2)), origem.ValorLinha(r, 3).toString(),
                         Decimal(origem.ValorLinha(r, 5))};
        // FAvisados is shared by the fixed and the variable pass, so an item used in both is
        // reported once. The excess level only causes a message; the row is still totalled.
        if (nVyrContarNiveis(l.Classificacao) > FNiveis && !FAvisados.contains(l.Codigo)) {
            FAvisados.insert(l.Codigo);
            Mensagem.Adicionar(0, QStringLiteral("O custo %1 (%2) tem mais níveis que a "
                                                 "máscara da classificação (%3).")
                                      .arg(l.Codigo)
                                      .arg(l.Classificacao.trimmed())
                                      .arg(FNiveis));
        }
        // Headings are kept apart because in department mode each department needs the complete
        // set of them.
        if (l.Tipo == 1) {
            sinteticos << l;
        } else if (porDepto) {
            porDeptos[Inteiro(origem.ValorLinha(r, 4))] << l;
        } else {
            // For the whole office an item split over departments becomes one line: 30.00 and
            // 20.00 give 50.00. The first row supplies the texts, later ones only add their value.
            auto [i, novo] = itens.try_emplace(l.Codigo, l);
            if (!novo) i->second.Valor += l.Valor;
        }
    }
    if (!porDepto) {
        QVector<TnLinhaClassif> linhas = sinteticos;
        for (const auto& [c, l] : itens) linhas << l;
        AnexarNiveis(nVyrTotalizarNiveis(linhas), destino, 0, false);
        return;
    }
    // Goes by the departments that have a cost in this set, in its order. The headings are
    // totalled afresh for each one, so no department's subtotals carry over to the next. A null
    // department reads as 0 on both sides and so still finds its items.
    for (int r = 1; r <= dptos.RecordCount(); ++r) {
        const int d = Inteiro(dptos.ValorLinha(r, 0));
        AnexarNiveis(nVyrTotalizarNiveis(sinteticos + porDeptos[d]), destino, Depto(d), true);
    }
}

void TnVyrDPCustoFixoCustoVariavel::AnexarNiveis(const QVector<TnLinhaClassif>& linhas, TnClientDataSet& destino,
                                                 const QVariant& depto, bool porDepto) {
    QVector<QVector<QVariant>> r;
    for (const TnLinhaClassif& l : linhas) {
        const bool analitico = l.Tipo == 2;
        // In department mode every row carries the department, headings included. For the whole
        // office the analytic rows get 0 and the headings null, which keeps the two kinds apart.
        const QVariant d = porDepto ? depto : (analitico ? QVariant(0) : QVariant());
        r.append({l.Codigo, l.Descricao, l.Tipo, l.Classificacao, d, porDepto ? DescrDepto(depto.toInt()) : QString(),
                  Dinheiro(l.Valor)});
    }
    destino.AppendRows(r);
}

// Usage time and printed pages of the month per company (and department).
void TnVyrDPCustoFixoCustoVariavel::DadosDeUso() {
    if (!PorEmpresa()) return;
    const bool porDepto = FQuebra == QLatin1String("2");
    const QVariantList periodo{FCompet, FCompet.addMonths(1)};
    // Breakdown 2 picks the queries with department columns, so the columns of these two sets vary
    // with the choice.
    const std::pair<const char*, const char*> consultas[] = {
        {"cdsTempoUso", porDepto ? SqlTempoDepto : SqlTempo},
        {"cdsImpressaoRelat", porDepto ? SqlImpressaoDepto : SqlImpressao}};
    for (const auto& [nome, sql] : consultas) {
        std::unique_ptr<TnClientDataSet> ds = ExecutarSQL(QString::fromLatin1(sql), periodo);
        // Ownership goes from the smart pointer to this object, so the rows outlive the run;
        // LimparResultados deletes the set before the next one.
        ds->setParent(this);
        ds->setObjectName(QString::fromLatin1(nome));
        FDataSets.insert(QString::fromLatin1(nome).toLower(), ds.release());
    }
}

// The company choice narrows only the two per-company cost-per-entry lists.
void TnVyrDPCustoFixoCustoVariavel::FiltrarEmpresas() {
    const QString texto = GetValues("pCodigoEmpresa").trimmed();
    if (texto.isEmpty()) return;
    // The filter is called long after this method has returned, so the parsed interval is shared
    // with both callbacks and not held in a local reference.
    const auto intervalo = std::make_shared<TnIntervalo>(texto, ntiNumerico);
    for (const char* nome : {"cdsCustoDptoConModFixoEmp", "cdsCustoDptoConModVariavelEmp"}) {
        TnClientDataSet& ds = *DataSet(QString::fromLatin1(nome));
        // Field 0 is the company code in both sets, compared with the interval as text.
        ds.OnFilterRecord = [intervalo](TnClientDataSet& d, bool& aceito) {
            aceito = intervalo->Contem(d.Fields(0).AsString());
        };
        ds.SetFiltered(true);
        ds.First();
    }
}

// Run without a window: the department totals and, with the breakdown, the
// companies' totals in the message list.
void TnVyrDPCustoFixoCustoVariavel::MostrarTotais() {
    if (Form()) return;
    struct TnTotais {
        QString Nome;
        TnDecimal Fixo, Variavel;
    };
    const auto texto = [](const TnDecimal& v) { return v.ComEscala(2).ParaTexto(); };
    // Code, name and value columns of a data set, summed into fixed or variable.
    const auto somar = [](std::map<int, TnTotais>& t, TnClientDataSet& ds, int valor, bool fixo) {
        for (int r = 1; r <= ds.RecordCount(); ++r) {
            // Fixed and variable rows meet in the map by code, so a department or company found in
            // only one of the two sets is still listed, with zero for the other.
            TnTotais& l = t[Inteiro(ds.ValorLinha(r, 0))];
            l.Nome = ds.ValorLinha(r, 1).toString();
            (fixo ? l.Fixo : l.Variavel) += Decimal(ds.ValorLinha(r, valor));
        }
    };
    std::map<int, TnTotais> deptos;
    somar(deptos, *DataSet("cdsDptoFixo"), 2, true);
    somar(deptos, *DataSet("cdsDptoVariavel"), 2, false);
    Mensagem.Adicionar(4, QStringLiteral("Departamento | Custo Fixo | Custo Variável"));
    for (const auto& [d, t] : deptos)
        Mensagem.Adicionar(4, QStringLiteral("%1 - %2 | %3 | %4").arg(d).arg(t.Nome, texto(t.Fixo), texto(t.Variavel)));
    // Taken from the parameters written by Publicar, not added up again from the lines above.
    Mensagem.Adicionar(4, QStringLiteral("Total | %1 | %2")
                              .arg(texto(TnDecimal::DeTexto(GetValues("pTotalCustoFixo"))),
                                   texto(TnDecimal::DeTexto(GetValues("pTotalCustoVariavel")))));
    if (!PorEmpresa()) return;
    std::map<int, TnTotais> empresas;
    // The company's part is in column 6 of the fixed set, where column 4 is the whole department's
    // cost, but in column 4 of the variable set, whose column 6 is null.
    somar(empresas, *DataSet("cdsCustoDptoConModFixoEmp"), 6, true);
    somar(empresas, *DataSet("cdsCustoDptoConModVariavelEmp"), 4, false);
    Mensagem.Adicionar(4, QStringLiteral("Empresa | Custo Fixo | Custo Variável | Total"));
    for (const auto& [e, t] : empresas)
        Mensagem.Adicionar(4, QStringLiteral("%1 - %2 | %3 | %4 | %5")
                                  .arg(e)
                                  .arg(t.Nome, texto(t.Fixo), texto(t.Variavel), texto(t.Fixo + t.Variavel)));
}

N_REGISTRAR_CLASSE(TnVyrDPCustoFixoCustoVariavel)
