// The responsible user per establishment as a list: the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Registers a consult that lists CFGESTABVYR by company and establishment. CadCons names the
// register this list belongs to, and that register names this class's unit in return, so renaming
// either unit means changing both.
class TnVyrDCCfgEstabVyr : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // Both columns are needed, because an establishment code identifies a row only within its
    // company.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"); }

    // The establishment's Link passes the same two columns, for the same reason, to fetch
    // NOMEESTAB. The statement has to keep selecting both even if one is no longer shown.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Usuário Responsável", .Category = "10 Configurações\\00 Consultas", .Index = 20}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOUSUARIO from CFGESTABVYR t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB",
             .Caption = "Usuário Responsável",
             .CadCons = "nVyrDMCfgEstabVyr",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Filial", "CODIGOEMPRESA;CODIGOESTAB;CODIGOUSUARIO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Dic("CODIGOESTAB")
                    .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
                nCampoSmallInt("CODIGOUSUARIO").Label("Usuário Responsável").Dic("CODIGOUSUARIO"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCfgEstabVyr)
