/*
 * Records the office's fixed costs by month, item and sequence. Choosing an item copies its
 * department and, when it has one, its value into the row being typed. On validation, a new row's
 * date is first brought to the start of its month, then the base rules run, and last the item is
 * checked as open to postings. The item reading and that check are shared with the variable cost
 * postings.
 */
#include "nVyrDMCustoEscritFixo_U.h"

#include "nDecimal_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "costs/nVyrItemCusto_U.h"
#include "costs/nVyrMesCompetencia_U.h"

// The department may be null, since an item need not name one; the value is mandatory.
N_DECLARAR_TABELA(CustoEscritFixo, {
    "CUSTOESCRITFIXO",
    {nColDate("COMPETCUSTO", true), nColSmallInt("CODIGOCUSTOESCRIT", true), nColSmallInt("SEQCUSTO", true),
     nColSmallInt("CODIGODPTOESCRIT"), nColDecimal("VALORCUSTO", 2, true)},
    {"COMPETCUSTO", "CODIGOCUSTOESCRIT", "SEQCUSTO"},
})

TnDefinicaoForm TnVyrDMCustoEscritFixo::Definicao() {
    using T = TnVyrDMCustoEscritFixo;
    // The competence is edited as month and year, although the column holds a whole date. SEQCUSTO
    // is numbered by AutoInc, unlike the variable postings, which work out their own sequence.
    return {
        {.Ordem = "CompetCusto, CodigoCustoEscrit, SeqCusto",
         .VerificaSelecao = PegarVerificaSelecao(),
         .Menus = {{.Caption = "Custos Fixos Escritório", .Category = "02 Movimentos\\25 Custos e Produtividade",
                    .Index = 0, .ShortCutStr = "Shift+Ctrl+F", .ImageIndex = 179}}},
        {.CommandText = "select t_t.COMPETCUSTO, t_t.CODIGOCUSTOESCRIT, t_t.SEQCUSTO, t_t.CODIGODPTOESCRIT, "
                        "t_t.VALORCUSTO from CUSTOESCRITFIXO t_t "
                        "order by t_t.CompetCusto, t_t.CodigoCustoEscrit, t_t.SeqCusto",
         .Caption = "Custos Fixos Escritório",
         .CadCons = "nVyrDCCustoEscritFixo",
         .Relatorios = {"nVyrRRCustoEscritFixoDepartamento", "nVyrRRDepartamentoCustoEscritFixo"}},
        {
            nCampoDate("COMPETCUSTO").Req().Label("Competência").Hint("Informe a competência")
                .Controle(ntcActData).Data(ntdMesAno),
            nCampoSmallInt("CODIGOCUSTOESCRIT").Req().Dic("CODIGOCUSTOESCRIT").Max(4)
                .AoMudar(&T::nClientDataSetCODIGOCUSTOESCRITDefIntExit),
            nCampoSmallInt("SEQCUSTO").Req().Dic("SEQSMALLINT").AutoInc().Max(4),
            nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT").Max(4),
            nCampoBCD("VALORCUSTO", 2).Req().Label("Valor").Hint("Informe o valor").Display("#,##0.00")
                .Digitos(14, 2).Max(16),
        },
    };
}

// The item's value replaces one typed before; an item without value keeps it.
void TnVyrDMCustoEscritFixo::nClientDataSetCODIGOCUSTOESCRITDefIntExit(TnField& campo) {
    ChecarConfigurarCampo(campo);
    const TnDataSetState estado = nClientDataSet->State();
    // A stored row that is merely shown keeps its own department and value, even if the item has
    // changed since.
    if ((estado != dsInsert && estado != dsEdit) || campo.IsNull()) return;
    const TnVyrItemCusto item = nVyrLerItemCusto(campo.Value(), nClientDataSet->Conexao);
    // Replaces a department chosen before the item, so a different one has to be typed afterwards.
    Campo("CODIGODPTOESCRIT").SetValue(item.Departamento);
    // The value is brought to the two decimals of this column: 12.3450 on the item is posted as
    // 12.35.
    if (!item.Valor.isNull()) Campo("VALORCUSTO").SetValue(TnDecimal::DeVariant(item.Valor).ComEscala(2).ParaVariant());
}

// A new row's competence is kept as its month's first day.
void TnVyrDMCustoEscritFixo::ValidarDado() {
    TnField& competencia = Campo("COMPETCUSTO");
    // The date is part of the key, so a stored row's date is not moved; an empty one is left to
    // the required field rule.
    if (nClientDataSet->State() == dsInsert && !competencia.IsNull()) {
        const QDate mes = nVyrInicioMes(competencia.AsDate());
        // A date of 17 March becomes 1 March, and one already on the first day is not written
        // again. Rows of one month thus share one key date.
        if (mes != competencia.AsDate()) competencia.SetValue(mes);
    }
    // Runs after the date is adjusted, so the base rules see the key that will be stored.
    TnDMClientDataSet::ValidarDado();
    // The change handler fills the row from the item without rejecting it, so an item not open to
    // postings is stopped here.
    nVyrChecarItemLancavel(Campo("CODIGOCUSTOESCRIT"), nClientDataSet->Conexao);
}

N_REGISTRAR_CLASSE(TnVyrDMCustoEscritFixo)
