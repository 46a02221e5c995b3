// Stand-in for the suite's consult of persons (suppliers and clients of the
// finance module), with the columns of the persons' table the module reads.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the persons' table and a lookup grid over it. The table is wider than the grid: phone,
// e-mail and registration are there for other queries, while the consult selects only the code and
// the name. The class gives static descriptions and is registered at the end.
N_DECLARAR_TABELA(Pessoa, {
    "PESSOA",
    {nColInteger("CODIGOPESSOA", true), nColString("NOMEPESSOA", 100, true), nColSmallInt("DDDFONE"),
     nColInteger("NUMEROFONE"), nColString("EMAIL", 100), nColSmallInt("TIPOINSCR"), nColString("INSCRFEDERAL", 20)},
    {"CODIGOPESSOA"},
})

class TnKyvDCPessoa : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPESSOA"); }

    // To show another column of PESSOA, add it to both the select and the field list; declaring it
    // in the table alone does not bring it into the grid.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Pessoas", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 60}}},
            {.CommandText = "select t_t.CODIGOPESSOA, t_t.NOMEPESSOA from PESSOA t_t order by t_t.CODIGOPESSOA",
             .Caption = "Pessoas",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOPESSOA"}, {"Nome", "NOMEPESSOA"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOPESSOA").Label("Pessoa"),
                nCampoString("NOMEPESSOA", 100).Label("Nome"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCPessoa)
