// Document types and documents per branch: the type register's defaults and
// limits, and the two processes that fill the documents per branch in bulk,
// with their counts, a refused row reported, and a failing database ending
// the run.
#include "nDireitoUsuario_U.h"
#include "nFDQuery_U.h"
#include "nVyrTesteTarefas.h"
#include "registers/nVyrDPAtualizarDoctoEstab_U.h"
#include "registers/nVyrDPTransportarDoctoEstab_U.h"

namespace {

// Company 1 has branches 1 and 2 from the base fixture and branch 3 from here; company 2 has only
// branch 1. With types 1 to 3 that makes four branches and twelve possible rows. DOCTOESTAB
// receives no rows here, so each test states its own starting point.
class DoctoEstab : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (1, 3, 'Filial Norte')");
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Oficina Silva')");
        Executar("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (2, 1, 'Matriz')");
        Executar("insert into TIPODOCTO (CODIGOTIPODOCTO, DESCRTIPODOCTO, DIASEMISSAODOCTO, DIASVALIDADE, "
                 "PAGINAINTERNET) values (1, 'Certidão Negativa Federal', 2, 180, 'www.receita.gov.br'), "
                 "(2, 'Alvará de Funcionamento', 15, 365, null), (3, 'CND do FGTS', 1, 30, null)");
    }

    // Parameters are text that accepts a range such as "1-3" or a list such as "2;3". The process
    // is returned after it has run, so the caller can read its messages and its count.
    TnVyrDPAtualizarDoctoEstab& Gerar(const char* empresas, const char* estabs, const char* tipos) {
        auto& p = Processo<TnVyrDPAtualizarDoctoEstab>("TnVyrDPAtualizarDoctoEstab");
        p.SetValues("pCodigoEmpresa", empresas);
        p.SetValues("pCodigoEstab1", estabs);
        p.SetValues("pCodigoTipoDocto", tipos);
        p.Executar();
        return p;
    }
    // The origin is always in company 1; only its branch varies. Companies and branches of the
    // destination take ranges like those of Gerar.
    TnVyrDPTransportarDoctoEstab& Duplicar(const char* origem, const char* empresas, const char* estabs) {
        auto& p = Processo<TnVyrDPTransportarDoctoEstab>("TnVyrDPTransportarDoctoEstab");
        p.SetValues("pCodigoEmpresaOrigem", "1");
        p.SetValues("pCodigoEstabOrigem", origem);
        p.SetValues("pCodigoEmpresaDestino", empresas);
        p.SetValues("pCodigoEstabDestino", estabs);
        p.Executar();
        return p;
    }
    // "company/branch/type" of every row, in key order.
    QStringList Linhas() {
        QStringList r;
        // The fixed order lets whole lists be compared, whatever order the process inserted the
        // rows in.
        auto ds = ExecutarSQL("select CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO from DOCTOESTAB "
                              "order by CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO");
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1/%2/%3").arg(ds->FieldByName("CODIGOEMPRESA").AsInteger())
                     .arg(ds->FieldByName("CODIGOESTAB").AsInteger())
                     .arg(ds->FieldByName("CODIGOTIPODOCTO").AsInteger());
        return r;
    }
};

}  // namespace

// Two branches and three types, some pairs there already: the count is the
// rows that were missing; a second run adds nothing.
TEST_F(DoctoEstab, GerarOffersEveryTypeToEveryBranchAndCountsTheNewRows) {
    // Two branches by three types are six pairs. Two are already there, so four are new.
    Executar("insert into DOCTOESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO) values (1, 1, 2), (1, 2, 1)");
    auto& p = Gerar("1", "1-2", "1-3");
    EXPECT_EQ(Linhas(), QStringList({"1/1/1", "1/1/2", "1/1/3", "1/2/1", "1/2/2", "1/2/3"}));
    EXPECT_EQ(LinhasMensagem(p), QStringList({"4 Foi(ram) gerado(s) 4 relacionamento(s).",
                                              "1 Operação concluída! Tempo decorrido"}));
    // Rows already present are passed over without an error, so running again is harmless to the
    // table and counts zero.
    EXPECT_EQ(LinhasMensagem(Gerar("1", "1-2", "1-3")).value(0), "4 Foi(ram) gerado(s) 0 relacionamento(s).");
}

TEST_F(DoctoEstab, GerarNarrowsByCompanyBranchAndType) {
    const struct {
        const char *Empresas, *Estabs, *Tipos;
        QStringList Esperado;
    } casos[] = {
        {"1", "3", "2;3", {"1/3/2", "1/3/3"}},
        {"1-2", "1", "1", {"1/1/1", "2/1/1"}},
        {"1-9", "1", "3", {"1/1/3", "2/1/3"}},
        {"1", "1-3", "4-9", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Empresas) + " " + c.Estabs + " " + c.Tipos);
        // Emptied for each case, so the rows found afterwards are exactly those this run generated
        // and their number must equal Gerados().
        Executar("delete from DOCTOESTAB");
        auto& p = Gerar(c.Empresas, c.Estabs, c.Tipos);
        EXPECT_EQ(Linhas(), c.Esperado);
        EXPECT_EQ(p.Gerados(), c.Esperado.size());
    }
}

// The origin among the destinations finds its own rows.
TEST_F(DoctoEstab, DuplicarCopiesTheOriginsTypesToTheOtherBranches) {
    // The origin holds types 1 and 3, and the ranges reach four branches: 1/1, 1/2, 1/3 and 2/1.
    // Four by two are eight pairs, of which three exist, so five are counted. Branch 1/1 is also
    // the origin and gains nothing.
    Executar("insert into DOCTOESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO) values (1, 1, 1), (1, 1, 3), "
             "(1, 3, 3)");
    auto& p = Duplicar("1", "1-9", "1-3");
    EXPECT_EQ(Linhas(), QStringList({"1/1/1", "1/1/3", "1/2/1", "1/2/3", "1/3/1", "1/3/3", "2/1/1", "2/1/3"}));
    EXPECT_EQ(LinhasMensagem(p), QStringList({"4 Foi(ram) atualizado(s) 5 relacionamento(s).",
                                              "1 Operação concluída! Tempo decorrido"}));
    // An origin without documents copies nothing and still reports.
    EXPECT_EQ(LinhasMensagem(Duplicar("2", "1", "1-3")), QStringList({"4 Foi(ram) atualizado(s) 0 relacionamento(s).",
                                                                      "1 Operação concluída! Tempo decorrido"}));
}

// A row the database refuses is reported with its reason and not counted;
// the run goes on with the rest.
TEST_F(DoctoEstab, ARefusedRowIsReportedAndTheRunGoesOn) {
    // The condition hits one pair only, type 3 at branch 2. Of the nine pairs asked for, eight are
    // written and counted.
    RecusarInsercao("DOCTOESTAB", "new.CODIGOTIPODOCTO = 3 and new.CODIGOESTAB = 2", "documento bloqueado");
    auto& p = Gerar("1", "1-3", "1-3");
    EXPECT_EQ(Linhas(), QStringList({"1/1/1", "1/1/2", "1/1/3", "1/2/1", "1/2/2", "1/3/1", "1/3/2", "1/3/3"}));
    const QStringList linhas = LinhasMensagem(p);
    // One line for the refused row, then the count, then the closing line.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith("0 O tipo de documento 3 não foi relacionado à empresa 1, matriz/filial 2: "))
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].contains("documento bloqueado")) << linhas[0].toStdString();
    EXPECT_EQ(linhas[1], "4 Foi(ram) gerado(s) 8 relacionamento(s).");

    // Branch 1 keeps its three types and the refusal is still in force. Copying them to branches 2
    // and 3 tries six rows, loses type 3 at branch 2 and counts five.
    Executar("delete from DOCTOESTAB where CODIGOESTAB <> 1");
    auto& d = Duplicar("1", "1", "2-3");
    EXPECT_EQ(d.Atualizados(), 5);
    EXPECT_EQ(LinhasMensagem(d).size(), 3);
}

// A database that fails (here: locked by another program, or the session
// ended) ends the run with its error; what was written before stays.
TEST_F(DoctoEstab, AFailingDatabaseEndsTheRun) {
    // On SQLite the second connection holds the lock; on PostgreSQL it reads the table after the
    // first session has been ended.
    std::unique_ptr<TnDMConexao> outra = NovaConexao();
    if (EhPostgreSQL()) {
        // The trigger ends the session that is inserting as soon as a row of branch 2 arrives,
        // when branch 1 has already been written.
        Executar("create function encerrar() returns trigger as $$ begin "
                 "if new.CODIGOESTAB = 2 then perform pg_terminate_backend(pg_backend_pid()); end if; "
                 "return new; end $$ language plpgsql");
        Executar("create trigger encerrar before insert on DOCTOESTAB for each row execute function encerrar()");
    } else {
        // Without a wait time the locked database fails at once instead of holding up the test.
        Executar("pragma busy_timeout = 0");
        outra->StartTransaction();
        // The uncommitted insert takes SQLite's write lock, which lasts until the rollback below.
        // The process therefore cannot write even its first row.
        outra->ExecuteDirect("insert into TIPODOCTO (CODIGOTIPODOCTO, DESCRTIPODOCTO, DIASEMISSAODOCTO, "
                             "DIASVALIDADE) values (9, 'Trava', 1, 1)");
    }
    EXPECT_THROW(Gerar("1", "1-2", "1-3"), EnErro);
    if (!EhPostgreSQL()) {
        outra->RollBack();
        EXPECT_TRUE(Linhas().isEmpty());
        return;
    }
    // The test's own session is gone, so the global connection is pointed at the second one for
    // Linhas() to read through.
    nDMConexao = outra.get();
    // The three rows of branch 1 remain although the run failed, so they were not part of one
    // transaction with the rest.
    EXPECT_EQ(Linhas(), QStringList({"1/1/1", "1/1/2", "1/1/3"}));
    // Put back before the test ends, because outra is destroyed there and the global would point
    // at a dead connection.
    nDMConexao = FConexao.get();
}

TEST_F(DoctoEstab, BothProcessesRunAsJobs) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    const struct {
        QStringList Argumentos;
        QString Esperado;
    } casos[] = {
        {{"TnVyrDPAtualizarDoctoEstab", "pCodigoEmpresa=1", "pCodigoEstab1=1", "pCodigoTipoDocto=1;3"},
         "Foi(ram) gerado(s) 2 relacionamento(s)."},
        {{"TnVyrDPTransportarDoctoEstab", "pCodigoEmpresaOrigem=1", "pCodigoEstabOrigem=1",
          "pCodigoEmpresaDestino=1", "pCodigoEstabDestino=1-3"},
         "Foi(ram) atualizado(s) 4 relacionamento(s)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Argumentos.join(' ').toStdString());
        const TnSaida s = RodarNvyr(c.Argumentos);
        ASSERT_EQ(s.Codigo, 0) << s.Erro.toStdString() << s.Linhas.join('\n').toStdString();
        ASSERT_EQ(s.Linhas.size(), 2);
        EXPECT_EQ(s.Linhas[0], c.Esperado);
        EXPECT_TRUE(s.Linhas[1].startsWith("Operação concluída! Tempo decorrido: "));
    }
    // Branch and type are left out, so the job ends with code 1 and writes nothing. The table
    // keeps the 2 + 4 rows of the jobs before it.
    const TnSaida s = RodarNvyr({"TnVyrDPAtualizarDoctoEstab", "pCodigoEmpresa=1"});
    EXPECT_EQ(s.Codigo, 1);
    EXPECT_EQ(Linhas().size(), 6);
}

// A new type takes the next free code; description and both day counts are
// required; the day counts hold every value their editors accept.
TEST_F(DoctoEstab, TypeRegisterProposesTheCodeAndRequiresItsFields) {
    TnClientDataSet& ds = *Abrir("TnVyrDMTipoDocto").nClientDataSet;
    ds.Append();
    // Types 1 to 3 exist, so 4 is proposed as soon as the row is appended.
    EXPECT_EQ(ds.FieldByName("CODIGOTIPODOCTO").AsInteger(), 4);
    // The Gravar after << runs only when the expectation fails, so a passing line saves once. The
    // refused row stays being entered, and the lines below fill it field by field as each missing
    // one is named.
    EXPECT_TRUE(Gravar(ds).startsWith("DESCRTIPODOCTO: ")) << Gravar(ds).toStdString();
    ds.FieldByName("DESCRTIPODOCTO").SetValue("Licença Ambiental");
    EXPECT_TRUE(Gravar(ds).startsWith("DIASEMISSAODOCTO: "));
    // Nine digits fit a 32-bit integer, whose limit is 2147483647. The value is read back from the
    // table to show it was stored whole.
    ds.FieldByName("DIASEMISSAODOCTO").SetValue(999999999);
    ds.FieldByName("DIASVALIDADE").SetValue(999999999);
    EXPECT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Valor("TIPODOCTO", "DIASEMISSAODOCTO", "CODIGOTIPODOCTO = 4").toLongLong(), 999999999);
    EXPECT_TRUE(Valor("TIPODOCTO", "PAGINAINTERNET", "CODIGOTIPODOCTO = 4").isNull());

    // The same company, branch and type only once.
    TnClientDataSet& de = *Abrir("TnVyrDMDoctoEstab").nClientDataSet;
    // The second pass enters the same key again. Its refusal begins with "erro" and not with a
    // field name, unlike the refusals tied to one field.
    for (const char* esperado : {"ok", "erro"}) {
        de.Append();
        de.FieldByName("CODIGOEMPRESA").SetValue(1);
        de.FieldByName("CODIGOESTAB").SetValue(2);
        de.FieldByName("CODIGOTIPODOCTO").SetValue(4);
        EXPECT_TRUE(Gravar(de).startsWith(esperado)) << Gravar(de).toStdString();
    }
    // The duplicate is still being entered and must be dropped before another row is appended.
    de.Cancel();
    de.Append();
    de.FieldByName("CODIGOEMPRESA").SetValue(1);
    de.FieldByName("CODIGOESTAB").SetValue(2);
    // Types now run from 1 to 4, so 8 does not exist and the refusal names the type field.
    de.FieldByName("CODIGOTIPODOCTO").SetValue(8);
    EXPECT_TRUE(Gravar(de).startsWith("CODIGOTIPODOCTO: ")) << Gravar(de).toStdString();
}
