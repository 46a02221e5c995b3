// "Impressões Relatórios": the pages and copies each user printed per day, company,
// report and form type (IMPRESSAORELAT), as the print log wrote them or a user corrected them.
#include "costs/nVyrImpressaoRelatCampos_U.h"
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

class TnVyrDMImpressaoRelat : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return nVyrChaveImpressaoRelat(); }
    static QString PegarVerificaSelecao() { return nVyrSelecaoImpressaoRelat(); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = nVyrOrdemImpressaoRelat(),
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Impressões Relatórios", .Category = "02 Movimentos\\25 Custos e Produtividade",
                        .Index = 50, .Separador = true}}},
            {.CommandText = nVyrSqlImpressaoRelat(),
             .Caption = "Impressões Relatórios",
             .CadCons = "nVyrDCImpressaoRelat",
             .Relatorios = {"nVyrRRImpressaoRelat"}},
            nVyrCamposImpressaoRelat(),
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMImpressaoRelat)
