// The activity that using a screen or report of a suite module counts as
// (ATIVIDADEOBJETO), by module and object; edited in the usage recording's
// configuration.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"
#include "nVyrObjetoModulo_U.h"

N_DECLARAR_TABELA(AtividadeObjeto, (nVyrTabelaObjeto(QStringLiteral("ATIVIDADEOBJETO"), QStringLiteral("CODIGOATIVIDADE"))))

class TnVyrDMAtividadeObjeto : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOMODULO;CODIGOOBJETO"); }
    static TnDefinicaoForm Definicao() {
        return nVyrDefinicaoObjeto(QStringLiteral("ATIVIDADEOBJETO"), QStringLiteral("CODIGOATIVIDADE"), QStringLiteral("Atividade Objeto"));
    }
};

N_REGISTRAR_CLASSE(TnVyrDMAtividadeObjeto)
