// Test consult of a classified plan, shown by a form class of its own (the
// windows register it by the name the consult gives).
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// The consult below selects exactly these four columns, so a change here has to be carried into
// its statement and field list.
N_DECLARAR_TABELA(TestePlano, {
    "TESTEPLANO",
    {nColInteger("CODIGOPLANO", true), nColSmallInt("TIPOPLANO", true), nColString("CLASSIFPLANO", 20, true),
     nColString("DESCRPLANO", 40, true)},
    {"CODIGOPLANO"},
})

class TnTesteDCPlano : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPLANO"); }

    // CLASSIFPLANO is fetched but hidden from the user. Valores pairs a label with a stored value:
    // TIPOPLANO 1 reads as S and 2 as a blank.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "DescrPlano",
             .OrdemCaption = "Classificação / Descrição",
             .Menus = {{.Caption = "Plano", .Category = "01 Cadastros\\90 Testes\\00 Consultas", .Index = 40}}},
            {.CommandText = "select CODIGOPLANO, TIPOPLANO, CLASSIFPLANO, DESCRPLANO from TESTEPLANO order by CODIGOPLANO",
             .Caption = "Plano",
             .TipoForm = ntfConPersonalizado,
             .nLogChanges = false},
            {nCampoInteger("CODIGOPLANO").Label("Código"),
             nCampoSmallInt("TIPOPLANO").Label("S/A").Valores({"S=1", " =2"}),
             nCampoString("CLASSIFPLANO", 20).Label("Classificação").Oculto(),
             nCampoString("DESCRPLANO", 40).Label("Descrição")},
        };
    }

    // The base runs first, then the property names the form class that goes with
    // ntfConPersonalizado. The name is plain text, so the compiler does not catch a misspelling.
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        setProperty("ClasseForm", QStringLiteral("TnTesteFCPlano"));
    }
};

N_REGISTRAR_CLASSE(TnTesteDCPlano)
