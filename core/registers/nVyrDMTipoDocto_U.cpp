// Document types (TIPODOCTO): what the office obtains for its clients'
// branches, how long its issue takes, how long it stays valid, and the web
// page where it is requested.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// PAGINAINTERNET is the one column without the required flag, and its form field has no Req()
// either, so a type can be saved without a page.
N_DECLARAR_TABELA(TipoDocto, {
    "TIPODOCTO",
    {nColSmallInt("CODIGOTIPODOCTO", true), nColString("DESCRTIPODOCTO", 50, true),
     nColInteger("DIASEMISSAODOCTO", true), nColInteger("DIASVALIDADE", true), nColString("PAGINAINTERNET", 100)},
    {"CODIGOTIPODOCTO"},
})

namespace {
// The entries the document screens name.
const bool Dicionario = [] {
    // Runs while the program's static objects are initialised, before a form asks for the entry by
    // name. C++ sets no order between source files at that stage, so a static initialiser
    // elsewhere can't count on finding it. Both the class and the display column are given as
    // strings, which have to follow any renaming.
    nRegistrarDicionario({"CODIGOTIPODOCTO", "Tipo Documento", "Informe o código do tipo de documento", ntcLink, {},
                          "nVyrDCTipoDocto", "DESCRTIPODOCTO", "TnVyrDMTipoDocto", 4});
    // The entry's name differs from the column's: the PAGINAINTERNET field reaches it through
    // Dic("PAGINAINTERESTAB"). The length of 100 equals the column's size.
    nRegistrarDicionario({"PAGINAINTERESTAB", "Página Internet", "Informe o endereço da página na internet", ntcEdit,
                          {}, {}, {}, {}, 100});
    // The result exists just to give the lambda a constant to initialise; the registrations are
    // the point.
    return true;
}();
}  // namespace

class TnVyrDMTipoDocto : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPODOCTO"); }

    // The code is bounded twice, by four digits and by the range 1 to 9999, which also keeps it
    // under the smallint limit of 32767. The day counts stop at 999999999, below the 2147483647 of
    // a 32-bit integer. Zero is not excluded here for either count.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoTipoDocto",
             .Menus = {{.Caption = "Tipos Documentos", .Category = "01 Cadastros\\10 Documentos", .Index = 10,
                        .ShortCutStr = "Shift+Ctrl+N", .ImageIndex = 170, .Separador = true}}},
            {.CommandText = "select t_t.CODIGOTIPODOCTO, t_t.DESCRTIPODOCTO, t_t.DIASEMISSAODOCTO, t_t.DIASVALIDADE, "
                            "t_t.PAGINAINTERNET from TIPODOCTO t_t order by t_t.CODIGOTIPODOCTO",
             .Caption = "Tipos Documentos",
             .CadCons = "nVyrDCTipoDocto",
             .Relatorios = {"nVyrRRDocto"}},
            {
                nCampoSmallInt("CODIGOTIPODOCTO").Req().Dic("CODIGOTIPODOCTO").DicFixo({"TipoControle", "LinkLookupDataSetNome"}).Max(4)
                    .Faixa(1, 9999).AutoInc(),
                nCampoString("DESCRTIPODOCTO", 50).Req().Label("Descrição").Hint("Informe a descrição"),
                // Both day counts hold every value their 9-digit editors take.
                nCampoInteger("DIASEMISSAODOCTO").Req().Label("Dias Emissão")
                    .Hint("Informe os dias necessários para a emissão do documento").Max(9),
                nCampoInteger("DIASVALIDADE").Req().Label("Dias Validade")
                    .Hint("Informe o  número de dias de validade").Max(9),
                nCampoString("PAGINAINTERNET", 100).Dic("PAGINAINTERESTAB"),
            },
        };
    }
};

// The dictionary entry above refers to this class by its name in a string, so the two must match.
N_REGISTRAR_CLASSE(TnVyrDMTipoDocto)
