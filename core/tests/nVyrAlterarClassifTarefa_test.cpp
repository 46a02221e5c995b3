// Restructuring the task classification: every code laid out anew under the
// new mask and the mask stored in one transaction; the mask checks in order,
// a code the mask would break and a failed write leaving everything as it was.
#include "nDialogo_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"
#include "tasks/nVyrDPAlterarClassifTarefa_U.h"

namespace {

// Drives the task plan's mask change as a user at the form would, then reads the codes and the
// mask back from the database. Alterar keeps using the process in FProcesso if there is one, so
// consecutive calls act as repeated runs of the same form; a test that wants a fresh form resets
// FProcesso first. Each call does replace the answer script, so questions and notices belong to
// the latest run. Recusar makes the database itself refuse updates to a table, which is how a
// write is made to fail halfway.
class AlterarClassifTarefa : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The tests rely on this seed holding exactly the codes in Plano, under the mask 9.99.999.
        SemearPlano();
    }
    void TearDown() override {
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    TnVyrDPAlterarClassifTarefa& Processo() {
        // Replaces the process held so far, so a reference returned by an earlier call is no
        // longer valid.
        FProcesso = CriarDM("TnVyrDPAlterarClassifTarefa");
        auto* p = dynamic_cast<TnVyrDPAlterarClassifTarefa*>(FProcesso.get());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Runs with the mask, answering the question; "" when it ran, else the refusal.
    QString Alterar(const QString& mascara, const char* resposta = "Sim") {
        FRoteiro = std::make_unique<TnDialogoRoteiro>(QStringList{resposta});
        nDefinirServicoDialogo(FRoteiro.get());
        // Reusing the process keeps what it knows, such as the current mask it read when it was
        // created. A change made to OPCAOSISTEMA from outside needs a reset to be seen here.
        TnVyrDPAlterarClassifTarefa& p = FProcesso ? *dynamic_cast<TnVyrDPAlterarClassifTarefa*>(FProcesso.get())
                                                   : Processo();
        p.SetValues("pNewMasc", mascara);
        try {
            p.Executar();
        } catch (const EnErro& e) {
            return e.Mensagem();
        }
        return {};
    }
    QStringList Classificacoes() {
        QStringList r;
        // The task key fixes the order, so each position can be compared with Plano even after
        // every classification has changed.
        auto ds = ExecutarSQL("select CLASSIFTAREFA from TAREFA order by CODIGOTAREFA");
        for (ds->First(); !ds->Eof(); ds->Next()) r << ds->FieldByName("CLASSIFTAREFA").AsString();
        return r;
    }
    // Kept as a QVariant because the tests must tell a null mask from an empty one.
    QVariant Mascara() { return Valor("OPCAOSISTEMA", "MASCCLASSIFTAREFA", {}); }
    // Returns the lines by value, so they outlive a reset of FProcesso; the process itself must
    // exist when this is called.
    QList<TnLinhaMensagem> Mensagens() const {
        return dynamic_cast<TnDMPowerParam*>(FProcesso.get())->Mensagem.Linhas();
    }
    void Recusar(const char* tabela) {
        // The trigger, and on PostgreSQL its function too, has a fixed name, so the caller must
        // drop it before calling this again. It fires per updated row: an update that matches no
        // row still passes.
        if (EhPostgreSQL()) {
            Executar("create function recusar() returns trigger as $$ begin raise exception 'gravação bloqueada'; "
                     "end $$ language plpgsql");
            Executar(QStringLiteral("create trigger recusar before update on %1 for each row execute function recusar()")
                         .arg(tabela)
                         .toUtf8());
        } else {
            // In SQLite, abort undoes the failing statement but leaves the transaction and its
            // earlier updates standing. Only a rollback by the process can bring those back.
            Executar(QStringLiteral("create trigger recusar before update on %1 "
                                    "begin select raise(abort, 'gravação bloqueada'); end")
                         .arg(tabela)
                         .toUtf8());
        }
    }
    // Declaring this overload hides the base class's Executar, so the using line below is needed
    // to keep plain string literals going there.
    void Executar(const QByteArray& sql) { FConexao->ExecuteDirect(QString::fromUtf8(sql)); }
    using TnTesteTarefas::Executar;

    std::unique_ptr<TnDM> FProcesso;
    std::unique_ptr<TnDialogoRoteiro> FRoteiro;
};

const QStringList Plano = {"1", "1.01", "1.02", "2", "2.01", "2.02"};

}  // namespace

TEST_F(AlterarClassifTarefa, LaysEveryCodeOutAnewAndStoresTheMask) {
    // Creating the process first lets the test look at the form before the run; the Alterar calls
    // below then work on this same object, so p stays valid.
    TnVyrDPAlterarClassifTarefa& p = Processo();
    EXPECT_EQ(p.GetValues("pMascAtual"), "9.99.999");
    EXPECT_FALSE(p.EdEnabledField("pMascAtual"));
    // The third level shrinks from three digits to one, which is accepted because no code in Plano
    // reaches that level.
    EXPECT_EQ(Alterar("99.999.9"), "");
    EXPECT_EQ(Classificacoes(), QStringList({"01", "01.001", "01.002", "02", "02.001", "02.002"}));
    EXPECT_EQ(Mascara().toString(), "99.999.9");
    EXPECT_EQ(FRoteiro->Perguntas(), QStringList({nMensagem("nVyrSAlterarEstrPTarefaAtencao") + "\r\n" +
                                                  nMensagem("nVyrSAlterarEstrPTarefaConfirmacao")}));
    EXPECT_EQ(FRoteiro->Avisos(), QStringList({"Operação concluída!"}));
    // A completed run leaves two lines, the count of codes laid out and the elapsed time. Only the
    // start of the second is checked, as the time varies.
    ASSERT_EQ(p.Mensagem.Count(), 2);
    EXPECT_EQ(p.Mensagem.Linhas()[0].Tipo, 4);
    EXPECT_EQ(p.Mensagem.Linhas()[0].Texto, nMensagem("nVyrSAlterarEstrPTarefaResultado", 6));
    EXPECT_EQ(p.Mensagem.Linhas()[1].Tipo, 1);
    EXPECT_TRUE(p.Mensagem.Linhas()[1].Texto.startsWith("Tempo decorrido: "));
    EXPECT_FALSE(FConexao->InTransaction());

    // The form follows: a second run compares against the new mask.
    EXPECT_EQ(p.GetValues("pMascAtual"), "99.999.9");
    EXPECT_EQ(Alterar("99.999.9"), "");
    // One line and not three: the messages of the first run are cleared when the same process runs
    // again.
    EXPECT_EQ(p.Mensagem.Count(), 1);
    EXPECT_EQ(p.Mensagem.Linhas()[0].Texto, nMensagem("nVyrSAlterarEstrPTarefaMascIgual"));
    // And back: the codes keep their values whatever the widths, first-level
    // codes included.
    const QString erro = Alterar("9.99.999");
    // Narrowing works when only leading zeros are lost: 01.001 returns to 1.01.
    EXPECT_EQ(erro, "") << erro.toStdString();
    EXPECT_EQ(Classificacoes(), Plano);
}

// Refused or told before the plan is read: nothing is asked or written.
TEST_F(AlterarClassifTarefa, MaskChecksInOrder) {
    // Ten, ten and eight digits plus two dots make 30, the longest mask accepted. Adding one more
    // 9 keeps the format valid, so the 31-character case can fail on length alone.
    const QString trinta = "9999999999.9999999999.99999999";
    ASSERT_EQ(trinta.size(), 30);
    const struct {
        const char* Caso;
        QString Mascara;
        bool SemMascaraAtual;
        const char* Mensagem;
        bool Recusada;
    } casos[] = {
        {"31 caracteres", trinta + "9", false, "nVyrSAlterarEstrPTarefaMascMaior", true},
        {"ponto duplo", "9..99", false, "nVyrSAlterarEstrPTarefaMascFormatoIvalido", true},
        {"letra", "9.a9", false, "nVyrSAlterarEstrPTarefaMascFormatoIvalido", true},
        {"vazia", "  ", false, "nVyrSAlterarEstrPTarefaMascNaoInformada", true},
        {"sem máscara atual", "99.999", true, "nVyrSAlterarEstrPTarefaInexistente", true},
        // Digits have no case; blanks around it do not make it another mask.
        {"a mesma", " 9.99.999 ", false, "nVyrSAlterarEstrPTarefaMascIgual", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Every case sets the stored mask itself, and does so before the reset, because the
        // process reads the mask as it is created.
        Executar(c.SemMascaraAtual ? "update OPCAOSISTEMA set MASCCLASSIFTAREFA = null"
                                   : "update OPCAOSISTEMA set MASCCLASSIFTAREFA = '9.99.999'");
        FProcesso.reset();
        const QString erro = Alterar(c.Mascara);
        if (c.Recusada) {
            EXPECT_EQ(erro, nMensagem(c.Mensagem));
            EXPECT_EQ(Mensagens().size(), 0);
        } else {
            EXPECT_EQ(erro, "");
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_EQ(Mensagens()[0].Tipo, 1);
            EXPECT_EQ(Mensagens()[0].Texto, nMensagem(c.Mensagem));
        }
        // The script had "Sim" ready, so an empty list shows that the run ended before reaching
        // the question.
        EXPECT_TRUE(FRoteiro->Perguntas().isEmpty());
        EXPECT_EQ(Classificacoes(), Plano);
        EXPECT_EQ(Mascara().isNull(), c.SemMascaraAtual);
        if (!c.SemMascaraAtual) {
            EXPECT_EQ(Mascara().toString(), "9.99.999");
        }
    }
    // Thirty characters pass.
    Executar("update OPCAOSISTEMA set MASCCLASSIFTAREFA = '9.99.999'");
    FProcesso.reset();
    EXPECT_EQ(Alterar(trinta), "");
    EXPECT_EQ(Mascara().toString(), trinta);
    // Index 1 is the code 1.01; both of its levels grow to ten digits and the unused third level
    // adds nothing.
    EXPECT_EQ(Classificacoes().value(1), "0000000001.0000000001");
}

// A code the new mask cannot keep stops the run at it; everything stays.
TEST_F(AlterarClassifTarefa, ACodeTheMaskWouldBreakChangesNothing) {
    Executar("insert into TAREFA (CODIGOTAREFA, TIPOTAREFA, CLASSIFTAREFA, DESCRTAREFA, DESCRTAREFARESUM, "
             "PERIODOTAREFA, VCTOSABDOMFER) values (7, 1, '2.12', 'Rescisões', 'Rescisões', 0, 0), "
             "(8, 2, '2.12.001', 'Homologação', 'Homologação', 4, 0)");
    // Tasks 7 and 8 have the highest keys, so their codes come at the end of the list.
    const QStringList plano = Plano + QStringList{"2.12", "2.12.001"};
    const struct {
        const char* Mascara;
        const char* Classificacao;
    } casos[] = {{"9.9.999", "2.12"}, {"9.99", "2.12.001"}, {"99.999", "2.12.001"}};
    // With 9.9.999 the 12 of 2.12 does not fit in one digit, and the run stops there before
    // 2.12.001. The other two masks can hold 2.12, as 2.12 or 02.012, but have no third level for
    // the 001.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mascara);
        FProcesso.reset();
        const QString erro = Alterar(c.Mascara);
        const QString prefixo = nMensagem("nVyrSAlterarEstrPTarefaErroFinal") + "\r\n" +
                                nMensagem("nVyrSAlterarEstrPTarefaErroFormato", c.Classificacao, "");
        // The comparison stops before "(resultado", since what follows holds the text the process
        // worked out and is not known here.
        EXPECT_TRUE(erro.startsWith(prefixo.left(prefixo.indexOf("(resultado")))) << erro.toStdString();
        EXPECT_EQ(Classificacoes(), plano);
        EXPECT_EQ(Mascara().toString(), "9.99.999");
        EXPECT_EQ(Mensagens().size(), 0);
        EXPECT_FALSE(FConexao->InTransaction());
        EXPECT_EQ(dynamic_cast<TnVyrDPAlterarClassifTarefa*>(FProcesso.get())->GetValues("pMascAtual"), "9.99.999");
    }
}

// A refused write undoes the classifications already written and the mask.
TEST_F(AlterarClassifTarefa, AFailedWriteRollsEverythingBack) {
    const struct {
        const char* Tabela;
        const char* Mensagem;   // after the prefix
    } casos[] = {{"TAREFA", "nVyrSAlterarEstrPTarefaQuebraEstrutura"}, {"OPCAOSISTEMA", nullptr}};
    // Blocking TAREFA stops the run at a code. Blocking OPCAOSISTEMA stops only the storing of the
    // mask, so the codes can be written and the unchanged Plano shows that none were kept.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tabela);
        Recusar(c.Tabela);
        FProcesso.reset();
        const QString erro = Alterar("99.999.9");
        const QString prefixo = nMensagem("nVyrSAlterarEstrPTarefaErroFinal") + "\r\n";
        EXPECT_TRUE(erro.startsWith(prefixo + (c.Mensagem ? nMensagem(c.Mensagem) : QString()))) << erro.toStdString();
        // The database's own error text has to reach the user along with the process's message.
        EXPECT_TRUE(erro.contains("gravação bloqueada")) << erro.toStdString();
        EXPECT_EQ(Classificacoes(), Plano);
        EXPECT_EQ(Mascara().toString(), "9.99.999");
        EXPECT_FALSE(FConexao->InTransaction());
        // PostgreSQL names the table when dropping a trigger and will not drop the function while
        // the trigger depends on it, hence this order.
        Executar(EhPostgreSQL() ? QStringLiteral("drop trigger recusar on %1").arg(c.Tabela).toUtf8()
                                : QByteArray("drop trigger recusar"));
        if (EhPostgreSQL()) Executar("drop function recusar()");
    }
}

TEST_F(AlterarClassifTarefa, AnswerNoWritesNothingAnEmptyPlanTakesTheMaskWithoutAsking) {
    // Answering no is not a refusal: nothing is thrown, so the text is empty and only the single
    // question shows that the run got that far.
    EXPECT_EQ(Alterar("99.999.9", "Não"), "");
    EXPECT_EQ(FRoteiro->Perguntas().size(), 1);
    EXPECT_EQ(Classificacoes(), Plano);
    EXPECT_EQ(Mascara().toString(), "9.99.999");
    EXPECT_EQ(Mensagens().size(), 0);

    Executar("delete from TAREFA");
    // Without the reset the next call would carry on with the process that was answered "Não".
    FProcesso.reset();
    EXPECT_EQ(Alterar("99.999.9"), "");
    // With no code to change there is nothing to confirm, yet the mask is stored and the run
    // reports a result of 0.
    EXPECT_TRUE(FRoteiro->Perguntas().isEmpty());
    EXPECT_EQ(Mascara().toString(), "99.999.9");
    EXPECT_EQ(dynamic_cast<TnDMPowerParam*>(FProcesso.get())->GetValues("pMascAtual"), "99.999.9");
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens()[0].Texto, nMensagem("nVyrSAlterarEstrPTarefaResultado", "0"));
    EXPECT_EQ(FRoteiro->Avisos(), QStringList({"Operação concluída!"}));
}

TEST_F(AlterarClassifTarefa, WithoutACurrentMaskItIsOpenToTyping) {
    Executar("update OPCAOSISTEMA set MASCCLASSIFTAREFA = null");
    TnVyrDPAlterarClassifTarefa& p = Processo();
    EXPECT_EQ(p.GetValues("pMascAtual"), "");
    // The field is open only while no mask is stored; once one is read it becomes read-only, as
    // checked after ConfigurarForm.
    EXPECT_TRUE(p.EdEnabledField("pMascAtual"));
    EXPECT_TRUE(p.NaoCriarTrans);
    // The form reads it again as it is built.
    Executar("update OPCAOSISTEMA set MASCCLASSIFTAREFA = '9.999'");
    // The process was created while the mask was null, so the new value appears only because
    // building the form reads it again.
    p.ConfigurarForm(FForm);
    EXPECT_EQ(p.GetValues("pMascAtual"), "9.999");
    EXPECT_FALSE(p.EdEnabledField("pMascAtual"));
    p.DestruirForm();
    QStringList nomes;
    for (int i = 0; i < p.npqPowerParam.GetCount(); ++i)
        nomes << p.npqPowerParam.GetParams(i).Nome + "=" + p.npqPowerParam.GetParams(i).Caption;
    // The comparison is exact in order and in text, including the space at the end of the first
    // caption.
    EXPECT_EQ(nomes, QStringList({"pNewMasc=Nova Máscara ", "pMascAtual=Máscara Atual"}));
    const TnItemMenu& menu = nFindClass("TnVyrDPAlterarClassifTarefa")->Definicao().DefAdic.Menus.value(0);
    EXPECT_EQ(menu.Caption, "Alterar Estrutura das Tarefas");
    EXPECT_EQ(menu.Category, "15 Utilitários");
    EXPECT_EQ(menu.Index, 120);
    EXPECT_TRUE(menu.Separador);
}
