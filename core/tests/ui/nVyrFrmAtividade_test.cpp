// The activity and form-type registers as the menu opens them, and their
// reports in PDF. Pictures and PDFs stay in the build folder to be looked at.
#include "nDecimal_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

namespace {

// Runs two simple registers through one table of cases: open the window, count its rows, save a
// picture, then print the report from the dataset the window already holds. The fixture seeds two
// rows per register, which is why one row count serves both cases. FForm owns the current window
// and is emptied between cases.
class FrmAtividade : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values "
                 "(1, 'Digitação de notas', 1), (2, 'Conferência de guias', 2)");
        // The two costs differ in their number of decimals on purpose of the check below: 0,05
        // must print padded as 0,0500 and 0,1275 must print without rounding.
        ExecutarSQL("insert into TIPOFORMULARIO (CODIGOTIPOFORM, DESCRTIPOFORM, VALORCUSTO) values "
                    "(1, 'Folha A4', :a), (2, 'Formulário contínuo', :b)",
                    {TnDecimal::DeTexto("0,05").ParaVariant(), TnDecimal::DeTexto("0,1275").ParaVariant()}, false);
    }
    void TearDown() override {
        FForm.reset();
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
    }
    std::unique_ptr<QWidget> FForm;
};

}  // namespace

TEST_F(FrmAtividade, RegistersOpenAndPrint) {
    const struct {
        const char* Classe;
        const char* Figura;
        const char* Relatorio;
        QStringList Trechos;
    } casos[] = {
        {"TnVyrDMAtividade", "atividade.png", "nVyrRRAtividade",
         {"Atividades", "Digitação de notas", "Conferência de guias", "Atividades: 2"}},
        {"TnVyrDMTipoFormulario", "tipo_formulario.png", "nVyrRRTipoFormulario",
         {"Tipos de Formulários", "Folha A4 0,0500", "Formulário contínuo 0,1275", "Tipos: 2"}},
    };
    for (const auto& c : casos) {
        // Names the window class in a failure message, since both cases share the same lines.
        SCOPED_TRACE(c.Classe);
        TnFrmVisDataSet& f = AbrirJanela(FForm, c.Classe, {640, 420});
        EXPECT_EQ(f.DataSet()->RecordCount(), 2);
        SalvarFigura(f, c.Figura);
        ConferirRelatorioPdf(c.Relatorio, *f.DataSet(), c.Trechos);
        // Ends the life of f and its dataset, so the report has to be made before this.
        FForm.reset();
    }
}
