/*
 * Edits the entry-count configurations and keeps mutually exclusive subdivisions out of the same
 * one. The list is one text of codes joined by semicolons, and two guards watch it. While editing,
 * the change handler compares the field with the remembered FSubdivisoes and drops the partner of
 * a newly ticked code. Before saving, ValidarDado refuses a list that still holds both. The
 * remembered list is taken again whenever the current row changes or an edit is cancelled, or the
 * handler would compare against another row's codes.
 */
#include "nVyrDMCfgApontModulo_U.h"

#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nVyrSubdivisoes_U.h"

// The 70 characters of MODULOSUBDIVISAO just hold the longest valid list: 22 codes with 48 digits
// and 21 separators make 69. All 25 codes would need 79. One more two-digit code adds 3 and no
// longer fits, so a new subdivision means widening both this column and its field.
N_DECLARAR_TABELA(CfgApontModulo, {
    "CFGAPONTMODULO",
    {nColInteger("CODIGOCFGAPONT", true), nColString("DESCRCFGAPONT", 50, true),
     nColString("MODULOSUBDIVISAO", 70, true), nColString("CONTARPARTDOBRADA", 1, true),
     nColString("CONTARLCTOGER", 1, true), nColString("CONSOLIDCONTACAIXA", 1, true), nColString("CODIGOTIPOCALC", 20),
     nColString("CODIGOTIPOCONTR", 20), nColString("DETALHARESTAB", 1, true)},
    {"CODIGOCFGAPONT"},
})

namespace {

// Order and repeats are kept, and empty parts are dropped: "1; 45;" gives "1" and "45".
QStringList Codigos(const TnField& campo) {
    QStringList r = campo.AsString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& c : r) c = c.trimmed();
    return r;
}

// The index is the pair's position in nVyrSubdivisoesExclusivas(), so the order must match: 45/46,
// 60/61, 120/121. There is no range check; a pair added there needs its message here at the same
// place.
const char* MensagemDoPar(int par) {
    static const char* const mensagens[] = {"nVyrSCfgApontProdutosExclusivos", "nVyrSCfgApontFolhaExclusivos",
                                            "nVyrSCfgApontProtocoloExclusivos"};
    return mensagens[par];
}

}  // namespace

// AoMudar ties the exclusive-pair handler to the field itself, so it also runs when code sets the
// value without a screen. The two Multi filters are the only fields that may stay empty.
TnDefinicaoForm TnVyrDMCfgApontModulo::Definicao() {
    using T = TnVyrDMCfgApontModulo;
    return {
        {.Ordem = "CodigoCfgApont",
         .OrdemCaption = "DescrCfgApont",
         .Pacote = "Settings",
         .Menus = {{.Caption = "Configuração Apontamentos", .Category = "10 Configurações", .Index = 1,
                    .Modulos = {npmVyr}},
                   {.Caption = "Configuração Apontamentos", .Category = "10 Configurações\\40 Brescial", .Index = 20,
                    .CriarMenu = false, .Modulos = {npmCadastro}}}},
        {.CommandText = "select t_t.CODIGOCFGAPONT, t_t.DESCRCFGAPONT, t_t.MODULOSUBDIVISAO, t_t.CONTARPARTDOBRADA, "
                        "t_t.CONTARLCTOGER, t_t.CONSOLIDCONTACAIXA, t_t.CODIGOTIPOCALC, t_t.CODIGOTIPOCONTR, "
                        "t_t.DETALHARESTAB from CFGAPONTMODULO t_t order by t_t.CODIGOCFGAPONT",
         .Caption = "Configuração Apontamentos",
         .CadCons = "nVyrDCCfgApontModulo"},
        {
            nCampoInteger("CODIGOCFGAPONT").Req().Dic("CODIGOCFGAPONT").DicFixo({"TipoControle", "LinkLookupDataSetNome"})
                .AutoInc().Max(9),
            nCampoString("DESCRCFGAPONT", 50).Req().Label("Descrição").Hint("Informe a descrição da configuração"),
            nCampoString("MODULOSUBDIVISAO", 70).Req().Label("Módulo/Subdivisões")
                .Valores(nVyrSubdivisoes(), ntcCheckListBox)
                .Hint("Informe quais os lançamentos de cada módulo que deseja contar")
                .AoMudar(&T::nClientDataSetMODULOSUBDIVISAOChange),
            nCampoString("CONTARPARTDOBRADA", 1).Req().Label("Partida Dobrada Contabilidade Conta Dois").Dic("DICSIMNAO")
                .Hint("Informe se partida dobrada da contabilidade conta dois"),
            nCampoString("CONTARLCTOGER", 1).Req().Label("Contar Lançamentos Gerenciais").Dic("DICSIMNAO")
                .Hint("Informe se deseja contar os lançamentos gerenciais"),
            nCampoString("CONSOLIDCONTACAIXA", 1).Req().Label("Considerar Consolida Conta Caixa").Dic("DICSIMNAO")
                .Controle(ntcComboBox).Hint("Informe se consolida conta caixa na geração dos apontamentos"),
            nCampoString("CODIGOTIPOCALC", 20).Label("Tipo Cálculo").Link("CODIGOTIPOCALC", "nLubDCTipoCalculo", {})
                .Multi().Hint("Informe o filtro do tipo de cálculo"),
            nCampoString("CODIGOTIPOCONTR", 20).Label("Tipo Contrato").Link("CODIGOTIPOCONTR", "nLubDCTipoContrato", {})
                .Multi().Hint("Informe o filtro do tipo de contrato"),
            nCampoString("DETALHARESTAB", 1).Req().Label("Detalhar Filial").Dic("DICSIMNAO")
                .Hint("Informe se deseja detalhar os apontamentos por filial"),
        },
    };
}

// The details are the configuration's own: with or without a screen they
// follow the current header.
void TnVyrDMCfgApontModulo::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    // Both details are tied by CODIGOCFGAPONT, which filters them to the current header and fills
    // the code of their new rows.
    CriarDetalhe(QStringLiteral("TnVyrDMCfgApontModuloData"), QStringLiteral("CODIGOCFGAPONT"));
    CriarDetalhe(QStringLiteral("TnVyrDMCfgApontModuloDet"), QStringLiteral("CODIGOCFGAPONT"));
}

void TnVyrDMCfgApontModulo::DepoisConfigurar(TnFormulario& form) {
    form.MostrarTodosItens(QStringLiteral("MODULOSUBDIVISAO"));
}

void TnVyrDMCfgApontModulo::LembrarSubdivisoes() {
    // An empty dataset has no row to read while browsing, but during an insert it does: the first
    // configuration being typed.
    const bool linha = nClientDataSet->Active() && !(nClientDataSet->IsEmpty() && nClientDataSet->State() == dsBrowse);
    FSubdivisoes = linha ? Codigos(Campo("MODULOSUBDIVISAO")) : QStringList();
}

// What was just ticked decides: a pair ticked together (an import, a typed
// list) is left for the check before saving.
void TnVyrDMCfgApontModulo::nClientDataSetMODULOSUBDIVISAOChange(TnField& campo) {
    const QStringList atuais = Codigos(campo);
    QStringList mantidos = atuais;
    // With "1;45" remembered and 46 ticked, the field reads "1;45;46"; 46 is new and 45 is not, so
    // 45 goes and "1;46" stays. Codes are compared as whole entries, so 1 is never found inside
    // 121.
    for (const auto& [a, b] : nVyrSubdivisoesExclusivas()) {
        const QString ca = QString::number(a), cb = QString::number(b);
        const bool novoA = atuais.contains(ca) && !FSubdivisoes.contains(ca);
        const bool novoB = atuais.contains(cb) && !FSubdivisoes.contains(cb);
        if (novoA && !novoB) mantidos.removeAll(cb);
        else if (novoB && !novoA) mantidos.removeAll(ca);
    }
    // Remembered before the field is written: should the write raise this handler again, it finds
    // nothing new and stops. It also makes the next tick in the same edit compare with the present
    // list.
    FSubdivisoes = mantidos;
    if (mantidos != atuais)
        campo.SetValue(mantidos.isEmpty() ? QVariant() : QVariant(mantidos.join(QLatin1Char(';'))));
}

void TnVyrDMCfgApontModulo::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const QStringList codigos = Codigos(Campo("MODULOSUBDIVISAO"));
    const auto& pares = nVyrSubdivisoesExclusivas();
    // The pairs are tried in order and the first one broken is reported: "120;121;60;61;46;45"
    // gives the message for 45/46.
    for (int i = 0; i < pares.size(); ++i)
        if (codigos.contains(QString::number(pares[i].first)) && codigos.contains(QString::number(pares[i].second)))
            throw EnField(QStringLiteral("MODULOSUBDIVISAO"), nMensagem(QString::fromLatin1(MensagemDoPar(i))));
}

N_REGISTRAR_CLASSE(TnVyrDMCfgApontModulo)
