// Items of the warehouse requisitions as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists the materials of warehouse requisitions from REQITEMESTALMOX, ordered by requisition,
// material and sequence. The quantity is the one column outside the key.
class TnVyrDCReqItemEstAlmox : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The sequence lets a material occur more than once in a requisition: 50, 7, 1 and 50, 7, 2
    // are two valid rows. Without it, these rows would share a key.
    static QString ChavePrimaria() { return QStringLiteral("NUMEROREQEST;CODIGOMATLESCRIT;SEQREQITEM"); }

    static TnDefinicaoForm Definicao() {
        // The four columns are repeated in Atributos, the select and the field list, and need to
        // agree. SEQREQITEM uses the general dictionary entry SEQSMALLINT instead of one with its
        // own name.
        return {
            {.Ordem = "NumeroReqEst, CodigoMatlEscrit, SeqReqItem",
             .OrdemCaption = "Requisição Item Estoque",
             .Atributos = "NUMEROREQEST, CODIGOMATLESCRIT, SEQREQITEM, QTDEMATL",
             .Menus = {{.Caption = "Requisição Item Estoque",
                        .Category = "02 Movimentos\\20 Almoxarifado\\00 Consultas", .Index = 70, .CriarMenu = false}}},
            {.CommandText = "select t_t.NUMEROREQEST, t_t.CODIGOMATLESCRIT, t_t.SEQREQITEM, t_t.QTDEMATL "
                            "from REQITEMESTALMOX t_t order by t_t.NUMEROREQEST, t_t.CODIGOMATLESCRIT, t_t.SEQREQITEM",
             .Caption = "Requisição Item Estoque",
             .CadCons = "nVyrDMReqItemEstAlmox",
             .TipoForm = ntfConGrid,
             .Indexs = {{"_1", "CODIGOMATLESCRIT"}},
             .nLogChanges = false},
            {
                nCampoInteger("NUMEROREQEST").Label("Número"),
                nCampoSmallInt("CODIGOMATLESCRIT").Dic("CODIGOMATLESCRIT"),
                nCampoSmallInt("SEQREQITEM").Dic("SEQSMALLINT"),
                nCampoBCD("QTDEMATL", 9).Label("Quantidade").Display("#0.000000000").Digitos(18, 9),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCReqItemEstAlmox)
