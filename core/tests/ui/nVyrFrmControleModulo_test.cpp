// The module entry counts as the menu opens them, and their four reports in
// PDF. Pictures and PDFs stay in the build folder to be looked at.
#include "nFrmVisDataSet_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

namespace {

class FrmControleModulo : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Loja Boa Vista')");
        Executar("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, QTDADEIMPORT, "
                 "QTDADEAUTOM) values ('2024-05-01', 1, 2, 120, 30, 1500), ('2024-05-01', 1, 5, 40, 0, 8), "
                 "('2024-05-01', 2, 5, 7, 2, 0)");
    }
    void TearDown() override {
        FForm.reset();
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
    }
    std::unique_ptr<QWidget> FForm;
};

}  // namespace

TEST_F(FrmControleModulo, RegisterOpensAsTheMenuOpensIt) {
    TnFrmVisDataSet& f = AbrirJanela(FForm, "TnVyrDMControleModulo", {760, 480});
    EXPECT_EQ(f.DataSet()->RecordCount(), 3);
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOMODULO").DisplayText(), "Contabilidade");
    SalvarFigura(f, "nvyr-apontamentos-modulos.png");
}

TEST_F(FrmControleModulo, ReportsRenderToPdf) {
    const struct {
        const char* Relatorio;
        QStringList Trechos;
    } casos[] = {
        {"nVyrRRControleCustoModuloAnal",
         {"Apontamentos por Módulo - Analítico", "Competência: 05/2024", "Módulo: 5 - Escrita Fiscal",
          "1 - Padaria Modelo 40 0 8 48", "2 - Loja Boa Vista 7 2 0 9", "Total do módulo: 47 2 8 57",
          "Total geral: 167 32 1.508 1.707"}},
        {"nVyrRRControleCustoModuloSint",
         {"Apontamentos por Módulo - Sintético", "2 - Contabilidade 120 30 1.500 1.650", "5 - Escrita Fiscal 47 2 8 57",
          "Total da competência: 167 32 1.508 1.707"}},
        {"nVyrRRControleCustoEmpresaAnal",
         {"Empresa: 1 - Padaria Modelo", "2 - Contabilidade 120 30 1.500 1.650", "Total da empresa: 160 30 1.508 1.698"}},
        {"nVyrRRControleCustoEmpresaSint",
         {"1 - Padaria Modelo 160 30 1.508 1.698", "2 - Loja Boa Vista 7 2 0 9"}},
    };
    for (const auto& c : casos) ConferirRelatorioPdf(c.Relatorio, *Abrir("TnVyrDMControleModulo").nClientDataSet, c.Trechos);
}
