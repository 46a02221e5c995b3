// Document types as a list: the register's find list and the types' lookup.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists document types from TIPODOCTO with their day counts and web page, ordered by code and with
// an index on the description.
class TnVyrDCTipoDocto : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The branch document list joins TIPODOCTO on this code, and looks up the description by it
    // when a row is copied in.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPODOCTO"); }

    static TnDefinicaoForm Definicao() {
        // DESCRTIPODOCTO is named in that join and lookup as well, so renaming the column affects
        // both classes. The day counts are plain integers read from the table; no due date is
        // worked out here. PAGINAINTERNET uses a dictionary entry with a different name,
        // PAGINAINTERESTAB.
        return {
            {.OrdemCaption = "Tipos Documentos",
             .Menus = {{.Caption = "Tipos Documentos", .Category = "01 Cadastros\\10 Documentos\\00 Consultas",
                        .Index = 25}}},
            {.CommandText = "select t_t.CODIGOTIPODOCTO, t_t.DESCRTIPODOCTO, t_t.DIASEMISSAODOCTO, t_t.DIASVALIDADE, "
                            "t_t.PAGINAINTERNET from TIPODOCTO t_t order by t_t.CODIGOTIPODOCTO",
             .Caption = "Tipos Documentos",
             .CadCons = "nVyrDMTipoDocto",
             .TipoForm = ntfConGrid,
             .Indexs = {{"_1", "DESCRTIPODOCTO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOTIPODOCTO").Dic("CODIGOTIPODOCTO").DicFixo({"TipoControle", "LinkLookupDataSetNome"}),
                nCampoString("DESCRTIPODOCTO", 50).Label("Descrição"),
                nCampoInteger("DIASEMISSAODOCTO").Label("Dias Emissão"),
                nCampoInteger("DIASVALIDADE").Label("Dias Validade"),
                nCampoString("PAGINAINTERNET", 100).Dic("PAGINAINTERESTAB"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCTipoDocto)
