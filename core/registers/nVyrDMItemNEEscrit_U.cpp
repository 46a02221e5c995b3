/*
 * Keeps the materials of an office entry note and computes what the user doesn't type: each item's
 * total, its quantity in the material's own unit, and the sum of the note. Typing a quantity or
 * price updates the item's total at once, while ConfigurarAutoValor completes the whole row,
 * including the conversion and the entry time. The note's sum is shown on the form and not stored.
 * FNotaTotalizada remembers which note was last summed, so scrolling among its items doesn't sum
 * them again.
 */
#include "nVyrDMItemNEEscrit_U.h"

#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

#include <QDateTime>

// The material closes the key, so a note holds each material once. Quantities keep nine decimal
// places, prices four and totals two, the same scales used for rounding below.
N_DECLARAR_TABELA(ItemNEEscrit, {
    "ITEMNEESCRIT",
    {nColInteger("CODIGOPESSOA", true), nColInteger("NUMERONE", true), nColString("SERIENE", 3, true),
     nColSmallInt("CODIGOMATLESCRIT", true), nColSmallInt("CODIGOUNIDMED", true),
     nColDecimal("VALORUNITMATL", 4, true), nColDecimal("QTDEMATL", 9, true), nColDecimal("TOTALMATL", 2, true),
     nColDecimal("QTDEMATLCONV", 9, true), nColDateTime("DATAHORALCTO", true)},
    {"CODIGOPESSOA", "NUMERONE", "SERIENE", "CODIGOMATLESCRIT"},
})

TnDefinicaoForm TnVyrDMItemNEEscrit::Definicao() {
    using T = TnVyrDMItemNEEscrit;
    // The note's key is hidden here, and the total is disabled because it is computed. Price and
    // quantity share one change handler, as either of them alters the total.
    return {
        {.Ordem = "CodigoPessoa, NumeroNE, SerieNE, CodigoMatlEscrit",
         .Menus = {{.Caption = "Item Nota Entrada Escritório", .Category = "02 Movimentos\\20 Almoxarifado",
                    .Index = 10, .CriarMenu = false}}},
        {.CommandText = "select t_t.CODIGOPESSOA, t_t.NUMERONE, t_t.SERIENE, t_t.CODIGOMATLESCRIT, t_t.CODIGOUNIDMED, "
                        "t_t.VALORUNITMATL, t_t.QTDEMATL, t_t.TOTALMATL, t_t.QTDEMATLCONV, t_t.DATAHORALCTO "
                        "from ITEMNEESCRIT t_t order by t_t.CODIGOPESSOA, t_t.NUMERONE, t_t.SERIENE, t_t.CODIGOMATLESCRIT",
         .Caption = "Item Nota Entrada Escritório",
         .CadCons = "nVyrDCItemNEEscrit",
         .Relatorios = {"nVyrRRItemNEEscrit"},
         .TipoForm = ntfCadGrid},
        {
            nCampoInteger("CODIGOPESSOA").Req().Dic("CODIGOPESSOA").Oculto().Max(9),
            nCampoInteger("NUMERONE").Req().Label("Número Entrada").Oculto().Hint("Informe o número de entrada").Max(9),
            nCampoString("SERIENE", 3).Req().Label("Série").Oculto().Hint("Informe a série nota entrada"),
            nCampoSmallInt("CODIGOMATLESCRIT").Req().Dic("CODIGOMATLESCRIT").Max(4),
            nCampoSmallInt("CODIGOUNIDMED").Req().Dic("CODIGOUNIDMED").Max(4),
            nCampoBCD("VALORUNITMATL", 4).Req().Label("Valor Unitário Material").Display("#0.0000").Digitos(12, 4)
                .Max(17).Hint("Informe o valor unitário do material").AoMudar(&T::nClientDataSetQTDEMATLChange),
            nCampoBCD("QTDEMATL", 9).Req().Label("Quantidade Material").Display("#0.000000000").Digitos(18, 9).Max(19)
                .Hint("Informe a quantidade de material").AoMudar(&T::nClientDataSetQTDEMATLChange),
            nCampoBCD("TOTALMATL", 2).Req().Label("Total Material").Display("#,##0.00").Digitos(14, 2).Max(17)
                .Desabilitado().Hint("Informe o total de material"),
            nCampoBCD("QTDEMATLCONV", 9).Req().Label("Quantidade Convertida").Digitos(18, 9).Oculto(),
            nCampoDateTime("DATAHORALCTO").Req().Label("Data Lançamento").Oculto(),
        },
    };
}

// Computed fields are written only in these two states, so browsing never changes a row.
bool TnVyrDMItemNEEscrit::Editando() const {
    const TnDataSetState estado = nClientDataSet->State();
    return estado == dsEdit || estado == dsInsert;
}

// Quantity or unit price typed: the total follows at once.
void TnVyrDMItemNEEscrit::nClientDataSetQTDEMATLChange(TnField& campo) {
    ChecarConfigurarCampo(campo);
    // The change may also come while no row is being edited, and then nothing is written.
    if (Editando()) CalcularTotal();
}

// In decimal, rounded to the total's two places: 3 x 0.3333 is 1.00.
void TnVyrDMItemNEEscrit::CalcularTotal() {
    const TnField& qtde = Campo("QTDEMATL");
    const TnField& unitario = Campo("VALORUNITMATL");
    // With one factor still missing, the total stays as it was.
    if (qtde.IsNull() || unitario.IsNull()) return;
    const TnDecimal total = RoundValor(qtde.AsDecimal() * unitario.AsDecimal(), 2);
    TnField& campo = Campo("TOTALMATL");
    // Writing only a different value keeps an unchanged total from counting as a change to the
    // row.
    if (campo.IsNull() || campo.AsDecimal() != total) campo.SetValue(total.ParaVariant());
}

void TnVyrDMItemNEEscrit::CalcularQtdeConvertida() {
    const TnField& material = Campo("CODIGOMATLESCRIT");
    if (material.IsNull()) return;
    TnDMConexao* conexao = nClientDataSet->Conexao;
    const QVariant unidadeMaterial = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("MATLESCRIT"), QStringLiteral("CODIGOUNIDMED"),
        QStringLiteral("CODIGOMATLESCRIT = ") + ValorParaSQL(material.Value(), ftSmallint), conexao);
    // A material without a unit is refused even before the item's own unit and quantity are looked
    // at, since no conversion could be stored for it.
    if (unidadeMaterial.isNull()) throw EnErro(nMensagem("nVyrSMaterialSemUnidadeMedida"));
    const TnField& unidade = Campo("CODIGOUNIDMED");
    const TnField& qtde = Campo("QTDEMATL");
    if (unidade.IsNull() || qtde.IsNull()) return;
    // Used as it stands when both units are the same, so no conversion row is needed for that
    // case.
    TnDecimal fator = 1;
    if (unidade.AsInteger() != unidadeMaterial.toInt()) {
        // The lookup goes one way, from the item's unit to the material's. A row for the opposite
        // direction isn't found and isn't inverted.
        const QVariant f = nDMSQLDataSet.PegarValorCampo(
            QStringLiteral("UNIDMEDCONVERSAO"), QStringLiteral("VALORCONVERSAO"),
            QStringLiteral("CODIGOUNIDMEDORIG = %1 and CODIGOUNIDMEDDEST = %2")
                .arg(ValorParaSQL(unidade.Value(), ftSmallint), ValorParaSQL(unidadeMaterial, ftSmallint)),
            conexao);
        // Stopping here keeps a quantity in the wrong unit from being stored as if it were
        // converted.
        if (f.isNull())
            throw EnErro(nMensagem("nVyrSSemUnidadeMedidaConversao").arg(unidade.AsString(), unidadeMaterial.toString()));
        fator = TnDecimal::DeVariant(f);
    }
    // An item of 3 in a unit whose factor is 12 is stored as 36.000000000; with equal units it
    // stays 3.
    Campo("QTDEMATLCONV").SetValue(RoundValor(qtde.AsDecimal() * fator, 9).ParaVariant());
}

// The whole row: total, converted quantity and, on every insert, the moment
// the item was entered.
void TnVyrDMItemNEEscrit::ConfigurarAutoValor() {
    if (!Editando()) return;
    CalcularTotal();
    // May throw when a unit or a conversion is missing, and then the entry time below isn't set.
    CalcularQtdeConvertida();
    TnField& momento = Campo("DATAHORALCTO");
    // A moment already in the row is kept, and editing an item later doesn't move it.
    if (nClientDataSet->State() == dsInsert && momento.IsNull()) momento.SetValue(QDateTime::currentDateTime());
}

// ---------------------------------------------------------------- the note's total
void TnVyrDMItemNEEscrit::DepoisConfigurar(TnFormulario& form) {
    (void)form;
    // Forgetting the last note first means a new form can't take the sum for already shown.
    FNotaTotalizada.clear();
    AtualizarTotalItens();
}

QVariantList TnVyrDMItemNEEscrit::ChaveNota() const {
    // No row gives an empty list, which also equals a cleared FNotaTotalizada, so scrolling in an
    // empty grid starts no sum.
    if (!nClientDataSet->Active() || nClientDataSet->IsEmpty()) return {};
    return {Campo("CODIGOPESSOA").Value(), Campo("NUMERONE").Value(), Campo("SERIENE").Value()};
}

// The items shown are the note's: their totals summed exactly, the row kept.
void TnVyrDMItemNEEscrit::AtualizarTotalItens() {
    // The walk below moves the cursor, which would disturb a row still being inserted.
    if (!Form() || !nClientDataSet->Active() || nClientDataSet->State() == dsInsert) return;
    TnClientDataSet& ds = *nClientDataSet;
    TnDecimal total;
    const TnClientDataSet::TBookmark atual = ds.GetBookmark();
    ds.DisableControls();
    // First and Next would otherwise call nClientDataSetAfterScroll for each row, and that could
    // start this sum again from inside itself.
    const auto aoRolar = ds.AfterScroll;
    ds.AfterScroll = nullptr;
    // Shared by the normal and the failing path. The cursor goes back before the handler is
    // restored, so the return itself sets nothing off, and the controls are enabled last, when the
    // row is the user's again.
    auto voltar = [&] {
        if (ds.BookmarkValid(atual)) ds.GotoBookmark(atual);
        ds.AfterScroll = aoRolar;
        ds.EnableControls();
    };
    try {
        for (ds.First(); !ds.Eof(); ds.Next()) total += Campo("TOTALMATL").AsDecimal();
    } catch (...) {
        // A failure midway must not leave the grid frozen or the handler detached.
        voltar();
        throw;
    }
    voltar();
    // Read after the cursor is back, since the key comes from the current row. Set only on
    // success, so a failed sum is tried again at the next scroll.
    FNotaTotalizada = ChaveNota();
    Form()->DefinirTotal(RotuloTotal(), total.Formatar(QStringLiteral("#,###,##0.00")));
}

void TnVyrDMItemNEEscrit::nClientDataSetAfterScroll(TnClientDataSet&) {
    if (!Form()) return;
    // While the note itself is being inserted, it has no items to sum, and the total is blanked
    // instead of showing the previous note's.
    if (Mestre() && Mestre()->nClientDataSet->State() == dsInsert) {
        Form()->DefinirTotal(RotuloTotal(), {});
        return;
    }
    // Edits in progress are left alone, and moving between items of the same note costs only a
    // comparison of keys.
    if (Editando() || ChaveNota() == FNotaTotalizada) return;
    AtualizarTotalItens();
}

N_REGISTRAR_CLASSE(TnVyrDMItemNEEscrit)
