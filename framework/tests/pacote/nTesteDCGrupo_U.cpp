// Test consult of the product groups, the products' lookup.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// The product register links to this class by the text nTesteDCGrupo and names CODIGOGRUPO and
// DESCRGRUPO, so both columns have to stay in the statement and in the field list.
class TnTesteDCGrupo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The key must be among the columns the statement selects.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOGRUPO"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Grupos", .Category = "01 Cadastros\\90 Testes\\00 Consultas", .Index = 30}}},
            {.CommandText = "select CODIGOGRUPO, DESCRGRUPO from TESTEGRUPO order by CODIGOGRUPO",
             .Caption = "Grupos",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {nCampoSmallInt("CODIGOGRUPO").Label("Grupo"), nCampoString("DESCRGRUPO", 40).Label("Descrição")},
        };
    }
};

N_REGISTRAR_CLASSE(TnTesteDCGrupo)
