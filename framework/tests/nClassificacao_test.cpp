/*
 * Tests the checks that keep a chart of accounts a proper tree when a row is inserted, changed or
 * deleted. The fixture fills a small table and activates a TnClassification over it, which loads a
 * copy of the rows; the checks work on that copy and raise a message when the tree would break.
 * The tests compare these messages through Falha, then follow the calls that keep the copy in step
 * with the table: Adicionar, SincroDeletar and Refresh.
 */
#include "nClassificacao_U.h"
#include "nExcecao_U.h"
#include "nTesteBanco.h"

#include <QStringList>

namespace {

// The literals hold accented letters, so they are decoded as UTF-8 before they are compared with
// the messages.
QString T(const char* s) { return QString::fromUtf8(s); }

const char* const Existente = "Conta existente!";
const char* const FaltaAnterior = "Falta conta título nivel anterior!";
const char* const UmNivelTitulo = "Contas c/ 1 nível devem ser Título!";
const char* const FaltaTitulo = "Falta conta título!";
const char* const NaoEncontrada = "Conta não encontrada!";
const char* const SobreTitulo = "Classificação já existe para conta título!";
const char* const Subordinadas = "Conta com subordinadas no plano!";

// The message a check raised; "" when it passed.
template <class F>
QString Falha(F&& checagem) {
    // Only EnErro counts as a refusal; an exception of another type leaves the helper and fails
    // the test.
    try {
        checagem();
        return {};
    } catch (const EnErro& e) {
        return e.Mensagem();
    }
}

// 1 Receitas (title) > 1.01 (title) > 1.01.001 (analytic); 1.02 (analytic); 2 (title, empty).
class Classificacao : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        FConexao->ExecuteDirect("create table PLANO (CODIGO integer not null primary key, TIPO smallint not null, "
                                "CLASSIF varchar(30) not null)");
        // TIPO is stored as 1 or 2, one more than the 0 or 1 that CheckInsert and CheckUpdate take
        // for the same kinds.
        FConexao->ExecuteDirect("insert into PLANO (CODIGO, TIPO, CLASSIF) values (1, 1, '1'), (2, 1, '1.01'), "
                                "(3, 2, '1.01.001'), (4, 2, '1.02'), (5, 1, '2')");
        Plano.NomeTabela = "PLANO";
        Plano.Classificacao = "CLASSIF";
        Plano.TipoConta = "TIPO";
        Plano.ChaveLocal = "CODIGO";
        Plano.SetConexao(FConexao.get());
        // Activation comes last because it reads the table through the names and the connection
        // set above.
        Plano.SetAtivo(true);
    }
    TnClassification Plano;
};

}  // namespace

TEST_F(Classificacao, InsertKeepsTheTree) {
    ASSERT_EQ(Plano.Quantidade(), 5);
    struct {
        const char* classif;
        int tipo;   // 0 title, 1 analytic
        const char* falha;
    } const casos[] = {
        {"1.01.002", 1, ""},
        {"1.03", 0, ""},
        {"3", 0, ""},
        {"2.01", 1, ""},
        {"1.01.001", 1, Existente},
        {"1.02", 0, Existente},
        {"1.01", 0, Existente},
        {"1.01", 1, SobreTitulo},       // an analytic row on a title's code
        {"3.01", 1, FaltaAnterior},
        {"1.03.001", 1, FaltaAnterior},
        {"1.02.001", 1, FaltaTitulo},   // the level above is analytic
        {"3", 1, UmNivelTitulo},
        {"", 1, ""},                    // left to the required-field check
    };
    // The cases share one unchanged copy, since a check that passes adds nothing: "1.03" is
    // accepted, yet "1.03.001" after it still lacks the level above.
    for (const auto& c : casos)
        EXPECT_EQ(Falha([&] { Plano.CheckInsert(T(c.classif), c.tipo); }), T(c.falha)) << c.classif;
}

// Each case names a stored row by its key and gives it a new code and type. The row itself is left
// out of the comparison, so row 3 may keep "1.01.001" while row 4 may not take it.
TEST_F(Classificacao, UpdateKeepsTheTree) {
    struct {
        int chave;
        const char* classif;
        int tipo;
        const char* falha;
    } const casos[] = {
        {3, "1.01.001", 1, ""},             // unchanged: does not collide with itself
        {3, "1.01.005", 1, ""},
        {4, "2.01", 1, ""},
        {4, "1.02", 0, ""},                 // analytic without subordinates becomes a title
        {5, "3", 0, ""},
        {4, "1.01.001", 1, Existente},
        {3, "1.01", 1, SobreTitulo},
        {3, "1.01.001.1", 1, FaltaAnterior},   // cannot sit under its own former code
        {3, "1.02.001", 1, FaltaTitulo},
        {5, "2", 1, UmNivelTitulo},
        {2, "1.01", 1, Subordinadas},       // a title with subordinates turned analytic
        {2, "1.03", 0, Subordinadas},       // or moved away from them
        {1, "9", 0, Subordinadas},
        {99, "1.01.009", 1, NaoEncontrada},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Falha([&] { Plano.CheckUpdate(T(c.classif), c.tipo, {c.chave}); }), T(c.falha))
            << c.chave << " " << c.classif;
}

TEST_F(Classificacao, DeleteKeepsTheTree) {
    struct {
        int chave;
        const char* falha;
    } const casos[] = {
        {3, ""}, {4, ""}, {5, ""}, {2, Subordinadas}, {1, Subordinadas}, {99, NaoEncontrada},
    };
    // Row 2 is refused because of row 3 beneath it, although the check on row 3 has just passed:
    // passing does not take a row out of the copy.
    for (const auto& c : casos) EXPECT_EQ(Falha([&] { Plano.CheckDelete({c.chave}); }), T(c.falha)) << c.chave;
    EXPECT_EQ(Plano.Quantidade(), 5);   // checks alone change nothing
}

TEST_F(Classificacao, FlagsAndMessagesOfTheOwner) {
    // With this flag a one-level code may be analytic: the same two requests give the one-level
    // message in the tests above. Row 5 can change its type because nothing lies below "2".
    Plano.PrimeiroNivelAnalitico = true;
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("3", 1); }), QString());
    EXPECT_EQ(Falha([&] { Plano.CheckUpdate("2", 1, {5}); }), QString());

    // The first level must now be a single digit, whatever the levels below: "10.01" fails for its
    // "10", and "01" fails although its number is 1.
    Plano.PrimeiroNivel1 = true;
    for (const char* c : {"10", "10.01", "01"})
        EXPECT_EQ(Falha([&] { Plano.CheckInsert(T(c), 0); }), Plano.MsgPrimeiroNivel1) << c;
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("3", 0); }), QString());

    // The texts are changed after activation and still appear, so a check takes the message at the
    // moment it fails.
    Plano.MsgTituloExistente = T("Custo existente!");
    Plano.MsgComSubordinadasNoPlano = T("Custo com subordinadas no plano!");
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("1.02", 1); }), T("Custo existente!"));
    EXPECT_EQ(Falha([&] { Plano.CheckDelete({1}); }), T("Custo com subordinadas no plano!"));
}

TEST_F(Classificacao, CopyFollowsTheRegister) {
    // After a post the register hands the stored type (1 title, 2 analytic).
    Plano.Adicionar("1.01.002", "6", 2);
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("1.01.002", 1); }), T(Existente));
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("1.01.002.1", 1); }), T(FaltaTitulo));

    // An edited row replaces its entry: its former code is free again.
    Plano.Adicionar("1.01.007", "3", 2);
    // Still 6: key 3 was already in the copy, so its entry changed from "1.01.001" to "1.01.007"
    // and none was added.
    EXPECT_EQ(Plano.Quantidade(), 6);
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("1.01.001", 1); }), QString());
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("1.01.007", 1); }), T(Existente));

    // After a delete the row CheckDelete passed leaves the copy.
    Plano.CheckDelete({3});
    // Without an argument it removes the row that the last CheckDelete accepted, so that call has
    // to come first.
    Plano.SincroDeletar();
    EXPECT_EQ(Falha([&] { Plano.CheckUpdate("1.01.007", 1, {3}); }), T(NaoEncontrada));
    // A key given as text removes that entry without a check before it.
    Plano.SincroDeletar("6");
    EXPECT_EQ(Falha([&] { Plano.CheckDelete({2}); }), QString());   // no subordinates left
    // Rows 1, 2, 4 and 5 remain of the six entries, after keys 3 and 6 have left.
    EXPECT_EQ(Plano.Quantidade(), 4);

    // Refresh reads the table again.
    FConexao->ExecuteDirect("insert into PLANO (CODIGO, TIPO, CLASSIF) values (7, 2, '2.05')");
    Plano.Refresh();
    // The table never lost row 3 and never got key 6, as those calls touched only the copy. Its
    // five first rows and the new row 7 make 6.
    EXPECT_EQ(Plano.Quantidade(), 6);
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("2.05", 1); }), T(Existente));
    // Row 5 could be deleted before; now "2.05" lies below its "2".
    EXPECT_EQ(Falha([&] { Plano.CheckDelete({5}); }), T(Subordinadas));
}

TEST_F(Classificacao, InactiveChecksNothing) {
    // Each check below would refuse its request on an active plan: "1.02" exists, key 99 does not,
    // and row 1 has subordinates. Inactive, they all pass.
    Plano.SetAtivo(false);
    EXPECT_EQ(Plano.Quantidade(), 0);
    EXPECT_EQ(Falha([&] { Plano.CheckInsert("1.02", 1); }), QString());
    EXPECT_EQ(Falha([&] { Plano.CheckUpdate("9.9", 1, {99}); }), QString());
    EXPECT_EQ(Falha([&] { Plano.CheckDelete({1}); }), QString());
    // Refresh does not activate: the copy stays empty.
    Plano.Refresh();
    EXPECT_EQ(Plano.Quantidade(), 0);

    // Activation uses the framework's connection when none was given.
    TnClassification outro;
    outro.NomeTabela = "PLANO";
    outro.Classificacao = "CLASSIF";
    outro.TipoConta = "TIPO";
    outro.ChaveLocal = "CODIGO";
    outro.SetAtivo(true);
    EXPECT_EQ(outro.Quantidade(), 5);
    // Without key fields the rows cannot be told apart, so activation has to fail. The plan is
    // made inactive first so that the next SetAtivo(true) really activates again.
    outro.ChaveLocal.clear();
    outro.SetAtivo(false);
    EXPECT_THROW(outro.SetAtivo(true), EnErro);
    EXPECT_FALSE(outro.Ativo());
}

TEST_F(Classificacao, CompoundKey) {
    FConexao->ExecuteDirect("create table PLANOEMP (EMPRESA integer not null, CODIGO integer not null, "
                            "TIPO smallint not null, CLASSIF varchar(30) not null, primary key (EMPRESA, CODIGO))");
    // CODIGO 1 occurs in both companies with the same classification, so only the pair of columns
    // identifies a row.
    FConexao->ExecuteDirect("insert into PLANOEMP values (1, 1, 1, '1'), (2, 1, 1, '1'), (1, 2, 2, '1.01')");
    TnClassification p;
    p.NomeTabela = "PLANOEMP";
    p.Classificacao = "CLASSIF";
    p.TipoConta = "TIPO";
    // The order of the names here is the order of the values in each key below: {1, 2} is EMPRESA
    // 1, CODIGO 2.
    p.ChaveLocal = "EMPRESA;CODIGO";
    p.SetConexao(FConexao.get());
    p.SetAtivo(true);
    EXPECT_EQ(TnClassification::TextoChave({1, 2}), T("1;2"));
    EXPECT_EQ(Falha([&] { p.CheckUpdate("1.01", 1, {1, 2}); }), QString());
    // There is a company 2 and there is a code 2, but no row with both, so a match on one part of
    // the key is not enough.
    EXPECT_EQ(Falha([&] { p.CheckUpdate("1.01", 1, {2, 2}); }), T(NaoEncontrada));
    EXPECT_EQ(Falha([&] { p.CheckDelete({1, 2}); }), QString());
    EXPECT_EQ(Falha([&] { p.CheckDelete({1, 1}); }), T(Subordinadas));
}
