// The module's user responsible for each establishment (CFGESTABVYR): the
// default responsible user when tasks are assigned in bulk.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares CFGESTABVYR and registers the editable dataset that maintains it. The key of company
// and establishment allows one row, and so one responsible user, for each establishment.
N_DECLARAR_TABELA(CfgEstabVyr, {
    "CFGESTABVYR",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true), nColSmallInt("CODIGOUSUARIO")},
    {"CODIGOEMPRESA", "CODIGOESTAB"},
})

class TnVyrDMCfgEstabVyr : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // The same pair as the table's key; the two have to change together.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"); }

    // Company and establishment are required as parts of the key. The user is not, neither here
    // nor in the table, so a row may exist with no user and readers have to expect a null. The
    // Link needs the company as well, because the establishment code alone does not identify a
    // name.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoEmpresa, CodigoEstab",
             .Menus = {{.Caption = "Usuário Responsável", .Category = "10 Configurações", .Index = 2}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOUSUARIO from CFGESTABVYR t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB",
             .Caption = "Usuário Responsável",
             .CadCons = "nVyrDCCfgEstabVyr",
             .Relatorios = {"nVyrRRUsuarioResponsavel"}},
            {
                nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Req().Dic("CODIGOESTAB")
                    .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
                nCampoSmallInt("CODIGOUSUARIO").Label("Usuário Responsável").Dic("CODIGOUSUARIO"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMCfgEstabVyr)
