// Walks every registered class of the module's packages and the test
// packages, so that a broken definition fails here.
#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nMenuAcoes_U.h"
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Opens the program's packages and the test package before each test and closes them afterwards.
// The ASSERT in SetUp keeps the test body from running after a failed load, which would otherwise
// show up as missing classes.
class Definicoes : public ::testing::Test {
protected:
    void SetUp() override {
        FPacotes.AbrirTodos(QFileInfo(NVYR_PROGRAMA).absolutePath());
        FPacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTeste");
        ASSERT_TRUE(FPacotes.Erros().isEmpty()) << FPacotes.Erros().join('\n').toStdString();
    }
    void TearDown() override { FPacotes.FecharTodos(); }
    TnPacotes FPacotes;
};

// Definitions refer to a class by its component name, without the leading T: nDMMenuTeste is
// looked up as TnDMMenuTeste.
bool Registrada(const QString& componente) { return nFindClass(QLatin1Char('T') + componente) != nullptr; }

}  // namespace

TEST_F(Definicoes, EveryClassBuildsItsDefinitionAndInstance) {
    const QList<const TnClasse*> classes = nClassesRegistradas();
    // With an empty registry the loop would pass without checking anything.
    ASSERT_FALSE(classes.isEmpty());
    for (const TnClasse* c : classes) {
        SCOPED_TRACE(c->Nome().toStdString());
        const TnDefinicaoForm& def = c->Definicao();
        EXPECT_EQ(def.Problemas(), QStringList());
        if (!def.DataSet.CadCons.isEmpty()) {
            EXPECT_TRUE(Registrada(def.DataSet.CadCons)) << def.DataSet.CadCons.toStdString();
        }
        for (const TnDefCampo& campo : def.Campos) {
            if (campo.Definicao.LinkLookupDataSetNome.isEmpty()) continue;
            EXPECT_TRUE(Registrada(campo.Definicao.LinkLookupDataSetNome))
                << campo.Nome.toStdString() << " -> " << campo.Definicao.LinkLookupDataSetNome.toStdString();
        }
        // The key is a list separated by semicolons, and each part must be a declared field. A
        // definition that declares no fields gives nothing to compare with.
        for (const QString& chave : c->ChavePrimaria().split(';', Qt::SkipEmptyParts)) {
            if (!def.Campos.isEmpty()) {
                EXPECT_NE(def.Campo(chave), nullptr) << chave.toStdString();
            }
        }
        // The instance builds without a database.
        std::unique_ptr<TnDM> dm = c->Criar();
        // ASSERT rather than EXPECT, because the pointer is used on the next line.
        ASSERT_NE(dm, nullptr);
        EXPECT_EQ(dm->objectName(), c->NomeComponente());
        // The cast gives null for a class that is no TnDMDataSet, and the field count is then
        // skipped.
        if (auto* ds = qobject_cast<TnDMDataSet*>(dm.get())) {
            EXPECT_EQ(ds->nClientDataSet->FieldCount(), def.Campos.size());
        }
    }
}

TEST_F(Definicoes, ActionTreeIsWellFormed) {
    TnActionList acoes;
    nMontarAcoes(acoes, TnPerModulos{npmVyr}, {});
    QSet<QString> nomes;
    for (int i = 0; i < acoes.Count(); ++i) {
        const TnAction& a = acoes[i];
        SCOPED_TRACE(a.Name.toStdString());
        EXPECT_TRUE(a.Name.startsWith("act") || !a.CriarMenu);
        EXPECT_FALSE(a.Caption.isEmpty());
        // Only an action without a menu item may stand outside the tree.
        if (a.CriarMenu || !a.Category.isEmpty()) {
            EXPECT_FALSE(a.Category.isEmpty());
            // split() keeps empty parts by default, so a doubled, leading or trailing backslash in
            // the category fails here.
            for (const QString& nivel : a.Category.split('\\')) EXPECT_FALSE(nivel.trimmed().isEmpty());
        }
        // An action may name no registered class, hence the null test. A query class may have an
        // action, but not a menu item.
        const TnClasse* c = nFindClass(a.NomeClasse);
        if (c && c->PegarTipoObjeto() == ntoConsulta) {
            EXPECT_FALSE(a.CriarMenu);
        }
        // Names are compared in upper case, so two spellings of one name in the same category
        // shrink the set below Count(). The same name in two categories is allowed.
        nomes.insert(a.Name.toUpper() + '|' + a.Category);
    }
    EXPECT_EQ(nomes.size(), acoes.Count());   // no action twice in one place
}
