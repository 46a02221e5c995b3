// The form type a screen or report of a suite module prints on
// (TIPOFORMULARIOOBJETO), by module and object; edited in the print
// recording's configuration.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"
#include "nVyrObjetoModulo_U.h"

N_DECLARAR_TABELA(TipoFormularioObjeto, (nVyrTabelaObjeto(QStringLiteral("TIPOFORMULARIOOBJETO"), QStringLiteral("CODIGOTIPOFORM"))))

class TnVyrDMTipoFormularioObjeto : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOMODULO;CODIGOOBJETO"); }
    static TnDefinicaoForm Definicao() {
        return nVyrDefinicaoObjeto(QStringLiteral("TIPOFORMULARIOOBJETO"), QStringLiteral("CODIGOTIPOFORM"), QStringLiteral("Tipo Formulario Objeto"));
    }
};

N_REGISTRAR_CLASSE(TnVyrDMTipoFormularioObjeto)
