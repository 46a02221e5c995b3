// Test package B: one consult-like class, to check loading and unloading.
#include "nPacoteInfo_U.h"
#include "nRegistroClasse_U.h"

class TnTesteDCB : public TnDM {
public:
    using TnDM::TnDM;
    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGO"); }
};

N_REGISTRAR_CLASSE(TnTesteDCB)
N_PACOTE(nVyrTesteB)
