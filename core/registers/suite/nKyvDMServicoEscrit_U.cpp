// Stand-in for the suite's register of the office's services, the services
// an entry-count subdivision stands for and materials are billed as: code,
// description and the price a billed material proposes.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the SERVICOESCRIT table and the register that edits it: a code, a description and a
// price. The register's fields repeat the declared limits, 50 characters for the description and
// two decimals for the price, so a change to either belongs in both places.
N_DECLARAR_TABELA(ServicoEscrit, {
    "SERVICOESCRIT",
    {nColSmallInt("CODIGOSERVICOESCRIT", true), nColString("DESCRSERVICOESCRIT", 50, true),
     nColDecimal("VALORSERVICOESCRIT", 2)},
    {"CODIGOSERVICOESCRIT"},
})

class TnKyvDMServicoEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOSERVICOESCRIT"); }

    // The code is numbered by AutoInc and must lie from 1 to 9999, well inside a small integer.
    // The price has neither Req here nor the required flag in the table, so it can be null, which
    // differs from a price of zero; code that proposes it has to allow for that.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoServicoEscrit",
             .Menus = {{.Caption = "Serviços do Escritório", .Category = "01 Cadastros\\90 Suíte", .Index = 50}}},
            {.CommandText = "select t_t.CODIGOSERVICOESCRIT, t_t.DESCRSERVICOESCRIT, t_t.VALORSERVICOESCRIT "
                            "from SERVICOESCRIT t_t order by t_t.CODIGOSERVICOESCRIT",
             .Caption = "Serviços do Escritório",
             .CadCons = "nKyvDCServicoEscrit"},
            {
                nCampoSmallInt("CODIGOSERVICOESCRIT").Req().Label("Código").Faixa(1, 9999, "Código do serviço inválido!")
                    .AutoInc(),
                nCampoString("DESCRSERVICOESCRIT", 50).Req().Label("Descrição").Hint("Informe a descrição do serviço"),
                nCampoBCD("VALORSERVICOESCRIT", 2).Label("Valor").Display("#,##0.00").Digitos(14, 2).Max(17)
                    .Hint("Informe o valor do serviço"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDMServicoEscrit)
