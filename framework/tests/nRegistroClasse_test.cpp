/*
 * Checks the class registry, first on a local descriptor and then through loadable packages. A
 * descriptor goes in by nRegisterClass or by a TnRegistroUnidade guard, is found by nFindClass
 * without regard to case, and is turned into an instance by CriarDM. The registry outlives a
 * single test, so each test that registers ClasseLocal also takes it out again and leaves its
 * count at zero for the next one.
 */
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"

#include <gtest/gtest.h>

namespace {

class TnLocal : public TnDM {
public:
    using TnDM::TnDM;
    static TnTipoObjeto PegarTipoObjeto() { return ntoProcesso; }
    static QString ChavePrimaria() { return QStringLiteral("K1;K2"); }
};

// Building the descriptor registers nothing by itself. The tests compare lookups with its address,
// so this one object serves them all.
const TnClasseDe<TnLocal> ClasseLocal("TnLocal");

}  // namespace

TEST(Registro, CounterGuardRegistersOnceAndUnregistersOnLast) {
    // Shared by both guards: the step from 0 to 1 registers and the step back to 0 unregisters, so
    // the registry counts 1 while two guards live.
    int contador = 0;
    {
        TnRegistroUnidade primeira(&ClasseLocal, contador);
        {
            TnRegistroUnidade repetida(&ClasseLocal, contador);  // a repeated unit initialisation
            EXPECT_EQ(nContagemRegistro("TnLocal"), 1);
        }
        // The repeated finalisation is not the last: still registered.
        ASSERT_EQ(nFindClass("tnlocal"), &ClasseLocal);
    }
    EXPECT_EQ(nFindClass("TnLocal"), nullptr);
}

TEST(Registro, RegistrationsCountPerNameAcrossUnits) {
    nRegisterClass(&ClasseLocal);
    nRegisterClass(&ClasseLocal);
    // Two registrations less one leave 1, so the name must still be found.
    nUnRegisterClass(&ClasseLocal);
    EXPECT_NE(nFindClass("TnLocal"), nullptr);
    nUnRegisterClass(&ClasseLocal);
    EXPECT_EQ(nFindClass("TnLocal"), nullptr);
    nUnRegisterClass(&ClasseLocal);  // one too many is harmless
    EXPECT_EQ(nContagemRegistro("TnLocal"), 0);
}

TEST(Registro, CriarDMBuildsNamedInstanceOrNothing) {
    nRegisterClass(&ClasseLocal);
    auto dm = CriarDM("TNLOCAL", nullptr, "modo");
    ASSERT_NE(dm, nullptr);
    // Comes from the registered spelling without its leading T, not from the capitals asked for
    // above.
    EXPECT_EQ(dm->objectName(), "nLocal");
    EXPECT_EQ(dm->ParametroCriacao(), "modo");
    EXPECT_EQ(dm->Classe(), &ClasseLocal);
    EXPECT_EQ(ClasseLocal.ChavePrimaria(), "K1;K2");
    EXPECT_EQ(ClasseLocal.PegarTipoObjeto(), ntoProcesso);
    nUnRegisterClass(&ClasseLocal);
    EXPECT_EQ(CriarDM("TnLocal"), nullptr);
    EXPECT_EQ(CriarDM("TnNaoExiste"), nullptr);
}

TEST(Pacotes, LoadRefuseAndUnload) {
    {
        // Refused by the hook: not loaded, nothing registered, not asked again.
        TnPacotes recusa;
        int perguntas = 0;
        const auto pode = [&](const QString& n) {
            ++perguntas;
            return n.compare("nvyrteste", Qt::CaseInsensitive) != 0;
        };
        EXPECT_FALSE(recusa.Abrir(NVYR_TEST_PACOTES, "nVyrTeste", pode));
        // The refusal is remembered without regard to case, so this spelling must not reach the
        // hook.
        EXPECT_FALSE(recusa.Abrir(NVYR_TEST_PACOTES, "NVYRTESTE", pode));
        EXPECT_EQ(perguntas, 1);
        EXPECT_EQ(nFindClass("TnTesteDMA"), nullptr);
    }
    // A refusal belongs to the loader that asked: this new one opens the same package.
    TnPacotes pacotes;

    ASSERT_TRUE(pacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTeste")) << pacotes.Erros().join("\n").toStdString();
    ASSERT_TRUE(pacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTesteB"));
    const TnClasse* a = nFindClass("TnTesteDMA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Pacote(), "nVyrTeste");
    EXPECT_EQ(a->ChavePrimaria(), "CODIGOA;SEQA");
    EXPECT_EQ(nFindClass("TnTesteDCB")->Pacote(), "nVyrTesteB");

    pacotes.Fechar("nVyrTeste");
    EXPECT_EQ(nFindClass("TnTesteDMA"), nullptr);
    EXPECT_NE(nFindClass("TnTesteDCB"), nullptr);  // the other package stays
    pacotes.FecharTodos();
    EXPECT_EQ(nFindClass("TnTesteDCB"), nullptr);
}

TEST(Pacotes, MissingPackageIsReportedAndLoadingGoesOn) {
    TnPacotes pacotes;
    EXPECT_FALSE(pacotes.Abrir(NVYR_TEST_PACOTES, "nVyrInexistente"));
    ASSERT_EQ(pacotes.Erros().size(), 1);
    EXPECT_TRUE(pacotes.Erros().first().contains("nVyrInexistente"));
    EXPECT_TRUE(pacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTesteB"));
}
