// Stand-in for the suite's consult of the offices (the accounting offices the
// suite bills for), with the columns the module reads.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the offices' table and, over it, a lookup grid of code and name. The class holds only
// static descriptions and inherits its data set behaviour; the macro at the end registers it.
N_DECLARAR_TABELA(Escritorio, {
    "ESCRITORIO",
    {nColSmallInt("CODIGOESCRIT", true), nColString("NOMEESCRIT", 100, true)},
    {"CODIGOESCRIT"},
})

class TnKyvDCEscritorio : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOESCRIT"); }

    // The select, the indexes and the field list name the same two columns as text, so a renamed
    // column has to change in all of them and in the table above.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Escritórios", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 70}}},
            {.CommandText = "select t_t.CODIGOESCRIT, t_t.NOMEESCRIT from ESCRITORIO t_t order by t_t.CODIGOESCRIT",
             .Caption = "Escritórios",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOESCRIT"}, {"Nome", "NOMEESCRIT"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOESCRIT").Label("Escritório"),
                nCampoString("NOMEESCRIT", 100).Label("Nome"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCEscritorio)
