// Contact generation: contacts and phones from branches, partners, the
// office's clients and the persons that are no client; found again on the next
// run by their source's key, with the counts in the message list; the sources
// and their conditions; the rights to the contact registers; the command line.
#include "nDireitoUsuario_U.h"
#include "nVyrTesteTarefas.h"
#include "registers/nVyrDPGerarContato_U.h"

namespace {

// Fixture that seeds a small set of branches, partners, clients and persons, runs the generation
// over it and reads the result back as plain strings. The seeded rows differ in what they lack
// (e-mail, area code, phone, company), so each expected list also shows which rows or values are
// left out. Tests compare whole lists, so a contact or phone too many fails as surely as a missing
// one.
class GerarContato : public TnTesteTarefas {
protected:
    void SetUp() override {
        // The base SetUp has to come first: the ESTAB statements below are updates and need the
        // branches already stored.
        TnTesteTarefas::SetUp();
        // User 1 gets true here and no right is granted to it, yet the generation runs; the rights
        // test switches to a user with false.
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("update ESTAB set DDDFONE = 11, NUMEROFONE = 33330001, EMAIL = 'matriz@padaria.com' "
                 "where CODIGOESTAB = 1");
        // Branch 2 has a fax but gets no e-mail: it must yield two phone rows and a contact whose
        // e-mail reads as empty.
        Executar("update ESTAB set DDDFONE = 11, NUMEROFONE = 33330002, DDDFAX = 11, NUMEROFAX = 33330003 "
                 "where CODIGOESTAB = 2");
        // Partner 1 has phone, extension and fax; the extension 5 is expected on both rows.
        // Partner 2 has a number without an area code, so a contact is expected but no phone.
        Executar("insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DDDFONE, NUMEROFONE, RAMAL, DDDFAX, "
                 "NUMEROFAX, EMAIL) values (1, 1, 'Carlos Prado', 11, 99990001, 5, 11, 99990002, 'carlos@prado.com'), "
                 "(1, 2, 'Dora Sem Fone', null, 99990003, null, null, null, null)");
        // Person 21 is tied to client 12 below, so only person 20 is left as a source of its own.
        Executar("insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, DDDFONE, NUMEROFONE, EMAIL) values "
                 "(20, 'Papelaria Central', 31, 44440000, 'vendas@papelaria.com'), (21, 'Eva Cliente', 31, 44440001, null)");
        // Client 11 belongs to company 1 and must yield no contact. Client 12 has no phone of its
        // own, and the one of its person 21 is not expected in its place.
        Executar("insert into CLIENTE (CODIGOCLIENTE, RAZAOSOCIALCLIENTE, DDDFONECLIENTE, NUMEROFONECLIENTE, "
                 "EMAILCLIENTE, CODIGOEMPRESA, CODIGOESTAB, CODIGOPESSOA) values "
                 "(10, 'Escritório Cliente', 21, 22220000, 'contato@cliente.com', null, null, null), "
                 "(11, 'Cliente da Padaria', 21, 22220001, null, 1, null, null), "
                 "(12, 'Eva Cliente', null, null, null, null, null, 21)");
    }

    // Creates a new process for each call, so nothing set in an earlier run carries over. The
    // returned reference points into FProcesso and is valid only until the next call, which
    // replaces that object.
    TnVyrDPGerarContato& Gerar(const QString& tipo, const QList<QPair<QString, QString>>& outros = {}) {
        FProcesso = CriarDM("TnVyrDPGerarContato");
        auto* p = dynamic_cast<TnVyrDPGerarContato*>(FProcesso.get());
        EXPECT_NE(p, nullptr);
        p->SetValues("pTipoGeracao", tipo);
        for (const auto& [nome, valor] : outros) p->SetValues(nome, valor);
        p->Executar();
        return *p;
    }

    // "name: email" of every contact and "code ddd fone ramal obs" of every phone.
    QStringList Contatos() {
        QStringList r;
        // Ordering by code gives the order of creation, which lets the tests address an expected
        // contact by its position.
        auto ds = ExecutarSQL("select CODIGOCONTATO, NOMECONTATO, EMAIL from CONTATO order by CODIGOCONTATO");
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName("NOMECONTATO").AsString() + ": " + ds->FieldByName("EMAIL").AsString();
        return r;
    }
    QStringList Fones() {
        QStringList r;
        // The name comes from the joined contact, so a renamed contact shows its new name here
        // too. Sorting by number within a contact puts 33330002 of branch 2 before its fax
        // 33330003.
        auto ds = ExecutarSQL("select C.NOMECONTATO, F.DDD, F.FONE, F.RAMAL, F.OBSERVFONECONTATO from CONTATOFONE F "
                              "join CONTATO C on C.CODIGOCONTATO = F.CODIGOCONTATO order by F.CODIGOCONTATO, F.FONE");
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1 (%2) %3 r%4 %5").arg(ds->FieldByName("NOMECONTATO").AsString(),
                                                        ds->FieldByName("DDD").AsString(), ds->FieldByName("FONE").AsString(),
                                                        ds->FieldByName("RAMAL").AsString(),
                                                        ds->FieldByName("OBSERVFONECONTATO").AsString()).trimmed();
        return r;
    }

    // Owns the last process, keeping it alive after Gerar returns so that its messages and counts
    // can still be read.
    std::unique_ptr<TnDM> FProcesso;
};

// Seven contacts: two branches, two partners, clients 10 and 12, then person 20. The second-run
// test changes positions 0 and 2, so the order matters.
const QStringList TodosContatos = {"Matriz: matriz@padaria.com", "Filial Centro: ", "Carlos Prado: carlos@prado.com",
                                   "Dora Sem Fone: ", "Escritório Cliente: contato@cliente.com", "Eva Cliente: ",
                                   "Papelaria Central: vendas@papelaria.com"};
const QStringList TodosFones = {"Matriz (11) 33330001 r0", "Filial Centro (11) 33330002 r0",
                                "Filial Centro (11) 33330003 r0 Fax", "Carlos Prado (11) 99990001 r5",
                                "Carlos Prado (11) 99990002 r5 Fax", "Escritório Cliente (21) 22220000 r0",
                                "Papelaria Central (31) 44440000 r0"};

}  // namespace

TEST_F(GerarContato, FirstRunGeneratesTheSecondUpdates) {
    TnVyrDPGerarContato& p = Gerar("0;1;2;3");
    EXPECT_EQ(LinhasMensagem(p), QStringList({"4 Foi(ram) gerado(s) 7 contatos(s).", "4 Foi(ram) atualizado(s) 0 contato(s).",
                                              "1 Operação concluída! Tempo decorrido"}));
    EXPECT_EQ(Contatos(), TodosContatos);
    EXPECT_EQ(Fones(), TodosFones);
    // The source's key is stored in the contact: company and branch for a branch, the person's
    // code for a person. The second run depends on it, as names may change.
    EXPECT_EQ(Valor("CONTATO", "CODIGOEMPRESA, CODIGOESTAB", "NOMECONTATO = 'Filial Centro'").toList(), QVariantList({1, 2}));
    EXPECT_EQ(Valor("CONTATO", "CODIGOPESSOA", "NOMECONTATO = 'Papelaria Central'").toInt(), 20);

    // A contact renamed by hand keeps its name; a branch without e-mail keeps
    // the e-mail the contact has; another e-mail replaces it.
    Executar("update CONTATO set NOMECONTATO = 'Padaria - Matriz' where NOMECONTATO = 'Matriz'");
    Executar("update ESTAB set EMAIL = null where CODIGOESTAB = 1");
    Executar("update SOCIO set EMAIL = 'carlos@novo.com' where CODIGOSOCIO = 1");
    // The same four sources, now given by name instead of "0;1;2;3"; both forms must select alike.
    TnVyrDPGerarContato& q = Gerar("Filial;Sócio;Cliente;Fornecedor/Cliente");
    EXPECT_EQ(LinhasMensagem(q).mid(0, 2),
              QStringList({"4 Foi(ram) gerado(s) 0 contatos(s).", "4 Foi(ram) atualizado(s) 7 contato(s)."}));
    QStringList esperados = TodosContatos;
    esperados[0] = "Padaria - Matriz: matriz@padaria.com";
    esperados[2] = "Carlos Prado: carlos@novo.com";
    EXPECT_EQ(Contatos(), esperados);
    esperados = TodosFones;
    esperados[0] = "Padaria - Matriz (11) 33330001 r0";
    EXPECT_EQ(Fones(), esperados);   // no phone twice
}

TEST_F(GerarContato, SourcesFollowTheirChecksAndConditions) {
    // Each count follows from the seed: with "0;1" and branch 2, one branch plus both partners
    // gives 3; with company 2 nothing matches, giving 0.
    const struct {
        const char* Tipo;
        QList<QPair<QString, QString>> Outros;
        int Gerados;
    } casos[] = {
        {"0", {{"pCodigoEstab1", "2"}}, 1},
        {"0;1", {{"pCodigoEstab1", "2"}}, 3},   // the partners without the branch condition
        {"0;1", {{"pCodigoEmpresa", "2"}}, 0},
        {"1", {{"pCodigoSocio1", "1"}}, 1},
        {"2", {{"pCodigoEstab1", "1"}}, 2},     // disabled: no branch is read
        {"2", {{"pCodigoCliente1", "12"}}, 1},
        {"3", {}, 1},                           // the person who is a client is no source
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        // Each case starts with no contacts, since one left from the case before would be found by
        // its key and counted as updated, not generated. Phones go first because they refer to
        // contacts.
        Executar("delete from CONTATOFONE");
        Executar("delete from CONTATO");
        TnVyrDPGerarContato& p = Gerar(c.Tipo, c.Outros);
        EXPECT_EQ(p.Gerados(), c.Gerados);
    }
    // With clients as the only source, the conditions on company, branch and partner are disabled
    // and only the client's stays open.
    TnVyrDPGerarContato& p = Gerar("2");
    EXPECT_FALSE(p.EdEnabledField("pCodigoEmpresa"));
    EXPECT_FALSE(p.EdEnabledField("pCodigoEstab1"));
    EXPECT_FALSE(p.EdEnabledField("pCodigoSocio1"));
    EXPECT_TRUE(p.EdEnabledField("pCodigoCliente1"));
}

TEST_F(GerarContato, RefusedWithoutTheRightsToTheContactRegisters) {
    FConexao->DefinirUsuario(2, "bruno", false);
    // No right, then each of the two alone: neither register's right is enough without the other.
    const QStringList direitos[] = {{}, {"actTnVyrDMContato"}, {"actTnVyrDMContatoFone"}};
    for (const QStringList& concedidos : direitos) {
        SCOPED_TRACE(concedidos.join(',').toStdString());
        // Clears the previous pass's grant; otherwise the third pass would hold both rights and
        // the run would be accepted.
        Executar("delete from USUARIODIREITO");
        for (const QString& d : concedidos) nDMDireitoUsuario.DefinirDireito(*FConexao, 2, d, true);
        try {
            Gerar("0");
            ADD_FAILURE() << "ran without the rights";
        } catch (const EnErro& e) {
            // The text is compared only up to "Contatos, so the rest of the register's title is
            // left open.
            EXPECT_TRUE(e.Mensagem().startsWith("O usuário bruno não tem permissão para \"Contatos"))
                << e.Mensagem().toStdString();
        }
        EXPECT_TRUE(Contatos().isEmpty());
    }
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "actTnVyrDMContato", true);
    nDMDireitoUsuario.DefinirDireito(*FConexao, 2, "actTnVyrDMContatoFone", true);
    // With both rights the same call generates the two branches, so the refusals above came from
    // the rights alone.
    EXPECT_EQ(Gerar("0").Gerados(), 2);
}

TEST_F(GerarContato, RunsFromTheCommandLine) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    const TnSaida s = RodarNvyr({"TnVyrDPGerarContato", "pTipoGeracao=0;1", "pCodigoEmpresa=1"});
    ASSERT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    // Stops the test on a wrong count, because the lines are indexed below.
    ASSERT_EQ(s.Linhas.size(), 3);
    // Two branches and two partners of company 1 make 4. The command line prints the text without
    // the type number that LinhasMensagem puts in front.
    EXPECT_EQ(s.Linhas[0], "Foi(ram) gerado(s) 4 contatos(s).");
    EXPECT_EQ(s.Linhas[1], "Foi(ram) atualizado(s) 0 contato(s).");
    EXPECT_TRUE(s.Linhas[2].startsWith("Operação concluída! Tempo decorrido: "));
}
