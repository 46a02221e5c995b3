// The print log as a list.
#include "costs/nVyrImpressaoRelatCampos_U.h"
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Key, order, selection, statement and fields come from the shared functions of
// nVyrImpressaoRelatCampos_U.h, so a column is changed there and not here. What is set here is the
// captions, the menu entry, the grid form and the link to the register nVyrDMImpressaoRelat.
class TnVyrDCImpressaoRelat : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return nVyrChaveImpressaoRelat(); }
    static QString PegarVerificaSelecao() { return nVyrSelecaoImpressaoRelat(); }

    // The statement and the field list are obtained separately, so their column names must be kept
    // in step.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = nVyrOrdemImpressaoRelat(),
             .OrdemCaption = "Impressões Relatórios",
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Impressões Relatórios",
                        .Category = "02 Movimentos\\25 Custos e Produtividade\\00 Consultas", .Index = 90,
                        .CriarMenu = false}}},
            {.CommandText = nVyrSqlImpressaoRelat(),
             .Caption = "Impressões Relatórios",
             .CadCons = "nVyrDMImpressaoRelat",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            nVyrCamposImpressaoRelat(),
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCImpressaoRelat)
