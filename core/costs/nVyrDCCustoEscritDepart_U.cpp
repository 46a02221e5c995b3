// The cost items' splits over departments as a list: the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Pairs with the register nVyrDMCustoEscritDepart, whose CadCons names this class back. The link
// is by name in a string, without the leading T, so renaming either class means changing the
// other's definition as well.
class TnVyrDCCustoEscritDepart : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // An item has a row for each department that bears it, so the item code alone can match
    // several rows; both columns are needed to find one.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCUSTOESCRIT;CODIGODPTOESCRIT"); }

    // The three fields must keep the names of the three selected columns.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CODIGOCUSTOESCRIT;CODIGODPTOESCRIT",
             .OrdemCaption = "Custos X Departamentos Escritório",
             .Menus = {{.Caption = "Custos X Departamentos Escritório",
                        .Category = "01 Cadastros\\25 Custos e Produtividade\\00 Consultas", .Index = 90}}},
            {.CommandText = "select t_t.CODIGOCUSTOESCRIT, t_t.CODIGODPTOESCRIT, t_t.PERCENTUALRATEIO "
                            "from CUSTOESCRITDEPART t_t order by t_t.CODIGOCUSTOESCRIT, t_t.CODIGODPTOESCRIT",
             .Caption = "Custos X Departamentos Escritório",
             .CadCons = "nVyrDMCustoEscritDepart",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOCUSTOESCRIT").Dic("CODIGOCUSTOESCRIT"),
                nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT"),
                nCampoBCD("PERCENTUALRATEIO", 2).Label("Percentual Rateio").Display("##0.00"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCustoEscritDepart)
