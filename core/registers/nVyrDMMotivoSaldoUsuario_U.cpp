// Reasons for a user's balance in a month (MOTIVOSALDOUSUARIO); the month is
// kept as its first day, so that a user has one reason a month.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "registers/nVyrPrimeiroDiaMes_U.h"

// The key pairs the user with a full date, so it limits a user to one reason a month just while
// PERIODO holds the first day: 2024-03-15 and 2024-03-20 both become 2024-03-01, and the second
// row is a duplicate key.
N_DECLARAR_TABELA(MotivoSaldoUsuario, {
    "MOTIVOSALDOUSUARIO",
    {nColSmallInt("CODIGOUSUARIO", true), nColDate("PERIODO", true), nColString("MOTIVO", 100)},
    {"CODIGOUSUARIO", "PERIODO"},
})

class TnVyrDMMotivoSaldoUsuario : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUSUARIO;PERIODO"); }

    static TnDefinicaoForm Definicao() {
        using T = TnVyrDMMotivoSaldoUsuario;
        // MOTIVO is neither required here nor in the table, so a row may hold a user and a month
        // alone.
        return {
            {.Ordem = "CODIGOUSUARIO, PERIODO",
             .Menus = {{.Caption = "Motivos de Saldos de Usuários", .Category = "15 Utilitários\\01 Usuários",
                        .Index = 50, .Separador = true}}},
            {.CommandText = "select t_t.CODIGOUSUARIO, t_t.PERIODO, t_t.MOTIVO from MOTIVOSALDOUSUARIO t_t "
                            "order by t_t.CODIGOUSUARIO, t_t.PERIODO",
             .Caption = "Motivos de Saldos de Usuários",
             .CadCons = "nVyrDCMotivoSaldoUsuario"},
            {
                nCampoSmallInt("CODIGOUSUARIO").Req().Dic("CODIGOUSUARIO").Controle(ntcLinkEdit).Max(4)
                    .Link("CodigoUsuario", "nKyvDCUsuario", "NOMEUSUARIOCOMPL", "TnKyvDMUsuario"),
                nCampoDate("PERIODO").Req().Dic("DICDATAMESANO").AoMudar(&T::nClientDataSetPERIODOChange),
                nCampoString("MOTIVO", 100).Label(" Motivo").Dic("DICSTR100"),
            },
        };
    }

    // Bound to PERIODO by AoMudar, so the date is adjusted when the field changes, ahead of the
    // post that stores the key. SQL that writes the table directly does not pass here and has to
    // supply the first day itself.
    void nClientDataSetPERIODOChange(TnField& campo) { nVyrPrimeiroDiaMes(campo); }
};

N_REGISTRAR_CLASSE(TnVyrDMMotivoSaldoUsuario)
