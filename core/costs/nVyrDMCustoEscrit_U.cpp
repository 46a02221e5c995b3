/*
 * Keeps the office's cost plan: its table, its form and the rules that hold a row to its type, 1
 * for a title and 2 for an item. The constructor names the columns and messages for
 * nClassification, which the data set events of the class then open, consult before a save or a
 * delete, and close. A classification typed on screen goes through the mask twice, as keys are
 * released and when the field takes the text. ConfigurarCampo locks or frees fields by type, and
 * ConfigurarAutoValor brings the stored values into line.
 */
#include "nVyrDMCustoEscrit_U.h"

#include "nDecimal_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "tasks/nVyrMascaraPlano_U.h"

// The defaults, type 2 and value 0, are repeated in the form's field list, so a change to one
// belongs in both. VALORCUSTO is required, which is why a title gets 0 there and not null.
N_DECLARAR_TABELA(CustoEscrit, {
    "CUSTOESCRIT",
    {nColSmallInt("CODIGOCUSTOESCRIT", true), {"TIPOCUSTOESCRIT", ftSmallint, 0, 0, true, "2"},
     nColString("CLASSIFCUSTOESCRIT", 30, true), nColString("DESCRCUSTOESCRIT", 50, true),
     nColSmallInt("CODIGODPTOESCRIT"), {"VALORCUSTO", ftFMTBcd, 18, 4, true, "0"}, nColSmallInt("CODIGOEMPRESA"),
     nColLargeInt("CONTACTB")},
    {"CODIGOCUSTOESCRIT"},
    {{"CUSTOESCRIT_CLASSIF", {"CLASSIFCUSTOESCRIT"}}},
})

namespace {

// Shared by the key handler and the field setter, so the text shown while typing and the text
// stored follow one mask.
const QString ColunaMascara = QStringLiteral("MASCCLASSIFCUSTOESCRIT");
const QString SemMascara = QStringLiteral("nVyrSCustoEscritSemMascara");

// A null field gives false, so a caller for whom null has a meaning must test for it first.
bool EhCampo(const TnField* campo, const char* nome) {
    return campo && campo->FieldName.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

}  // namespace

// The names must be set before the data set opens, since nClientDataSetAfterOpen starts
// nClassification with nothing but the connection.
TnVyrDMCustoEscrit::TnVyrDMCustoEscrit(QObject* owner) : TnDMClientDataSet(owner) {
    TnClassification& c = nClassification;
    c.NomeTabela = QStringLiteral("CUSTOESCRIT");
    c.Classificacao = QStringLiteral("CLASSIFCUSTOESCRIT");
    c.TipoConta = QStringLiteral("TIPOCUSTOESCRIT");
    c.ChaveLocal = QStringLiteral("CODIGOCUSTOESCRIT");
    c.MsgTituloExistente = QStringLiteral("Custo existente!");
    c.MsgFaltaTituloNivelAnterior = QStringLiteral("Falta Custo título nivel anterior!");
    c.MsgCom1NivelDevemSerTitulo = QStringLiteral("Custo c/ 1 nível devem ser Título!");
    c.MsgFaltaTitulo = QStringLiteral("Falta Custo título!");
    c.MsgNaoEncontrada = QStringLiteral("Custo não encontrada!");
    c.MsgAnaliticaSinteticaIgual = QStringLiteral("Classificação já existe para conta título!");
    c.MsgComSubordinadasNoPlano = QStringLiteral("Custo com subordinadas no plano!");
}

TnDefinicaoForm TnVyrDMCustoEscrit::Definicao() {
    using T = TnVyrDMCustoEscrit;
    // In Valores the part after the equals sign is what is stored: choosing "Sintético" stores 1,
    // the number Sintetico() tests. The code's range of 1 to 9999 agrees with its limit of four
    // characters.
    return {
        {.Ordem = "CodigoCustoEscrit",
         .Menus = {{.Caption = "Custos Escritório", .Category = "01 Cadastros\\25 Custos e Produtividade", .Index = 10,
                    .ImageIndex = 121}}},
        {.CommandText = "select t_t.CODIGOCUSTOESCRIT, t_t.TIPOCUSTOESCRIT, t_t.CLASSIFCUSTOESCRIT, t_t.DESCRCUSTOESCRIT, "
                        "t_t.CODIGODPTOESCRIT, t_t.VALORCUSTO, t_t.CODIGOEMPRESA, t_t.CONTACTB "
                        "from CUSTOESCRIT t_t order by t_t.CODIGOCUSTOESCRIT",
         .Caption = "Custos Escritório",
         .CadCons = "nVyrDCCustoEscrit",
         .Relatorios = {"nVyrRRCustoEscrit"}},
        {
            nCampoSmallInt("CODIGOCUSTOESCRIT").Req().Dic("CODIGOCUSTOESCRIT")
                .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).Faixa(1, 9999, "Código do custo inválido!")
                .AutoInc().Max(4),
            nCampoSmallInt("TIPOCUSTOESCRIT").Req().Default("2").Label("Tipo").Valores({"Sintético=1", "Analítico=2"})
                .Hint("Informe o tipo do custo do escritório").AoMudar(&T::nClientDataSetTIPOCUSTOESCRITChange),
            nCampoString("CLASSIFCUSTOESCRIT", 30).Req().Label("Classificação").Aceita("0123456789,.")
                .Hint("Informe a classificação do custo").AoDigitar(&T::nClientDataSetCLASSIFCUSTOESCRITSetText),
            nCampoString("DESCRCUSTOESCRIT", 50).Req().Label("Descrição")
                .Hint("Informe a descrição do custo do escritório"),
            nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT").Max(4),
            nCampoBCD("VALORCUSTO", 4).Req().Default("0").Label("Valor Custo").Display("#0.0000").Digitos(14, 4)
                .Max(15).Hint("Informe o valor do custo"),
            nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA").Label("Empresa").Max(4),
            nCampoLargeInt("CONTACTB").Dic("CONTACTB").Digitos(10),
        },
    };
}

// ---------------------------------------------------------------- classification
QString TnVyrDMCustoEscrit::ClassifContaDoKeyUp(int tecla, const QString& texto) const {
    return nVyrClassifDoKeyUp(tecla, texto, ColunaMascara, SemMascara, nClientDataSet->Conexao);
}

void TnVyrDMCustoEscrit::nClientDataSetCLASSIFCUSTOESCRITSetText(TnField& campo, const QString& texto) {
    nVyrDefinirClassificacao(campo, nVyrMascaraPlano(ColunaMascara, SemMascara, nClientDataSet->Conexao), texto);
}

// ---------------------------------------------------------------- form and field rules
void TnVyrDMCustoEscrit::DepoisConfigurar(TnFormulario& form) {
    // Without a visual form there is no edit whose keys could be followed.
    if (!form.EhVisual()) return;
    form.AoSoltarTecla(QStringLiteral("CLASSIFCUSTOESCRIT"),
                       [this](int tecla, const QString& texto) { return ClassifContaDoKeyUp(tecla, texto); });
}

// A title bears no department and no value.
void TnVyrDMCustoEscrit::ConfigurarCampo(TnField* campo) {
    // A null field stands for the whole row, so it goes on; a named field matters here if it is
    // the type, the one both states depend on.
    if (campo && !EhCampo(campo, "TIPOCUSTOESCRIT")) return;
    const bool analitico = !Sintetico();
    EdEnabledField("CODIGODPTOESCRIT", analitico);
    EdEnabledField("VALORCUSTO", analitico);
}

void TnVyrDMCustoEscrit::ConfigurarAutoValor() {
    // Locking the fields does not empty them: an item with value 12.5 that is turned into a title
    // still holds 12.5 until this runs. An analytic row is left as typed.
    if (!Sintetico()) return;
    TnField& valor = Campo("VALORCUSTO");
    // Null and 12.5 both become 0, while a value already 0 is not written again.
    if (valor.IsNull() || !valor.AsDecimal().EhZero()) valor.SetValue(0);
    if (!Campo("CODIGODPTOESCRIT").IsNull()) Campo("CODIGODPTOESCRIT").Clear();
}

N_REGISTRAR_CLASSE(TnVyrDMCustoEscrit)
