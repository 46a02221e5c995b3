/*
 * Keeps a variable cost posting consistent while it is typed and again when it is validated.
 * Choosing the item brings its department and perhaps its unit value, and a change of unit value
 * or quantity recomputes the total. A change of company, day or item proposes the sequence number,
 * with FSeqProposta remembering the last proposal so that a typed number can be told from it.
 * ValidarDado repeats the derived steps, so a row filled without leaving the fields one by one
 * gets them too.
 */
#include "nVyrDMCustoEscritApont_U.h"

#include "nDecimal_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "costs/nVyrItemCusto_U.h"

// The primary key begins with the company, so it is of little help to a search by date alone; the
// index on DATACUSTO serves the period that the selection asks for.
N_DECLARAR_TABELA(CustoEscritApont, {
    "CUSTOESCRITAPONT",
    {nColDate("DATACUSTO", true), nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOCUSTOESCRIT", true),
     nColSmallInt("SEQAPONT", true), nColSmallInt("CODIGODPTOESCRIT"), nColSmallInt("CODIGOATIVIDADE"),
     nColDecimal("VALORUNITCUSTO", 4, true), nColDecimal("QTDECUSTO", 2, true), nColDecimal("TOTALCUSTO", 2, true),
     nColString("OBSERVCUSTO", 50)},
    {"CODIGOEMPRESA", "DATACUSTO", "CODIGOCUSTOESCRIT", "SEQAPONT"},
    {{"CUSTOESCRITAPONT_DATA", {"DATACUSTO"}}},
})

TnDefinicaoForm TnVyrDMCustoEscritApont::Definicao() {
    using T = TnVyrDMCustoEscritApont;
    // The change handlers bound here drive the calculation: the key fields lead to the sequence,
    // and the unit value and quantity to the total. The quantity starts at 1, so a new row has a
    // total as soon as it has a unit value.
    return {
        {.Ordem = "CodigoEmpresa, DataCusto, CodigoCustoEscrit, SeqApont",
         .VerificaSelecao = PegarVerificaSelecao(),
         .Menus = {{.Caption = "Apontamentos Custos Variáveis Escritório",
                    .Category = "02 Movimentos\\25 Custos e Produtividade", .Index = 5}}},
        {.CommandText = "select t_t.DATACUSTO, t_t.CODIGOEMPRESA, t_t.CODIGOCUSTOESCRIT, t_t.SEQAPONT, "
                        "t_t.CODIGODPTOESCRIT, t_t.CODIGOATIVIDADE, t_t.VALORUNITCUSTO, t_t.QTDECUSTO, "
                        "t_t.TOTALCUSTO, t_t.OBSERVCUSTO from CUSTOESCRITAPONT t_t "
                        "order by t_t.CodigoEmpresa, t_t.DataCusto, t_t.CodigoCustoEscrit, t_t.SeqApont",
         .Caption = "Apontamentos Custos Variáveis Escritório",
         .CadCons = "nVyrDCCustoEscritApont",
         .Relatorios = {"nVyrRRDptoEmpresaCustoEscrit", "nVyrRRCustoEscritEmpresaDpto", "nVyrRREmpresaDptoCustoEscrit",
                        "nVyrRRAtivEmpresaDptoCustoEscrit"}},
        {
            nCampoDate("DATACUSTO").Req().Label("Data").Hint("Informe a data").Controle(ntcActData)
                .AoMudar(&T::nClientDataSetChaveChange),
            nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4).AoMudar(&T::nClientDataSetChaveChange),
            nCampoSmallInt("CODIGOCUSTOESCRIT").Req().Dic("CODIGOCUSTOESCRIT").Max(4)
                .AoMudar(&T::nClientDataSetCODIGOCUSTOESCRITDefIntExit),
            nCampoSmallInt("SEQAPONT").Req().Dic("SEQSMALLINT").Max(4),
            nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT").Max(4),
            nCampoSmallInt("CODIGOATIVIDADE").Dic("CODIGOATIVIDADE").Max(4),
            nCampoBCD("VALORUNITCUSTO", 4).Req().Label("Valor Unitário").Hint("Informe o valor unitário")
                .Display("#0.0000").Digitos(14, 4).Max(18).AoMudar(&T::nClientDataSetVALORUNITCUSTODefIntExit),
            nCampoBCD("QTDECUSTO", 2).Req().Default("1").Label("Quantidade").Hint("Informe a quantidade")
                .Display("#,##0.00").Digitos(14, 2).Max(16).AoMudar(&T::nClientDataSetQTDECUSTODefIntExit),
            nCampoBCD("TOTALCUSTO", 2).Req().Label("Total").Hint("Informe o total").Display("#,##0.00").Max(16),
            nCampoString("OBSERVCUSTO", 50).Label("Observação").Hint("Informe a observação"),
        },
    };
}

// Tells a row being typed from one merely shown, so that the handlers do not write to a row that
// is not open for change.
bool TnVyrDMCustoEscritApont::Editando() const {
    const TnDataSetState estado = nClientDataSet->State();
    return estado == dsInsert || estado == dsEdit;
}

// Exact, rounded half away from zero to the column's two decimals.
void TnVyrDMCustoEscritApont::CalcularTotal() {
    const TnField& quantidade = Campo("QTDECUSTO");
    const TnField& unitario = Campo("VALORUNITCUSTO");
    // With a factor missing, the total stays as it is instead of becoming 0.
    if (quantidade.IsNull() || unitario.IsNull()) return;
    TnField& total = Campo("TOTALCUSTO");
    // The product is taken at full precision and rounded once: 2.50 at 1.3500 is 3.375 and gives
    // 3.38.
    const TnDecimal valor = (quantidade.AsDecimal() * unitario.AsDecimal()).ComEscala(2);
    // Written when it differs, so validating a row whose total is already right does not touch the
    // field.
    if (total.IsNull() || total.AsDecimal() != valor) total.SetValue(valor.ParaVariant());
}

// The next number free for the company, day and item; one the user typed stays.
void TnVyrDMCustoEscritApont::ProporSequencia() {
    // The sequence is part of the key, so a stored row keeps its number.
    if (nClientDataSet->State() != dsInsert) return;
    TnField& seq = Campo("SEQAPONT");
    // A value equal to the last proposal counts as not typed and is worked out again. If 3 was
    // proposed and the day changes, 3 is replaced; if the user typed 7, 7 stays.
    if (!seq.IsNull() && seq.Value() != FSeqProposta) return;
    const TnField& empresa = Campo("CODIGOEMPRESA");
    const TnField& dia = Campo("DATACUSTO");
    const TnField& custo = Campo("CODIGOCUSTOESCRIT");
    // The number is counted within company, day and item, so nothing can be proposed until the
    // three are known.
    if (empresa.IsNull() || dia.IsNull() || custo.IsNull()) return;
    const qint64 proxima = nDMSQLDataSet.PegarProximoCodigo(
        QStringLiteral("CUSTOESCRITAPONT"), QStringLiteral("SEQAPONT"),
        QStringLiteral("CODIGOEMPRESA = %1 and DATACUSTO = %2 and CODIGOCUSTOESCRIT = %3")
            .arg(ValorParaSQL(empresa.Value(), ftSmallint), ValorParaSQL(dia.AsDate(), ftDate),
                 ValorParaSQL(custo.Value(), ftSmallint)),
        0, 1, nClientDataSet->Conexao);
    seq.SetValue(proxima);
    // Read back from the field rather than kept from the query, so that the later comparison with
    // the field's value is between values of the same kind.
    FSeqProposta = seq.Value();
}

void TnVyrDMCustoEscritApont::nClientDataSetChaveChange(TnField& campo) {
    ChecarConfigurarCampo(campo);
    ProporSequencia();
}

// The department always follows the item; a positive unit value stays.
void TnVyrDMCustoEscritApont::nClientDataSetCODIGOCUSTOESCRITDefIntExit(TnField& campo) {
    ChecarConfigurarCampo(campo);
    // The item's data is brought to a row being typed; merely showing a stored row must not
    // replace its department.
    if (!Editando() || campo.IsNull()) return;
    ProporSequencia();
    // One reading of the item supplies both the department and the value.
    const TnVyrItemCusto item = nVyrLerItemCusto(campo.Value(), nClientDataSet->Conexao);
    Campo("CODIGODPTOESCRIT").SetValue(item.Departamento);
    TnField& unitario = Campo("VALORUNITCUSTO");
    // A null, zero or negative unit value gives way to the item's value, if it has one. With
    // 12.5000 on the item, a unit value of 0 becomes 12.5000, while one of 10.0000 stays.
    if (!item.Valor.isNull() && (unitario.IsNull() || unitario.AsDecimal() <= TnDecimal()))
        unitario.SetValue(TnDecimal::DeVariant(item.Valor).ComEscala(4).ParaVariant());
    CalcularTotal();
}

void TnVyrDMCustoEscritApont::nClientDataSetVALORUNITCUSTODefIntExit(TnField& campo) {
    ChecarConfigurarCampo(campo);
    if (Editando()) CalcularTotal();
}

void TnVyrDMCustoEscritApont::nClientDataSetQTDECUSTODefIntExit(TnField& campo) {
    ChecarConfigurarCampo(campo);
    if (Editando()) CalcularTotal();
}

void TnVyrDMCustoEscritApont::DepoisConfigurar(TnFormulario& form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    // The total is derived, so it is closed to typing; validation would overwrite a different one
    // whenever quantity and unit value are present.
    EdEnabledField(QStringLiteral("TOTALCUSTO"), false);
}

void TnVyrDMCustoEscritApont::ValidarDado() {
    // Total and sequence are required fields, so they are filled before the base validation looks
    // at the row.
    CalcularTotal();
    if (Campo("SEQAPONT").IsNull()) ProporSequencia();
    TnDMClientDataSet::ValidarDado();
    // Checked here as well as by the reports' and screen's use of the item, because the change
    // handler reads the item without rejecting it.
    nVyrChecarItemLancavel(Campo("CODIGOCUSTOESCRIT"), nClientDataSet->Conexao);
}

N_REGISTRAR_CLASSE(TnVyrDMCustoEscritApont)
