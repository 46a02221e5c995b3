// The office's activities (ATIVIDADE), each borne by an office department;
// usage time and printed pages are classified by them.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// The department is mandatory here and in the field list, so an activity cannot be stored without
// one. The description's 50 characters are also given in both places and must be changed together.
N_DECLARAR_TABELA(Atividade, {
    "ATIVIDADE",
    {nColSmallInt("CODIGOATIVIDADE", true), nColString("DESCRATIVIDADE", 50, true),
     nColSmallInt("CODIGODPTOESCRIT", true)},
    {"CODIGOATIVIDADE"},
})

class TnVyrDMAtividade : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOATIVIDADE"); }

    // Codes run from 1 to 9999, which is why the input takes four digits; 0 is refused here,
    // although the usage time list accepts it for rows with no activity. AutoInc proposes the code
    // of a new activity. CadCons and Relatorios refer to the list and the report by name, without
    // the leading T.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoAtividade",
             .Menus = {{.Caption = "Atividades", .Category = "01 Cadastros\\25 Custos e Produtividade", .Index = 0}}},
            {.CommandText = "select t_t.CODIGOATIVIDADE, t_t.DESCRATIVIDADE, t_t.CODIGODPTOESCRIT "
                            "from ATIVIDADE t_t order by t_t.CODIGOATIVIDADE",
             .Caption = "Atividades",
             .CadCons = "nVyrDCAtividade",
             .Relatorios = {"nVyrRRAtividade"}},
            {
                nCampoSmallInt("CODIGOATIVIDADE").Req().Dic("CODIGOATIVIDADE")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"})
                    .Faixa(1, 9999, "Código da Atividade inválido!").AutoInc().Max(4),
                nCampoString("DESCRATIVIDADE", 50).Req().Label("Descrição").Hint("Descrição da atividade"),
                nCampoSmallInt("CODIGODPTOESCRIT").Req().Dic("CODIGODPTOESCRIT").Max(4),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMAtividade)
