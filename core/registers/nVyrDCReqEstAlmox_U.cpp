// Warehouse requisitions as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists warehouse requisition headers from REQESTALMOX: number, date, user and department. The
// materials requested are in the item list, which shares NUMEROREQEST.
class TnVyrDCReqEstAlmox : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The number alone identifies a requisition, so it cannot restart each year or for each
    // department.
    static QString ChavePrimaria() { return QStringLiteral("NUMEROREQEST"); }
    // Both bounds refer to DATAREQ, and the definition holds the same string again. A change to
    // one has to be made in the other.
    static QString PegarVerificaSelecao() { return QStringLiteral("DataReq_MAIORIGUAL;DataReq_MENORIGUAL"); }

    static TnDefinicaoForm Definicao() {
        // The index named _1 covers number and date. As the number is already unique, the date
        // never changes the order of two requisitions.
        return {
            {.Ordem = "NumeroReqEst",
             .OrdemCaption = "Requisições Almoxarifado",
             .VerificaSelecao = "DataReq_MAIORIGUAL;DataReq_MENORIGUAL",
             .Menus = {{.Caption = "Requisições Almoxarifado",
                        .Category = "02 Movimentos\\20 Almoxarifado\\00 Consultas", .Index = 60, .CriarMenu = false}}},
            {.CommandText = "select t_t.NUMEROREQEST, t_t.DATAREQ, t_t.CODIGOUSUARIO, t_t.CODIGODPTOESCRIT "
                            "from REQESTALMOX t_t order by t_t.NUMEROREQEST",
             .Caption = "Requisições Almoxarifado",
             .CadCons = "nVyrDMReqEstAlmox",
             .TipoForm = ntfConGrid,
             .Indexs = {{"_1", "NUMEROREQEST;DATAREQ"}},
             .nLogChanges = false},
            {
                nCampoInteger("NUMEROREQEST").Label("Número"),
                nCampoDate("DATAREQ").Label("Data"),
                nCampoSmallInt("CODIGOUSUARIO").Dic("CODIGOUSUARIO"),
                nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCReqEstAlmox)
