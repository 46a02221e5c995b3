// Stand-in for the real-estate module's consult of persons (its persons are
// the finance module's), with the person groups and the interested parties
// the agenda filters them by.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// A person's part in the real-estate business (owner, tenant, ...).
N_DECLARAR_TABELA(PessoaGrupo, {
    "PESSOAGRUPO",
    {nColInteger("CODIGOPESSOAFIN", true), nColSmallInt("TIPOGRUPOPESSOA", true)},
    {"CODIGOPESSOAFIN", "TIPOGRUPOPESSOA"},
})

N_DECLARAR_TABELA(Interessado, {
    "INTERESSADO",
    {nColInteger("CODIGOPESSOAFIN", true)},
    {"CODIGOPESSOAFIN"},
})

class TnTuvDCPessoa : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPESSOAFIN"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Pessoas (Imobiliária)", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 80}}},
            {.CommandText = "select t_t.CODIGOPESSOAFIN, t_t.NOMEPESSOAFIN as NOME from PESSOAFINANCEIRO t_t "
                            "order by t_t.CODIGOPESSOAFIN",
             .Caption = "Pessoas",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOPESSOAFIN"}, {"Nome", "NOME"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOPESSOAFIN").Label("Pessoa"),
                nCampoString("NOME", 100).Label("Nome / Razão Social"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnTuvDCPessoa)
