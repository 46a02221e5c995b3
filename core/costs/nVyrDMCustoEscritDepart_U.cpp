/*
 * Keeps the departments' shares of a cost item within 100% and shows the item's stored total on
 * the screen. PercentualDoCusto sums the table for both purposes: ValidarDado adds the share being
 * saved to it, and AtualizarPercentualRateio formats it for the form. FCustoMostrado holds the
 * item last shown, so moving among rows of the same item does not query again. Posting or deleting
 * a row refreshes the total even though the item is the same.
 */
#include "nVyrDMCustoEscritDepart_U.h"

#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// The key allows one share per item and department. The limit of 100 spans several rows, so it is
// not expressed in the table and rests on ValidarDado.
N_DECLARAR_TABELA(CustoEscritDepart, {
    "CUSTOESCRITDEPART",
    {nColSmallInt("CODIGOCUSTOESCRIT", true), nColSmallInt("CODIGODPTOESCRIT", true),
     nColDecimal("PERCENTUALRATEIO", 2, true)},
    {"CODIGOCUSTOESCRIT", "CODIGODPTOESCRIT"},
})

namespace {

// Identifies the total on the form; updates must use the same label to reach the same total.
const QString RotuloTotal = QStringLiteral("Percentual de Rateio");

}  // namespace

TnDefinicaoForm TnVyrDMCustoEscritDepart::Definicao() {
    using T = TnVyrDMCustoEscritDepart;
    return {
        {.Ordem = "CODIGOCUSTOESCRIT;CODIGODPTOESCRIT",
         .Menus = {{.Caption = "Custos X Departamentos Escritório",
                    .Category = "01 Cadastros\\25 Custos e Produtividade", .Index = 20}}},
        {.CommandText = "select t_t.CODIGOCUSTOESCRIT, t_t.CODIGODPTOESCRIT, t_t.PERCENTUALRATEIO "
                        "from CUSTOESCRITDEPART t_t order by t_t.CODIGOCUSTOESCRIT, t_t.CODIGODPTOESCRIT",
         .Caption = "Custos X Departamentos Escritório",
         .CadCons = "nVyrDCCustoEscritDepart",
         .Relatorios = {"nVyrRRDepartamentoCustoEscrit", "nVyrRRCustoEscritDepartamento"}},
        {
            nCampoSmallInt("CODIGOCUSTOESCRIT").Req().Dic("CODIGOCUSTOESCRIT").Max(4)
                .AoMudar(&T::nClientDataSetCODIGOCUSTOESCRITChange),
            nCampoSmallInt("CODIGODPTOESCRIT").Req().Dic("CODIGODPTOESCRIT").Max(4),
            nCampoBCD("PERCENTUALRATEIO", 2).Req().Label("Percentual Rateio").Display("##0.00").Digitos(5, 2).Max(7)
                .Hint("Informe o percentual de rateio"),
        },
    };
}

// Read from the table and summed exactly, so that the limit holds with or
// without a screen and whatever rows the screen shows.
TnDecimal TnVyrDMCustoEscritDepart::PercentualDoCusto(const QVariant& custo, const QVariant& excetoDepartamento) const {
    // The values are bound as parameters, and the query uses this dataset's connection.
    QString sql = QStringLiteral("select PERCENTUALRATEIO from CUSTOESCRITDEPART where CODIGOCUSTOESCRIT = :CUSTO");
    QVariantMap valores{{QStringLiteral("CUSTO"), custo}};
    // A null department adds no condition, so the whole item is summed.
    if (!excetoDepartamento.isNull()) {
        sql += QStringLiteral(" and CODIGODPTOESCRIT <> :DEPTO");
        valores.insert(QStringLiteral("DEPTO"), excetoDepartamento);
    }
    // Stays zero for an item without rows, which lets the first share be checked like the others.
    TnDecimal total;
    auto ds = ExecutarSQL(sql, valores, nClientDataSet->Conexao);
    for (ds->First(); !ds->Eof(); ds->Next()) total += ds->Fields(0).AsDecimal().ComEscala(2);
    return total;
}

void TnVyrDMCustoEscritDepart::DepoisConfigurar(TnFormulario& form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    // Forgets the item shown before. If there is no form yet, the refresh below leaves this null,
    // and the next configured field of a row with an item tries again.
    FCustoMostrado = {};
    AtualizarPercentualRateio();
}

// The total follows the item the row names.
void TnVyrDMCustoEscritDepart::ConfigurarCampo(TnField* campo) {
    TnDMClientDataSet::ConfigurarCampo(campo);
    const QVariant custo = Campo("CODIGOCUSTOESCRIT").Value();
    // This runs for various fields, so the comparison avoids two queries each time. A null item
    // does not refresh the total from here.
    if (!custo.isNull() && custo != FCustoMostrado) AtualizarPercentualRateio();
}

// "item - description: total%" of the current row's item as stored, its
// unsaved share left out.
void TnVyrDMCustoEscritDepart::AtualizarPercentualRateio() {
    // Without a form there is nothing to show, so the queries are skipped and FCustoMostrado is
    // left unchanged.
    if (!Form()) return;
    const QVariant custo = Campo("CODIGOCUSTOESCRIT").Value();
    // Recorded before the queries and also when null, so that it matches the text about to be
    // shown.
    FCustoMostrado = custo;
    if (custo.isNull()) {
        FTotal.clear();
    } else {
        const QString descricao = nDMSQLDataSet.PegarValorCampo(QStringLiteral("CUSTOESCRIT"),
                                                                QStringLiteral("DESCRCUSTOESCRIT"),
                                                                QStringLiteral("CODIGOCUSTOESCRIT = ") +
                                                                    ValorParaSQL(custo, ftSmallint),
                                                                nClientDataSet->Conexao)
                                      .toString();
        // The three values are replaced in a single call, so a percent sign followed by a digit in
        // a description is not taken for a placeholder. The last % is literal text.
        FTotal = QStringLiteral("%1 - %2: %3%")
                     .arg(custo.toString(), descricao,
                          PercentualDoCusto(custo).Formatar(QStringLiteral("##0.00")));
    }
    Form()->DefinirTotal(RotuloTotal, FTotal);
}

// Only an analytic item is split; exactly 100 passes, and a stored row's own
// old share does not count twice.
void TnVyrDMCustoEscritDepart::ValidarDado() {
    // The base validation comes first, ahead of the rules that need the item and the share.
    TnDMClientDataSet::ValidarDado();
    const TnField& custo = Campo("CODIGOCUSTOESCRIT");
    const QVariant tipo = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("CUSTOESCRIT"), QStringLiteral("TIPOCUSTOESCRIT"),
        QStringLiteral("CODIGOCUSTOESCRIT = ") + ValorParaSQL(custo.Value(), ftSmallint), nClientDataSet->Conexao);
    // Type 2 is the analytic one. A type that is not found does not raise this error.
    if (!tipo.isNull() && tipo.toInt() != 2)
        throw EnField(custo.FieldName, nMensagem(QStringLiteral("nVyrSRateioCustoSintetico")));
    // The key of a stored row stays (checked after this), so its old share is its department's.
    const QVariant exceto = nClientDataSet->State() == dsEdit ? Campo("CODIGODPTOESCRIT").OldValue() : QVariant();
    // With 60 and 30 stored, changing the 30 to 40 leaves the old 30 out and gives 60 + 40 = 100,
    // which passes; 40.01 would fail. A new row excludes nothing, so there a share above 10 is
    // refused.
    if (PercentualDoCusto(custo.Value(), exceto) + Campo("PERCENTUALRATEIO").AsDecimal() > TnDecimal(100))
        throw EnField(QStringLiteral("PERCENTUALRATEIO"), nMensagem(QStringLiteral("nVyrSPercentualRateioInvalido")));
}

N_REGISTRAR_CLASSE(TnVyrDMCustoEscritDepart)
