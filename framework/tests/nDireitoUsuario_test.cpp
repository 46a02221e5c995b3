/*
 * Exercises users and rights on a test database: login, the rights of an administrator and of an
 * ordinary user, the catalogue filled from the action tree, and the check made when a class is
 * opened by name. Login stores the user in the connection, and the global nDMDireitoUsuario then
 * answers for that user, so Login must come before rights are asked for or applied. A test that
 * needs one of the menu classes registers it and takes it out again, which keeps it from the menus
 * of other tests.
 */
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMenuAcoes_U.h"
#include "nRegistroClasse_U.h"
#include "nClientDataSet_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

namespace {

// Gives each test a converted schema with two users: code 1 is an administrator and code 2, maria,
// is not. The order is fixed, since the user rows need the tables that nConverterBanco creates.
class Direitos : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        nConverterBanco(*FConexao);
        nDMDireitoUsuario.CriarUsuario(*FConexao, 1, "ADMIN", "senha-admin", true);
        nDMDireitoUsuario.CriarUsuario(*FConexao, 2, "maria", "senha-maria", false, "Maria Souza");
    }
};

class TnDMMenuTeste : public TnDM {
public:
    using TnDM::TnDM;
    // Adds its two actions only when npmVyr is among the modules asked for: * intersects the sets,
    // and an empty result ends the method. The first action becomes actTnDMMenuTeste and needs a
    // right; the second switches that off through ControlaDireito.
    static void GerarPrincAction(const TnClasse&, TnActionList& lista, const TnExecuteHandler& h,
                                 const TnPerModulos& modulos) {
        if ((modulos * TnPerModulos{npmVyr}).Vazio()) return;
        nCriarAction(lista, "TnDMMenuTeste", {"Tarefas", "01 Cadastros\\05 Tarefas", 10}, h);
        TnItemMenu livre{"Sobre", "90 Ajuda", 10};
        livre.ControlaDireito = false;
        nCriarAction(lista, "TnDMMenuTesteLivre", livre, h);
    }
};
// Kept at namespace scope because the registry is given its address, which must stay valid while
// the class is registered.
const TnClasseDe<TnDMMenuTeste> ClasseMenu("TnDMMenuTeste");

// A screen of the menu, and a class that makes no action.
class TnDMTelaTeste : public TnDM {
public:
    using TnDM::TnDM;
    // Declares the menu item as data instead of creating the action in code. The & marks the
    // shortcut key and must not appear in the refusal message, which says "Limpar Tudo".
    static TnDefinicaoForm Definicao() {
        TnDefinicaoForm d;
        d.DefAdic.Menus = {{.Caption = "&Limpar Tudo", .Category = "15 Utilitários", .Index = 10}};
        return d;
    }
};
const TnClasseDe<TnDMTelaTeste> ClasseTela("TnDMTelaTeste");
const TnClasseDe<TnDM> ClasseSemMenu("TnDMSemMenuTeste");

}  // namespace

TEST_F(Direitos, LoginChecksPasswordAndUnknownUsersAlike) {
    // The login was created as maria, so this also shows that case does not matter.
    EXPECT_NO_THROW(nDMDireitoUsuario.Login(*FConexao, "Maria", "senha-maria"));
    EXPECT_EQ(FConexao->CodigoUsuario(), 2);
    EXPECT_FALSE(FConexao->Administrador());
    for (const auto& [usuario, senha] : {std::pair{"maria", "senha-errada"}, std::pair{"maria", ""},
                                         std::pair{"joao", "senha-maria"}}) {
        // A wrong password, an empty one and an unknown login must give the same message, so that
        // the answer does not reveal which logins exist.
        try {
            nDMDireitoUsuario.Login(*FConexao, usuario, senha);
            ADD_FAILURE() << usuario << " entered";
        } catch (const EnErro& e) {
            EXPECT_EQ(e.Mensagem(), "Usuário ou senha inválidos.");
        }
    }
    // The hash is stored, never the password.
    const QString hash = nDMSQLDataSet.PegarValorCampo("USUARIO", "SENHAHASH", "CODIGOUSUARIO = 2").toString();
    // Argon2id hashes in their usual encoded form start with this mark.
    EXPECT_TRUE(hash.startsWith("$argon2id$")) << hash.toStdString();
    EXPECT_FALSE(hash.contains("senha-maria"));
    EXPECT_THROW(nDMDireitoUsuario.CriarUsuario(*FConexao, 3, "MARIA", "x", false), EnErro);   // login taken in any case
}

TEST_F(Direitos, AdministratorHoldsEveryRightOthersOnlyGranted) {
    nDMDireitoUsuario.Login(*FConexao, "admin", "senha-admin");
    // No grant was stored for the administrator; the flag given to CriarUsuario is enough.
    EXPECT_EQ(nDMDireitoUsuario.PegarDireito("actTnDMMenuTeste"), nDireitoConcedido);
    EXPECT_EQ(nDMDireitoUsuario.PegarDireito("AlterarTempoUsoOutroUsuario"), nDireitoConcedido);

    nDMDireitoUsuario.Login(*FConexao, "maria", "senha-maria");
    EXPECT_EQ(nDMDireitoUsuario.PegarDireito("AlterarTempoUsoOutroUsuario"), nDireitoNegado);
    // A grant or its removal counts at once, without a new login, and the right's name matches in
    // any case.
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "AlterarTempoUsoOutroUsuario", true);
    EXPECT_EQ(nDMDireitoUsuario.PegarDireito("alterartempousooutrousuario"), nDireitoConcedido);
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "AlterarTempoUsoOutroUsuario", false);
    EXPECT_EQ(nDMDireitoUsuario.PegarDireito("AlterarTempoUsoOutroUsuario"), nDireitoNegado);
}

TEST_F(Direitos, ActionTreeRightsCatalogueAndDisabledActions) {
    nRegisterClass(&ClasseMenu);
    // The hook adds a right that belongs to no class and has no menu item. It is global, so it is
    // cleared right after the last list is built; otherwise later tests would get the action too.
    FOnGerarPrincActionMods = [](TnActionList& lista, const TnExecuteHandler&, const TnPerModulos&) {
        TnAction& a = lista.Adicionar();
        a.Name = "DireitoSoDeTeste";
        a.Category = "50 Permissão";
        a.CriarMenu = false;
    };
    TnActionList fora;
    // Without npmVyr the intersection in GerarPrincAction is empty, so the class adds nothing.
    nMontarAcoes(fora, TnPerModulos{npmFinanceiro}, {});
    EXPECT_EQ(fora.FindAction("actTnDMMenuTeste"), nullptr);

    TnActionList acoes;
    nMontarAcoes(acoes, TnPerModulos{npmVyr, npmFinanceiro}, {});
    FOnGerarPrincActionMods = nullptr;
    nUnRegisterClass(&ClasseMenu);
    ASSERT_NE(acoes.FindAction("ACTTNDMMENUTESTE"), nullptr);
    EXPECT_EQ(acoes.FindAction("actTnDMMenuTeste")->NomeClasse, "TnDMMenuTeste");
    ASSERT_NE(acoes.FindAction("DireitoSoDeTeste"), nullptr);

    nDMDireitoUsuario.AtualizarCatalogo(*FConexao, acoes);
    nDMDireitoUsuario.AtualizarCatalogo(*FConexao, acoes);   // refreshing twice keeps one row each
    // Two rows for three actions: the one outside rights control gets no entry in the catalogue.
    EXPECT_EQ(ExecutarSQL("select NOMEDIREITO from DIREITO")->RecordCount(), 2);
    EXPECT_EQ(nDMSQLDataSet.PegarValorCampo("DIREITO", "CATEGORIA", "NOMEDIREITO = 'DireitoSoDeTeste'").toString(),
              "50 Permissão");

    nDMDireitoUsuario.Login(*FConexao, "maria", "senha-maria");
    nDMDireitoUsuario.AplicarDireitos(acoes);
    EXPECT_FALSE(acoes.FindAction("actTnDMMenuTeste")->Enabled);
    EXPECT_TRUE(acoes.FindAction("actTnDMMenuTesteLivre")->Enabled);   // not under rights control
    // DefinirDireito does not receive the list, so Enabled changes only when AplicarDireitos runs
    // over it again.
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "actTnDMMenuTeste", true);
    nDMDireitoUsuario.AplicarDireitos(acoes);
    EXPECT_TRUE(acoes.FindAction("actTnDMMenuTeste")->Enabled);
}

TEST_F(Direitos, ClassOpenedByNameNeedsTheRightOfItsAction) {
    nRegisterClass(&ClasseTela);
    nRegisterClass(&ClasseSemMenu);
    // Turns the three outcomes into text that can be compared: an object, dropped at once, gives
    // ok; null means the name is not registered; a refusal gives its message.
    const auto abre = [](const char* classe) {
        try {
            return nCriarDMDoUsuario(classe) ? QStringLiteral("ok") : QStringLiteral("não registrada");
        } catch (const EnErro& e) {
            return e.Mensagem();
        }
    };
    const QString recusa = QStringLiteral("O usuário maria não tem permissão para \"Limpar Tudo\".");
    nDMDireitoUsuario.Login(*FConexao, "maria", "senha-maria");
    EXPECT_EQ(abre("TnDMTelaTeste"), recusa);
    EXPECT_EQ(abre("TnDMSemMenuTeste"), "ok");   // no action, no right to ask
    // An unknown name gives null, not a refusal, even for a user without rights.
    EXPECT_EQ(abre("TnDMNaoExiste"), "não registrada");
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "actTnDMTelaTeste", true);
    EXPECT_EQ(abre("TnDMTelaTeste"), "ok");
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "actTnDMTelaTeste", false);
    EXPECT_EQ(abre("TnDMTelaTeste"), recusa);
    nDMDireitoUsuario.Login(*FConexao, "admin", "senha-admin");
    EXPECT_EQ(abre("TnDMTelaTeste"), "ok");
    nUnRegisterClass(&ClasseSemMenu);
    nUnRegisterClass(&ClasseTela);
}
