// The warehouse registers as the menu opens them: a unit with the conversions
// that start from it, a material whose unit change says that the stored
// quantities follow, and the three reports in PDF. Pictures and PDFs stay in
// the build folder to be looked at.
#include "nDecimal_U.h"
#include "nDialogoJanela_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nMensagens_U.h"
#include "nModeloDataSet_U.h"
#include "nRelatorios_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QFile>
#include <QTableView>
#include <QTest>

// Exercises the office-supply windows against a small seeded database of three units, three
// conversions, two materials and one requisition item. The fixture opens a window by class name,
// holds it in FForm and reads results either from the window's dataset or straight from the
// tables. Moving the unit register drives its detail grid, while saving a material with a new unit
// reaches rows of another table. The seeded figures recur in the expected texts, so a change to an
// insert must be carried into the tests.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class FrmAlmoxarifado : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into UNIDADEMEDIDA (CODIGOUNIDMED, SIGLAUNIDMED, DESCRUNIDMED) values "
                 "(1, 'UN', 'Unidade'), (2, 'CX', 'Caixa'), (3, 'RM', 'Resma')");
        // Decimals go in as bound parameters built from comma texts, apart from the whole 12. The
        // box-to-ream pair is consistent both ways: 1 / 2.5 = 0.4.
        ExecutarSQL("insert into UNIDMEDCONVERSAO (CODIGOUNIDMEDORIG, CODIGOUNIDMEDDEST, VALORCONVERSAO) values "
                    "(2, 1, :a), (2, 3, :b), (3, 2, :c)",
                    {TnDecimal(12).ParaVariant(), TnDecimal::DeTexto("0,4").ParaVariant(),
                     TnDecimal::DeTexto("2,5").ParaVariant()},
                    false);
        // Material 1 starts in unit 2, the box; the unit-change test relies on this and on the
        // quantity of 5 in the requisition item below.
        Executar("insert into MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, CODIGOUNIDMED, ESTOQUEMINIMO, "
                 "ESTOQUEMAXIMO) values (1, 'Papel A4', 2, 5, 40), (2, 'Toner', 1, 1, 3)");
        Executar("insert into REQITEMESTALMOX (NUMEROREQEST, CODIGOMATLESCRIT, SEQREQITEM, QTDEMATL) values (1, 1, 1, 5)");
    }
    // The window goes before the base fixture is torn down. The services are installed again
    // because a test may have set a dialog service that lived on its own stack.
    void TearDown() override {
        FForm.reset();
        nInstalarServicosJanela();
        TnTesteTarefas::TearDown();
    }
    TnFrmVisDataSet& AbrirForm(const char* classe) { return AbrirJanela(FForm, classe, {760, 560}); }
    // Lists the rows as "destination=value" in dataset order and leaves the dataset past its last
    // row. Nine decimals are forced, so 0.4 reads "0,400000000".
    static QStringList Destinos(TnFrmVisDataSet& conversoes) {
        QStringList r;
        TnClientDataSet& ds = *conversoes.DataSet();
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName("CODIGOUNIDMEDDEST").AsString() + "=" + ds.FieldByName("VALORCONVERSAO").AsDecimal().ComEscala(9).ParaTexto();
        return r;
    }
    // A column that does not exist gives false just like a hidden one, so a false result alone
    // does not prove that the field is in the grid.
    static bool ColunaVisivel(QTableView* grade, const char* campo) {
        auto* m = qobject_cast<TnModeloDataSet*>(grade->model());
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->Campo(c) && m->Campo(c)->FieldName == QLatin1String(campo)) return !grade->isColumnHidden(c);
        return false;
    }

    std::unique_ptr<QWidget> FForm;
};

}  // namespace

TEST_F(FrmAlmoxarifado, MenuListsTheWarehouseRegisters) {
    EXPECT_EQ(AcoesDoMenu(5, "MatlEscrit"), QStringList({"actTnVyrDCMatlEscrit|01 Cadastros\\20 Almoxarifado\\00 Consultas|80|0",
                                                         "actTnVyrDMMatlEscrit|01 Cadastros\\20 Almoxarifado|1|1"}));
    EXPECT_EQ(AcoesDoMenu(5, "UnidadeMedida").size(), 2);
    EXPECT_EQ(AcoesDoMenu(5, "UnidMedConversao"),
              QStringList({"actTnVyrDCUnidMedConversao|01 Cadastros\\15 Almoxarifado\\00 Consultas|70|0",
                           "actTnVyrDMUnidMedConversao|01 Cadastros\\20 Almoxarifado|10|0"}));
}

TEST_F(FrmAlmoxarifado, UnitShowsOnlyTheConversionsStartingFromIt) {
    TnFrmVisDataSet& f = AbrirForm("TnVyrDMUnidadeMedida");
    // Must stop the test here: first() needs a non-empty list.
    ASSERT_EQ(f.Detalhes().size(), 1);
    TnFrmVisDataSet& conversoes = *f.Detalhes().first();
    EXPECT_TRUE(Destinos(conversoes).isEmpty());   // units have none
    // Moves the master from UN to CX. The same detail reference is read again after the move, now
    // with the two rows whose origin is 2; the row 3 to 2 stays out although it ends in the box.
    f.Proximo();
    EXPECT_EQ(Destinos(conversoes), QStringList({"1=12,000000000", "3=0,400000000"}));
    ASSERT_NE(conversoes.Grade(), nullptr);
    EXPECT_FALSE(ColunaVisivel(conversoes.Grade(), "CODIGOUNIDMEDORIG"));
    EXPECT_TRUE(ColunaVisivel(conversoes.Grade(), "VALORCONVERSAO"));
    SalvarFigura(f, "nvyr-unidades-medida.png");
    f.Proximo();
    EXPECT_EQ(Destinos(conversoes), QStringList({"2=2,500000000"}));
    // A new conversion under the ream starts from it.
    conversoes.Incluir();
    // Nothing typed the origin: it comes from the master row, the ream with code 3.
    EXPECT_EQ(conversoes.DataSet()->FieldByName("CODIGOUNIDMEDORIG").AsInteger(), 3);
    // Drops the pending row so that no half-filled conversion is left when the window is
    // destroyed.
    conversoes.Cancelar();
}

TEST_F(FrmAlmoxarifado, UnitChangeOnScreenSaysTheQuantitiesFollow) {
    TnFrmVisDataSet& f = AbrirForm("TnVyrDMMatlEscrit");
    SalvarFigura(f, "nvyr-materiais-escritorio.png");
    // Holds the scripted answer and records what was asked. It is passed by address, so it has to
    // outlive the save that raises the message.
    TnDialogoRoteiro roteiro({"OK"});
    nDefinirServicoDialogo(&roteiro);
    f.Alterar();
    f.DataSet()->FieldByName("CODIGOUNIDMED").SetValue(3);   // boxes to reams: 1 ream = 2.5 boxes
    EXPECT_TRUE(f.Gravar());
    // Comparing the whole list also proves that the message came once and that nothing else was
    // asked.
    EXPECT_EQ(roteiro.Perguntas(), QStringList({nMensagem("nVyrSAtualizarUnidadeMedida")}));
    // The item held 5 boxes: 5 x 0.4 = 2.00 reams, the same as 5 / 2.5. It is read from the table
    // because the material window does not hold this row.
    EXPECT_EQ(TnDecimal::DeVariant(Valor("REQITEMESTALMOX", "QTDEMATL", "NUMEROREQEST = 1")).ParaTexto(2), "2,00");
}

TEST_F(FrmAlmoxarifado, WarehouseReportsRenderToPdf) {
    // Each fragment joins the columns of a printed row with spaces, such as code, description,
    // unit, minimum and maximum for a material. The counts at the end match the seeded rows.
    const struct {
        const char* Relatorio;
        const char* Cadastro;
        QStringList Trechos;
    } casos[] = {
        {"nVyrRRMatlEscrit", "TnVyrDMMatlEscrit", {"Materiais Escritório", "1 Papel A4 2 - CX 5 40", "2 Toner 1 - UN 1 3",
                                                   "Materiais: 2"}},
        {"nVyrRRUnidadeMedida", "TnVyrDMUnidadeMedida", {"1 UN Unidade", "3 RM Resma", "Unidades: 3"}},
        {"nVyrRRUnidMedConversao", "TnVyrDMUnidMedConversao",
         {"2 - Caixa 1 - Unidade 12,000000000", "3 - Resma 2 - Caixa 2,500000000"}},
    };
    for (const auto& c : casos) ConferirRelatorioPdf(c.Relatorio, *Abrir(c.Cadastro).nClientDataSet, c.Trechos);
}
