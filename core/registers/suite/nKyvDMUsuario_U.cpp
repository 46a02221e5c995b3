// Stand-in for the suite's own users register: who the users are, never
// their passwords (the framework sets those through its own dialog).
#include "nDMDataSet_U.h"
#include "nExcecao_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// Edits the users' code, login, full name and active flag, and refuses a login that another user
// already has. The password is left out of both the query and the fields. The duplicate test runs
// in ValidarDado, after the base class has done its own checks.
class TnKyvDMUsuario : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUSUARIO"); }

    // ATIVO is required and starts at 1, so a new user is active unless the person entering it
    // changes that.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoUsuario",
             .Menus = {{.Caption = "Usuários", .Category = "01 Cadastros\\90 Suíte", .Index = 40}}},
            {.CommandText = "select t_t.CODIGOUSUARIO, t_t.NOMEUSUARIO, t_t.NOMEUSUARIOCOMPL, t_t.ATIVO "
                            "from USUARIO t_t order by t_t.CODIGOUSUARIO",
             .Caption = "Usuários",
             .CadCons = "nKyvDCUsuario"},
            {
                nCampoSmallInt("CODIGOUSUARIO").Req().Label("Código").Faixa(1, 9999, "Código do usuário inválido!")
                    .AutoInc(),
                nCampoString("NOMEUSUARIO", 30).Req().Label("Usuário").Hint("Informe o nome de acesso do usuário"),
                nCampoString("NOMEUSUARIOCOMPL", 100).Label("Nome Completo").Hint("Informe o nome completo do usuário"),
                nCampoSmallInt("ATIVO").Req().Label("Ativo").Default("1").Dic("DICSIMNAO"),
            },
        };
    }

protected:
    // Logins are found regardless of letter case, so they must differ so too.
    void ValidarDado() override {
        TnDMClientDataSet::ValidarDado();
        // Trimmed for the comparison, so that blanks around a login don't make it count as a
        // different one. The field itself is not rewritten here.
        const QString nome = Campo("NOMEUSUARIO").AsString().trimmed();
        const QString codigo = ValorParaSQL(Campo("CODIGOUSUARIO").Value(), ftInteger);
        // The user's own code is excluded, or saving an existing user again would clash with its
        // own row. Saving user 7 as "Ana" looks for ANA, ana or Ana under a code other than 7:
        // user 3 with "ANA" stops it, user 7's own row does not.
        const QString condicao = QStringLiteral("upper(NOMEUSUARIO) = upper(%1) and CODIGOUSUARIO <> %2")
                                     .arg(ValorParaSQL(nome, ftString), codigo);
        if (nDMSQLDataSet.PegarTemRegistro(QStringLiteral("USUARIO"), QStringLiteral("CODIGOUSUARIO"), condicao,
                                           nClientDataSet->Conexao))
            throw EnField(QStringLiteral("NOMEUSUARIO"), QStringLiteral("Já existe um usuário com o nome %1.").arg(nome));
    }
};

N_REGISTRAR_CLASSE(TnKyvDMUsuario)
