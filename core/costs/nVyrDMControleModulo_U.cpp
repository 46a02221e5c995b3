// Module entry counts (CONTROLEMODULO): per competence month, client company
// and suite module, the entries typed, imported and generated automatically.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// One row holds the three counts of a month, company and module. The counts are mandatory, so a
// module that imported nothing is recorded with 0 and not with null.
N_DECLARAR_TABELA(ControleModulo, {
    "CONTROLEMODULO",
    {nColDate("COMPETCONTROLE", true), nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOMODULO", true),
     nColInteger("QTDADEDIGIT", true), nColInteger("QTDADEIMPORT", true), nColInteger("QTDADEAUTOM", true)},
    {"COMPETCONTROLE", "CODIGOEMPRESA", "CODIGOMODULO"},
})

class TnVyrDMControleModulo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // Same columns and same order as the table's primary key above; the two lists have to change
    // together.
    static QString ChavePrimaria() { return QStringLiteral("COMPETCONTROLE;CODIGOEMPRESA;CODIGOMODULO"); }
    // Lower and upper bound of one date column, which makes the selection a period of competence
    // months.
    static QString PegarVerificaSelecao() { return QStringLiteral("CompetControle_MAIORIGUAL;CompetControle_MENORIGUAL"); }

    // The competence is a date edited and shown as month and year. The module is picked from a
    // combo box, while the company is typed as a code of up to four digits. The counts take up to
    // nine digits: the largest, 999999999, still fits a 32-bit integer, which ends at 2147483647,
    // whereas a tenth digit could overflow it. The four reports are bound by name, a detailed and
    // a summary one by module and by company.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CompetControle, CodigoEmpresa, CodigoModulo",
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Apontamentos Módulos", .Category = "02 Movimentos\\25 Custos e Produtividade",
                        .Index = 20, .Separador = true}}},
            {.CommandText = "select t_t.COMPETCONTROLE, t_t.CODIGOEMPRESA, t_t.CODIGOMODULO, t_t.QTDADEDIGIT, "
                            "t_t.QTDADEIMPORT, t_t.QTDADEAUTOM from CONTROLEMODULO t_t "
                            "order by t_t.CompetControle, t_t.CodigoEmpresa, t_t.CodigoModulo",
             .Caption = "Apontamentos Módulos",
             .CadCons = "nVyrDCControleModulo",
             .Relatorios = {"nVyrRRControleCustoModuloAnal", "nVyrRRControleCustoModuloSint",
                            "nVyrRRControleCustoEmpresaAnal", "nVyrRRControleCustoEmpresaSint"}},
            {
                nCampoDate("COMPETCONTROLE").Req().Label("Competência").Hint("Informe a competência")
                    .Controle(ntcActData).Data(ntdMesAno),
                nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4),
                nCampoSmallInt("CODIGOMODULO").Req().Label("Módulo").Hint("Informe o código do módulo")
                    .Dic("CODIGOMODULO").Controle(ntcComboBox).Max(4),
                nCampoInteger("QTDADEDIGIT").Req().Label("Quantidade Digitação")
                    .Hint("Quantidade de registros (Digitação)").Max(9),
                nCampoInteger("QTDADEIMPORT").Req().Label("Quantidade Importação")
                    .Hint("Quantidade de registros (Importação)").Max(9),
                nCampoInteger("QTDADEAUTOM").Req().Label("Quantidade Automático")
                    .Hint("Quantidade de registros (Automático)").Max(9),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMControleModulo)
