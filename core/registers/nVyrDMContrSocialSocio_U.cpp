/*
 * Records each partner's part in a social contract and lets the user pick the contract from a
 * consult. A search on DATACONTRATO is diverted by PesquisarCampo to
 * nClientDataSetDATACONTRATODefIntButtonClick, which opens the contracts, narrowed to the row's
 * company when it has one. The choice is made before the row is touched, so giving up leaves it as
 * it was. Company and date are then copied together, as they form the reference to the contract.
 */
#include "nVyrDMContrSocialSocio_U.h"

#include "nEsquema_U.h"
#include "nFormulario_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// A partner appears at most once in each contract. Company and date refer to CONTRATOSOCIAL as a
// pair, so neither can be changed alone without pointing at another contract.
N_DECLARAR_TABELA(ContrSocialSocio, {
    "CONTRSOCIALSOCIO",
    {nColSmallInt("CODIGOEMPRESA", true), nColDate("DATACONTRATO", true), nColSmallInt("CODIGOSOCIO", true),
     nColSmallInt("TIPOOPERSOCIO", true), nColDecimal("PERCENTCOTAS", 2, true), nColDecimal("QUANTCOTAS", 3, true)},
    {"CODIGOEMPRESA", "DATACONTRATO", "CODIGOSOCIO"},
    {},
    {{{"CODIGOEMPRESA", "DATACONTRATO"}, "CONTRATOSOCIAL", {"CODIGOEMPRESA", "DATACONTRATO"}, true}},
})

TnDefinicaoForm TnVyrDMContrSocialSocio::Definicao() {
    // Two decimals for the percentage and three for the quantity are repeated in the table, the
    // field and its display mask, and have to be changed in all of them.
    return {
        {.Ordem = "CodigoEmpresa, DataContrato, CodigoSocio",
         .Menus = {{.Caption = "Contratos Sociais x Sócios", .Category = "02 Movimentos\\15 Contratos Sociais",
                    .Index = 20}}},
        {.CommandText = "select t_t.CODIGOEMPRESA, t_t.DATACONTRATO, t_t.CODIGOSOCIO, t_t.TIPOOPERSOCIO, "
                        "t_t.PERCENTCOTAS, t_t.QUANTCOTAS from CONTRSOCIALSOCIO t_t "
                        "order by t_t.CODIGOEMPRESA, t_t.DATACONTRATO, t_t.CODIGOSOCIO",
         .Caption = "Contratos Sociais x Sócios",
         .CadCons = "nVyrDCContrSocialSocio",
         .Relatorios = {"nVyrRRContrSocialSocio"}},
        {
            nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4),
            nCampoDate("DATACONTRATO").Req().Label("Data Contrato").Hint("Informe a data do contrato")
                .Link("CODIGOEMPRESA;DATACONTRATO", "nVyrDCContratoSocial", "OBJETIVOSOCIAL", "TnVyrDMContratoSocial"),
            nCampoSmallInt("CODIGOSOCIO").Req().Dic("CODIGOSOCIO").Max(4)
                .Link("CODIGOEMPRESA;CODIGOSOCIO", "nKyvDCSocio", "NOMESOCIO"),
            nCampoSmallInt("TIPOOPERSOCIO").Req().Label("Tipo Operação Sócio")
                .Valores({"Inclusão=1", "Alteração=2", "Exclusão=3"}).Hint("Informe o tipo de operação do sócio").Max(4),
            nCampoBCD("PERCENTCOTAS", 2).Req().Label("Percentual Quotas").Display("#,##0.00").Digitos(7, 2).Max(7)
                .Hint("Informe o percentual de quotas"),
            nCampoBCD("QUANTCOTAS", 3).Req().Label("Quantidade Quotas").Display("#,##0.000").Digitos(9, 3).Max(11)
                .Hint("Informe a quantidade de quotas"),
        },
    };
}

// The answer is true for DATACONTRATO even if the user chose nothing or the consult could not be
// opened; other fields get false and nothing is done for them here.
bool TnVyrDMContrSocialSocio::PesquisarCampo(TnField& campo) {
    if (campo.FieldName.compare(QLatin1String("DATACONTRATO"), Qt::CaseInsensitive) != 0) return false;
    nClientDataSetDATACONTRATODefIntButtonClick();
    return true;
}

void TnVyrDMContrSocialSocio::nClientDataSetDATACONTRATODefIntButtonClick() {
    // The consult lives only until this method returns, so the chosen values have to be copied out
    // of it before then.
    std::unique_ptr<TnDM> dm = CriarDM(QStringLiteral("TnVyrDCContratoSocial"));
    auto* consulta = qobject_cast<TnDMDataSet*>(dm.get());
    // Without the consult or a way to show it the method ends with the row untouched.
    if (!consulta || !FEscolherNaConsulta) return;
    TnClientDataSet& contratos = *consulta->nClientDataSet;
    if (!contratos.Active()) consulta->Abrir();
    const TnField& empresa = Campo("CODIGOEMPRESA");
    // Company 12 gives the filter " CODIGOEMPRESA = 12"; with no company filled in, the contracts
    // of all companies are offered.
    if (!empresa.IsNull()) {
        contratos.SetFilter(QStringLiteral(" CODIGOEMPRESA = ") + ValorParaSQL(empresa.Value(), ftSmallint));
        contratos.SetFiltered(true);
    }
    // Has to come before the state change below, or a cancelled choice would leave the row in edit
    // or a new one appended.
    if (!FEscolherNaConsulta(*consulta)) return;
    TnClientDataSet& ds = *nClientDataSet;
    if (ds.State() != dsEdit && ds.State() != dsInsert) {
        // A current row without a contract date is not taken as one to alter, so a new row is
        // begun; with a date, that row is edited. A row already in edit or insert skips this and
        // keeps what was typed.
        if (ds.IsEmpty() || Campo("DATACONTRATO").IsNull()) ds.Append();
        else ds.Edit();
    }
    // The whole key: a date alone could name another company's contract.
    Campo("CODIGOEMPRESA").SetValue(contratos.FieldByName("CODIGOEMPRESA").Value());
    // Read from the same chosen row as the company, so the pair names a contract that exists in
    // the consult.
    Campo("DATACONTRATO").SetValue(contratos.FieldByName("DATACONTRATO").Value());
}

N_REGISTRAR_CLASSE(TnVyrDMContrSocialSocio)
