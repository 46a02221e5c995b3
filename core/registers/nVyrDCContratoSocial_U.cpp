// Social contracts as a list, without their text; also the contract picker
// of the partners register.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Defines a grid of company contracts from a single select on CONTRATOSOCIAL, ordered by company
// and then by contract date. The static functions return constant descriptions, and the class
// keeps no state between calls. The registration data and its remarks come from the same row as
// the contract, so no join is involved.
class TnVyrDCContratoSocial : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // A contract has no number of its own in this key: the company and the date identify it, so
    // two contracts of one company on the same date would collide. The partner list starts its key
    // with the same two columns in the same order.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;DATACONTRATO"); }

    static TnDefinicaoForm Definicao() {
        // TIPOREGIST is stored as 1, 2 or 3 and shown as Junta Comercial, Cartório or OAB; a new
        // kind of registry needs another pair in Valores. NUMEROREGIST is text of up to 15
        // characters, so leading zeros and letters can be kept.
        return {
            {.Ordem = "CodigoEmpresa, DataContrato",
             .OrdemCaption = "Contratos Sociais",
             .Menus = {{.Caption = "Contratos Sociais", .Category = "02 Movimentos\\15 Contratos Sociais\\00 Consultas",
                        .Index = 40, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.DATACONTRATO, t_t.CODIGOTIPOCONTR, t_t.VALORNOMINALCOTAS, "
                            "t_t.VALORCAPITAL, t_t.OBJETIVOSOCIAL, t_t.OBSERV, t_t.TIPOREGIST, t_t.NUMEROREGIST, "
                            "t_t.DATAREGIST, t_t.OBSERVREGIST from CONTRATOSOCIAL t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.DATACONTRATO",
             .Caption = "Contratos Sociais",
             .CadCons = "nVyrDMContratoSocial",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoDate("DATACONTRATO").Label("Data"),
                nCampoSmallInt("CODIGOTIPOCONTR").Dic("CODIGOTIPOCONTR"),
                nCampoBCD("VALORNOMINALCOTAS", 2).Dic("VALORNOMINALCOTAS").Display("#,##0.00"),
                nCampoBCD("VALORCAPITAL", 2).Label("Valor Capital").Display("#,##0.00"),
                nCampoString("OBJETIVOSOCIAL", 100).Label("Objetivo Social"),
                nCampoString("OBSERV", 100).Label("Observação"),
                nCampoSmallInt("TIPOREGIST").Label("Tipo Registro").Valores({"Junta Comercial=1", "Cartório=2", "OAB=3"}),
                nCampoString("NUMEROREGIST", 15).Label("Número Registro"),
                nCampoDate("DATAREGIST").Label("Data Registro"),
                nCampoString("OBSERVREGIST", 100).Label("Observação Registro"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCContratoSocial)
