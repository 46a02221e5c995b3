// The costs panel in the general inquiry's window as the menu opens it: the
// company typed on Geral, the range on the panel, a row's detail opened
// under it with its own title.
#include "nBarraBotoes_U.h"
#include "nDireitoUsuario_U.h"
#include "nFraParametros_U.h"
#include "nGradeDataSet_U.h"
#include "nVyrFPConsultaGeral_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QToolButton>
#include <QTabWidget>

namespace {

// Logs in as user 9 and seeds a few dated rows for company 1, spread over the first three months
// of 2023, so that every figure the test expects can be worked out from the inserts.
class FrmConsultaGeralCustos : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "x1", true);
        nDMDireitoUsuario.Login(*FConexao, "gerente", "x1");
        Executar("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (3, 'Ana')");
        Executar("insert into TOTALCUSTO (CODIGOEMPRESA, DATAUSO, CUSTOFIXO) values (1, '2023-02-01', 120.00)");
        // Both prints fall on 10 January, before the range's first day of 15 January, yet they
        // still count for 01/2023: the panel takes whole months.
        Executar("insert into IMPRESSAORELAT (DATAIMPRESSAO, CODIGOEMPRESA, CODIGOUSUARIO, NOMERELAT, CODIGOTIPOFORM, "
                 "CODIGOATIVIDADE, QTDEPAGINA, NUMEROVEZIMPRESSO) values "
                 "('2023-01-10', 1, 3, 'R1', 1, 1, 10, 1), ('2023-01-10', 1, 9, 'R1', 1, 1, 4, 1)");
        Executar("insert into LCTOFISSAI (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS) values "
                 "(1, 1, 1, '2023-03-01')");
        Executar("insert into FUNCIONARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAADM) values (1, 1, '2023-02-10')");
    }
    void TearDown() override {
        // The window goes before the base class tears down. Left to the member's own destructor,
        // it would outlive that teardown.
        FForma.reset();
        TnTesteTarefas::TearDown();
    }
    static void Digitar(TnFrmPowerParam& p, const char* nome, const QString& texto) {
        TnEditor* e = p.Parametros()->Editor(nome);
        // An ASSERT here only leaves this helper, and the calling test goes on.
        ASSERT_NE(e, nullptr) << nome;
        e->SetTexto(texto);
        // The signal is emitted by hand to stand for the user's edit after the text is set by
        // code.
        emit e->Alterado();
    }
    static QStringList Titulos(QAbstractItemModel* m) {
        QStringList r;
        for (int c = 0; c < m->columnCount(); ++c) r << m->headerData(c, Qt::Horizontal).toString();
        return r;
    }
    static QStringList Linha(QAbstractItemModel* m, int linha) {
        QStringList r;
        for (int c = 0; c < m->columnCount(); ++c) r << m->index(linha, c).data().toString();
        return r;
    }

    std::unique_ptr<QWidget> FForma;
};

}  // namespace

TEST_F(FrmConsultaGeralCustos, OpensOnTheCostsPanelWithItsDetails) {
    auto& f = AbrirJanela<TnVyrFPConsultaGeral>(FForma, "TnVyrDPConsultaGeral");
    // Looks the panel up again on each call, because pressing a group's button replaces the tabs
    // and an index then means another panel.
    auto painel = [&f](int aba) { return f.AbasEncaixe()->widget(aba)->findChild<TnFrmPowerParam*>(); };
    Digitar(*painel(0), "pCodigoEmpresa", "1");
    ASSERT_TRUE(painel(0)->Executar());
    f.BarraLateral()->Botao("&Adm / Fin")->click();
    QTabWidget* abas = f.AbasEncaixe();
    ASSERT_EQ(abas->tabText(2), "Custos");
    abas->setCurrentIndex(2);
    TnFrmPowerParam& custos = *painel(2);
    // The company is not typed here, only on Geral, so the figures below also show that it was
    // handed over.
    Digitar(custos, "pDataInicial", "15/01/2023");
    Digitar(custos, "pDataFinal", "10/03/2023");
    ASSERT_TRUE(custos.Executar());

    auto* grade = custos.findChild<TnGradeDataSet*>("FDBGridEH");
    ASSERT_NE(grade, nullptr);
    QAbstractItemModel* m = grade->model();
    EXPECT_EQ(Titulos(m), QStringList({"Tipo da Informação", "01/2023", "02/2023", "03/2023", "Média"}));
    ASSERT_EQ(m->rowCount(), 7);
    // The last column divides by the three months shown, the empty ones included: (0 + 120 + 0) /
    // 3 = 40,00.
    EXPECT_EQ(Linha(m, 0), QStringList({"Análise Custos por Tempo", "0,00", "120,00", "0,00", "40,00"}));
    EXPECT_EQ(Linha(m, 4), QStringList({"Lançamentos Fiscais", "0", "0", "1", "0,33"}));
    // Admitted on 10 February, the employee counts from that month on: (0 + 1 + 1) / 3 = 0,67.
    EXPECT_EQ(Linha(m, 6), QStringList({"Funcionários Ativos", "0", "1", "1", "0,67"}));

    // The pages per user; a user the register lacks keeps his code.
    grade->AbrirDetalhe(2);
    auto* detalhe = qobject_cast<TnGradeDataSet*>(grade->PainelDetalhe());
    ASSERT_NE(detalhe, nullptr);
    EXPECT_TRUE(detalhe->isVisible());
    ASSERT_EQ(detalhe->model()->rowCount(), 2);
    EXPECT_EQ(Titulos(detalhe->model()).first(), "Usuário");
    // Ten pages in January over three months give 3,33.
    EXPECT_EQ(Linha(detalhe->model(), 0), QStringList({"3 - Ana", "10", "0", "0", "3,33"}));
    EXPECT_EQ(Linha(detalhe->model(), 1).first(), "9 - gerente");
    SalvarFigura(f, "consulta_geral_custos.png");

    grade->AbrirDetalhe(4);
    // The detail panel is asked for again, since opening another row's detail changes what it
    // shows.
    detalhe = qobject_cast<TnGradeDataSet*>(grade->PainelDetalhe());
    ASSERT_NE(detalhe, nullptr);
    EXPECT_EQ(Titulos(detalhe->model()).first(), "Movimento");
    EXPECT_EQ(detalhe->model()->rowCount(), 5);
    SalvarFigura(f, "consulta_geral_custos_fiscais.png");
}
