// The cost registers as the menu opens them: activities, form types and the
// cost plan with its tree; their reports in PDF. Pictures and PDFs stay in the
// build folder to be looked at.
#include "nDecimal_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nModeloPlano_U.h"
#include "nPacote_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"
#include "costs/nVyrFCCustoEscrit_U.h"

#include <QLineEdit>
#include <QTest>

namespace {

class FrmCustos : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        FPacotes.Abrir(TnPacotes::PastaDoPrograma(), "nVyrDepts");
        ASSERT_TRUE(FPacotes.Erros().isEmpty()) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        Executar("insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO) "
                 "values (1, 'Fiscal', 60), (2, 'Pessoal', 40)");
        ExecutarSQL("insert into CUSTOESCRITDEPART (CODIGOCUSTOESCRIT, CODIGODPTOESCRIT, PERCENTUALRATEIO) values "
                    "(2, 1, :a), (2, 2, :b), (3, 1, :c)",
                    {TnDecimal::DeTexto("80,01").ParaVariant(), TnDecimal::DeTexto("19,99").ParaVariant(),
                     TnDecimal(100).ParaVariant()}, false);
        Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values "
                 "(1, 'Digitação de notas', 1), (2, 'Conferência de guias', 2)");
        ExecutarSQL("insert into TIPOFORMULARIO (CODIGOTIPOFORM, DESCRTIPOFORM, VALORCUSTO) values "
                    "(1, 'Folha A4', :a), (2, 'Formulário contínuo', :b)",
                    {TnDecimal::DeTexto("0,05").ParaVariant(), TnDecimal::DeTexto("0,1275").ParaVariant()}, false);
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99'");
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "CODIGODPTOESCRIT, VALORCUSTO) values (1, 1, '1', 'Despesas', null, 0), "
                 "(2, 2, '1.01', 'Aluguel', 1, 2500), (3, 2, '1.02', 'Energia', 2, 310.5), "
                 "(4, 1, '2', 'Pessoal', null, 0), (5, 2, '2.01', 'Salários', 1, 12000)");
    }
    void TearDown() override {
        FForm.reset();
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
        FPacotes.FecharTodos();
    }
    std::unique_ptr<QWidget> FForm;
    TnPacotes FPacotes;
};

}  // namespace

TEST_F(FrmCustos, CostPlanOpensAsATree) {
    auto& f = AbrirJanela<TnVyrFCCustoEscrit>(FForm, "TnVyrDCCustoEscrit", {640, 420});
    TnModeloPlano* m = f.Modelo();
    ASSERT_EQ(m->rowCount(), 2);
    auto texto = [&](const QModelIndex& i, const char* campo) {
        return m->index(i.row(), m->ColunaDoCampo(campo), i.parent()).data().toString().simplified();
    };
    const QModelIndex despesas = m->index(0, 0);
    EXPECT_EQ(texto(despesas, "DESCRCUSTOESCRIT"), "1 Despesas");
    EXPECT_TRUE(m->data(despesas, Qt::FontRole).value<QFont>().bold());
    ASSERT_EQ(m->rowCount(despesas), 2);
    EXPECT_EQ(texto(m->index(1, 0, despesas), "DESCRCUSTOESCRIT"), "1.02 Energia");
    EXPECT_EQ(m->ColunaDoCampo("CLASSIFCUSTOESCRIT"), -1);
    QTest::keyClicks(f.Busca(), "2.01");
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOCUSTOESCRIT").AsInteger(), 5);
    SalvarFigura(f, "plano_custos.png");
}

TEST_F(FrmCustos, RegistersOpenAndPrint) {
    const struct {
        const char* Classe;
        const char* Figura;
        const char* Relatorio;
        QStringList Trechos;
    } casos[] = {
        {"TnVyrDMAtividade", "atividade.png", "nVyrRRAtividade",
         {"Atividades", "Digitação de notas 1 - Fiscal", "Conferência de guias 2 - Pessoal", "Atividades: 2"}},
        {"TnVyrDMTipoFormulario", "tipo_formulario.png", "nVyrRRTipoFormulario",
         {"Tipos de Formulários", "Folha A4 0,0500", "Formulário contínuo 0,1275", "Tipos: 2"}},
        {"TnVyrDMCustoEscrit", "custo_escrit.png", "nVyrRRCustoEscrit",
         {"Custos Escritório", "1.01 2 Aluguel Analítico 1 2500,0000", "2.01 5 Salários", "Custos: 5"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        TnFrmVisDataSet& f = AbrirJanela(FForm, c.Classe, {640, 420});
        EXPECT_GE(f.DataSet()->RecordCount(), 2);
        SalvarFigura(f, c.Figura);
        ConferirRelatorioPdf(c.Relatorio, *f.DataSet(), c.Trechos);
        FForm.reset();
    }
}

TEST_F(FrmCustos, SplitOverDepartmentsShowsItsTotalAndPrintsBothWays) {
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMCustoEscritDepart", {640, 420});
    EXPECT_EQ(f.Total("Percentual de Rateio"), "2 - Aluguel: 100,00%");
    SalvarFigura(f, "custo_escrit_depart.png");
    ConferirRelatorioPdf("nVyrRRCustoEscritDepartamento", *f.DataSet(),
                         {"Custos X Departamentos Escritório", "Custo: 2 - 1.01 - Aluguel", "1 - Fiscal 80,01",
                          "2 - Pessoal 19,99", "Total: 100,00"});
    ConferirRelatorioPdf("nVyrRRDepartamentoCustoEscrit", *f.DataSet(),
                         {"Departamentos X Custos Escritório", "Departamento: 1 - Fiscal", "2 - 1.01 - Aluguel 80,01",
                          "3 - 1.02 - Energia 100,00", "Total: 180,01"});
}

TEST_F(FrmCustos, ProcessesOpenWithTheirParameters) {
    const struct {
        const char* Classe;
        const char* Caption;
        QStringList Itens;
        const char* Figura;
    } casos[] = {
        {"TnVyrDPAlterarClassifCustoEscrit", "Alterar Estrutura dos Custos Escritório", {"pNewMasc", "pMascAtual"},
         "alterar_classif_custo.png"},
        {"TnVyrDPImportarPlanoEspec", "Importar Plano Específico para Custos", {"pCodigoEmpresa", "pClassifConta"},
         "importar_plano_espec.png"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        auto& f = AbrirJanela<TnFrmPowerParam>(FForm, c.Classe, {520, 360});
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(f.Parametros()->Nomes(), c.Itens);
        SalvarFigura(f, c.Figura);
        delete FForm.release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
