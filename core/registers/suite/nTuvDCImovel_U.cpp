// Stand-in for the real-estate module's consult of properties, each an
// office's, with the columns the agenda reads.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the IMOVEL table, whose rows are identified by office and property code together, and a
// grid for picking one. The property code alone is not enough to find a row: office 1 and office 2
// can both have a property 5.
N_DECLARAR_TABELA(Imovel, {
    "IMOVEL",
    {nColSmallInt("CODIGOESCRIT", true), nColInteger("CODIGOIMOVEL", true), nColString("DSTPIMOVEL", 50),
     nColString("DSTIPOLOGRADORO", 100)},
    {"CODIGOESCRIT", "CODIGOIMOVEL"},
})

class TnTuvDCImovel : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOESCRIT;CODIGOIMOVEL"); }

    // The type and street columns are plain texts in the table itself, so the query needs no join
    // to show them. Both may be null and then leave the row without a description. Sorting by code
    // uses the office first, which keeps an office's properties together.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Imóveis", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 81}}},
            {.CommandText = "select t_t.CODIGOESCRIT, t_t.CODIGOIMOVEL, t_t.DSTPIMOVEL, t_t.DSTIPOLOGRADORO "
                            "from IMOVEL t_t order by t_t.CODIGOESCRIT, t_t.CODIGOIMOVEL",
             .Caption = "Imóveis",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOESCRIT;CODIGOIMOVEL"}, {"Tipo", "DSTPIMOVEL"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOESCRIT").Label("Escritório"),
                nCampoInteger("CODIGOIMOVEL").Label("Imóvel"),
                nCampoString("DSTPIMOVEL", 50).Label("Tipo"),
                nCampoString("DSTIPOLOGRADORO", 100).Label("Logradouro"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnTuvDCImovel)
