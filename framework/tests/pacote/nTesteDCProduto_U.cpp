// Test consult of the products, with a column its statement computes.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

class TnTesteDCProduto : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPRODUTO"); }

    // ROTULO joins description and type in the statement itself, so a product Mesa of type 2 reads
    // "Mesa (2)". CadCons names the register that edits these products.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Produtos", .Category = "01 Cadastros\\90 Testes\\00 Consultas", .Index = 20}}},
            {.CommandText = "select CODIGOPRODUTO, DESCRPRODUTO || ' (' || {CAST_TEXT(TIPOPRODUTO)} || ')' as ROTULO "
                            "from TESTEPRODUTO order by CODIGOPRODUTO",
             .Caption = "Produtos",
             .CadCons = "nTesteDMProduto",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Rótulo", "ROTULO"}},
             .nLogChanges = false},
            {nCampoInteger("CODIGOPRODUTO").Label("Código"), nCampoString("ROTULO", 60).Label("Produto")},
        };
    }

    // The base copy runs first. ROTULO is not a column of the product table, so it is rebuilt from
    // the two fields it is made of.
    void SincroCopiarDados(TnClientDataSet& origem) override {
        TnDMClientDataSet::SincroCopiarDados(origem);
        // Must give the same text as the statement's expression, or a copied row would read
        // differently from a queried one.
        Campo("ROTULO").SetValue(origem.FieldByName("DESCRPRODUTO").AsString() + " (" +
                                 origem.FieldByName("TIPOPRODUTO").AsString() + ")");
    }
};

N_REGISTRAR_CLASSE(TnTesteDCProduto)
