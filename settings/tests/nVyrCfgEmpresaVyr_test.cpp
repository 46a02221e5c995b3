// The module's settings per company through the data module: a screen of its
// own here, the company's page inside the company register's module.
#include "nDBXDataModel_U.h"
#include "nDecimal_U.h"
#include "nVyrTesteConfiguracoes.h"

namespace {

class CfgEmpresa : public TnTesteConfiguracoes {
protected:
    void SetUp() override {
        TnTesteConfiguracoes::SetUp();
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Oficina Dois'), (3, 'Mercado Três')");
        Executar("insert into CFGEMPRESAVYR (CODIGOEMPRESA, MARGEMLUCRO, COMPLEXIDADE) values (1, 10, 1.5), "
                 "(3, 20, 2.25)");
    }
    void TearDown() override {
        DefinirModuloAtual(npmVyr);
        nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "");
        TnTesteConfiguracoes::TearDown();
    }
    // The register as the host module and its company screen open it.
    TnDMDataSet& Registro(int modulo, const char* empresa) {
        DefinirModuloAtual(modulo);
        nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", empresa);
        return Abrir("TnVyrDMCfgEmpresaVyr");
    }
    static QList<int> Empresas(TnClientDataSet& ds) {
        QList<int> r;
        for (int i = 1; i <= ds.RecordCount(); ++i) r << ds.ValorLinha(i, ds.FieldByName("CODIGOEMPRESA").Index()).toInt();
        return r;
    }
};

TEST_F(CfgEmpresa, OwnScreenFindsTheHostCompanyAndKeepsItsPlaceWithoutOne) {
    const struct {
        const char* Empresa;
        int Atual;
    } casos[] = {{"3", 3}, {"2", 1}, {"", 1}, {"0", 1}, {"x", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        TnDMDataSet& r = Registro(npmVyr, c.Empresa);
        EXPECT_EQ(r.TipoForm(), ntfCadScrollBox);
        EXPECT_TRUE(r.Campo("CODIGOEMPRESA").Visible);
        EXPECT_EQ(Empresas(*r.nClientDataSet), QList<int>({1, 3}));
        EXPECT_EQ(r.Campo("CODIGOEMPRESA").AsInteger(), c.Atual);
        EXPECT_EQ(r.Campo("COMPLEXIDADE").DisplayLabel, "Complexidade");
    }
    EXPECT_EQ(Contar("CFGEMPRESAVYR"), 2);   // nothing inserted
    // A pending row is never moved away from.
    TnDMDataSet& r = Registro(npmVyr, "1");
    ASSERT_TRUE(r.nClientDataSet->Locate("CODIGOEMPRESA", {3}));
    r.nClientDataSet->Edit();
    r.Campo("MARGEMLUCRO").SetAsString("21");
    r.ConfigurarTabela();
    EXPECT_EQ(r.Campo("CODIGOEMPRESA").AsInteger(), 3);
    EXPECT_EQ(Gravar(*r.nClientDataSet), "ok");
}

// The company's page shows that company's row only: one without settings
// shows none, and a new row is that company's.
TEST_F(CfgEmpresa, CompanyPageShowsOnlyItsCompany) {
    TnDMDataSet& com = Registro(npmCadastro, "3");
    EXPECT_EQ(com.TipoForm(), ntfCadPage);
    EXPECT_FALSE(com.Campo("CODIGOEMPRESA").Visible);
    EXPECT_EQ(Empresas(*com.nClientDataSet), QList<int>({3}));
    EXPECT_EQ(com.Campo("COMPLEXIDADE").AsDecimal(), TnDecimal::DeTexto("2.25"));

    TnDMDataSet& sem = Registro(npmCadastro, "2");
    TnClientDataSet& ds = *sem.nClientDataSet;
    EXPECT_TRUE(ds.IsEmpty());
    ds.Append();
    EXPECT_EQ(sem.Campo("CODIGOEMPRESA").AsInteger(), 2);
    sem.Campo("MARGEMLUCRO").SetAsString("12,5");
    sem.Campo("COMPLEXIDADE").SetAsString("1,1");
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Valor("CFGEMPRESAVYR", "COMPLEXIDADE", "CODIGOEMPRESA = 2").toString().toDouble(), 1.1);
    EXPECT_EQ(Valor("CFGEMPRESAVYR", "MARGEMLUCRO", "CODIGOEMPRESA = 3").toString().toDouble(), 20);

    // The host turning to another company brings that one's row alone.
    nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "1");
    sem.AtualizarDados();
    EXPECT_EQ(Empresas(ds), QList<int>({1}));
    nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "");
    sem.AtualizarDados();
    EXPECT_TRUE(ds.IsEmpty());
}

TEST_F(CfgEmpresa, MenuEntriesPerSuiteModule) {
    EXPECT_EQ(AcoesDoMenu(npmVyr, "CfgEmpresaVyr"),
              QStringList({"actTnVyrDCCfgEmpresaVyr|10 Configurações\\00 Consultas|0|0",
                           "actTnVyrDMCfgEmpresaVyr|10 Configurações|10|1"}));
    EXPECT_EQ(AcoesDoMenu(npmCadastro, "CfgEmpresaVyr"),
              QStringList({"actTnVyrDCCfgEmpresaVyr|10 Configurações\\40 Brescial|10|0",
                           "actTnVyrDMCfgEmpresaVyr|10 Configurações\\40 Brescial|10|0"}));
}

}  // namespace
