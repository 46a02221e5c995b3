/*
 * Keeps dated, numbered texts per company, lets the user reorder them and inserts formula tokens
 * into them. DataModuleCreate turns the formula list into actions, and ItensFormulas hands those
 * same actions to the toolbar button's menu and to the text's popup once the form is configured. A
 * click comes back through MenuItemClick, which reads the token out of the caption, puts the row
 * into edit or insert and writes at the editor. The move buttons go through Mover, which refuses
 * while a row is being edited.
 */
#include "nVyrDMAtaSocio_U.h"

#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFormulaTexto_U.h"
#include "nMoverRegistro_U.h"
#include "nRegistroClasse_U.h"
#include "registers/nVyrFormulasAta_U.h"
#include "registers/nVyrPrimeiroDiaMes_U.h"

// The sequence is part of the key, so one company can hold several minutes under the same date,
// for example numbers 1, 2 and 3.
N_DECLARAR_TABELA(AtaSocio, {
    "ATASOCIO",
    {nColSmallInt("CODIGOEMPRESA", true), nColDate("DATAATASOCIO", true), nColSmallInt("SEQATASOCIO", true),
     nColString("DESCRATASOCIO", 50, true), nColMemo("DETALHEATASOCIO")},
    {"CODIGOEMPRESA", "DATAATASOCIO", "SEQATASOCIO"},
    {},
    {{{"CODIGOEMPRESA"}, "EMPRESA", {"CODIGOEMPRESA"}}},
})

namespace {
// Has to stay the name of the memo column: the popup menu and the token insertion both find the
// editor by it.
const QString CampoTexto = QStringLiteral("DETALHEATASOCIO");
}

TnDefinicaoForm TnVyrDMAtaSocio::Definicao() {
    using T = TnVyrDMAtaSocio;
    return {
        {.Ordem = "CODIGOEMPRESA, DATAATASOCIO, SEQATASOCIO",
         .Menus = {{.Caption = "Atas Reuniões dos Sócios", .Category = "01 Cadastros\\100 Controle de Atas",
                    .Index = 1}}},
        {.CommandText = "select t_t.CODIGOEMPRESA, t_t.DATAATASOCIO, t_t.SEQATASOCIO, t_t.DESCRATASOCIO, "
                        "t_t.DETALHEATASOCIO from ATASOCIO t_t "
                        "order by t_t.CODIGOEMPRESA, t_t.DATAATASOCIO, t_t.SEQATASOCIO",
         .Caption = "Atas Sócios",
         .CadCons = "nVyrDCAtaSocio",
         .Relatorios = {"nVyrRRAtaSocio"}},
        {
            nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Alinhar(taLeftJustify),
            nCampoDate("DATAATASOCIO").Req().Label("Período").Dic("DICDATAMESANO")
                .Controle(ntcActData).Hint("Informe o período para impressão da ata")
                .AoMudar(&T::nClientDataSetDATAATASOCIOChange),
            nCampoSmallInt("SEQATASOCIO").Req().Dic("SEQSMALLINT")
                .Hint("Informe o número da sequência para impressão da ata").Max(4),
            nCampoString("DESCRATASOCIO", 50).Req().Label("Descrição")
                .Hint("Informe uma descrição para identificar a ata"),
            nCampoMemo("DETALHEATASOCIO").Req().Dic("DETALHNOTAEXPLICA").Controle(ntcDBRichEditJedi)
                .Hint("Texto da ata"),
        },
    };
}

// Fills FFormulas before any form asks for its menus. A formula with an empty token still takes a
// place in the list, marked as a separator, so the order of the source list is kept.
void TnVyrDMAtaSocio::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    // Set only when there is a connection object and PegarTipoCon gives zero; otherwise the
    // property keeps the value it had.
    if (nDMConexao && !nDMConexao->PegarTipoCon()) nClientDataSet->BlobsSobDemanda = true;
    for (const TnVyrFormulaAta& f : nVyrFormulasAta()) {
        TnAction& a = FFormulas.Adicionar();
        a.Category = f.Submenu;
        a.Separador = f.Token.isEmpty();
        a.Caption = f.Legenda();
        // The caption is read from the clicked action, so one handler serves every formula. It
        // must stay in the form that nTokenDaLegenda can turn back into a token, or the click
        // inserts nothing.
        a.OnExecute = [this](TnAction& item) { MenuItemClick(item.Caption); };
    }
}

// Gives pointers to the actions of FFormulas itself, not to copies, so they must not outlive this
// module. Three formulas of which the second has no token give action, nullptr, action.
QList<TnAction*> TnVyrDMAtaSocio::ItensFormulas() const {
    QList<TnAction*> r;
    for (int i = 0; i < FFormulas.Count(); ++i) r << (FFormulas[i].Separador ? nullptr : &FFormulas[i]);
    return r;
}

// A form that is not visual gets no buttons or menus; the actions in FFormulas exist all the same.
void TnVyrDMAtaSocio::DepoisConfigurar(TnFormulario& form) {
    if (!form.EhVisual()) return;
    form.CriarToolButton(QStringLiteral("MoverAcima"), QStringLiteral("Reordenar sequência, mover ata para cima"), 153,
                         [this](TnAction&) { MoverAcima(); }, QStringLiteral("Ctrl+Up"));
    form.CriarToolButton(QStringLiteral("MoverAbaixo"), QStringLiteral("Reordenar sequência, mover ata para baixo"),
                         154, [this](TnAction&) { MoverAbaixo(); }, QStringLiteral("Ctrl+Down"));
    form.CriarToolButton(QStringLiteral("Formulas"), QStringLiteral("Adicionar fórmulas"), 7,
                         [&form](TnAction&) { form.AbrirMenuBotao(QStringLiteral("Formulas")); }, QStringLiteral("F6"));
    // The button named here is created just above, and its own click opens this same menu, so the
    // name has to be equal in all three places.
    form.DefinirMenuBotao(QStringLiteral("Formulas"), ItensFormulas());
    if (form.EdFindFieldControl(CampoTexto)) form.DefinirMenuPopup(CampoTexto, ItensFormulas());
}

void TnVyrDMAtaSocio::MenuItemClick(const QString& legenda) {
    const QString token = nTokenDaLegenda(legenda);
    // Without the text's editor nothing changes, not even the row's state.
    if (token.isEmpty() || !Form() || !Form()->EdFindFieldControl(CampoTexto)) return;
    TnClientDataSet& ds = *nClientDataSet;
    // A row already in edit or insert is used as it is, so typed values are kept. Otherwise an
    // empty dataset needs a new row, as there is none to edit.
    if (ds.State() != dsEdit && ds.State() != dsInsert) {
        if (ds.IsEmpty()) ds.Append();
        else ds.Edit();
    }
    Form()->InserirTextoCampo(CampoTexto, token);
}

// Shared by both directions, which differ only in the word passed on. Edit and insert states end
// in an exception before MoverRegistro is reached, so no key changes under values not yet saved.
void TnVyrDMAtaSocio::Mover(const QString& direcao) {
    const TnDataSetState estado = nClientDataSet->State();
    if (estado == dsEdit || estado == dsInsert) throw EnErro(QStringLiteral("É necessário gravar o registro antes."));
    MoverRegistro(direcao, *nClientDataSet, QStringLiteral("DATAATASOCIO"));
}

void TnVyrDMAtaSocio::nClientDataSetDATAATASOCIOChange(TnField& campo) { nVyrPrimeiroDiaMes(campo); }

N_REGISTRAR_CLASSE(TnVyrDMAtaSocio)
