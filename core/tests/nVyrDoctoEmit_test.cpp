// Requests and issued documents: the dates an issued document is offered,
// the order its dates must keep, the next request saved with it in one
// transaction, and the request's web page.
#include "nDialogo_U.h"
#include "nMensagens_U.h"
#include "nPaginaInternet_U.h"
#include "nVyrTesteTarefas.h"
#include "registers/nVyrDMDoctoEmit_U.h"
#include "registers/nVyrDMDoctoSolic_U.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QDate D(const char* iso) { return QDate::fromString(iso, Qt::ISODate); }

class DoctoEmit : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into TIPODOCTO (CODIGOTIPODOCTO, DESCRTIPODOCTO, DIASEMISSAODOCTO, DIASVALIDADE, "
                 "PAGINAINTERNET) values (1, 'Certidão Negativa Federal', 2, 180, 'www.receita.gov.br'), "
                 "(2, 'Alvará de Funcionamento', 15, 365, null), (3, 'CND do FGTS', 1, 30, 'C:\\caixa\\cnd.exe')");
        Executar("insert into DOCTOESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO) values (1, 1, 1), (1, 1, 3), "
                 "(1, 2, 2)");
        nDefinirServicoDialogo(&FRoteiro);
    }
    void TearDown() override {
        nDefinirServicoDialogo(nullptr);
        FAbrirUrl = nullptr;
        TnTesteTarefas::TearDown();
    }

    // The register, on a form or without one.
    TnVyrDMDoctoEmit& Emitidos(bool comForm = true) {
        auto& dm = Abrir<TnVyrDMDoctoEmit>("TnVyrDMDoctoEmit");
        if (comForm) dm.ConfigurarForm(FForm);
        return dm;
    }
    static void Documento(TnClientDataSet& ds, int estab, int tipo, const char* emissao) {
        ds.Append();
        ds.FieldByName("CODIGOEMPRESA").SetValue(1);
        ds.FieldByName("CODIGOESTAB").SetValue(estab);
        ds.FieldByName("CODIGOTIPODOCTO").SetValue(tipo);
        ds.FieldByName("DATAEMISSAODOCTO").SetValue(D(emissao));
    }
    void Solicitacao(int tipo, const char* data, const char* solicitado) {
        ExecutarSQL("insert into DOCTOSOLIC (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO, DATASOLICDOCTO, SOLICITADO) "
                    "values (1, 1, :t, :d, :s)",
                    {tipo, D(data), solicitado}, false);
    }
    // "yyyy-mm-dd:solicitado" of every request of branch 1, in date order.
    QStringList Solicitacoes(int tipo) {
        QStringList r;
        auto ds = ExecutarSQL("select DATASOLICDOCTO, SOLICITADO from DOCTOSOLIC where CODIGOESTAB = 1 and "
                              "CODIGOTIPODOCTO = :t order by DATASOLICDOCTO",
                              {tipo});
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName("DATASOLICDOCTO").AsDate().toString(Qt::ISODate) + ":" +
                     ds->FieldByName("SOLICITADO").AsString();
        return r;
    }
    static void Entrar(TnField& campo) { campo.OnEnter(campo); }
    int ContarEmitidos() {
        return ExecutarSQL("select count(*) as N from DOCTOEMIT")->FieldByName("N").AsInteger();
    }

    TnDialogoRoteiro FRoteiro;
};

}  // namespace

// 30 days of validity from 10 January: 9 February, proposed again when the
// issue date moves, but a date the user typed stays.
TEST_F(DoctoEmit, DueDateFollowsTheValidityUnlessTyped) {
    TnClientDataSet& ds = *Emitidos(false).nClientDataSet;
    Documento(ds, 1, 3, "2025-01-10");
    TnField& vcto = ds.FieldByName("DATAVCTODOCTO");
    Entrar(vcto);
    EXPECT_EQ(vcto.AsDate(), D("2025-02-09"));
    ds.FieldByName("DATAEMISSAODOCTO").SetValue(D("2025-01-20"));
    Entrar(vcto);
    EXPECT_EQ(vcto.AsDate(), D("2025-02-19"));
    vcto.SetValue(D("2025-03-01"));
    Entrar(vcto);
    EXPECT_EQ(vcto.AsDate(), D("2025-03-01"));
    ASSERT_EQ(Gravar(ds), "ok");

    // Editing: a stored date the rule gave follows a new issue date; a typed one stays.
    Documento(ds, 1, 1, "2025-01-10");
    Entrar(vcto);
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Valor("DOCTOEMIT", "DATAVCTODOCTO", "CODIGOTIPODOCTO = 1").toDate(), D("2025-07-09"));
    for (const auto& [tipo, esperado] : {std::pair{1, D("2025-07-11")}, std::pair{3, D("2025-03-01")}}) {
        SCOPED_TRACE(tipo);
        ASSERT_TRUE(ds.Locate("CODIGOTIPODOCTO", {tipo}));
        ds.Edit();
        ds.FieldByName("DATAEMISSAODOCTO").SetValue(ds.FieldByName("DATAEMISSAODOCTO").AsDate().addDays(2));
        Entrar(vcto);
        EXPECT_EQ(vcto.AsDate(), esperado);
        ds.Cancel();
    }
}

// The latest request made for the same document up to the issue date;
// requests marked "Não" and later ones are passed over.
TEST_F(DoctoEmit, RequestDateProposedFromTheLatestRequestMade) {
    Solicitacao(3, "2024-12-01", "1");
    Solicitacao(3, "2025-01-05", "1");
    Solicitacao(3, "2025-01-08", "0");
    Solicitacao(3, "2025-01-15", "1");
    Solicitacao(1, "2025-01-09", "1");
    TnClientDataSet& ds = *Emitidos().nClientDataSet;
    const struct {
        int Tipo;
        const char* Emissao;
        QDate Esperada;
    } casos[] = {
        {3, "2025-01-10", D("2025-01-05")}, {3, "2025-01-05", D("2025-01-05")}, {3, "2025-01-20", D("2025-01-15")},
        {3, "2024-11-30", QDate()},         {1, "2025-01-10", D("2025-01-09")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Emissao);
        Documento(ds, 1, c.Tipo, c.Emissao);
        TnField& solic = ds.FieldByName("DATASOLICDOCTO");
        Entrar(solic);
        EXPECT_EQ(solic.AsDate(), c.Esperada);
        ds.Cancel();
    }
    // A date already there is kept.
    Documento(ds, 1, 3, "2025-01-20");
    ds.FieldByName("DATASOLICDOCTO").SetValue(D("2024-12-01"));
    Entrar(ds.FieldByName("DATASOLICDOCTO"));
    EXPECT_EQ(ds.FieldByName("DATASOLICDOCTO").AsDate(), D("2024-12-01"));
}

TEST_F(DoctoEmit, DatesMustKeepTheirOrder) {
    Solicitacao(3, "2025-01-10", "1");
    Solicitacao(3, "2025-01-12", "1");
    TnClientDataSet& ds = *Emitidos(false).nClientDataSet;
    const QString emissao = nMensagem("nVyrSDataEmissaoInvalida");
    const QString menorSolic = nMensagem("nVyrSDataVencimentoMenorSolic");
    const QString menorEmissao = nMensagem("nVyrSDataVencimentoMenorEmissao");
    const struct {
        const char *Solic, *Emissao, *Vcto;
        QString Esperado;
    } casos[] = {
        {"2025-01-10", "2025-01-10", "2025-02-09", "ok"},
        {"2025-01-12", "2025-01-11", "2025-02-09", "DATAEMISSAODOCTO: " + emissao},
        {"2025-01-12", "2025-01-12", "2025-01-12", "DATAVCTODOCTO: " + menorSolic},
        {nullptr, "2025-01-15", "2025-01-15", "ok"},
        {nullptr, "2025-01-16", "2025-01-15", "DATAVCTODOCTO: " + menorEmissao},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Emissao);
        Documento(ds, 1, 3, c.Emissao);
        if (c.Solic) ds.FieldByName("DATASOLICDOCTO").SetValue(D(c.Solic));
        ds.FieldByName("DATAVCTODOCTO").SetValue(D(c.Vcto));
        EXPECT_EQ(Gravar(ds), c.Esperado);
        ds.Cancel();
    }
    // A request of another document, and a type the branch does not keep, are refused.
    Documento(ds, 1, 1, "2025-01-20");
    ds.FieldByName("DATASOLICDOCTO").SetValue(D("2025-01-10"));
    ds.FieldByName("DATAVCTODOCTO").SetValue(D("2025-03-01"));
    EXPECT_TRUE(Gravar(ds).startsWith("DATASOLICDOCTO: ")) << Gravar(ds).toStdString();
    ds.Cancel();
    Documento(ds, 1, 2, "2025-01-20");
    ds.FieldByName("DATAVCTODOCTO").SetValue(D("2025-03-01"));
    EXPECT_TRUE(Gravar(ds).startsWith("CODIGOTIPODOCTO: ")) << Gravar(ds).toStdString();
}

// Saving a new document records its next request, in the same transaction.
TEST_F(DoctoEmit, NewDocumentRecordsItsNextRequest) {
    TnVyrDMDoctoEmit& dm = Emitidos();
    TnClientDataSet& ds = *dm.nClientDataSet;
    ASSERT_NE(dm.GerarNovaSolic(), nullptr);
    EXPECT_FALSE(dm.GerarNovaSolic()->Visivel());
    Documento(ds, 1, 3, "2025-01-10");
    for (TnControleForm* c : {dm.GerarNovaSolic(), dm.DataNovaSolic(), dm.GerarComoSolic()}) {
        EXPECT_TRUE(c->Visivel() && c->Habilitado()) << c->Nome.toStdString();
    }
    EXPECT_EQ(dm.GerarNovaSolic()->Texto(), "1");
    EXPECT_EQ(dm.GerarComoSolic()->Texto(), "0");
    EXPECT_TRUE(dm.DataNovaSolic()->Negrito());
    Entrar(ds.FieldByName("DATAVCTODOCTO"));
    // Without a date the document is not saved.
    EXPECT_EQ(Gravar(ds), "erro: " + nMensagem("nVyrSCampoDataNovaSolicNulo"));
    // The due date less the day the issue takes.
    dm.DataNovaSolic()->Entrou();
    EXPECT_EQ(dm.DataNovaSolic()->AsDate(), D("2025-02-08"));
    dm.GerarComoSolic()->Digitado("1");
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Solicitacoes(3), QStringList({"2025-02-08:1"}));
    EXPECT_FALSE(dm.GerarNovaSolic()->Visivel());
    EXPECT_TRUE(dm.DataNovaSolic()->Vazio());

    // A request already there for the date is not made twice, and says nothing.
    Documento(ds, 1, 3, "2025-01-11");
    ds.FieldByName("DATAVCTODOCTO").SetValue(D("2025-03-01"));
    dm.DataNovaSolic()->SetDate(D("2025-02-08"));
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Solicitacoes(3), QStringList({"2025-02-08:1"}));

    // "Não", and editing a stored document, make none.
    Documento(ds, 1, 3, "2025-01-12");
    ds.FieldByName("DATAVCTODOCTO").SetValue(D("2025-03-01"));
    dm.GerarNovaSolic()->Digitado("0");
    EXPECT_FALSE(dm.DataNovaSolic()->Habilitado());
    EXPECT_FALSE(dm.DataNovaSolic()->Negrito());
    ASSERT_EQ(Gravar(ds), "ok");
    ds.Edit();
    ds.FieldByName("NUMERODOCTO").SetValue("123");
    dm.DataNovaSolic()->SetDate(D("2025-02-20"));
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Solicitacoes(3), QStringList({"2025-02-08:1"}));
    EXPECT_EQ(ContarEmitidos(), 3);
    EXPECT_TRUE(FRoteiro.Avisos().isEmpty());
}

// A request the database refuses undoes the document with it; the row stays
// being entered, for the user to put right.
TEST_F(DoctoEmit, ARefusedNextRequestSavesNeither) {
    RecusarInsercao("DOCTOSOLIC", "1 = 1", "solicitação bloqueada");
    TnVyrDMDoctoEmit& dm = Emitidos();
    TnClientDataSet& ds = *dm.nClientDataSet;
    Documento(ds, 1, 3, "2025-01-10");
    ds.FieldByName("DATAVCTODOCTO").SetValue(D("2025-02-09"));
    dm.DataNovaSolic()->SetDate(D("2025-02-01"));
    const QString r = Gravar(ds);
    EXPECT_TRUE(r.startsWith("erro: ") && r.contains("solicitação bloqueada")) << r.toStdString();
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(ContarEmitidos(), 0);
    EXPECT_TRUE(Solicitacoes(3).isEmpty());
    dm.GerarNovaSolic()->Digitado("0");
    EXPECT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(ContarEmitidos(), 1);
}

// The request's type opens its page: a message without a type, nothing
// without a page, only web addresses handed on.
TEST_F(DoctoEmit, RequestOpensItsTypesWebPage) {
    QStringList abertos;
    FAbrirUrl = [&abertos](const QUrl& url) { abertos << url.toString(); };
    auto& dm = Abrir<TnVyrDMDoctoSolic>("TnVyrDMDoctoSolic");
    dm.ConfigurarForm(FForm);
    ASSERT_NE(FForm.Acoes().FindAction("actHomePage"), nullptr);
    TnClientDataSet& ds = *dm.nClientDataSet;
    dm.AbrirPaginaInternet();
    EXPECT_EQ(FRoteiro.Avisos(), QStringList({nMensagem("nVyrSPaginaInternet")}));
    ds.Append();
    ds.FieldByName("CODIGOTIPODOCTO").SetValue(2);
    dm.AbrirPaginaInternet();
    ds.FieldByName("CODIGOTIPODOCTO").SetValue(1);
    FForm.Acoes().FindAction("actHomePage")->Execute();
    EXPECT_EQ(abertos, QStringList({"http://www.receita.gov.br"}));
    ds.FieldByName("CODIGOTIPODOCTO").SetValue(3);
    EXPECT_THROW(dm.AbrirPaginaInternet(), EnErro);
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(FRoteiro.Avisos().size(), 1);
}

// A request takes a type any branch keeps; one no branch keeps is refused.
TEST_F(DoctoEmit, RequestTakesATypeSomeBranchKeeps) {
    TnClientDataSet& ds = *Abrir("TnVyrDMDoctoSolic").nClientDataSet;
    for (const auto& [tipo, esperado] : {std::pair{2, "ok"}, std::pair{4, "CODIGOTIPODOCTO: "}}) {
        ds.Append();
        ds.FieldByName("CODIGOEMPRESA").SetValue(1);
        ds.FieldByName("CODIGOESTAB").SetValue(1);
        ds.FieldByName("CODIGOTIPODOCTO").SetValue(tipo);
        ds.FieldByName("DATASOLICDOCTO").SetValue(D("2025-01-10"));
        EXPECT_EQ(ds.FieldByName("SOLICITADO").AsString(), "1");
        EXPECT_TRUE(Gravar(ds).startsWith(esperado)) << Gravar(ds).toStdString();
        ds.Cancel();
    }
}
