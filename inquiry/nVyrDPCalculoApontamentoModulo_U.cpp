/*
 * Counts the entries users made in a date range, per module subdivision, and leaves one result row
 * per user, optionally split by company and establishment. ValidarDado reads the parameters and
 * the stored configuration into members that Executar relies on, so it has to run first. Totalizar
 * then visits the enabled modules, whose SQL builders deliver grouped counts or, for accounting,
 * single entries; TotalizarGeral and TotalizarJUP break these into groups. Each group goes through
 * InsertUpdateRegistro, which merges it into FLinhas, and GravarResultado moves those rows into
 * the dataset.
 */
#include "nVyrDPCalculoApontamentoModulo_U.h"

#include "nDataUtil_U.h"
#include "nExcecao_U.h"
#include "nIntervalo_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrSubdivisoes_U.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

const char* const Categoria = "02 Movimentos\\25 Custos e Produtividade";
const char* const Caption = "Calculo Apontamentos Módulos";

// The counted modules in the order rModulos lists their suite codes.
struct TnModuloContado {
    int CodigoModulo;
    QList<int> Subdivisoes;
};

// The position in this array matters: LerModulos pairs entry i with flag i of its own list. A
// module added or moved here must be added or moved there too, and given a place in Totalizar and
// TotalizarModulo.
const std::array<TnModuloContado, 7>& ModulosContados() {
    static const std::array<TnModuloContado, 7> m{{
        {2, {1}},
        {4, {80}},
        {3, {60, 61, 62, 63, 64, 65}},
        {7, {20, 21}},
        {5, {40, 41, 42, 43, 44, 45, 46, 47, 48}},
        {13, {100, 101, 102}},
        {14, {120, 121, 122}},
    }};
    return m;
}

bool NaLista(const QString& lista, int codigo) {
    // The separators around both texts make only whole codes match: 1 is found in "1;80" but not
    // in "21;80". Blanks are not trimmed, so the list has to be stored without them.
    return (QLatin1Char(';') + lista + QLatin1Char(';')).contains(QStringLiteral(";%1;").arg(codigo));
}

// A configuration flag, on when the column holds the number 1.
bool Ligado(const TnClientDataSet& ds, const char* coluna) {
    bool ok = false;
    const int v = ds.FieldByName(QLatin1String(coluna)).AsString().trimmed().toInt(&ok);
    return ok && v == 1;
}

}  // namespace

// Declares the parameters that ValidarDado and LerConfiguracao read back by name, so renaming one
// here means changing its reader as well.
TnVyrDPCalculoApontamentoModulo::TnVyrDPCalculoApontamentoModulo(QObject* owner) : TnDMPowerParam(owner) {
    nClientDataSet->setObjectName(QStringLiteral("nClientDataSet"));
    nClientDataSet->nLogChanges = false;
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Calcular Apontamentos Módulos");
    p.Adicionar("pDataIni", "Data Inicial", ntcActData, ftDate, true).Dicionario = QStringLiteral("DICDATA");
    p.Adicionar("pDataFim", "Data Final", ntcActData, ftDate, true).Dicionario = QStringLiteral("DICDATA");
    p.Adicionar("pCodigoCfgApont", {}, ntcDefault, ftInteger, true);
    p.Adicionar("pDigitImport", "Contar", ntcCheckListBox).NomesValores = {"Digitados=1", "Importados=2",
                                                                          "Automáticos=3"};
    TnItemPowerParam& quebra = p.Adicionar("pQuebra", "Demonstrar Módulo", ntcComboBox, ftInteger);
    quebra.NomesValores = {"Empresa+Sistema=1", "Sistema=2", "Empresa+Usuário=3", "Usuário=4"};
    quebra.Hint = QStringLiteral("Informe se desejar listar o total de lanaçamentos por módulo");
    // The default 0 is none of the four offered values, so ValidarDado refuses to go on until a
    // layout has been chosen.
    quebra.SetValorPadrao(QStringLiteral("0"));
    p.Adicionar("pInclusionUsuario", "Inclusion Funcionario", ntcMultiSelecao).MultiSelecao = true;
    p.Adicionar("pInclusionEmpresa", "Inclusion Empresa", ntcMultiSelecao).MultiSelecao = true;
    p.Adicionar("pInclusionEstab", "Inclusion Estab", ntcMultiSelecao).MultiSelecao = true;
    // These are declared but not displayed. pCarregarServicoEscrit and pDetalharEstab are read
    // like the visible ones, while rModulos travels the other way: LerModulos writes the list of
    // enabled modules into it.
    for (auto [nome, caption] : {std::pair{"pProgresso", "Progresso"}, std::pair{"rModulos", ""},
                                 std::pair{"pCarregarServicoEscrit", "Serviço Escritório"},
                                 std::pair{"pDetalharEstab", "Detalhar Estab"}})
        p.Adicionar(nome, caption).Visivel = false;
}

TnVyrDPCalculoApontamentoModulo::~TnVyrDPCalculoApontamentoModulo() = default;

// Found and run by name only: no menu entry, no right of its own.
TnDefinicaoForm TnVyrDPCalculoApontamentoModulo::Definicao() {
    TnDefinicaoForm d;
    for (int modulo : {npmVyr, npmFinanceiro})
        d.DefAdic.Menus.append({.Caption = Caption, .Category = Categoria, .CriarMenu = false,
                                .ControlaDireito = false, .Modulos = {modulo}});
    d.DataSet.Caption = QStringLiteral("Calcular Apontamentos Módulos");
    return d;
}

// The order counts: LerModulos searches the subdivision list that LerConfiguracao loads. The
// inclusion texts are kept raw here and turned into SQL conditions later, in Executar and
// Totalizar.
void TnVyrDPCalculoApontamentoModulo::ValidarDado() {
    TnDMPowerParam::ValidarDado();
    FQuebra = GetAsInteger("pQuebra");
    // Every layout has its fields; any other value would count into nothing.
    if (FQuebra < 1 || FQuebra > 4)
        throw EnParam(QStringLiteral("pQuebra"), QStringLiteral("Informe como demonstrar os módulos."));
    const QString origens = GetValues("pDigitImport").trimmed();
    // No choice at all means all three origins. Otherwise the digit is searched in the text, so
    // "1;3" leaves the imported ones out. This works because the values are single digits; a
    // future value 10 would also match 1.
    FDigitados = origens.isEmpty() || origens.contains(QLatin1Char('1'));
    FImportados = origens.isEmpty() || origens.contains(QLatin1Char('2'));
    FAutomaticos = origens.isEmpty() || origens.contains(QLatin1Char('3'));
    FDataInicial = GetAsDate("pDataIni");
    FDataFinal = GetAsDate("pDataFim");
    LerConfiguracao();
    LerModulos();
    FCarregarServicoEscrit = GetAsString("pCarregarServicoEscrit") == QLatin1String("1");
    FInclusionEmpresa = GetValues("pInclusionEmpresa").trimmed();
    FInclusionEstab = GetValues("pInclusionEstab").trimmed();
    FInclusionUsuario = GetValues("pInclusionUsuario").trimmed();
}

void TnVyrDPCalculoApontamentoModulo::LerConfiguracao() {
    // One configuration code drives three queries, and only the first must return a row. A module
    // missing from the second is counted by document date, and a subdivision missing from the
    // third gets service 0.
    const QVariantList codigo{GetAsInteger("pCodigoCfgApont")};
    curCfgApont = ExecutarSQL(QStringLiteral("select MODULOSUBDIVISAO, CONTARPARTDOBRADA, CONTARLCTOGER, "
                                             "CONSOLIDCONTACAIXA, CODIGOTIPOCALC, CODIGOTIPOCONTR, DETALHARESTAB "
                                             "from CFGAPONTMODULO where CODIGOCFGAPONT = :pCodigoCfgApont"),
                              codigo);
    curCfgApontData = ExecutarSQL(QStringLiteral("select CODIGOMODULO, AVALIARDATA from CFGAPONTMODULODATA where "
                                                 "CODIGOCFGAPONT = :pCodigoCfgApont order by CODIGOMODULO"),
                                  codigo);
    curCfgApontDet = ExecutarSQL(QStringLiteral("select MODULOSUBDIVISAO, CODIGOSERVICOESCRIT from CFGAPONTMODULODET "
                                                "where CODIGOCFGAPONT = :pCodigoCfgApont order by MODULOSUBDIVISAO"),
                                 codigo);
    if (curCfgApont->IsEmpty()) throw EnErro(QStringLiteral("Configuração dos apontamentos não encontrada."));
    const TnClientDataSet& cfg = *curCfgApont;
    const QString detalhar = GetAsString("pDetalharEstab").trimmed();
    // A value in the parameter overrides the stored setting in both directions: "1" turns the
    // detail on, and any other text, such as "0", turns it off. Only a blank one falls back to the
    // configuration.
    if (detalhar.isEmpty()) {
        FDetalharEstab = Ligado(cfg, "DETALHARESTAB");
    } else {
        bool ok = false;
        const int v = detalhar.toInt(&ok);
        FDetalharEstab = ok && v == 1;
    }
    FConsolidaContaCaixa = Ligado(cfg, "CONSOLIDCONTACAIXA");
    FContarLctoGer = Ligado(cfg, "CONTARLCTOGER");
    FContarPartDobrada = Ligado(cfg, "CONTARPARTDOBRADA");
    FModuloSubDivisao = cfg.FieldByName("MODULOSUBDIVISAO").AsString();
    FCodigoTipoCalc = cfg.FieldByName("CODIGOTIPOCALC").AsString();
    FCodigoTipoContr = cfg.FieldByName("CODIGOTIPOCONTR").AsString();
}

// The module flags and rModulos from the configuration's subdivisions.
void TnVyrDPCalculoApontamentoModulo::LerModulos() {
    // These pointers follow the order of ModulosContados. A stored list "1;80;60" sets the first
    // three flags and returns "2;4;3" in rModulos.
    const std::array<bool*, 7> flags{&FPodeTotalizarJUP, &FPodeTotalizarGIX, &FPodeTotalizarLUB, &FPodeTotalizarQIL,
                                     &FPodeTotalizarZOG, &FPodeTotalizarBEK, &FPodeTotalizarCUV};
    QStringList modulos;
    for (size_t i = 0; i < flags.size(); ++i) {
        const TnModuloContado& m = ModulosContados()[i];
        *flags[i] = std::any_of(m.Subdivisoes.cbegin(), m.Subdivisoes.cend(),
                                [this](int c) { return NaLista(FModuloSubDivisao, c); });
        if (*flags[i]) modulos << QString::number(m.CodigoModulo);
    }
    SetRetorno(QStringLiteral("rModulos"), modulos.join(QLatin1Char(';')));
}

// Rows are collected in memory while Totalizar runs and enter the dataset in one step at the end.
// The result's structure must exist beforehand, because InsertUpdateRegistro drops everything
// while the dataset is inactive.
void TnVyrDPCalculoApontamentoModulo::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();
    CriarResultado();
    const QString empresas = FInclusionEmpresa.isEmpty() ? QString() : FilterInterval("CODIGOEMPRESA", FInclusionEmpresa);
    // This supplies each company's own switch for cash-account consolidation, which TotalizarJUP
    // combines with the general one. Without a company list, the condition is left out and the
    // settings of all companies are read.
    curEmpresa = ExecutarSQL(QStringLiteral("select CODIGOEMPRESA, CONSOLIDACONTACAIXA from CFGEMPRESAJUP") +
                             TemDados(QStringLiteral(" where "), empresas, {}) +
                             QStringLiteral(" order by CODIGOEMPRESA"));
    curUsuario = ExecutarSQL(QStringLiteral("select CODIGOUSUARIO, NOMEUSUARIO from USUARIO order by CODIGOUSUARIO"));
    FNomeUsuario.clear();
    // ValorLinha counts rows from 1 and columns from 0, which explains the loops of this form
    // below. A user code missing from this map later gets an empty name, not an error.
    for (int r = 1; r <= curUsuario->RecordCount(); ++r)
        FNomeUsuario.insert(curUsuario->ValorLinha(r, 0).toInt(), curUsuario->ValorLinha(r, 1).toString());
    FProgresso = CriarProgresso();
    FProgresso->MostrarSimples();
    FProgresso->ConfigurarProgressoTotal(0, 100, QStringLiteral("Calculando apontamentos..."));
    try {
        Totalizar();
    } catch (...) {
        // What was recorded before the error stays readable.
        GravarResultado();
        FProgresso.reset();
        DestruirSQL(curUsuario);
        DestruirSQL(curEmpresa);
        // The rethrow passes the same error on, so neither the result nor the completion notice is
        // shown for a failed run, although its rows are kept.
        throw;
    }
    GravarResultado();
    FProgresso.reset();
    DestruirSQL(curUsuario);
    DestruirSQL(curEmpresa);
    MostrarResultado();
    AvisarConcluido(inicio);
}

// The result's fields and key for the break kind, with no rows.
void TnVyrDPCalculoApontamentoModulo::CriarResultado() {
    TnClientDataSet& ds = *nClientDataSet;
    // The field list depends on the chosen break, so the former index and fields must go before
    // new ones are added. The pending rows and their key map are emptied for the same reason: they
    // are laid out for the previous structure.
    ds.Close();
    ds.SetIndexFieldNames({});
    ds.LimparCampos();
    FLinhas.clear();
    FLinhaDaChave.clear();
    const bool empresa = EmpresaNaChave();
    // InsertUpdateRegistro fills rows by position, so the order of these fields is binding. With
    // the company in front, the three counts sit in columns 5 to 7; without it, in columns 4 to 6.
    if (empresa) ds.AdicionarCampo("CodigoEmpresa", ftInteger);
    ds.AdicionarCampo("CodigoUsuario", ftInteger);
    ds.AdicionarCampo("NomeUsuario", ftString, 50);
    ds.AdicionarCampo("CodigoModulo", ftSmallint);
    ds.AdicionarCampo("NomeModulo", ftString, 50);
    ds.AdicionarCampo("QtdadeDigit", ftInteger);
    ds.AdicionarCampo("QtdadeImport", ftInteger);
    ds.AdicionarCampo("QtdadeAutom", ftInteger);
    if (empresa) ds.AdicionarCampo("CodigoEstab", ftInteger);
    ds.AdicionarCampo("CodigoServicoEscrit", ftInteger);
    ds.AdicionarCampo("NomeModuloOrigem", ftString, 50);
    ds.CreateDataSet();
    // Each index lists the columns that tell two rows apart for its layout, the same ones that
    // make up the key in InsertUpdateRegistro.
    if (!empresa) ds.SetIndexFieldNames(QStringLiteral("CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"));
    else if (FDetalharEstab)
        ds.SetIndexFieldNames(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"));
    else ds.SetIndexFieldNames(QStringLiteral("CODIGOEMPRESA;CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"));
}

void TnVyrDPCalculoApontamentoModulo::GravarResultado() {
    // The map holds positions within FLinhas, so the two are always emptied together. A leftover
    // position would point into a list that no longer has that row.
    nClientDataSet->AppendRows(FLinhas);
    FLinhas.clear();
    FLinhaDaChave.clear();
}

// One line per result row, the field names first.
void TnVyrDPCalculoApontamentoModulo::MostrarResultado() {
    TnClientDataSet& ds = *nClientDataSet;
    if (ds.IsEmpty()) {
        Mensagem.Adicionar(4, QStringLiteral("Nenhum apontamento no período."));
        return;
    }
    Mensagem.Adicionar(4, ds.FieldNames().join(QLatin1Char(';')));
    for (int r = 1; r <= ds.RecordCount(); ++r) {
        QStringList valores;
        for (int c = 0; c < ds.FieldCount(); ++c) valores << ds.ValorLinha(r, c).toString();
        Mensagem.Adicionar(4, valores.join(QLatin1Char(';')));
    }
}

bool TnVyrDPCalculoApontamentoModulo::TemSubdivisao(int codigo) const { return NaLista(FModuloSubDivisao, codigo); }

void TnVyrDPCalculoApontamentoModulo::Totalizar() {
    FItem = 5;
    ProgressoTick();
    // The conditions are built once with bare column names, and Filtros later puts each query's
    // own names in. They are appended right behind other conditions, so each must bring its own
    // leading "and"; an empty list adds nothing.
    const auto condicao = [](const QString& inclusao, const char* coluna) {
        return inclusao.isEmpty() ? QString() : FilterInterval(QLatin1String(coluna), inclusao, ntiNumerico, true);
    };
    FIncUsuarioFormatado = condicao(FInclusionUsuario, "CODIGOUSUARIO");
    FIncEmpresaFormatado = condicao(FInclusionEmpresa, "CODIGOEMPRESA");
    FIncEstabFormatado = condicao(FInclusionEstab, "CODIGOESTAB");
    const std::array<std::pair<bool, int>, 7> modulos{{{FPodeTotalizarJUP, 2},
                                                       {FPodeTotalizarGIX, 4},
                                                       {FPodeTotalizarLUB, 3},
                                                       {FPodeTotalizarQIL, 7},
                                                       {FPodeTotalizarBEK, 13},
                                                       {FPodeTotalizarCUV, 14},
                                                       {FPodeTotalizarZOG, 5}}};
    for (auto [conta, modulo] : modulos) {
        if (!conta) continue;
        // The end date is set anew before each module, because the typing-date rule is stored per
        // module. Without this call, a module would inherit the end date of the one before it.
        LimitarData(modulo);
        TotalizarModulo(modulo);
    }
}

// Typing timestamps up to the day after the range when the module says so,
// otherwise document dates up to the range's last day.
void TnVyrDPCalculoApontamentoModulo::LimitarData(int codigoModulo) {
    // For a range of 1 to 31 January the end stays 31 January, or becomes 1 February when the
    // module's AVALIARDATA is 2. A module with no stored row keeps the last day.
    FDataFinalProx = FDataFinal;
    if (curCfgApontData->Locate(QStringLiteral("CODIGOMODULO"), {codigoModulo}) &&
        curCfgApontData->FieldByName("AVALIARDATA").AsInteger() == 2)
        FDataFinalProx = FDataFinal.addDays(1);
}

void TnVyrDPCalculoApontamentoModulo::TotalizarModulo(int codigoModulo) {
    using TnPasso = std::pair<int, QString (TnVyrDPCalculoApontamentoModulo::*)() const>;
    // Each step pairs a subdivision with the builder of its query. Keeping method pointers means
    // that SQL is built and run only for the subdivisions the configuration lists.
    QList<TnPasso> passos;
    switch (codigoModulo) {
    case 2:
        TotalizarJUP();
        return;
    case 4:
        curLctoInv = ExecutarSQL(PegarSQLGIX());
        // This query names its count TOTALLCTO, so the column is passed explicitly. It also
        // carries its dates as literals, which is why it does not go through Abrir.
        TotalizarGeral(80, *curLctoInv, "TOTALLCTO");
        DestruirSQL(curLctoInv);
        return;
    case 3:
        TotalizarLUB();
        return;
    case 7:
        // Debits and credits both, whichever of the two the configuration lists.
        TotalizarSubdivisao(20, PegarSQLQILDebito());
        TotalizarSubdivisao(21, PegarSQLQILCredito());
        return;
    case 13:
        if (TemSubdivisao(100)) TotalizarSubdivisao(100, PegarSQLBEKItem());
        if (TemSubdivisao(101)) TotalizarSubdivisao(101, PegarSQLBEKBaixa());
        // Subdivision 102 cannot come from one grouped query: its user is stored with the
        // calculated period and its branch with the asset, so it has its own routine.
        if (TemSubdivisao(102)) TotalizarBEKEncargos();
        return;
    case 14:
        passos = {{120, &TnVyrDPCalculoApontamentoModulo::PegarSQLCUVProtocolo},
                  {121, &TnVyrDPCalculoApontamentoModulo::PegarSQLCUVProtocoloItem},
                  {122, &TnVyrDPCalculoApontamentoModulo::PegarSQLCUVProtocoloMovimento}};
        break;
    case 5:
        passos = {{40, &TnVyrDPCalculoApontamentoModulo::PegarSQLZOGEntradaSaida},
                  {41, &TnVyrDPCalculoApontamentoModulo::PegarSQLZOGEntradaRet},
                  {42, &TnVyrDPCalculoApontamentoModulo::PegarSQLZOGSaidaRet},
                  {43, &TnVyrDPCalculoApontamentoModulo::PegarSQLZOGDuplEntradaSaida},
                  {44, &TnVyrDPCalculoApontamentoModulo::PegarSQLZOGBaixaDuplEntradaSaida},
                  {45, &TnVyrDPCalculoApontamentoModulo::PegarSQLZOGDetalharProdutoNF},
                  {46, &TnVyrDPCalculoApontamentoModulo::PegarSQLZOGDetalharProdutoItem},
                  {48, &TnVyrDPCalculoApontamentoModulo::PegarSQLZogDetalharCFOP},
                  {47, &TnVyrDPCalculoApontamentoModulo::PegarSQLZogFrete}};
        break;
    default: return;
    }
    // Both codes of an exclusive pair stored: each is counted under its own code.
    for (const TnPasso& p : passos)
        if (TemSubdivisao(p.first)) TotalizarSubdivisao(p.first, (this->*p.second)());
}

void TnVyrDPCalculoApontamentoModulo::TotalizarSubdivisao(int subdivisao, const QString& sql) {
    std::unique_ptr<TnClientDataSet> cur = Abrir(sql);
    TotalizarGeral(subdivisao, *cur);
    DestruirSQL(cur);
}

// Binds the two date parameters that Periodo writes into a query. The end is the module's own
// limit, so LimitarData must have run for the module being counted.
std::unique_ptr<TnClientDataSet> TnVyrDPCalculoApontamentoModulo::Abrir(const QString& sql) const {
    return ExecutarSQL(sql, QVariantMap{{QStringLiteral("pDataInicial"), FDataInicial},
                                        {QStringLiteral("pDataFinal"), FDataFinalProx}});
}

namespace {

// The count an origin goes to: 0 typed (2), 2 automatic (1), 1 imported (any other).
int PosicaoOrigem(const QVariant& origem) {
    // A null origin converts to 0 and is therefore counted as imported. The positions returned
    // match the order typed, imported, automatic used in all the count arrays.
    const int o = origem.toInt();
    return o == 2 ? 0 : o == 1 ? 2 : 1;
}

}  // namespace

// Control break over grouped counts: a group is a company, establishment and
// user (and the subdivision, for payroll's merged rows).
void TnVyrDPCalculoApontamentoModulo::TotalizarGeral(int _ASubDivisao, TnClientDataSet& _ACur, const char* colunaQtd,
                                                      const char* colunaSubdivisao) {
    // Columns are looked up by name once, before the loop, so each query may list them in its own
    // order as long as the names are there.
    const int cEmpresa = _ACur.FieldByName("CODIGOEMPRESA").Index(), cEstab = _ACur.FieldByName("CODIGOESTAB").Index(),
              cUsuario = _ACur.FieldByName("CODIGOUSUARIO").Index(), cOrigem = _ACur.FieldByName("ORIGEMDADO").Index(),
              cQtd = _ACur.FieldByName(QLatin1String(colunaQtd)).Index(),
              cSub = colunaSubdivisao ? _ACur.FieldByName(QLatin1String(colunaSubdivisao)).Index() : -1;
    std::array<int, 4> grupo{}, atual{};   // company, establishment, user, subdivision
    std::array<int, 3> qtde{};
    bool temGrupo = false;
    // Records the finished group from atual, so it must be called before atual takes the next
    // group. It also sets the counts back to zero.
    const auto gravar = [&] {
        InsertUpdateRegistro(atual[3], atual[0], atual[1], atual[2], qtde[0], qtde[1], qtde[2], {});
        qtde = {};
    };
    for (int r = 1; r <= _ACur.RecordCount(); ++r) {
        grupo = {_ACur.ValorLinha(r, cEmpresa).toInt(), _ACur.ValorLinha(r, cEstab).toInt(),
                 _ACur.ValorLinha(r, cUsuario).toInt(), cSub >= 0 ? _ACur.ValorLinha(r, cSub).toInt() : _ASubDivisao};
        // A null company or establishment reads as 0 and its row is skipped. The test stands
        // before the next line, which would otherwise turn a missing establishment into 1.
        if (grupo[0] == 0 || grupo[1] == 0) continue;   // never recorded
        // Without establishment detail all branches become 1, so rows from branches 3 and 7 of one
        // company and user add up in one group.
        if (!FDetalharEstab) grupo[1] = 1;
        // The input need not be fully sorted. When a group comes back later, for instance from the
        // second table of a union, it is recorded again and InsertUpdateRegistro adds it to the
        // existing row.
        if (temGrupo && grupo != atual) gravar();
        atual = grupo;
        temGrupo = true;
        qtde[static_cast<size_t>(PosicaoOrigem(_ACur.ValorLinha(r, cOrigem)))] += _ACur.ValorLinha(r, cQtd).toInt();
        ProgressoTick();
    }
    // The loop records a group only when the next one begins, so the last one is still open here.
    // An empty set has none and records nothing.
    if (temGrupo) gravar();
}

// ---------------------------------------------------------------- the queries

QString TnVyrDPCalculoApontamentoModulo::Literal(const QDate& data) const { return ValorParaSQL(data, ftDate); }

// The timestamp form is half open: with an end of 1 February, an entry typed at 23:59 on 31
// January is included and one at midnight is not. The date form includes both ends, so it needs
// the last day itself as its end.
QString TnVyrDPCalculoApontamentoModulo::Periodo(const QString& colunaDataHora, const QString& colunaData) const {
    if (PorDataHora())
        return QStringLiteral("%1 >= :pDataInicial and %1 < :pDataFinal").arg(colunaDataHora);
    return QStringLiteral("%1 between :pDataInicial and :pDataFinal").arg(colunaData);
}

// The inclusion conditions on the columns a query groups by.
QString TnVyrDPCalculoApontamentoModulo::Filtros(const QString& empresa, const QString& estab,
                                                 const QString& usuario) const {
    // Swaps the bare column names for the ones the query uses, for instance CODIGOESTAB for
    // LR.CODIGOESTAB in a join where both tables have it. The text always ends in a blank, which
    // the builders need because they put "group by" directly after it.
    return QString(FIncEmpresaFormatado).replace(QLatin1String("CODIGOEMPRESA"), empresa, Qt::CaseInsensitive) +
           QLatin1Char(' ') +
           QString(FIncEstabFormatado).replace(QLatin1String("CODIGOESTAB"), estab, Qt::CaseInsensitive) +
           QLatin1Char(' ') +
           QString(FIncUsuarioFormatado).replace(QLatin1String("CODIGOUSUARIO"), usuario, Qt::CaseInsensitive) +
           QLatin1Char(' ');
}

// Short form for a table that holds company, establishment, user and origin itself, so that no
// join or alias is needed.
QString TnVyrDPCalculoApontamentoModulo::ContagemDireta(const QString& tabela, const QString& colunaDataHora,
                                                       const QString& colunaData) const {
    return Contagem(tabela, "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOUSUARIO", "ORIGEMDADO", colunaDataHora, colunaData);
}

// Entries counted per company, establishment, user and origin.
QString TnVyrDPCalculoApontamentoModulo::Contagem(const QString& origem, const QString& empresa, const QString& estab,
                                                  const QString& usuario, const QString& dadoUsuario,
                                                  const QString& colunaDataHora, const QString& colunaData,
                                                  const QString& condicao) const {
    // The eight texts are put in by one arg call, so a percent sign inside one of them is not
    // taken for a placeholder. condicao follows the period with nothing between, so a condition
    // given there must start with a blank and "and".
    return QStringLiteral("select %1 as CODIGOEMPRESA, %2 as CODIGOESTAB, %3 as CODIGOUSUARIO, %4 as ORIGEMDADO, "
                          "count(*) as QTD from %5 where %6%7 %8group by %1, %2, %3, %4")
        .arg(empresa, estab, usuario, dadoUsuario, origem, Periodo(colunaDataHora, colunaData), condicao,
             Filtros(empresa, estab, usuario));
}

namespace {

// The same count over tables of one kind, one part per table.
QString UniaoTabelas(const QStringList& tabelas, const std::function<QString(const QString&)>& parte) {
    QStringList partes;
    for (const QString& t : tabelas) partes << parte(t);
    // It has to be "union all": two tables may return identical rows for one user, say 5 entries
    // each. A plain union would drop one of them and count 5 instead of 10.
    return partes.join(QStringLiteral(" union all "));
}

QString Coluna(const QString& tabela, const char* coluna) {
    return tabela.isEmpty() ? QLatin1String(coluna) : tabela + QLatin1Char('.') + QLatin1String(coluna);
}

}  // namespace

QString TnVyrDPCalculoApontamentoModulo::PegarSQLQILDebito() const {
    // Sorting by position works across the six tables and brings the rows of one group together,
    // so most of the adding up happens in TotalizarGeral before anything is recorded.
    return UniaoTabelas({"DEBITOFEDERAL", "DEBITOESTADUAL", "DEBITOMUNICIPAL", "DEBITOSINDICAL", "DEBITOGPS",
                         "DEBITOFGTS"},
                        [this](const QString& t) {
                            return ContagemDireta(t, "DATAHORADEBITO", "DATALCTOCTR");
                        }) +
           QStringLiteral(" order by 1, 2, 3, 4");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLQILCredito() const {
    return UniaoTabelas({"CREDITOFEDERAL", "CREDITOESTADUAL", "CREDITOMUNICIPAL", "CREDITOSINDICAL", "CREDITOGPS",
                         "CREDITOFGTS"},
                        [this](const QString& t) {
                            return ContagemDireta(t, "DATAHORACREDITO", "DATAPAGAMENTO");
                        }) +
           QStringLiteral(" order by 1, 2, 3, 4");
}


QString TnVyrDPCalculoApontamentoModulo::PegarSQLZOGEntradaSaida() const {
    // There is no ordering here, so a user with both kinds of entry may come up once per table;
    // InsertUpdateRegistro puts the two counts together.
    return UniaoTabelas({"LCTOFISENT", "LCTOFISSAI"}, [this](const QString& t) {
        return ContagemDireta(t, "DATAHORALCTOFIS", "DATALCTOFIS");
    });
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLZOGEntradaRet() const {
    return ContagemDireta("LCTOFISENTRETIDO", "DATAHORALCTOFIS", "DATALCTOFIS");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLZOGSaidaRet() const {
    // Company, branch and document date come from LR, but the user, origin and typing moment from
    // the joined L. The join needs the company as well as the key.
    return Contagem("LCTOFISSAIRETIDO LR join LCTOFISSAI L on L.CODIGOEMPRESA = LR.CODIGOEMPRESA and "
                    "L.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI",
                    "LR.CODIGOEMPRESA", "LR.CODIGOESTAB", "L.CODIGOUSUARIO", "L.ORIGEMDADO", "L.DATAHORALCTOFIS",
                    "LR.DATALCTOFIS");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLZOGDuplEntradaSaida() const {
    return UniaoTabelas({"DUPLICATAENT", "DUPLICATASAI"}, [this](const QString& t) {
        return ContagemDireta(t, "DATAHORALCTOFIS", "DATALCTOFIS");
    });
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLZOGBaixaDuplEntradaSaida() const {
    return UniaoTabelas({"DUPLICATAENTPGTO", "DUPLICATASAIPGTO"}, [this](const QString& t) {
        // Under the document-date rule, payments are selected by DATAPGTO, not by the DATALCTOFIS
        // that the duplicates themselves use above.
        return ContagemDireta(t, "DATAHORALCTOFIS", "DATAPGTO");
    });
}

// One count per product item, in the branch and on the date of its note.
QString TnVyrDPCalculoApontamentoModulo::PegarSQLZOGDetalharProdutoItem() const {
    // The same suffix fills table and key names: "ENT" gives LCTOFISENTPRODUTO joined to
    // LCTOFISENT on CHAVELCTOFISENT. Since the product table drives the join, a note with three
    // items counts 3.
    return UniaoTabelas({"ENT", "SAI"}, [this](const QString& t) {
        return Contagem(QStringLiteral("LCTOFIS%1PRODUTO LR join LCTOFIS%1 L on L.CODIGOEMPRESA = LR.CODIGOEMPRESA "
                                       "and L.CHAVELCTOFIS%1 = LR.CHAVELCTOFIS%1")
                            .arg(t),
                        "LR.CODIGOEMPRESA", "LR.CODIGOESTAB", "L.CODIGOUSUARIO", "L.ORIGEMDADO", "L.DATAHORALCTOFIS",
                        "LR.DATALCTOFIS");
    });
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLZogDetalharCFOP() const {
    return UniaoTabelas({"ENT", "SAI"}, [this](const QString& t) {
        // For "ENT" the tables are LCTOFISENTCFOP and LCTOFISENT, joined on CHAVELCTOFISENT. The
        // count is per row of the CFOP table, so a note with two such rows counts 2.
        const QString nota = QStringLiteral("LCTOFIS") + t;
        return Contagem(QStringLiteral("%1CFOP C inner join %1 on %1.CHAVE%1 = C.CHAVE%1 and "
                                       "%1.CODIGOEMPRESA = C.CODIGOEMPRESA")
                            .arg(nota),
                        Coluna(nota, "CODIGOEMPRESA"), Coluna(nota, "CODIGOESTAB"), Coluna(nota, "CODIGOUSUARIO"),
                        Coluna(nota, "ORIGEMDADO"), Coluna(nota, "DATAHORALCTOFIS"), Coluna(nota, "DATALCTOFIS"));
    });
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLZogFrete() const {
    return Contagem("LCTOFISSAICONFRETE C inner join LCTOFISSAI on LCTOFISSAI.CHAVELCTOFISSAI = C.CHAVELCTOFISSAI "
                    "and LCTOFISSAI.CODIGOEMPRESA = C.CODIGOEMPRESA",
                    "LCTOFISSAI.CODIGOEMPRESA", "LCTOFISSAI.CODIGOESTAB", "LCTOFISSAI.CODIGOUSUARIO",
                    "LCTOFISSAI.ORIGEMDADO", "LCTOFISSAI.DATAHORALCTOFIS", "LCTOFISSAI.DATALCTOFIS");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLBEKItem() const {
    return ContagemDireta("PATRIMONIOOBJCTB", "DATAHORAUSUARIO", "DATALCTOPAT");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLBEKBaixa() const {
    // The branch is read from the asset in P, while the user, origin and dates are those of the PB
    // row. The count therefore goes to whoever recorded that row, not to the user of the asset.
    return Contagem("PATRIMONIOOBJBAIXA PB join PATRIMONIOOBJCTB P on P.CODIGOEMPRESA = PB.CODIGOEMPRESA and "
                    "P.CODIGOPATRIMONIOOBJCTB = PB.CODIGOPATRIMONIOOBJCTB",
                    "PB.CODIGOEMPRESA", "P.CODIGOESTAB", "PB.CODIGOUSUARIO", "PB.ORIGEMDADO", "PB.DATAHORAUSUARIO",
                    "PB.DATABAIXA");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLBEKPeriodoApurado() const {
    // TotalizarBEKEncargos reads these three columns by position, so their order is fixed. Only
    // company and user are filtered here; the establishment filter is applied there, on the rows
    // of the second query.
    return QStringLiteral("select CODIGOEMPRESA, CODIGOUSUARIO, DATAINICIAL from PERIODOAPURADOPAT where %1%2 %3 ")
        .arg(Periodo(QStringLiteral("DATAHORAUSUARIO"), QStringLiteral("DATAINICIAL")), FIncEmpresaFormatado,
             FIncUsuarioFormatado);
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLBEKEncargo() const {
    // pDataInicial here takes the start of one calculated period, matched exactly, and not the
    // start of the requested range as in the queries opened through Abrir.
    return QStringLiteral("select P.CODIGOESTAB, count(*) as QTD from PATRIMONIOENCCTB PB join PATRIMONIOOBJCTB P "
                          "on P.CODIGOEMPRESA = PB.CODIGOEMPRESA and P.CODIGOPATRIMONIOOBJCTB = "
                          "PB.CODIGOPATRIMONIOOBJCTB where PB.DATAINICIAL = :pDataInicial and PB.CODIGOEMPRESA = "
                          ":pCodigoEmpresa group by P.CODIGOESTAB");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLCUVProtocolo() const {
    return ContagemDireta("PROTOCOLO", "DATAHORACADASTRO", "DATALCTOPRO");
}

// Items count for the company and branch of their protocol and for the user
// who recorded the item, whom the user filter also picks.
QString TnVyrDPCalculoApontamentoModulo::PegarSQLCUVProtocoloItem() const {
    return Contagem("PROTOCOLOITEM PI join PROTOCOLO P on P.CODIGOPROTOCOLO = PI.CODIGOPROTOCOLO", "P.CODIGOEMPRESA",
                    "P.CODIGOESTAB", "PI.CODIGOUSUARIO", "PI.ORIGEMDADO", "PI.DATAHORACADASTRO", "PI.DATALCTOPRO");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLCUVProtocoloMovimento() const {
    return Contagem("PROTOCOLODOCMOVIMENTO PM join PROTOCOLO P on P.CODIGOPROTOCOLO = PM.CODIGOPROTOCOLO",
                    "P.CODIGOEMPRESA", "P.CODIGOESTAB", "PM.CODIGOUSUARIO", "PM.ORIGEMDADO", "PM.DATAHORA",
                    "PM.DATALCTOPRO");
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLGIX() const {
    // The literals are put into this text before it enters the query, so its own %1 and %2 are
    // gone by the time the outer placeholders are filled.
    const QString data = PorDataHora()
                             ? QStringLiteral("DATAHORALCTOINV >= %1 and DATAHORALCTOINV < %2")
                             : QStringLiteral("DATAINVENT between %1 and %2");
    return QStringLiteral("select CODIGOUSUARIO, CODIGOEMPRESA, CODIGOESTAB, ORIGEMDADO, count(*) as TOTALLCTO "
                          "from LCTOINV where %1 and MOTIVOINVENTARIO = 1 %2 group by CODIGOUSUARIO, "
                          "CODIGOEMPRESA, CODIGOESTAB, ORIGEMDADO order by CODIGOEMPRESA")
        .arg(data.arg(Literal(FDataInicial), Literal(FDataFinalProx)),
             Filtros("CODIGOEMPRESA", "CODIGOESTAB", "CODIGOUSUARIO"));
}

// ---------------------------------------------------------------- payroll

// The employee's branch at a month's end: his latest transfer before the
// month's last day, or, when his first one falls on that day, that one.
QString TnVyrDPCalculoApontamentoModulo::EstabFuncionario(const QString& empresa, const QString& funcionario,
                                                          const QDate& referencia) const {
    // Any day of a month leads to that month's last day: 10 February 2024 gives 29 February 2024.
    // The result is an inner join, so an employee with no transfer on or before that day is not
    // counted.
    const QString corte = Literal(QDate(referencia.year(), referencia.month(), referencia.daysInMonth()));
    return QStringLiteral(" join FUNCLOCAL FL on FL.CODIGOEMPRESA = %1 and FL.CODIGOFUNCCONTR = %2 and FL.DATATRANSF = "
                          "coalesce((select max(X.DATATRANSF) from FUNCLOCAL X where X.CODIGOEMPRESA = %1 and "
                          "X.CODIGOFUNCCONTR = %2 and X.DATATRANSF < %3), %3)")
        .arg(empresa, funcionario, corte);
}

// Payroll counts carry their subdivision; the contract-type filter comes
// before the inclusion filters.
QString TnVyrDPCalculoApontamentoModulo::ContagemLUB(int subdivisao, const QString& origem, const QString& empresa,
                                                     const QString& usuario, const QString& condicaoData,
                                                     const QDate& corte) const {
    // empresa and usuario are table aliases here, not column names: "R" for the user yields
    // R.CODIGOUSUARIO and R.ORIGEMDADO. The branch always comes from the FL join that
    // EstabFuncionario adds.
    const QString e = empresa + QStringLiteral(".CODIGOEMPRESA"), u = usuario + QStringLiteral(".CODIGOUSUARIO"),
                  o = usuario + QStringLiteral(".ORIGEMDADO"), s = QStringLiteral("FL.CODIGOESTAB");
    // The filter refers to the alias F, so the origem of each payroll query has to contain the
    // employee table under that name.
    const QString contrato = FCodigoTipoContr.trimmed().isEmpty()
                                 ? QString()
                                 : FilterInterval("F.CODIGOTIPOCONTR", FCodigoTipoContr, ntiNumerico, true);
    // The subdivision is a constant, so it can stay out of the grouping. The cast gives it the
    // same type in each part of the union that TotalizarLUB builds.
    return QStringLiteral("select %1 as CODIGOEMPRESA, cast(%2 as smallint) as SUBDIVISAO, %3 as CODIGOESTAB, "
                          "%4 as CODIGOUSUARIO, %5 as ORIGEMDADO, count(*) as QTD from %6%7 where %8 "
                          "group by %1, %3, %4, %5")
        .arg(e, QString::number(subdivisao), s, u, o, origem, EstabFuncionario(e, empresa + ".CODIGOFUNCCONTR", corte),
             condicaoData + contrato + Filtros(e, s, u));
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLLUBAtivos() const {
    // The comparison follows the kind of end date: "<" against the day after or "<=" against the
    // last day, both admitting someone hired on the last day. For January, someone who left on 5
    // January still counts, while someone who left on 31 December does not.
    const QString op = PorDataHora() ? QStringLiteral("<") : QStringLiteral("<=");
    return ContagemLUB(60, "FUNCIONARIO F", "F", "F",
                       QStringLiteral("((F.DATADEM >= :pDataInicial and F.DATAADM %1 :pDataFinal) or "
                                      "(F.DATADEM is null and F.DATAADM %1 :pDataFinal))")
                           .arg(op),
                       PorDataHora() ? FDataFinalProx : FDataFinal);
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLLUBAdmissao() const {
    return ContagemLUB(62, "FUNCIONARIO F", "F", "F", Periodo("F.DATAHORALCTO", "F.DATAADM"), FDataFinal);
}

// Terminations count for the user who recorded them, whom the user filter picks.
QString TnVyrDPCalculoApontamentoModulo::PegarSQLLUBRescisao() const {
    // The match on DATADEM with type 1 ties the termination to the employee's current dismissal
    // date. PegarSQLLUBRescCompl takes the types above 1 without that match, and dates them by
    // their payment.
    return ContagemLUB(63,
                       "FUNCIONARIO F join RESCISAO R on R.CODIGOEMPRESA = F.CODIGOEMPRESA and R.CODIGOFUNCCONTR = "
                       "F.CODIGOFUNCCONTR and R.DATARESC = F.DATADEM and R.TIPORESCISAO = 1",
                       "F", "R", Periodo("R.DATAHORALCTO", "R.DATARESC"), FDataFinal);
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLLUBRescCompl() const {
    return ContagemLUB(64,
                       "FUNCIONARIO F join RESCISAO R on R.CODIGOEMPRESA = F.CODIGOEMPRESA and R.CODIGOFUNCCONTR = "
                       "F.CODIGOFUNCCONTR and R.TIPORESCISAO > 1",
                       "F", "R", Periodo("R.DATAHORALCTO", "R.DATAPGTORESC"), FDataFinal);
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLLUBFerias() const {
    return ContagemLUB(65,
                       "RECIBOFERIAS R join FUNCIONARIO F on F.CODIGOEMPRESA = R.CODIGOEMPRESA and F.CODIGOFUNCCONTR = "
                       "R.CODIGOFUNCCONTR",
                       "R", "R", Periodo("R.DATAHORALCTO", "R.DATAINICIALFERIAS") + QStringLiteral(" and R.TIPORECIBO <> 3"),
                       PorDataHora() ? FDataFinalProx : FDataFinal);
}

// Calculated payroll per employee: payments of calculation type 7 by their
// payment date, the others by their competence (or typing moment when the
// module has no date rule); in the branch where the calculation placed him.
QString TnVyrDPCalculoApontamentoModulo::PegarSQLLUBProcessados() const {
    QString data, data7;
    if (PorDataHora()) {
        // No date column is given because this branch uses only the timestamp form. Calculation
        // type 7 then follows the same rule as the others.
        data = data7 = Periodo("FPC.DATAHORALCTO", {});
    } else {
        // The module's row is looked up again because three cases are told apart here: AVALIARDATA
        // 1 selects by competence, while any other value or a missing row selects by typing
        // moment. The day after the range is written as a literal there, since the same union also
        // compares :pDataFinal with an inclusive "between".
        const bool competencia = curCfgApontData->Locate(QStringLiteral("CODIGOMODULO"), {3}) &&
                                 curCfgApontData->FieldByName("AVALIARDATA").AsInteger() == 1;
        data = competencia ? QStringLiteral("PC.COMPET between :pDataInicial and :pDataFinal")
                           : QStringLiteral("FPC.DATAHORALCTO >= :pDataInicial and FPC.DATAHORALCTO < %1")
                                 .arg(Literal(FDataFinal.addDays(1)));
        data7 = QStringLiteral("FPC.DATAPGTOFOLHA between :pDataInicial and :pDataFinal");
    }
    QString tipos;
    // A blank list must add nothing, as every calculation or contract type then counts. Both lists
    // are applied equally to the two halves of the union.
    if (!FCodigoTipoCalc.trimmed().isEmpty())
        tipos += FilterInterval("PC.CODIGOTIPOCALC", FCodigoTipoCalc, ntiNumerico, true);
    if (!FCodigoTipoContr.trimmed().isEmpty())
        tipos += FilterInterval("F.CODIGOTIPOCONTR", FCodigoTipoContr, ntiNumerico, true);
    const QString e = QStringLiteral("FPC.CODIGOEMPRESA"), s = QStringLiteral("FL.CODIGOESTAB"),
                  u = QStringLiteral("FPC.CODIGOUSUARIO");
    const QString parte =
        QStringLiteral("select FPC.CODIGOEMPRESA as CODIGOEMPRESA, cast(61 as smallint) as SUBDIVISAO, "
                       "FL.CODIGOESTAB as CODIGOESTAB, FPC.CODIGOUSUARIO as CODIGOUSUARIO, FPC.ORIGEMDADO as "
                       "ORIGEMDADO, count(*) as QTD from FUNCPERCALCULO FPC join PERIODOCALCULO PC on "
                       "PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA and PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO join "
                       "FUNCLOCAL FL on FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA and FL.CODIGOFUNCCONTR = "
                       "FPC.CODIGOFUNCCONTR and FL.DATATRANSF = FPC.DATALOCAL join FUNCIONARIO F on "
                       "F.CODIGOEMPRESA = FPC.CODIGOEMPRESA and F.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR where %1 and "
                       "PC.CODIGOTIPOCALC %2 7%3 %4group by FPC.CODIGOEMPRESA, FL.CODIGOESTAB, FPC.CODIGOUSUARIO, "
                       "FPC.ORIGEMDADO");
    const QString filtros = Filtros(e, s, u);
    // The halves select type 7 and everything but type 7, so no calculation can fall into both,
    // and "union all" adds them without counting twice.
    return parte.arg(data, QStringLiteral("<>"), tipos, filtros) + QStringLiteral(" union all ") +
           parte.arg(data7, QStringLiteral("="), tipos, filtros);
}

// The payroll steps merged into one set, each row under its own subdivision.
void TnVyrDPCalculoApontamentoModulo::TotalizarLUB() {
    // Each part labels its rows with its own SUBDIVISAO, so all the chosen counts come back from
    // one query. The order of the parts does not affect the totals.
    QStringList partes;
    if (TemSubdivisao(60)) partes << PegarSQLLUBAtivos();
    if (TemSubdivisao(61)) partes << PegarSQLLUBProcessados();
    if (TemSubdivisao(65)) partes << PegarSQLLUBFerias();
    if (TemSubdivisao(63)) partes << PegarSQLLUBRescisao();
    if (TemSubdivisao(64)) partes << PegarSQLLUBRescCompl();
    if (TemSubdivisao(62)) partes << PegarSQLLUBAdmissao();
    if (partes.isEmpty()) return;
    curLub = Abrir(partes.join(QStringLiteral(" union all ")));
    // The 0 is only a filler: with a subdivision column named, TotalizarGeral takes the code from
    // each row and makes it part of the group.
    TotalizarGeral(0, *curLub, "QTD", "SUBDIVISAO");
    DestruirSQL(curLub);
}

// ---------------------------------------------------------------- assets' charges

// Charges of each calculated period, every branch of the period, as automatic entries.
void TnVyrDPCalculoApontamentoModulo::TotalizarBEKEncargos() {
    // Works in two stages: first the calculated periods with the user who recorded them, then, for
    // each period, the number of charges per branch. The outcome is laid out like an ordinary
    // count query, so that TotalizarGeral can group it as usual.
    std::unique_ptr<TnClientDataSet> periodos = Abrir(PegarSQLBEKPeriodoApurado());
    TnClientDataSet encargos;
    encargos.CommandText = PegarSQLBEKEncargo();
    TnClientDataSet cur;
    // The names are those TotalizarGeral looks up, and their order is the one in which the rows
    // below are filled.
    for (auto [campo, tipo] : {std::pair{"CODIGOEMPRESA", ftInteger}, std::pair{"CODIGOESTAB", ftInteger},
                               std::pair{"CODIGOUSUARIO", ftSmallint}, std::pair{"ORIGEMDADO", ftSmallint},
                               std::pair{"QTD", ftInteger}})
        cur.AdicionarCampo(campo, tipo);
    cur.CreateDataSet();
    const TnIntervalo estabs(FInclusionEstab, ntiNumerico);
    QVector<QVector<QVariant>> linhas;
    for (int r = 1; r <= periodos->RecordCount(); ++r) {
        const QVariant empresa = periodos->ValorLinha(r, 0), usuario = periodos->ValorLinha(r, 1);
        encargos.Params = {{QStringLiteral("pDataInicial"), periodos->ValorLinha(r, 2)},
                           {QStringLiteral("pCodigoEmpresa"), empresa}};
        // The dataset is reused for all periods. It is closed first so that opening it runs the
        // query again with the parameters just set.
        encargos.Close();
        encargos.Open();
        for (int e = 1; e <= encargos.RecordCount(); ++e) {
            const QVariant estab = encargos.ValorLinha(e, 0);
            // The establishment list is applied here because the charge query has no such filter.
            // The constant 1 is the origin code that PosicaoOrigem sends to the automatic count.
            if (estabs.Contem(estab.toString()))
                linhas.append({empresa, estab, usuario, 1, encargos.ValorLinha(e, 1)});
        }
    }
    cur.AppendRows(linhas);
    TotalizarGeral(102, cur);
}

// ---------------------------------------------------------------- accounting

QString TnVyrDPCalculoApontamentoModulo::PegarSQLJUPLctoCtb() const {
    // TotalizarJUP reads the columns by position, so the select order is fixed. The establishment
    // enters the ordering only when it is detailed. Ordering by it while branches are merged would
    // let a group come up several times, and each time its daily cash-account lists would start
    // empty and count those accounts again.
    const QString data = PorDataHora() ? QStringLiteral("DATAHORALCTOCTB >= %1 and DATAHORALCTOCTB < %2")
                                       : QStringLiteral("DATALCTOCTB between %1 and %2");
    // Ordered by every column a group breaks on, then by day.
    return QStringLiteral("select CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, ORIGEMDADO, "
                          "CODIGOUSUARIO, CODIGOORIGLCTOCTB from LCTOCTB where %1%2 order by CODIGOEMPRESA, %3"
                          "CODIGOUSUARIO, CODIGOORIGLCTOCTB, DATALCTOCTB, ORIGEMDADO")
        .arg(data.arg(Literal(FDataInicial), Literal(FDataFinalProx)),
             Filtros("CODIGOEMPRESA", "CODIGOESTAB", "CODIGOUSUARIO"),
             FDetalharEstab ? QStringLiteral("CODIGOESTAB, ") : QString());
}

QString TnVyrDPCalculoApontamentoModulo::PegarSQLJUPLctoGer() const {
    // The date rule also picks the table: the typing moment is read from LC, the entry date from
    // LG. User and branch come from LC in both cases, since that is where the inclusion filters
    // apply.
    const bool dataHora = PorDataHora();
    const QString empresa = dataHora ? QStringLiteral("LC.CODIGOEMPRESA") : QStringLiteral("LG.CODIGOEMPRESA");
    const QString data = dataHora ? QStringLiteral("LC.DATAHORALCTOCTB >= %1 and LC.DATAHORALCTOCTB < %2")
                                        .arg(Literal(FDataInicial), Literal(FDataFinalProx))
                                  : QStringLiteral("LG.DATALCTOCTB between %1 and %2")
                                        .arg(Literal(FDataInicial), Literal(FDataFinal));
    return QStringLiteral("select %1 as CODIGOEMPRESA, LC.CODIGOESTAB as CODIGOESTAB, LC.CODIGOUSUARIO as "
                          "CODIGOUSUARIO, count(*) as TOTALLCTO, LG.ORIGEMDADO as ORIGEMDADO, LC.CODIGOORIGLCTOCTB as "
                          "CODIGOORIGLCTOCTB from LCTOGER LG left join LCTOCTB LC on (LG.CODIGOEMPRESA = "
                          "LC.CODIGOEMPRESA) and (LG.CHAVELCTOCTB = LC.CHAVELCTOCTB) where %2%3group by %1, "
                          "LC.CODIGOESTAB, LC.CODIGOUSUARIO, LG.ORIGEMDADO, LC.CODIGOORIGLCTOCTB order by %1, "
                          "LC.CODIGOESTAB, LC.CODIGOUSUARIO, LG.ORIGEMDADO")
        .arg(empresa, data, Filtros("LC.CODIGOEMPRESA", "LC.CODIGOESTAB", "LC.CODIGOUSUARIO"));
}

namespace {

// Cash accounts counted once per day and side; the lists of one day.
struct TnDiaCaixa {
    QString Dia;
    // The two sides are kept apart, so a cash account that is both debited and credited on one day
    // counts once on each side.
    QSet<qint64> Debitos, Creditos;
};

// The company occupies the bits from 40 upwards and the account those below: company 2 with
// account 5 gives 2199023255557. Keys stay distinct as long as accounts are not negative and
// remain under 2 to the power of 40.
qint64 ChaveConta(int empresa, qint64 conta) { return (static_cast<qint64>(empresa) << 40) | conta; }

// An entry's origin code as text; none is empty on every engine.
QString TextoOrigem(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

// Entries read one by one: double entry, cash-account consolidation per day
// and the management entries of the users met.
void TnVyrDPCalculoApontamentoModulo::TotalizarJUP() {
    QSet<qint64> caixa;
    // The set of cash accounts is needed only for consolidation; otherwise it stays empty and the
    // query is not run.
    if (FConsolidaContaCaixa) {
        curDefPlanoEspec = ExecutarSQL(QStringLiteral("select CODIGOEMPRESA, CONTACTB from DEFPLANOESPEC where "
                                                      "TIPOCONTA = 3%1 order by CODIGOEMPRESA, CONTACTB")
                                           .arg(FIncEmpresaFormatado));
        for (int r = 1; r <= curDefPlanoEspec->RecordCount(); ++r)
            caixa.insert(ChaveConta(curDefPlanoEspec->ValorLinha(r, 0).toInt(),
                                    curDefPlanoEspec->ValorLinha(r, 1).toLongLong()));
        DestruirSQL(curDefPlanoEspec);
    }
    // Consolidation needs two switches, the configuration's and the company's. A company with no
    // row here reads as false and is counted entry by entry.
    QHash<int, bool> consolidaEmpresa;
    for (int r = 1; curEmpresa && r <= curEmpresa->RecordCount(); ++r)
        consolidaEmpresa.insert(curEmpresa->ValorLinha(r, 0).toInt(), curEmpresa->ValorLinha(r, 1).toInt() == 1);
    // The management entries are read only when the configuration asks for them. The null pointer
    // left otherwise is what ends the method after the accounting loop.
    if (FContarLctoGer) curLctoGer = ExecutarSQL(PegarSQLJUPLctoGer());
    curLctoCtb = ExecutarSQL(PegarSQLJUPLctoCtb());
    const TnClientDataSet& ds = *curLctoCtb;

    // The origin code belongs to the group, so one user with entries from two origins gets two
    // result rows.
    struct TnGrupo {
        int Empresa = 0, Estab = 0, Usuario = 0;
        QString Origem;
        bool operator==(const TnGrupo&) const = default;
    } atual;
    std::array<int, 3> qtde{};
    bool temGrupo = false, consolida = false;
    TnDiaCaixa dia;
    QSet<QString> usuariosVistos;
    // The key leaves the origin out. A management entry therefore counts for any user met in the
    // same company and branch, even under an origin code he had no accounting entry for.
    const auto chaveUsuario = [](int empresa, int estab, int usuario) {
        return QStringLiteral("%1|%2|%3").arg(empresa).arg(estab).arg(usuario);
    };
    const auto gravar = [&] {
        InsertUpdateRegistro(1, atual.Empresa, atual.Estab, atual.Usuario, qtde[0], qtde[1], qtde[2], atual.Origem);
        qtde = {};
    };
    for (int r = 1; r <= ds.RecordCount(); ++r) {
        TnGrupo g{ds.ValorLinha(r, 0).toInt(), ds.ValorLinha(r, 1).toInt(), ds.ValorLinha(r, 6).toInt(),
                  TextoOrigem(ds.ValorLinha(r, 7))};
        // The check uses the stored branch, before the next line replaces it with 1; in the other
        // order a missing branch would be counted.
        if (g.Empresa == 0 || g.Estab == 0) continue;   // never recorded
        if (!FDetalharEstab) g.Estab = 1;
        if (!temGrupo || !(g == atual)) {
            // The old group is recorded before atual changes. The daily lists are then emptied, so
            // a cash account used by two users on the same day counts once for each of them.
            if (temGrupo) gravar();
            atual = g;
            temGrupo = true;
            consolida = FConsolidaContaCaixa && consolidaEmpresa.value(g.Empresa);
            dia = {};
            usuariosVistos.insert(chaveUsuario(g.Empresa, g.Estab, g.Usuario));
        }
        const qint64 debito = ds.ValorLinha(r, 3).toLongLong(), credito = ds.ValorLinha(r, 4).toLongLong();
        // A reference to the counter of this entry's origin; all the branches below add to it.
        int& conta = qtde[static_cast<size_t>(PosicaoOrigem(ds.ValorLinha(r, 5)))];
        if (!consolida) {
            // Without consolidation, an entry with both a debit and a credit account counts 2 when
            // double entry is counted, and any other entry counts 1.
            conta += FContarPartDobrada && debito != 0 && credito != 0 ? 2 : 1;
        } else {
            const QString data = ds.ValorLinha(r, 2).toString();
            // Entries come sorted by day within a group, so a changed date means the former day is
            // finished and both lists can start again.
            if (data != dia.Dia) dia = {data, {}, {}};
            // A side counts unless it is a cash account already counted that day.
            const auto lado = [&](qint64 numero, QSet<qint64>& lista, bool* naoCaixa) {
                // Only cash accounts enter the list, so any other account returns 1 each time. A
                // cash account returns 1 at its first use on that side and 0 for the rest of the
                // day.
                if (lista.contains(numero)) return 0;
                if (caixa.contains(ChaveConta(g.Empresa, numero))) lista.insert(numero);
                else if (naoCaixa) *naoCaixa = true;
                return 1;
            };
            if (debito != 0 && credito != 0 && !FContarPartDobrada) {
                // Between two other accounts an entry counts once.
                bool debitoNaoCaixa = false;
                conta += lado(debito, dia.Debitos, &debitoNaoCaixa);
                bool creditoNaoCaixa = false;
                const int c = lado(credito, dia.Creditos, &creditoNaoCaixa);
                // The subtraction applies only when neither side is cash: 20 against 30 gives 1 +
                // 1 - 1 = 1. With cash account 10 debited against 20 and then 30 on one day, the
                // first entry gives 1 + 1 = 2 and the second 0 + 1 = 1.
                conta += c - (c == 1 && creditoNaoCaixa && debitoNaoCaixa ? 1 : 0);
            } else if (debito != 0 && credito != 0) {
                // With double entry counted, both sides add up without correction: two other
                // accounts give 2, and a cash account already listed that day brings it down to 1.
                conta += lado(debito, dia.Debitos, nullptr) + lado(credito, dia.Creditos, nullptr);
            } else if (debito != 0) {
                conta += lado(debito, dia.Debitos, nullptr);
            } else {
                // An entry with neither account also ends here. Account 0 is then tested like any
                // other and counts 1 unless it is in the cash set.
                conta += lado(credito, dia.Creditos, nullptr);
            }
        }
        ProgressoTick();
    }
    // The last group has no successor to trigger its recording.
    if (temGrupo) gravar();
    DestruirSQL(curLctoCtb);
    if (!curLctoGer) return;
    // Management entries of the users met, each under its own origin.
    for (int r = 1; r <= curLctoGer->RecordCount(); ++r) {
        const int empresa = curLctoGer->ValorLinha(r, 0).toInt(), estab = curLctoGer->ValorLinha(r, 1).toInt(),
                  usuario = curLctoGer->ValorLinha(r, 2).toInt();
        // Uses the same replacement of the branch by 1 as the loop above; otherwise the keys would
        // not match when branches are merged.
        if (!usuariosVistos.contains(chaveUsuario(empresa, FDetalharEstab ? estab : 1, usuario))) continue;
        std::array<int, 3> ger{};
        ger[static_cast<size_t>(PosicaoOrigem(curLctoGer->ValorLinha(r, 4)))] = curLctoGer->ValorLinha(r, 3).toInt();
        // Recorded under subdivision 1 like the accounting entries, so it adds to the user's
        // existing row when the origin code is the same and opens a new row when it differs.
        InsertUpdateRegistro(1, empresa, estab, usuario, ger[0], ger[1], ger[2],
                             TextoOrigem(curLctoGer->ValorLinha(r, 5)));
        ProgressoTick();
    }
    DestruirSQL(curLctoGer);
}

// ---------------------------------------------------------------- recording

void TnVyrDPCalculoApontamentoModulo::ProgressoTick() {
    // The counter runs from 0 to 99 and wraps, because the number of rows is not known in advance.
    // Starting from the 5 set in Totalizar, the 95th tick returns it to 0, and the bar starts
    // over.
    FItem = FItem + 1 >= 100 ? 0 : FItem + 1;
    if (!FProgresso) return;
    if (FItem == 0) FProgresso->ConfigurarProgressoTotal(0, 100);
    else FProgresso->IncProgressoTotal();
}

void TnVyrDPCalculoApontamentoModulo::InsertUpdateRegistro(int _AModuloSubDivisao, int _ACodigoEmpresa,
                                                           int _ACodigoEstab, int _ACodigoUsuario,
                                                           int _AQtdeDigitados, int _AQtdeImportados,
                                                           int _AQtdeAutomaticos, const QString& _ANomeModuloOrigem) {
    // All counts pass through here. Repeated calls for one key add up, which lets callers hand
    // over the same group in several pieces.
    if (_ACodigoEmpresa == 0 || _ACodigoEstab == 0 || !nClientDataSet->Active()) return;
    const std::array<int, 3> qtde{FDigitados ? _AQtdeDigitados : 0, FImportados ? _AQtdeImportados : 0,
                                  FAutomaticos ? _AQtdeAutomaticos : 0};
    // Origins that were not selected have just been set to 0. A group left with no count at all
    // creates no row, so users without entries do not appear in the result.
    if (std::none_of(qtde.cbegin(), qtde.cend(), [](int q) { return q > 0; })) return;
    const bool empresa = EmpresaNaChave();
    const int estab = FDetalharEstab ? _ACodigoEstab : 1;
    // Parts not shown in the layout are set to 0 so that they cannot separate rows. Without the
    // company in the key, user 7's entries in companies 3 and 4 share one key and one row.
    const TnChaveLinha chave{empresa ? _ACodigoEmpresa : 0, empresa && FDetalharEstab ? estab : 0, _AModuloSubDivisao,
                             _ACodigoUsuario, _ANomeModuloOrigem};
    // Position of the typed count in the row; company, user, user name, module and module name
    // come before it, or the last four of these alone.
    const int primeiraQtde = empresa ? 5 : 4;
    // The map gives the row's position, so the counts are added in place. The names and the
    // service code set when the row was created stay as they are.
    if (auto it = FLinhaDaChave.constFind(chave); it != FLinhaDaChave.cend()) {
        QVector<QVariant>& linha = FLinhas[it.value()];
        for (int i = 0; i < 3; ++i)
            linha[primeiraQtde + i] = linha[primeiraQtde + i].toInt() + qtde[static_cast<size_t>(i)];
        return;
    }
    int servico = 0;
    // The service is looked up only when a row is created. It stays 0 when the caller did not ask
    // for it or the subdivision has none stored.
    if (FCarregarServicoEscrit && curCfgApontDet->Locate(QStringLiteral("MODULOSUBDIVISAO"), {_AModuloSubDivisao}))
        servico = curCfgApontDet->FieldByName("CODIGOSERVICOESCRIT").AsInteger();
    QVector<QVariant> linha;
    if (empresa) linha << _ACodigoEmpresa;
    // The values must follow the order in which CriarResultado adds its fields, since AppendRows
    // receives plain lists without names.
    linha << _ACodigoUsuario << FNomeUsuario.value(_ACodigoUsuario) << _AModuloSubDivisao
          << PegarCaptionModuloSubDivisao(_AModuloSubDivisao) << qtde[0] << qtde[1] << qtde[2];
    if (empresa) linha << estab;
    linha << servico << _ANomeModuloOrigem;
    // The size taken before the append is the index the new row will get, so these two lines must
    // not be swapped.
    FLinhaDaChave.insert(chave, static_cast<int>(FLinhas.size()));
    FLinhas.append(linha);
}

N_REGISTRAR_CLASSE(TnVyrDPCalculoApontamentoModulo)
