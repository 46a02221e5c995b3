// Issued documents as a list: the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists issued documents from DOCTOEMIT with the date range on the issue date named as selection
// criteria. The static functions give the key, the criteria and the form definition. Two fields
// link to other lists by composite keys: the branch, and the request that the document answers.
class TnVyrDCDoctoEmit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The issue date is part of the key, so renewing a document type on a later day adds a row
    // beside the earlier one. The same type issued twice on one day for one branch would share a
    // key.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO;DATAEMISSAODOCTO"); }
    // The same two criteria are repeated as VerificaSelecao in the definition, so both strings
    // need to change together. The select itself has no where clause and sets no date limit.
    static QString PegarVerificaSelecao() { return QStringLiteral("DataEmissaoDocto_MAIORIGUAL;DataEmissaoDocto_MENORIGUAL"); }

    static TnDefinicaoForm Definicao() {
        // The request link passes four columns in the order of the key of TnVyrDCDoctoSolic:
        // company, branch, type and request date. Leaving one out could match several requests.
        return {
            {.VerificaSelecao = "DataEmissaoDocto_MAIORIGUAL;DataEmissaoDocto_MENORIGUAL",
             .Menus = {{.Caption = "Documentos Emitidos", .Category = "02 Movimentos\\10 Documentos\\00 Consultas",
                        .Index = 20}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, t_t.DATAEMISSAODOCTO, "
                            "t_t.DATASOLICDOCTO, t_t.DATAVCTODOCTO, t_t.NUMERODOCTO from DOCTOEMIT t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, t_t.DATAEMISSAODOCTO",
             .Caption = "Documentos Emitidos",
             .CadCons = "nVyrDMDoctoEmit",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Data Emissão", "DATAEMISSAODOCTO"}, {"Data Vencimento", "DATAVCTODOCTO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Dic("CODIGOESTAB")
                    .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
                nCampoSmallInt("CODIGOTIPODOCTO").Dic("CODIGOTIPODOCTO"),
                nCampoDate("DATAEMISSAODOCTO").Label("Data Emissão"),
                nCampoDate("DATASOLICDOCTO").Label("Data Solicitação")
                    .Link("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO;DATASOLICDOCTO", "nVyrDCDoctoSolic",
                          "DATASOLICDOCTO", "TnVyrDMDoctoSolic"),
                nCampoDate("DATAVCTODOCTO").Label("Data Vencimento"),
                nCampoString("NUMERODOCTO", 30).Label("Protocolo"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCDoctoEmit)
