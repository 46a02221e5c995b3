/*
 * Keeps the register of departments and guards the sum of their cost shares. PercentualCadastrado
 * adds up the shares in the table; ValidarDado uses it to refuse a row that would take the sum
 * past the limit, and AtualizarPercentualCadastrado uses it to renew the total on the screen,
 * first when the form is configured and then after each post or delete. Table, field and module
 * list share -1 as the code for no module.
 */
#include "nVyrDMDepartamentoEscrit_U.h"

#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// Columns here, the select in Definicao and its field list name the same six columns and have to
// be kept in step.
N_DECLARAR_TABELA(DepartamentoEscrit, {
    "DEPARTAMENTOESCRIT",
    {nColSmallInt("CODIGODPTOESCRIT", true), nColString("DESCRDPTOESCRIT", 50, true),
     nColDecimal("PERCENTUALRATEIO", 2, true), nColSmallInt("CODIGOEMPRESA"), nColLargeInt("CODIGOCENTROCUSTO"),
     {"CODIGOMODULO", ftSmallint, 0, 0, false, "-1"}},
    {"CODIGODPTOESCRIT"},
})

namespace {

const char* const RotuloTotal = "Percentual Cadastrado";

QStringList ModulosDoDepartamento() {
    QStringList r{QStringLiteral("Nenhum=-1")};
    // Without a dictionary entry for CODIGOMODULO the list holds just the "Nenhum" choice, which
    // is also the field's default.
    if (const TnEntradaDicionario* e = nDicionario(QStringLiteral("CODIGOMODULO"))) r << e->NomesValores;
    return r;
}

}  // namespace

TnDefinicaoForm TnVyrDMDepartamentoEscrit::Definicao() {
    return {
        {.Ordem = "CodigoDptoEscrit",
         .Pacote = "Depts",
         .Menus = {{.Caption = "Departamentos Escritório", .Category = "01 Cadastros\\25 Custos e Produtividade",
                    .Index = 6, .Separador = true, .Modulos = {npmVyr}},
                   {.Caption = "Departamentos Escritório", .Category = "01 Cadastros\\02 Escritório", .Index = 1,
                    .Separador = true, .CriarHTTP = true, .Modulos = {npmProtocolo}}}},
        {.CommandText = "select t_t.CODIGODPTOESCRIT, t_t.DESCRDPTOESCRIT, t_t.PERCENTUALRATEIO, t_t.CODIGOEMPRESA, "
                        "t_t.CODIGOCENTROCUSTO, t_t.CODIGOMODULO from DEPARTAMENTOESCRIT t_t "
                        "order by t_t.CODIGODPTOESCRIT",
         .Caption = "Departamentos Escritório",
         .CadCons = "nVyrDCDepartamentoEscrit",
         .Relatorios = {"nVyrRRDepartamentoEscrit"}},
        {
            nCampoSmallInt("CODIGODPTOESCRIT").Req().Dic("CODIGODPTOESCRIT")
                .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).AutoInc().Max(4),
            nCampoString("DESCRDPTOESCRIT", 50).Req().Label("Descrição").Hint("Informe a descrição do departamento"),
            nCampoBCD("PERCENTUALRATEIO", 2).Req().Label("Percentual Rateio").Display("##0.00").Digitos(5, 2).Max(7)
                .Hint("Informe o percentual de rateio"),
            nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA").Max(4),
            nCampoLargeInt("CODIGOCENTROCUSTO").Dic("CODIGOCENTROCUSTO").Digitos(10),
            nCampoSmallInt("CODIGOMODULO").Label("Módulo").Default("-1").Valores(ModulosDoDepartamento()).Max(4),
        },
    };
}

// Read from the table, so that the rule holds with or without a screen and
// whatever the screen's filter shows; summed exactly.
TnDecimal TnVyrDMDepartamentoEscrit::PercentualCadastrado(const QVariant& excetoDepartamento) const {
    QString sql = QStringLiteral("select PERCENTUALRATEIO from DEPARTAMENTOESCRIT");
    QVariantList valores;
    if (!excetoDepartamento.isNull()) {
        sql += QStringLiteral(" where CODIGODPTOESCRIT <> :CODIGO");
        valores << excetoDepartamento;
    }
    TnDecimal total;
    auto ds = ExecutarSQL(sql, valores, true, false, -1, {}, nClientDataSet->Conexao);
    // Each share is brought to two decimals before it is added, the scale of the column, so the
    // sum carries no binary rounding.
    for (ds->First(); !ds->Eof(); ds->Next()) total += ds->Fields(0).AsDecimal().ComEscala(2);
    return total;
}

void TnVyrDMDepartamentoEscrit::DepoisConfigurar(TnFormulario& form) {
    form.MostrarTodosItens(QStringLiteral("CODIGOMODULO"));
    // Nothing has been posted yet at this point, so the first total has to be asked for here.
    AtualizarPercentualCadastrado();
}

void TnVyrDMDepartamentoEscrit::AtualizarPercentualCadastrado() {
    // Without a form the table is not read and FPercentual keeps its last value.
    if (!Form()) return;
    FPercentual = PercentualCadastrado();
    Form()->DefinirTotal(QString::fromUtf8(RotuloTotal), FPercentual.Formatar(QStringLiteral("##0.00")));
}

// Exactly 100 passes; a stored row's own old share does not count twice.
void TnVyrDMDepartamentoEscrit::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnField& codigo = Campo("CODIGODPTOESCRIT");
    // While editing, the old code is the one the table still holds, even if the user has changed
    // it; on an insert null leaves no row out.
    const QVariant exceto = nClientDataSet->State() == dsEdit ? codigo.OldValue() : QVariant();
    // With 60 and 40 stored, editing the 40 to 45 gives 60 + 45 = 105 and is refused; a new row of
    // 1 gives 101 and is refused too.
    if (PercentualCadastrado(exceto) + Campo("PERCENTUALRATEIO").AsDecimal() > TnDecimal(100))
        throw EnField(QStringLiteral("PERCENTUALRATEIO"), nMensagem(QStringLiteral("nVyrSPercentualRateioInvalido")));
}

N_REGISTRAR_CLASSE(TnVyrDMDepartamentoEscrit)
