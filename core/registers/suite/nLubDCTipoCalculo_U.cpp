// Stand-in for the payroll module's consult of calculation types: the choices
// of the entry-count configuration's calculation-type filter.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the TIPOCALCULO table, a code and a required description, and the pick list over it.
// There is no CadCons here, unlike the consults of users and holiday tables, so no register is
// tied to the list.
N_DECLARAR_TABELA(TipoCalculo, {
    "TIPOCALCULO",
    {nColSmallInt("CODIGOTIPOCALC", true), nColString("DESCRTIPOCALC", 50, true)},
    {"CODIGOTIPOCALC"},
})

class TnLubDCTipoCalculo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPOCALC"); }

    // The select, the field list and the two sort choices all rest on the same two columns, and
    // the description's length of 50 repeats the declaration. A renamed or widened column has to
    // be changed in each of these places.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Tipos de Cálculo", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 60}}},
            {.CommandText = "select t_t.CODIGOTIPOCALC, t_t.DESCRTIPOCALC from TIPOCALCULO t_t "
                            "order by t_t.CODIGOTIPOCALC",
             .Caption = "Tipos de Cálculo",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOTIPOCALC"}, {"Descrição", "DESCRTIPOCALC"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOTIPOCALC").Label("Código"),
                nCampoString("DESCRTIPOCALC", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnLubDCTipoCalculo)
