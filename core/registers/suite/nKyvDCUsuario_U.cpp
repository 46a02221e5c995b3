// Stand-in for the suite's consult of users: the users' lookup.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists the users by code, login and full name for picking. CadCons ties it to the register
// nKyvDMUsuario, which names this consult in turn, so a rename must touch both.
class TnKyvDCUsuario : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUSUARIO"); }

    // The grid starts in code order and offers code and login as sort choices; the full name is
    // shown without one. ATIVO is not selected or filtered on, so inactive users are listed too.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Usuários", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 40}}},
            {.CommandText = "select t_t.CODIGOUSUARIO, t_t.NOMEUSUARIO, t_t.NOMEUSUARIOCOMPL from USUARIO t_t "
                            "order by t_t.CODIGOUSUARIO",
             .Caption = "Usuários",
             .CadCons = "nKyvDMUsuario",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOUSUARIO"}, {"Usuário", "NOMEUSUARIO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOUSUARIO").Label("Código"),
                nCampoString("NOMEUSUARIO", 30).Label("Usuário"),
                nCampoString("NOMEUSUARIOCOMPL", 100).Label("Nome Completo"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCUsuario)
