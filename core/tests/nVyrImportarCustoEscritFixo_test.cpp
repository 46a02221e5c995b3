// Fixed costs imported from the accounting entries: each side on an item's
// account one row, split by its cost-centre lines into departments, credits
// negative; the month replaced, kept or left on the user's answer, in one
// transaction; synthetic items refused; the run as a job.
#include "nDecimal_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nPacote_U.h"
#include "nVyrTesteTarefas.h"
#include "nVyrTesteCustoFixo.h"
#include "costs/nVyrDPImportarCustoEscritFixo_U.h"

#include <QFileInfo>

namespace {

// Text goes straight into TnDecimal, so amounts such as 80.05 reach the database without passing
// through a double.
QVariant Dinheiro(const char* texto) { return TnDecimal::DeTexto(texto).ParaVariant(); }

// Each test starts from the same plan, departments and eight entries, then runs the import on
// them. A change to one seeded row shifts the expected rows, the sequences and the count of 7 used
// throughout.
class ImportarCustoEscritFixo : public TnTesteTarefas {
protected:
    // The base SetUp must come first, as the statements below need its connection. If the packages
    // report errors, the ASSERT leaves SetUp and the test body is not run.
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // The link under /proc resolves to the running test binary, so the packages are looked for
        // in its directory whatever the working directory is.
        FPacotes.Abrir(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath(),
                       "nVyrDepts");
        ASSERT_TRUE(FPacotes.Erros().isEmpty()) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99'");
        // Items 2 and 4 share account 3011 under companies 1 and 2, so a match on the account
        // alone would mix them. Item 1 is the synthetic one, on account 100; item 6 has neither
        // company nor account.
        Executar("insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                 "CODIGOEMPRESA, CONTACTB) values (1, 1, '1', 'Despesas', 1, 100), (2, 2, '1.01', 'Aluguel', 1, 3011), "
                 "(3, 2, '1.02', 'Energia', 1, 3012), (4, 2, '1.03', 'Aluguel filial', 2, 3011), "
                 "(5, 2, '1.04', 'Caixa', 1, 2001), (6, 2, '1.05', 'Sem conta', null, null)");
        // Centre 10 is department 1 in company 1 and department 3 in company 2. No department has
        // centre 30, which entry 3 uses.
        Executar("insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO, CODIGOEMPRESA, "
                 "CODIGOCENTROCUSTO) values (1, 'Fiscal', 50, 1, 10), (2, 'Pessoal', 30, 1, 20), "
                 "(3, 'Filial', 20, 2, 10)");
        // May's entries, one on each side of the range, another company's.
        Lancamento(1, 1, "2024-05-01", 3011, 2001, "100", {});
        // The debit of 250.50 becomes two rows of item 3: 150.30 for department 1 and 100.20 for
        // department 2.
        Lancamento(1, 2, "2024-05-15", 3012, {}, "250.50", {{3012, 10, "150.30"}, {3012, 20, "100.20"}});
        Lancamento(1, 3, "2024-05-31", 3011, 9999, "80.05", {{3011, 30, "80.05"}});
        // This entry and the next lie one day outside May on either side; their 500 and 600 must
        // appear in no expected row.
        Lancamento(1, 4, "2024-06-01", 3011, {}, "500", {});
        Lancamento(1, 5, "2024-04-30", 3011, {}, "600", {});
        Lancamento(2, 6, "2024-05-10", 3011, {}, "42.42", {{3011, 10, "42.42"}});
        Lancamento(1, 7, "2024-05-20", 100, {}, "10", {});
        // Only the line on the side's own account counts: the credit on 3012 gives -30 for
        // department 2, while the 3011 line gives item 2 nothing.
        Lancamento(1, 8, "2024-05-20", {}, 3012, "30", {{3012, 20, "30"}, {3011, 10, "30"}});
    }
    // The dialogue script is a local of the test body and is gone by now, so the global pointer to
    // it is cleared before anything else runs.
    void TearDown() override {
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
        FPacotes.FecharTodos();
    }
    struct Rateio {
        int Conta;
        int Centro;
        const char* Valor;
    };
    // An empty QVariant leaves that side of the entry null. The amounts in rateios are not checked
    // against valor, so the caller must keep them adding up.
    void Lancamento(int empresa, int chave, const char* data, QVariant debito, QVariant credito, const char* valor,
                    const QList<Rateio>& rateios) {
        ExecutarSQL("insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, "
                    "CONTACTBCRED, VALORLCTOCTB) values (:e, :c, 1, :d, :db, :cr, :v)",
                    {empresa, chave, QDate::fromString(data, Qt::ISODate), debito, credito, Dinheiro(valor)}, false);
        for (const Rateio& r : rateios)
            ExecutarSQL("insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOGER, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, "
                        "CODIGOCENTROCUSTO, VALORLCTOGER) values (:e, :g, :c, :d, :conta, :cc, :v)",
                        {empresa, ++FLinhaGer, chave, QDate::fromString(data, Qt::ISODate), r.Conta,
                         qint64(r.Centro), Dinheiro(r.Valor)},
                        false);
    }
    // Seeds a row of June 2024 without a department, which Linhas shows as "-".
    void Fixo(int custo, int seq, const char* valor) {
        ExecutarSQL("insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, SEQCUSTO, VALORCUSTO) "
                    "values ('2024-06-01', :i, :s, :v)",
                    {custo, seq, Dinheiro(valor)}, false);
    }
    // Only sets the parameters; the caller runs Executar. That leaves room to change data first or
    // to catch what the run raises. By default May's entries are booked under June.
    TnVyrDPImportarCustoEscritFixo& Importar(const char* compet = "06/2024", const char* ini = "01/05/2024",
                                            const char* fim = "31/05/2024") {
        auto& p = Processo<TnVyrDPImportarCustoEscritFixo>("TnVyrDPImportarCustoEscritFixo");
        p.SetValues("pCompet", compet);
        p.SetValues("pDataIni", ini);
        p.SetValues("pDataFim", fim);
        return p;
    }
    static QStringList Linhas() { return nVyrLinhasCustoFixo(); }
    // Kind and text of each message, the closing line's time cut off.
    static QStringList Mensagens(const TnDMPowerParam& p) {
        QStringList r;
        // Text without the separator comes through whole, so one cut serves every message.
        for (const TnLinhaMensagem& l : p.Mensagem.Linhas())
            r << QString::number(l.Tipo) + " " + l.Texto.section(QStringLiteral(" Tempo decorrido"), 0, 0);
        return r;
    }

    // What May's entries make of June.
    const QStringList Importados{"2024-06-01 2/1 - 100,00",  "2024-06-01 2/2 - 80,05",   "2024-06-01 3/1 1 150,30",
                                 "2024-06-01 3/2 2 100,20",  "2024-06-01 3/3 2 -30,00",  "2024-06-01 4/1 3 42,42",
                                 "2024-06-01 5/1 - -100,00"};
    // The leading digit is the message's Tipo, as Mensagens writes it. Entry 3 causes this one:
    // its row is still written, without a department.
    const QString Centro = "1 Empresa - 0001 / Centro de Custo - 0030 Não possuí relacionamento com departamento";
    const QString Sintetico = "0 Empresa - 0001 / Conta - 100 / Custo - 1: " + nMensagem("nVyrSLctoSintetico");
    TnPacotes FPacotes;
    // Numbers the cost-centre lines across all entries of a test, so no two share a key.
    int FLinhaGer = 0;
};

}  // namespace

TEST_F(ImportarCustoEscritFixo, MenuEntryAndParameters) {
    EXPECT_EQ(AcoesDoMenu(5, "ImportarCustoEscritFixo"),
              QStringList({"actTnVyrDPImportarCustoEscritFixo|10 Movimentos\\25 Custos e Produtividade|4|1"}));
    EXPECT_TRUE(AcoesDoMenu(2, "ImportarCustoEscritFixo").isEmpty());
    auto& p = Importar();
    EXPECT_EQ(p.npqPowerParam.Caption, "Importar Custos Fixos - Contabilidade");
    for (const char* nome : {"pCompet", "pDataIni", "pDataFim"}) EXPECT_TRUE(p.EdRequiredField(nome)) << nome;
    EXPECT_TRUE(p.NaoCriarTrans);
}

// Sides split by their centres' lines, credits negative, sequences per item;
// the range's ends included; June as competence of May's entries; another
// company's centre 10 is its own department; a synthetic item refused.
TEST_F(ImportarCustoEscritFixo, EntriesBecomeFixedCostsPerItemAndDepartment) {
    // The script holds no answers: June has no rows yet, so no question is expected.
    TnDialogoRoteiro roteiro;
    nDefinirServicoDialogo(&roteiro);
    auto& p = Importar();
    p.Executar();
    EXPECT_TRUE(roteiro.Perguntas().isEmpty());
    EXPECT_EQ(Linhas(), Importados);
    // The 7 includes the row whose centre has no department, but not entry 7, which is refused for
    // its synthetic item.
    EXPECT_EQ(Mensagens(p), QStringList({Centro, Sintetico, "4 Custos Fixos gerados: 7", "1 Operação concluída!"}));
    EXPECT_EQ(p.Recusados(), 1);
    EXPECT_FALSE(FConexao->InTransaction());
}

TEST_F(ImportarCustoEscritFixo, NothingToImport) {
    TnDialogoRoteiro roteiro;
    nDefinirServicoDialogo(&roteiro);
    // With a row already in June, a run that reached the question would ask it, so the empty list
    // of questions below proves something.
    Fixo(2, 1, "999");
    auto& vazio = Importar("06/2024", "01/01/2023", "31/12/2023");
    vazio.Executar();
    EXPECT_EQ(Mensagens(vazio), QStringList({"0 Não foram encontrados registros na contabilidade para importação"}));
    // Entries on no item's account: the month is not asked about.
    auto& semItem = Importar("06/2024", "01/06/2024", "01/06/2024");
    // Entry 4 is the only one on 1 June. Moving its debit to account 4444, which no item has,
    // leaves an entry in the range that yields no row.
    Executar("update LCTOCTB set CONTACTBDEB = 4444 where CHAVELCTOCTB = 4");
    semItem.Executar();
    // Entries were found, so the run closes normally with a count of 0 instead of the "not found"
    // message above.
    EXPECT_EQ(Mensagens(semItem), QStringList({"4 Custos Fixos gerados: 0", "1 Operação concluída!"}));
    EXPECT_TRUE(roteiro.Perguntas().isEmpty());
    EXPECT_EQ(Linhas(), QStringList({"2024-06-01 2/1 - 999,00"}));
}

// "Sim" replaces every row of the month, typed or imported, also on a rerun;
// "Não" appends after each item's highest sequence; "Cancelar" leaves all.
TEST_F(ImportarCustoEscritFixo, TheMonthIsReplacedKeptOrLeftOnTheAnswer) {
    const struct {
        const char* Resposta;
        QStringList Junho;
        QStringList Mensagens;
    } casos[] = {
        {"Sim", Importados,
         {"1 Total registros excluídos: 3", Centro, Sintetico, "4 Custos Fixos gerados: 7", "1 Operação concluída!"}},
        {"Não",
         {"2024-06-01 2/1 - 999,00", "2024-06-01 2/2 - 12,00", "2024-06-01 2/3 - 100,00", "2024-06-01 2/4 - 80,05",
          "2024-06-01 3/1 1 150,30", "2024-06-01 3/2 2 100,20", "2024-06-01 3/3 2 -30,00", "2024-06-01 4/1 3 42,42",
          "2024-06-01 5/5 - 1,00", "2024-06-01 5/6 - -100,00"},
         {Centro, Sintetico, "4 Custos Fixos gerados: 7", "1 Operação concluída!"}},
        {"Cancelar", {"2024-06-01 2/1 - 999,00", "2024-06-01 2/2 - 12,00", "2024-06-01 5/5 - 1,00"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        // Every case starts from the same three rows. Item 5 holds only sequence 5, so "Não" must
        // go on with 6; counting its rows would give 2.
        Executar("delete from CUSTOESCRITFIXO");
        Fixo(2, 1, "999");
        Fixo(2, 2, "12");
        Fixo(5, 5, "1");
        TnDialogoRoteiro roteiro({c.Resposta});
        nDefinirServicoDialogo(&roteiro);
        auto& p = Importar();
        // The QString makes this a comparison of text; two const char* would compare addresses.
        // Cancelling leaves Executar through EnAbort, with no messages.
        if (c.Resposta == QString("Cancelar"))
            EXPECT_THROW(p.Executar(), EnAbort);
        else
            p.Executar();
        EXPECT_EQ(roteiro.Perguntas(), QStringList({"Existem dados na competência 06/2024. Deseja excluir os dados?"}));
        EXPECT_EQ(Linhas(), c.Junho);
        EXPECT_EQ(Mensagens(p), c.Mensagens);
    }
    // A rerun answered "Sim" ends with the same rows.
    TnDialogoRoteiro denovo({"Sim", "Sim"});
    // Two answers are needed because the "Cancelar" case left its three rows in June: the first
    // run asks about those, the second about the 7 just imported.
    nDefinirServicoDialogo(&denovo);
    Importar().Executar();
    auto& p = Importar();
    p.Executar();
    EXPECT_EQ(Linhas(), Importados);
    EXPECT_EQ(Mensagens(p).first(), "1 Total registros excluídos: 7");
}

// A row the database refuses undoes the deletion too.
TEST_F(ImportarCustoEscritFixo, AFailureLeavesTheMonthAsItWas) {
    Fixo(2, 1, "999");
    Fixo(3, 1, "5");
    const QStringList antes = Linhas();
    // Only item 4's row is refused, so the other items' rows are acceptable and must still not
    // remain.
    RecusarInsercao("CUSTOESCRITFIXO", "new.CODIGOCUSTOESCRIT = 4", "custo bloqueado");
    TnDialogoRoteiro roteiro({"Sim"});
    nDefinirServicoDialogo(&roteiro);
    auto& p = Importar();
    try {
        p.Executar();
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL() << "gravou";
    } catch (const EnBanco& e) {
        EXPECT_TRUE(e.Mensagem().contains("custo bloqueado")) << e.Mensagem().toStdString();
    }
    EXPECT_EQ(Linhas(), antes);
    EXPECT_FALSE(FConexao->InTransaction());
    // The deletion was undone, so its count must not be reported either.
    EXPECT_EQ(p.Mensagem.Count(), 0);
}

TEST_F(ImportarCustoEscritFixo, RunsFromTheCommandLine) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    // Entry 7 would be refused for its synthetic item and fail the job; without it the exit code
    // can be 0.
    Executar("delete from LCTOCTB where CHAVELCTOCTB = 7");
    Fixo(2, 1, "999");
    // The seeded row makes June occupied, so the question arises and --answer supplies the reply.
    const TnSaida s = RodarNvyr({"TnVyrDPImportarCustoEscritFixo", "pCompet=06/2024", "pDataIni=01/05/2024",
                                 "pDataFim=31/05/2024", "--answer", "Sim"});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString() << s.Linhas.join('\n').toStdString();
    EXPECT_TRUE(s.Linhas.contains("Total registros excluídos: 1")) << s.Linhas.join('\n').toStdString();
    EXPECT_TRUE(s.Linhas.contains("Custos Fixos gerados: 7"));
    EXPECT_EQ(Linhas(), Importados);
    // A synthetic item's entry fails the job once the rest is written.
    Executar("update CUSTOESCRIT set TIPOCUSTOESCRIT = 1 where CODIGOCUSTOESCRIT = 5");
    // July has no rows, so no answer is passed. Item 5 is now synthetic, so the credit side of
    // entry 1 is refused: 6 rows are written and the exit code is 1.
    const TnSaida r = RodarNvyr({"TnVyrDPImportarCustoEscritFixo", "pCompet=07/2024", "pDataIni=01/05/2024",
                                 "pDataFim=31/05/2024"});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_TRUE(r.Linhas.contains("Custos Fixos gerados: 6")) << r.Linhas.join('\n').toStdString();
}
