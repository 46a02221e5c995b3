// Partners per contract as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Builds a grid from CONTRSOCIALSOCIO, where a row is one partner's entry in one contract of a
// company. The definition carries the query, the captions and the display formats, and the key
// function names the columns that identify a row. No method here changes or computes data.
class TnVyrDCContrSocialSocio : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The first two columns are the key of the contract list, TnVyrDCContratoSocial, and
    // CODIGOSOCIO extends it. A partner can therefore appear once under a given contract date.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;DATACONTRATO;CODIGOSOCIO"); }

    static TnDefinicaoForm Definicao() {
        // TIPOOPERSOCIO holds a number that Valores turns into text, so 2 reads as Alteração. The
        // quota masks group thousands and keep trailing zeros: a percentage of 50 shows two
        // decimals, a quantity of 50 shows three.
        return {
            {.Ordem = "CodigoEmpresa, DataContrato, CodigoSocio",
             .OrdemCaption = "Contratos Sociais x Sócios",
             .Menus = {{.Caption = "Contratos Sociais x Sócios",
                        .Category = "02 Movimentos\\15 Contratos Sociais\\00 Consultas", .Index = 50, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.DATACONTRATO, t_t.CODIGOSOCIO, t_t.TIPOOPERSOCIO, "
                            "t_t.PERCENTCOTAS, t_t.QUANTCOTAS from CONTRSOCIALSOCIO t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.DATACONTRATO, t_t.CODIGOSOCIO",
             .Caption = "Contratos Sociais x Sócios",
             .CadCons = "nVyrDMContrSocialSocio",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoDate("DATACONTRATO").Label("Data Contrato"),
                nCampoSmallInt("CODIGOSOCIO").Dic("CODIGOSOCIO"),
                nCampoSmallInt("TIPOOPERSOCIO").Label("Tipo Operação Sócio")
                    .Valores({"Inclusão=1", "Alteração=2", "Exclusão=3"}),
                nCampoBCD("PERCENTCOTAS", 2).Label("Percentual Quotas").Display("#,##0.00"),
                nCampoBCD("QUANTCOTAS", 3).Label("Quantidade Quotas").Display("#,##0.000"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCContrSocialSocio)
