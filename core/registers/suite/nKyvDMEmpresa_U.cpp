// Stand-in for the suite's own company register, so that an office can try
// the module without the rest of the suite: code and names only.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

class TnKyvDMEmpresa : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoEmpresa",
             .Menus = {{.Caption = "Empresas", .Category = "01 Cadastros\\90 Suíte", .Index = 10}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.NOMEEMPRESA, t_t.NOMEFANTASIA from EMPRESA t_t "
                            "order by t_t.CODIGOEMPRESA",
             .Caption = "Empresas",
             .CadCons = "nKyvDCEmpresa"},
            {
                nCampoSmallInt("CODIGOEMPRESA").Req().Label("Código").Faixa(1, 9999, "Código da empresa inválido!")
                    .AutoInc(),
                nCampoString("NOMEEMPRESA", 100).Req().Label("Razão Social").Hint("Informe a razão social da empresa"),
                nCampoString("NOMEFANTASIA", 100).Label("Nome Fantasia").Hint("Informe o nome fantasia da empresa"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDMEmpresa)
