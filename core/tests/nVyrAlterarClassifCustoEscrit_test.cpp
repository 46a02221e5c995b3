// Restructuring the cost plan through the process the task plan shares:
// every code laid out anew, a mask that would break a code refused with
// nothing changed, the same mask told and nothing written, an empty plan
// left alone, and the run as a job.
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"
#include "costs/nVyrDPAlterarClassifCustoEscrit_U.h"

namespace {

// Checks what the cost plan and its mask look like in the database after an attempt to change the
// mask. Alterar builds a new answer script and a new process, runs it and turns a refusal into
// text. Codigos and Mascara then read the tables again, while Mensagens and FRoteiro tell of the
// latest run only. The job test goes through the command instead and leaves FProcesso empty, so it
// takes the messages from the output.
class AlterarClassifCustoEscrit : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99'");
        // 1.12 needs both digits of its second level, while the 01 of 1.01 would fit in one. It is
        // the row that a narrower mask breaks.
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "VALORCUSTO) values (1, 1, '1', 'Despesas', 0), (2, 2, '1.01', 'Aluguel', 0), "
                 "(3, 2, '1.12', 'Energia', 0), (4, 1, '2', 'Pessoal', 0)");
    }
    void TearDown() override {
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    // Runs with the mask, answering "Sim"; "" when it ran, else the refusal.
    QString Alterar(const QString& mascara) {
        FRoteiro = std::make_unique<TnDialogoRoteiro>(QStringList{"Sim"});
        nDefinirServicoDialogo(FRoteiro.get());
        // The previous process is destroyed here, so a reference taken earlier from Mensagens must
        // not be used after another Alterar.
        FProcesso = CriarDM("TnVyrDPAlterarClassifCustoEscrit");
        auto& p = dynamic_cast<TnVyrDPAlterarClassifCustoEscrit&>(*FProcesso);
        p.SetValues("pNewMasc", mascara);
        // Only EnErro counts as a refusal; another exception passes through and fails the test.
        try {
            p.Executar();
        } catch (const EnErro& e) {
            return e.Mensagem();
        }
        return {};
    }
    QStringList Codigos() {
        QStringList r;
        // Ordered by the key and not by the classification, so a position in the list means the
        // same cost before and after the change.
        auto ds = ExecutarSQL("select CLASSIFCUSTOESCRIT from CUSTOESCRIT order by CODIGOCUSTOESCRIT");
        for (ds->First(); !ds->Eof(); ds->Next()) r << ds->Fields(0).AsString();
        return r;
    }
    QString Mascara() { return Valor("OPCAOSISTEMA", "MASCCLASSIFCUSTOESCRIT", {}).toString(); }
    const TnListaMensagem& Mensagens() const { return dynamic_cast<TnDMPowerParam&>(*FProcesso).Mensagem; }

    std::unique_ptr<TnDM> FProcesso;
    std::unique_ptr<TnDialogoRoteiro> FRoteiro;
};

const QStringList Plano = {"1", "1.01", "1.12", "2"};

}  // namespace

TEST_F(AlterarClassifCustoEscrit, LaysEveryCodeOutAnew) {
    EXPECT_EQ(Alterar("99.999"), "");
    // Each level is filled with zeros on the left up to its new width: in 1.12 the 1 becomes 01
    // and the 12 becomes 012.
    EXPECT_EQ(Codigos(), QStringList({"01", "01.001", "01.012", "02"}));
    EXPECT_EQ(Mascara(), "99.999");
    EXPECT_EQ(FRoteiro->Perguntas(), QStringList({nMensagem("nVyrSAlterarEstrPCustoEscritAtencao") + "\r\n" +
                                                  nMensagem("nVyrSAlterarEstrPCustoEscritConfirmacao")}));
    ASSERT_EQ(Mensagens().Count(), 2);
    EXPECT_EQ(Mensagens().Linhas()[0].Texto, nMensagem("nVyrSAlterarEstrPCustoEscritResultado", 4));
    // value(0) gives a default item when no menu is registered, so the comparison below fails
    // instead of reading past the list.
    const TnItemMenu& menu = nFindClass("TnVyrDPAlterarClassifCustoEscrit")->Definicao().DefAdic.Menus.value(0);
    EXPECT_EQ(QStringList({menu.Caption, menu.Category, QString::number(menu.Index)}),
              QStringList({"Alterar Estrutura dos Custos Escritório", "15 Utilitários", "125"}));
}

TEST_F(AlterarClassifCustoEscrit, RefusalsChangeNothing) {
    const struct {
        const char* Caso;
        const char* Mascara;
        QString Esperado;   // the refusal's start; "" for a run that is told and writes nothing
    } casos[] = {
        {"a code that would change", "9.9",
         nMensagem("nVyrSAlterarEstrPCustoEscritErroFinal") + "\r\n" +
             nMensagem("nVyrSAlterarEstrPCustoEscritErroFormato", "1.12", "").section(' ', 0, 2)},
        {"a level fewer", "9", nMensagem("nVyrSAlterarEstrPCustoEscritErroFinal")},
        {"not a mask", "9..9", nMensagem("nVyrSAlterarEstrPCustoEscritMascFormatoIvalido")},
        {"the same mask", " 9.99 ", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString r = Alterar(c.Mascara);
        if (c.Esperado.isEmpty()) {
            EXPECT_EQ(r, "");
        } else {
            // Only the start is compared. For 9.9 that is the heading and the first three words of
            // the format message, which leaves out the rest of its text.
            EXPECT_TRUE(r.startsWith(c.Esperado)) << r.toStdString();
        }
        EXPECT_EQ(Codigos(), Plano);
        EXPECT_EQ(Mascara(), "9.99");
        EXPECT_FALSE(FConexao->InTransaction());
    }
    // These lines read the run of the last case, so the same mask has to stay last in the table.
    ASSERT_EQ(Mensagens().Count(), 1);
    EXPECT_EQ(Mensagens().Linhas()[0].Texto, nMensagem("nVyrSAlterarEstrPCustoEscritMascIgual"));
    EXPECT_TRUE(FRoteiro->Perguntas().isEmpty());
}

TEST_F(AlterarClassifCustoEscrit, AnEmptyPlanKeepsItsMaskAndNothingIsSaid) {
    Executar("delete from CUSTOESCRIT");
    EXPECT_EQ(Alterar("99.999"), "");
    // An empty cost plan leaves the old mask in place, whereas an empty task plan takes the new
    // one.
    EXPECT_EQ(Mascara(), "9.99");
    EXPECT_EQ(Mensagens().Count(), 0);
    EXPECT_TRUE(FRoteiro->Perguntas().isEmpty());
    // The plan is still empty, yet this run is refused: a missing mask is caught before the silent
    // return for an empty plan.
    Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = null");
    EXPECT_EQ(Alterar("99.999"), nMensagem("nVyrSAlterarEstrPCustoEscritInexistente"));
}

TEST_F(AlterarClassifCustoEscrit, RunsAsAJob) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    // The answer comes from the command line here, as FRoteiro is not set in this test.
    const TnSaida s = RodarNvyr({"TnVyrDPAlterarClassifCustoEscrit", "pNewMasc=9.999", "--answer", "Sim"});
    ASSERT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    EXPECT_EQ(s.Linhas.value(0), nMensagem("nVyrSAlterarEstrPCustoEscritResultado", 4));
    EXPECT_EQ(Codigos(), QStringList({"1", "1.001", "1.012", "2"}));
}
