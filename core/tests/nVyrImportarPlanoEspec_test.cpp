// Importing a company's chart of accounts into the empty cost plan: items,
// types, classifications and mask as in the chart, codes that never collide,
// the group checks before anything is written, a failure undoing the whole
// import, and the run as a job.
#include "nDecimal_U.h"
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"
#include "costs/nVyrDPImportarPlanoEspec_U.h"

namespace {

class ImportarPlanoEspec : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = null");
        Executar("insert into CFGPLANOESPEC (CODIGOEMPRESA, MASCGRUPO3, MASCGRUPO4, MASCGRUPO5, MASCGRUPO7) values "
                 "(1, '9.99.999', '9.99.999', '9.9', '9.99.999')");
        Executar("insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, TIPOCONTA, CLASSIFCONTA, DESCRCONTA) values "
                 "(1, 10000, 1, '3', 'Despesas'), (1, 1, 1, '3.01', 'Administrativas'), "
                 "(1, 3011, 2, '3.01.001', 'Aluguel'), (1, 12345, 2, '3.01.002', 'Energia'), "
                 "(1, 400, 1, '4', 'Receitas'), (1, 401, 1, '4.01', 'Honorários'), "
                 "(1, 4711, 2, '4.01.001', 'Mensalidades'), (1, 500, 1, '5', 'Outros'), (1, 7, 2, '7', 'Avulsa'), "
                 "(2, 3, 1, '3', 'Despesas da outra')");
    }
    // Runs the import; "" when it ended without raising, else the refusal.
    QString Importar(const char* empresa, const char* grupos) {
        FProcesso = CriarDM("TnVyrDPImportarPlanoEspec");
        auto& p = dynamic_cast<TnVyrDPImportarPlanoEspec&>(*FProcesso);
        p.SetValues("pCodigoEmpresa", empresa);
        p.SetValues("pClassifConta", grupos);
        try {
            p.Executar();
        } catch (const EnErro& e) {
            return e.Mensagem();
        }
        return {};
    }
    TnVyrDPImportarPlanoEspec& P() { return dynamic_cast<TnVyrDPImportarPlanoEspec&>(*FProcesso); }
    // "code type classification description company account" of every item, by code.
    QStringList Itens() {
        QStringList r;
        auto ds = ExecutarSQL("select CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                              "CODIGOEMPRESA, CONTACTB, CODIGODPTOESCRIT, VALORCUSTO from CUSTOESCRIT "
                              "order by CODIGOCUSTOESCRIT");
        for (ds->First(); !ds->Eof(); ds->Next()) {
            EXPECT_TRUE(ds->FieldByName("CODIGODPTOESCRIT").IsNull());
            EXPECT_TRUE(ds->FieldByName("VALORCUSTO").AsDecimal().EhZero());
            QStringList l;
            for (int i = 0; i < 6; ++i) l << ds->Fields(i).AsString();
            r << l.join(' ');
        }
        return r;
    }
    QVariant Mascara() { return Valor("OPCAOSISTEMA", "MASCCLASSIFCUSTOESCRIT", {}); }

    std::unique_ptr<TnDM> FProcesso;
};

}  // namespace

TEST_F(ImportarPlanoEspec, ImportsTheGroupsAccountsUnderTheirMask) {
    ASSERT_EQ(Importar("1", " '3';4 "), "");
    // Accounts below 10000 keep their number; the others take the lowest code
    // none keeps (1 is account 1's), so a title numbered 10000 never takes an
    // item's code.
    EXPECT_EQ(Itens(), QStringList({"1 1 3.01 Administrativas 1 1", "2 1 3 Despesas 1 10000",
                                    "3 2 3.01.002 Energia 1 12345", "400 1 4 Receitas 1 400",
                                    "401 1 4.01 Honorários 1 401", "3011 2 3.01.001 Aluguel 1 3011",
                                    "4711 2 4.01.001 Mensalidades 1 4711"}));
    EXPECT_EQ(Mascara().toString(), "9.99.999");
    EXPECT_EQ(P().Importados(), 7);
    ASSERT_EQ(P().Mensagem.Count(), 2);
    EXPECT_EQ(P().Mensagem.Linhas()[1].Tipo, 1);
    EXPECT_TRUE(P().Mensagem.Linhas()[1].Texto.startsWith("Operação concluída! Tempo decorrido: "));
    // A second run finds the plan taken.
    EXPECT_EQ(Importar("1", "5"), nMensagem("nVyrSCustoEscritComDados"));
    EXPECT_EQ(Itens().size(), 7);
}

// Refused before anything is written.
TEST_F(ImportarPlanoEspec, GroupChecks) {
    const struct {
        const char* Caso;
        const char* Empresa;
        const char* Grupos;
        QString Esperado;
    } casos[] = {
        {"two digits", "1", "31", nMensagem("nVyrSApenasClassifInicial")},
        {"quote in the text", "1", "3' or '1'='1", nMensagem("nVyrSApenasClassifInicial")},
        {"analytic top account", "1", "7", nMensagem("nVyrSContaCtbAnalitica")},
        {"masks differ", "1", "3;5", nMensagem("nVyrSGruposCtbMascaraDiferente")},
        {"every group, masks differ", "1", "", nMensagem("nVyrSGruposCtbMascaraDiferente")},
        {"not a group", "1", "0", "O grupo \"0\" não é um grupo do plano de contas: informe de 1 a 9."},
        {"no mask configured", "2", "3", "A máscara do grupo 3 não está configurada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString r = Importar(c.Empresa, c.Grupos);
        EXPECT_TRUE(r.startsWith(c.Esperado)) << r.toStdString();
        EXPECT_TRUE(Itens().isEmpty());
        EXPECT_TRUE(Mascara().isNull());
    }
}

TEST_F(ImportarPlanoEspec, ACompanyWithoutAccountsIsTold) {
    Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (3, 'Oficina Central')");
    Executar("insert into CFGPLANOESPEC (CODIGOEMPRESA, MASCGRUPO3) values (3, '9.99')");
    EXPECT_EQ(Importar("3", "3"), "");
    ASSERT_EQ(P().Mensagem.Count(), 1);
    EXPECT_EQ(P().Mensagem.Linhas()[0].Tipo, 0);
    EXPECT_EQ(P().Mensagem.Linhas()[0].Texto,
              "A empresa '0003 - Oficina Central' não possuí plano de contas específico cadastrado");
    EXPECT_TRUE(Mascara().isNull());
}

// A refused insert undoes every item and the mask; the run says why and
// counts the refusal, so a job ends with a failure.
TEST_F(ImportarPlanoEspec, AFailureUndoesTheWholeImport) {
    RecusarInsercao("CUSTOESCRIT", "new.CONTACTB = 4711", "conta bloqueada");
    EXPECT_EQ(Importar("1", "3;4"), "");
    EXPECT_TRUE(Itens().isEmpty());
    EXPECT_TRUE(Mascara().isNull());
    EXPECT_FALSE(FConexao->InTransaction());
    EXPECT_EQ(P().Recusados(), 1);
    ASSERT_EQ(P().Mensagem.Count(), 2);
    EXPECT_EQ(P().Mensagem.Linhas()[0].Texto, "Ocorreu erro no processamento, processo cancelado!");
    EXPECT_TRUE(P().Mensagem.Linhas()[1].Texto.contains("conta bloqueada")) << P().Mensagem.Linhas()[1].Texto.toStdString();
}

// 9999 accounts keep the codes 1 to 9999: one more has none left.
TEST_F(ImportarPlanoEspec, ACodePastTheRegistersRangeIsRefused) {
    Executar("delete from PLANOESPEC");
    Executar("with recursive n(i) as (select 1 union all select i + 1 from n where i < 9999) "
             "insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, TIPOCONTA, CLASSIFCONTA, DESCRCONTA) "
             "select 1, i, 2, '3.01.001', 'Conta' from n");
    Executar("insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, TIPOCONTA, CLASSIFCONTA, DESCRCONTA) "
             "values (1, 20000, 1, '3', 'Despesas')");
    const QString r = Importar("1", "3");
    EXPECT_TRUE(r.startsWith("A conta 20000 (3) não cabe no plano de custos")) << r.toStdString();
    EXPECT_TRUE(Itens().isEmpty());
    EXPECT_TRUE(Mascara().isNull());
}

TEST_F(ImportarPlanoEspec, RunsAsAJob) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    // A failed import is told and ends the job with a failure.
    RecusarInsercao("CUSTOESCRIT", "new.CONTACTB = 4711", "conta bloqueada");
    const TnSaida falha = RodarNvyr({"TnVyrDPImportarPlanoEspec", "pCodigoEmpresa=1", "pClassifConta=4"});
    EXPECT_EQ(falha.Codigo, 1);
    EXPECT_TRUE(falha.Linhas.contains("Ocorreu erro no processamento, processo cancelado!"))
        << falha.Linhas.join('\n').toStdString() << falha.Erro.toStdString();
    EXPECT_TRUE(Itens().isEmpty());
    Executar(EhPostgreSQL() ? "drop trigger recusar on CUSTOESCRIT" : "drop trigger recusar_CUSTOESCRIT");
    const TnSaida s = RodarNvyr({"TnVyrDPImportarPlanoEspec", "pCodigoEmpresa=1", "pClassifConta=4"});
    ASSERT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    EXPECT_EQ(s.Linhas.value(0), "Itens de custo importados: 3.");
    EXPECT_EQ(Mascara().toString(), "9.99.999");
}
