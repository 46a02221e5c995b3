// Document requests as a list: the register's find list and the lookup of the
// request an issued document answers.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists document requests from DOCTOSOLIC, with a request date range named as the selection
// criteria. The branch field links to the branch list by company and branch together. The query,
// key and captions are constants returned by static functions, and no state is held.
class TnVyrDCDoctoSolic : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The list of issued documents links here with these four columns in this order, so a change
    // to the key also affects the link in TnVyrDCDoctoEmit.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO;DATASOLICDOCTO"); }
    // This text and VerificaSelecao in the definition must stay equal. They name a lower and an
    // upper bound on DATASOLICDOCTO.
    static QString PegarVerificaSelecao() { return QStringLiteral("DataSolicDocto_MAIORIGUAL;DataSolicDocto_MENORIGUAL"); }

    static TnDefinicaoForm Definicao() {
        // SOLICITADO is a one-character string, so Valores pairs Não and Sim with the characters 0
        // and 1 rather than with a boolean.
        return {
            {.VerificaSelecao = "DataSolicDocto_MAIORIGUAL;DataSolicDocto_MENORIGUAL",
             .Menus = {{.Caption = "Solicitações Documentos",
                        .Category = "02 Movimentos\\10 Documentos\\00 Consultas", .Index = 30}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, t_t.DATASOLICDOCTO, "
                            "t_t.SOLICITADO, t_t.OBSERVSOLIC from DOCTOSOLIC t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, t_t.DATASOLICDOCTO",
             .Caption = "Solicitações Documentos",
             .CadCons = "nVyrDMDoctoSolic",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Data Solicitação", "DATASOLICDOCTO"}, {"Tipo Documento", "CODIGOTIPODOCTO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Dic("CODIGOESTAB")
                    .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
                nCampoSmallInt("CODIGOTIPODOCTO").Dic("CODIGOTIPODOCTO"),
                nCampoDate("DATASOLICDOCTO").Label("Data Solicitação"),
                nCampoString("SOLICITADO", 1).Label(" Solicitado").Valores({"Não=0", "Sim=1"}).Alinhar(taCenter),
                nCampoString("OBSERVSOLIC", 100).Label("Observação"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCDoctoSolic)
