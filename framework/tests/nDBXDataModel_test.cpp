/*
 * Checks a store of named report variables. Names match without case, the list keeps the order of
 * first insertion, and setting an empty value removes the entry. The first tests use a model of
 * their own, while the last one works on the shared model.
 */
#include "nDBXDataModel_U.h"

#include <gtest/gtest.h>

namespace {

TEST(DBXDataModel, VariablesByNameWithoutCase) {
    TnDMDBXDataModel m;
    EXPECT_EQ(m.ExternalVar("gCodigoEmpresa"), "");
    m.SetExternalVar("gCodigoEmpresa", "12");
    m.SetExternalVar("pData", "01/02/2024");
    // Replaces the value in place; the first spelling and the position stay.
    m.SetExternalVar("GCODIGOEMPRESA", "13");
    EXPECT_EQ(m.ExternalVar("gcodigoempresa"), "13");
    EXPECT_EQ(m.Variaveis(), (QList<TnVariavelRelatorio>{{"gCodigoEmpresa", "13"}, {"pData", "01/02/2024"}}));
}

TEST(DBXDataModel, EmptyValueRemovesAndKeepsTheRestFindable) {
    TnDMDBXDataModel m;
    m.SetExternalVar("a", "1");
    m.SetExternalVar("b", "2");
    m.SetExternalVar("c", "3");
    m.SetExternalVar("A", "");
    EXPECT_FALSE(m.Existe("a"));
    EXPECT_EQ(m.ExternalVar("b"), "2");
    EXPECT_EQ(m.ExternalVar("c"), "3");
    m.SetExternalVar("c", "4");  // positions moved with the removal
    EXPECT_EQ(m.Variaveis(), (QList<TnVariavelRelatorio>{{"b", "2"}, {"c", "4"}}));
    m.SetExternalVar("nunca", "");
    m.Limpar();
    EXPECT_TRUE(m.Variaveis().isEmpty());
    EXPECT_EQ(m.ExternalVar("b"), "");
}

TEST(DBXDataModel, OneSharedModel) {
    nDMDBXDataModel().SetExternalVar("gTesteCompartilhado", "x");
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("GTESTECOMPARTILHADO"), "x");
    // Removes the variable so that the shared model carries nothing into other tests.
    nDMDBXDataModel().SetExternalVar("gTesteCompartilhado", "");
}

}  // namespace
