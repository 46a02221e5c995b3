// Stand-in for the suite's consult of company partners, with the columns of
// the partners' table the module reads.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

N_DECLARAR_TABELA(Socio, {
    "SOCIO",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOSOCIO", true), nColString("NOMESOCIO", 100, true),
     nColSmallInt("DDDFONE"), nColInteger("NUMEROFONE"), nColSmallInt("RAMAL"), nColSmallInt("DDDFAX"),
     nColInteger("NUMEROFAX"), nColString("EMAIL", 100)},
    {"CODIGOEMPRESA", "CODIGOSOCIO"},
    {},
    {{{"CODIGOEMPRESA"}, "EMPRESA", {"CODIGOEMPRESA"}}},
})

class TnKyvDCSocio : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOSOCIO"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Sócios", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 40}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOSOCIO, t_t.NOMESOCIO from SOCIO t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOSOCIO",
             .Caption = "Sócios",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Empresa / Sócio", "CODIGOEMPRESA;CODIGOSOCIO"}, {"Nome", "NOMESOCIO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Label("Empresa"),
                nCampoSmallInt("CODIGOSOCIO").Label("Sócio"),
                nCampoString("NOMESOCIO", 100).Label("Nome"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCSocio)
