// Module entry counts as a list: the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes the list through static members alone; the macro at the end registers the class. The
// primary key, the default order and the query's own ordering name the same three columns in the
// same sequence, month first, so a change to one concerns the others.
class TnVyrDCControleModulo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("COMPETCONTROLE;CODIGOEMPRESA;CODIGOMODULO"); }
    // Definicao takes its selection check from here, so the two cannot drift apart. Both
    // conditions bear on the month.
    static QString PegarVerificaSelecao() { return QStringLiteral("CompetControle_MAIORIGUAL;CompetControle_MENORIGUAL"); }

    // Three parts in fixed order: sorting and menu, then query and register, then fields. Each
    // selected column has a field of the same name, so a column added to the query needs its entry
    // in the field list too.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CompetControle, CodigoEmpresa, CodigoModulo",
             .OrdemCaption = "Apontamentos Módulos",
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Apontamentos Módulos",
                        .Category = "02 Movimentos\\25 Custos e Produtividade\\00 Consultas", .Index = 120,
                        .CriarMenu = false}}},
            {.CommandText = "select t_t.COMPETCONTROLE, t_t.CODIGOEMPRESA, t_t.CODIGOMODULO, t_t.QTDADEDIGIT, "
                            "t_t.QTDADEIMPORT, t_t.QTDADEAUTOM from CONTROLEMODULO t_t "
                            "order by t_t.CompetControle, t_t.CodigoEmpresa, t_t.CodigoModulo",
             .Caption = "Apontamentos Módulos",
             .CadCons = "nVyrDMControleModulo",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoDate("COMPETCONTROLE").Label("Competência").Data(ntdMesAno),
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOMODULO").Label("Módulo").Dic("CODIGOMODULO").Controle(ntcComboBox),
                nCampoInteger("QTDADEDIGIT").Label("Quantidade Digitação"),
                nCampoInteger("QTDADEIMPORT").Label("Quantidade Importação"),
                nCampoInteger("QTDADEAUTOM").Label("Quantidade Automático"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCControleModulo)
