// Test package: a small class registered as the library loads.
#include "nPacoteInfo_U.h"
#include "nRegistroClasse_U.h"

class TnTesteDMA : public TnDM {
public:
    using TnDM::TnDM;
    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOA;SEQA"); }
};

N_REGISTRAR_CLASSE(TnTesteDMA)
N_PACOTE(nVyrTeste)
