#include "nVyrDPCalculoApontamentoModulo_U.h"

#include "nExcecao_U.h"
#include "nIntervalo_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrSubdivisoes_U.h"

#include <array>

namespace {

const char* const Categoria = "02 Movimentos\\25 Custos e Produtividade";
const char* const Caption = "Calculo Apontamentos Módulos";

// The counted modules in the order rModulos lists their suite codes.
struct TnModuloContado {
    int CodigoModulo;
    QList<int> Subdivisoes;
};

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
    return (QLatin1Char(';') + lista + QLatin1Char(';')).contains(QStringLiteral(";%1;").arg(codigo));
}

// A configuration flag, on when the column holds the number 1.
bool Ligado(const TnClientDataSet& ds, const char* coluna) {
    bool ok = false;
    const int v = ds.FieldByName(QLatin1String(coluna)).AsString().trimmed().toInt(&ok);
    return ok && v == 1;
}

}  // namespace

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
    quebra.SetValorPadrao(QStringLiteral("0"));
    p.Adicionar("pInclusionUsuario", "Inclusion Funcionario", ntcMultiSelecao).MultiSelecao = true;
    p.Adicionar("pInclusionEmpresa", "Inclusion Empresa", ntcMultiSelecao).MultiSelecao = true;
    p.Adicionar("pInclusionEstab", "Inclusion Estab", ntcMultiSelecao).MultiSelecao = true;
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

void TnVyrDPCalculoApontamentoModulo::ValidarDado() {
    TnDMPowerParam::ValidarDado();
    FQuebra = GetAsInteger("pQuebra");
    // Every layout has its fields; any other value would count into nothing.
    if (FQuebra < 1 || FQuebra > 4)
        throw EnParam(QStringLiteral("pQuebra"), QStringLiteral("Informe como demonstrar os módulos."));
    const QString origens = GetValues("pDigitImport").trimmed();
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

void TnVyrDPCalculoApontamentoModulo::Executar() {
    TnDMPowerParam::Executar();
    CriarResultado();
    FIncEmpresaFormatado = FInclusionEmpresa.isEmpty() ? QString() : FilterInterval("CODIGOEMPRESA", FInclusionEmpresa);
    curEmpresa = ExecutarSQL(QStringLiteral("select CODIGOEMPRESA, CONSOLIDACONTACAIXA from CFGEMPRESAJUP") +
                             TemDados(QStringLiteral(" where "), FIncEmpresaFormatado, {}) +
                             QStringLiteral(" order by CODIGOEMPRESA"));
    curUsuario = ExecutarSQL(QStringLiteral("select CODIGOUSUARIO, NOMEUSUARIO from USUARIO order by CODIGOUSUARIO"));
    FProgresso = CriarProgresso();
    FProgresso->MostrarSimples();
    FProgresso->ConfigurarProgressoTotal(0, 100, QStringLiteral("Calculando apontamentos..."));
    Totalizar();
    FProgresso.reset();
    DestruirSQL(curUsuario);
    DestruirSQL(curEmpresa);
}

// The result's fields and key for the break kind, with no rows.
void TnVyrDPCalculoApontamentoModulo::CriarResultado() {
    TnClientDataSet& ds = *nClientDataSet;
    ds.Close();
    ds.SetIndexFieldNames({});
    ds.LimparCampos();
    const bool empresa = EmpresaNaChave();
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
    if (!empresa) ds.SetIndexFieldNames(QStringLiteral("CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"));
    else if (FDetalharEstab)
        ds.SetIndexFieldNames(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"));
    else ds.SetIndexFieldNames(QStringLiteral("CODIGOEMPRESA;CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"));
}

void TnVyrDPCalculoApontamentoModulo::Totalizar() {
    FItem = 5;
    ProgressoTick();
}

void TnVyrDPCalculoApontamentoModulo::ProgressoTick() {
    FItem = FItem + 1 >= 100 ? 0 : FItem + 1;
    if (!FProgresso) return;
    if (FItem == 0) FProgresso->ConfigurarProgressoTotal(0, 100);
    else FProgresso->IncProgressoTotal();
}

void TnVyrDPCalculoApontamentoModulo::InsertUpdateRegistro(int _AModuloSubDivisao, int _ACodigoEmpresa,
                                                           int _ACodigoEstab, int _ACodigoUsuario,
                                                           int _AQtdeDigitados, int _AQtdeImportados,
                                                           int _AQtdeAutomaticos, const QString& _ANomeModuloOrigem) {
    if (_ACodigoEmpresa == 0 || _ACodigoEstab == 0 || !nClientDataSet->Active()) return;
    const int digit = FDigitados ? _AQtdeDigitados : 0;
    const int import = FImportados ? _AQtdeImportados : 0;
    const int autom = FAutomaticos ? _AQtdeAutomaticos : 0;
    if (digit <= 0 && import <= 0 && autom <= 0) return;
    const bool empresa = EmpresaNaChave();
    const int estab = FDetalharEstab ? _ACodigoEstab : 1;
    QVariantList chave;
    if (empresa) chave << _ACodigoEmpresa;
    if (empresa && FDetalharEstab) chave << estab;
    chave << _AModuloSubDivisao << _ACodigoUsuario << _ANomeModuloOrigem;
    TnClientDataSet& ds = *nClientDataSet;
    if (ds.FindKey(chave)) {
        ds.Edit();
        for (auto [campo, qtde] : {std::pair{"QtdadeDigit", digit}, std::pair{"QtdadeImport", import},
                                   std::pair{"QtdadeAutom", autom}})
            ds.FieldByName(campo).SetValue(ds.FieldByName(campo).AsInteger() + qtde);
        ds.Post();
        return;
    }
    int servico = 0;
    if (FCarregarServicoEscrit && curCfgApontDet->Locate(QStringLiteral("MODULOSUBDIVISAO"), {_AModuloSubDivisao}))
        servico = curCfgApontDet->FieldByName("CODIGOSERVICOESCRIT").AsInteger();
    QString nome;
    if (curUsuario && curUsuario->Locate(QStringLiteral("CODIGOUSUARIO"), {_ACodigoUsuario}))
        nome = curUsuario->FieldByName("NOMEUSUARIO").AsString();
    QVector<QVariant> linha;
    if (empresa) linha << _ACodigoEmpresa;
    linha << _ACodigoUsuario << nome << _AModuloSubDivisao << PegarCaptionModuloSubDivisao(_AModuloSubDivisao) << digit
          << import << autom;
    if (empresa) linha << estab;
    linha << servico << _ANomeModuloOrigem;
    ds.Append();
    for (int i = 0; i < linha.size(); ++i) ds.Fields(i).SetValue(linha[i]);
    ds.Post();
}

N_REGISTRAR_CLASSE(TnVyrDPCalculoApontamentoModulo)
