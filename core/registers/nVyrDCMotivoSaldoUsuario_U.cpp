// Reasons for users' balances as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists the reasons recorded for users' balances from MOTIVOSALDOUSUARIO, one row per user and
// period, ordered in that same way.
class TnVyrDCMotivoSaldoUsuario : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // PERIODO is a date field, so the whole date takes part in the key. The first and the last day
    // of one month are different keys, even if a display format shows them alike.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUSUARIO;PERIODO"); }

    static TnDefinicaoForm Definicao() {
        // PERIODO takes its dictionary entry from DICDATAMESANO rather than from an entry with its
        // own name.
        return {
            {.Ordem = "CODIGOUSUARIO, PERIODO",
             .OrdemCaption = "Motivos de Saldos de Usuários",
             .Menus = {{.Caption = "Motivos de Saldos de Usuários",
                        .Category = "15 Utilitários\\01 Usuários\\00 Consultas", .Index = 50, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOUSUARIO, t_t.PERIODO, t_t.MOTIVO from MOTIVOSALDOUSUARIO t_t "
                            "order by t_t.CODIGOUSUARIO, t_t.PERIODO",
             .Caption = "Motivos de Saldos de Usuários",
             .CadCons = "nVyrDMMotivoSaldoUsuario",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOUSUARIO").Dic("CODIGOUSUARIO"),
                nCampoDate("PERIODO").Dic("DICDATAMESANO"),
                nCampoString("MOTIVO", 100).Label(" Motivo"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCMotivoSaldoUsuario)
