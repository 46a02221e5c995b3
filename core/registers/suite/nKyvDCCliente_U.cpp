// Stand-in for the suite's consult of clients, with the columns of the
// clients' table the module reads. A client tied to a company or branch is
// that company's; the office's own have neither.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

N_DECLARAR_TABELA(Cliente, {
    "CLIENTE",
    {nColInteger("CODIGOCLIENTE", true), nColString("RAZAOSOCIALCLIENTE", 100, true), nColSmallInt("DDDFONECLIENTE"),
     nColInteger("NUMEROFONECLIENTE"), nColString("EMAILCLIENTE", 100), nColSmallInt("CODIGOEMPRESA"),
     nColSmallInt("CODIGOESTAB"), nColInteger("CODIGOPESSOA")},
    {"CODIGOCLIENTE"},
    {{"CLIENTE_PESSOA", {"CODIGOPESSOA"}}},
})

class TnKyvDCCliente : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCLIENTE"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Clientes", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 50}}},
            {.CommandText = "select t_t.CODIGOCLIENTE, t_t.RAZAOSOCIALCLIENTE from CLIENTE t_t "
                            "order by t_t.CODIGOCLIENTE",
             .Caption = "Clientes",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOCLIENTE"}, {"Razão Social", "RAZAOSOCIALCLIENTE"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOCLIENTE").Label("Cliente"),
                nCampoString("RAZAOSOCIALCLIENTE", 100).Label("Razão Social"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCCliente)
