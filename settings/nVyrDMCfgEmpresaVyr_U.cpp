/*
 * Keeps one row of settings per company and behaves in two ways, chosen once in DataModuleCreate
 * from the current suite module. In npmCadastro it is a page of the company screen: the row is
 * filtered to the host's company and the code is hidden and filled in. Elsewhere it is a form of
 * its own that shows the code and merely moves to that company's row. PaginaDaEmpresa reads this
 * choice back from the form type, so the type must be set before the other methods rely on it.
 */
#include "nVyrDMCfgEmpresaVyr_U.h"

#include "nDBXDataModel_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "nRelatorio_U.h"

N_DECLARAR_TABELA(CfgEmpresaVyr, {
    "CFGEMPRESAVYR",
    {nColSmallInt("CODIGOEMPRESA", true), nColDecimal("MARGEMLUCRO", 2, true), nColDecimal("COMPLEXIDADE", 2, true)},
    {"CODIGOEMPRESA"},
})

namespace {

// The host's company; 0 when empty or not a number.
int EmpresaDoHospedeiro() { return nDMDBXDataModel().ExternalVar(QString::fromLatin1(nVarCodigoEmpresa)).toInt(); }

}  // namespace

// The ntfCadPage given here is just the starting type; DataModuleCreate replaces it with
// ntfCadScrollBox outside npmCadastro.
TnDefinicaoForm TnVyrDMCfgEmpresaVyr::Definicao() {
    return {
        {.Ordem = "CodigoEmpresa",
         .Pacote = "Settings",
         .Menus = {{.Caption = "Configuração da Empresa", .Category = "10 Configurações", .Index = 10,
                    .ShortCutStr = "Shift+Ctrl+F12", .ImageIndex = 101, .Modulos = {npmVyr}},
                   {.Caption = "Empresa", .Category = "10 Configurações\\40 Brescial", .Index = 10, .ImageIndex = 101,
                    .CriarMenu = false, .Modulos = {npmCadastro}}}},
        {.CommandText = "select t_t.CODIGOEMPRESA, t_t.MARGEMLUCRO, t_t.COMPLEXIDADE from CFGEMPRESAVYR t_t "
                        "order by t_t.CODIGOEMPRESA",
         .Caption = "Configurações do Brescial",
         .CadCons = "nVyrDCCfgEmpresaVyr",
         .TipoForm = ntfCadPage},
        {
            nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").DicFixo({"Visible", "LinkKeyFields", "NomePage"})
                .Max(4).Pagina("Empresa"),
            nCampoBCD("MARGEMLUCRO", 2).Req().Label("Margem Lucro").Display("##0.00").Digitos(5, 2).Max(7)
                .Hint("Informe a margem de lucro").Pagina("Empresa"),
            nCampoBCD("COMPLEXIDADE", 2).Req().Display("##0.00").Digitos(5, 2).Max(7)
                .Hint("Informe a complexidade da empresa").Pagina("Empresa"),
        },
    };
}

// Inside the company register's module the host screen supplies the company.
void TnVyrDMCfgEmpresaVyr::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    SetPodeRefresh(true);
    const bool pagina = PegarModuloAtual() == npmCadastro;
    SetTipoForm(pagina ? ntfCadPage : ntfCadScrollBox);
    Campo("CODIGOEMPRESA").Visible = !pagina;
    CorrigirDisplayLabel(Campo("COMPLEXIDADE"));
}

void TnVyrDMCfgEmpresaVyr::DepoisConfigurar(TnFormulario& form) {
    // Every configuration: the table has no company column.
    if (PaginaDaEmpresa())
        form.CriarPaginaDetalhe(QStringLiteral("Configuração Apontamentos (&2)"), QStringLiteral("TnVyrDMCfgApontModulo"),
                                {});
}

// On the company's page only that company's row is shown, so that a company
// without settings never shows or edits another's; elsewhere the row is found.
void TnVyrDMCfgEmpresaVyr::ConfigurarTabela() {
    TnClientDataSet& ds = *nClientDataSet;
    // Filtering or moving during an edit or insert would disturb the row being typed, so the
    // current row is left alone.
    if (!ds.Active() || ds.State() == dsEdit || ds.State() == dsInsert) return;
    const int empresa = EmpresaDoHospedeiro();
    if (PaginaDaEmpresa()) {
        // Set even when the company is 0: the page then shows no row, unless one is stored under
        // 0, instead of every company's.
        ds.SetFilter(QStringLiteral("[CODIGOEMPRESA] = %1").arg(empresa));
        ds.SetFiltered(true);
    }
    // Without a company the cursor stays where it is.
    if (empresa != 0) ds.FindKey({empresa});
}

void TnVyrDMCfgEmpresaVyr::nClientDataSetOnNewRecord(TnClientDataSet&) {
    const int empresa = EmpresaDoHospedeiro();
    // The code is hidden on the page, so the user could not type it. With company 0 it stays
    // empty, and as a required field it is not silently stored as 0.
    if (PaginaDaEmpresa() && empresa != 0) Campo("CODIGOEMPRESA").SetValue(empresa);
}

N_REGISTRAR_CLASSE(TnVyrDMCfgEmpresaVyr)
