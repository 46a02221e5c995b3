// The form type a screen or report of a suite module prints on
// (TIPOFORMULARIOOBJETO), by module and object; edited in the print
// recording's configuration, so it has no menu entry and no right.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

N_DECLARAR_TABELA(TipoFormularioObjeto, {
    "TIPOFORMULARIOOBJETO",
    {nColSmallInt("CODIGOMODULO", true), nColLargeInt("CODIGOOBJETO", true), nColSmallInt("CODIGOTIPOFORM")},
    {"CODIGOMODULO", "CODIGOOBJETO"},
})

class TnVyrDMTipoFormularioObjeto : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOMODULO;CODIGOOBJETO"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CODIGOMODULO;CODIGOOBJETO",
             .Menus = {{.Caption = "Tipo Formulario Objeto", .CriarMenu = false, .ControlaDireito = false}}},
            {.CommandText = "select t_t.CODIGOOBJETO, t_t.CODIGOMODULO, t_t.CODIGOTIPOFORM "
                            "from TIPOFORMULARIOOBJETO t_t order by t_t.CODIGOMODULO, t_t.CODIGOOBJETO",
             .Caption = "Tipo Formulario Objeto"},
            {
                nCampoLargeInt("CODIGOOBJETO").Req().Label("Objeto"),
                // The module's ordinal, not the suite module code of the dictionary's list.
                nCampoSmallInt("CODIGOMODULO").Req().Dic("CODIGOMODULO").DicFixo({"TipoControle", "NomesValores"})
                    .Max(4),
                nCampoSmallInt("CODIGOTIPOFORM").Dic("CODIGOTIPOFORM").Max(4),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMTipoFormularioObjeto)
