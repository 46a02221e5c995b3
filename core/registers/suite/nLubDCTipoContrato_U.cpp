// Stand-in for the payroll module's consult of contract types: the choices
// of the entry-count configuration's contract-type filter.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the TIPOCONTRATO table, keyed by a single code, and a grid from which its rows are
// picked. Employees carry the same code in FUNCIONARIO, where it may be null, so a filter by
// contract type does not match employees without one.
N_DECLARAR_TABELA(TipoContrato, {
    "TIPOCONTRATO",
    {nColSmallInt("CODIGOTIPOCONTR", true), nColString("DESCRTIPOCONTR", 50, true)},
    {"CODIGOTIPOCONTR"},
})

class TnLubDCTipoContrato : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPOCONTR"); }

    // The rows arrive in code order, and the user can sort by code or description. Both Indexs
    // entries name selected columns; a sort on a column must be preceded by adding it to the
    // query.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Tipos de Contrato", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 70}}},
            {.CommandText = "select t_t.CODIGOTIPOCONTR, t_t.DESCRTIPOCONTR from TIPOCONTRATO t_t "
                            "order by t_t.CODIGOTIPOCONTR",
             .Caption = "Tipos de Contrato",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOTIPOCONTR"}, {"Descrição", "DESCRTIPOCONTR"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOTIPOCONTR").Label("Código"),
                nCampoString("DESCRTIPOCONTR", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnLubDCTipoContrato)
