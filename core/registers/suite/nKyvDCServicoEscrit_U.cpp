// Stand-in for the suite's consult of the office's services: their lookup.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes the lookup grid of the office's services through static functions and registers the
// class; its rows come from SERVICOESCRIT in code order.
class TnKyvDCServicoEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOSERVICOESCRIT"); }

    // The indexes offer the code and the description, both of which the select returns. CadCons
    // gives nKyvDMServicoEscrit as text, so the compiler does not check the name.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Serviços do Escritório", .Category = "01 Cadastros\\90 Suíte\\00 Consultas",
                        .Index = 50}}},
            {.CommandText = "select t_t.CODIGOSERVICOESCRIT, t_t.DESCRSERVICOESCRIT from SERVICOESCRIT t_t "
                            "order by t_t.CODIGOSERVICOESCRIT",
             .Caption = "Serviços do Escritório",
             .CadCons = "nKyvDMServicoEscrit",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOSERVICOESCRIT"}, {"Descrição", "DESCRSERVICOESCRIT"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOSERVICOESCRIT").Label("Código"),
                nCampoString("DESCRSERVICOESCRIT", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCServicoEscrit)
