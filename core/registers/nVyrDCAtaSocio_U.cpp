// Minutes of the partners' meetings as a list, without their text.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes the list of partners' meeting minutes to the form framework. Definicao joins the order
// and menu entry, the select with its grid settings, and the fields shown, and the class is
// registered at the end under its own name. The select and the field list name the same four
// columns in the same order, so a column is added to both.
class TnVyrDCAtaSocio : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The sequence tells apart minutes of one company on one date.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;DATAATASOCIO;SEQATASOCIO"); }

    // The date is displayed as month and year, so minutes from different days of a month show the
    // same period though they sort by full date.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CODIGOEMPRESA, DATAATASOCIO, SEQATASOCIO",
             .OrdemCaption = "Atas Sócios",
             .Menus = {{.Caption = "Atas Reuniões dos Sócios",
                        .Category = "01 Cadastros\\25 Custos e Produtividade\\00 Consultas", .Index = 70,
                        .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.DATAATASOCIO, t_t.SEQATASOCIO, t_t.DESCRATASOCIO "
                            "from ATASOCIO t_t order by t_t.CODIGOEMPRESA, t_t.DATAATASOCIO, t_t.SEQATASOCIO",
             .Caption = "Atas Sócios",
             .CadCons = "nVyrDMAtaSocio",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Data Ata Socio", "DATAATASOCIO;SEQATASOCIO;DESCRATASOCIO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoDate("DATAATASOCIO").Label("Período").Display("MM/yyyy"),
                nCampoSmallInt("SEQATASOCIO").Dic("SEQSMALLINT"),
                nCampoString("DESCRATASOCIO", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCAtaSocio)
