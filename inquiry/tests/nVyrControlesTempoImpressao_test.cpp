// The recording of usage time and printed pages as the program drives it:
// the recorder made by name, the manager counting, the print event fired.
#include "nAction_U.h"
#include "nConfig_U.h"
#include "nDBXDataModel_U.h"
#include "nDialogo_U.h"
#include "nGerenteTempoBase_U.h"
#include "nImpressaoRelatorio_U.h"
#include "nVyrDPControlesTempoImpressao_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// Fixture that plays the program around the recorder: it logs in a user, scripts the dialogs,
// makes the recorder on first use and feeds the connection's time manager from a clock of its own.
// Time reaches TEMPOUSO through Contar and then GravarTempo, or when the recorder ends; prints
// reach IMPRESSAORELAT through FDepoisImprimir, which is set only while a recorder is recording.
// Tests compare rows as text joined with bars.
class ControlesTempo : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", false);
        nDefinirServicoDialogo(&FDialogos);
    }
    // The recorder goes first, because its end still writes the time it counted and may show a
    // dialog; both the connection and the dialog service must be there for that.
    void TearDown() override {
        FGravador.reset();
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    // Made on first use, not in SetUp, so a test can change options beforehand, or reset FGravador
    // and get a new recorder from the next call.
    TnVyrDPControlesTempoImpressao& Gravador() {
        if (!FGravador) {
            std::unique_ptr<TnDM> dm = CriarDM("TnVyrDPControlesTempoImpressao");
            FGravador.reset(dynamic_cast<TnVyrDPControlesTempoImpressao*>(dm.release()));
            // A fixed day, the same one InserirTempo writes, so counted seconds can meet the rows
            // put in by hand.
            FGravador->Hoje = [] { return QDate(2026, 3, 10); };
        }
        return *FGravador;
    }
    // Makes the recorder if there is none. A test that needs the manager without a recorder must
    // ask nDMConexao for it directly.
    TnGerenteTempoBase& Gerente() {
        Gravador();
        return *nDMConexao->GerenteTempo();
    }
    // A screen of the company and activity, counted for ms milliseconds.
    void Contar(int empresa, int atividade, qint64 ms) {
        TnDM tela;
        tela.SetAtividade(atividade);
        // The company is not a property of the screen: the manager's entry gets it from this
        // external variable, so it is set before the screen is shown.
        nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", QString::number(empresa));
        TnGerenteTempoBase& g = Gerente();
        // In this mode the time counts with no user input, so the idle limit does not cut what a
        // test asks for.
        g.ContaSempre();
        g.Tela(&tela, FRelogio);
        FRelogio += ms;
        // Leaving the screen closes the interval, and does it before the local tela goes out of
        // scope.
        g.Tela(nullptr, FRelogio);
    }
    // "company|activity|origin|seconds" of each TEMPOUSO row.
    QStringList Tempos() {
        QStringList r;
        auto ds = ExecutarSQL("select CODIGOEMPRESA, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO from TEMPOUSO "
                              "order by CODIGOEMPRESA, CODIGOATIVIDADE, ORIGEMDADO");
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1|%2|%3|%4").arg(ds->Fields(0).AsString(), ds->Fields(1).AsString(),
                                                   ds->Fields(2).AsString(), ds->Fields(3).AsString());
        return r;
    }
    // User 1 and the day match SetUp and Hoje. With another user or day the row would not be the
    // one the recorder looks for.
    void InserirTempo(int empresa, int atividade, int origem, int segundos) {
        ExecutarSQL("insert into TEMPOUSO (DATAUSO, CODIGOEMPRESA, CODIGOUSUARIO, CODIGOATIVIDADE, ORIGEMDADO, "
                    "TEMPOUSO) values (:d, :e, 1, :a, :o, :s)",
                    {QDate(2026, 3, 10), empresa, atividade, origem, segundos}, false);
    }
    // "company|report|type|activity|pages|times" of each IMPRESSAORELAT row.
    QStringList Impressoes() {
        QStringList r;
        // Rows of one company and form type have no fixed order among themselves; a test that
        // makes such rows must sort the list itself.
        auto ds = ExecutarSQL("select CODIGOEMPRESA, NOMERELAT, CODIGOTIPOFORM, CODIGOATIVIDADE, QTDEPAGINA, "
                              "NUMEROVEZIMPRESSO from IMPRESSAORELAT order by CODIGOEMPRESA, CODIGOTIPOFORM");
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList campos;
            for (int i = 0; i < ds->FieldCount(); ++i) campos << ds->Fields(i).AsString();
            r << campos.join('|');
        }
        return r;
    }
    static TnImpressaoRelatorio Impressao(const QString& impressora, const QString& porta, int copias = 1) {
        TnImpressaoRelatorio i;
        i.NomeImpressora = impressora;
        i.Porta = porta;
        i.Copias = copias;
        i.NomeRelatorio = QStringLiteral("nVyrRRTarefa");
        i.Titulo = QStringLiteral("Relação de Tarefas");
        // Pages by company code. The zero is there on purpose: company 7 is still logged, as one
        // page per copy.
        i.ResumoPaginas = {{"5", 3}, {"7", 0}};
        return i;
    }

    TnDialogoRoteiro FDialogos;
    std::unique_ptr<TnVyrDPControlesTempoImpressao> FGravador;
    // Milliseconds handed to the manager in place of real time. It only grows, so one Contar
    // follows the other.
    qint64 FRelogio = 1000;
};

}  // namespace

TEST(CodigoObjeto, IsZlibsCrc32OfTheActionName) {
    // The value is above 2147483647, so the code has to be held as a 64-bit number and not turn
    // negative.
    EXPECT_EQ(nCodigoObjeto("actTnVyrDMTempoUso"), 2620448166LL);
    EXPECT_EQ(nCodigoObjeto("actTnVyrDMImpressaoRelat"), 560754731LL);
    EXPECT_EQ(nCodigoObjeto("actTnVyrDMTarefa"), 2856240273LL);
    TnActionList lista;
    TnAction& a = lista.Adicionar();
    a.Name = "actTnVyrDPVerificarTotalHoras";
    EXPECT_EQ(a.GerarHash(), 3937043517LL);
    a.Name = "outro";
    EXPECT_EQ(a.GerarHash(), 3937043517LL);   // made once and kept
}

TEST_F(ControlesTempo, SecondsAreWrittenOnceWholeAndTheRestKeepsCounting) {
    // 400 ms round to zero seconds: no row is written and the manager keeps them.
    Contar(3, 2, 400);
    Gravador().GravarTempo(Gerente());
    EXPECT_TRUE(Tempos().isEmpty());
    ASSERT_EQ(Gerente().GetTempoCount(), 1);
    EXPECT_EQ(Gerente().GetTempos(0).Milissegundos, 400);

    // 400 kept and 700 new make 1100 ms, written as 1 second. The counter then goes to zero, so
    // the odd 100 ms are not carried over.
    Contar(3, 2, 700);
    Gravador().GravarTempo(Gerente());
    EXPECT_EQ(Tempos(), QStringList({"3|2|1|1"}));
    EXPECT_EQ(Gerente().GetTempos(0).Milissegundos, 0);

    // Halves go to the even second; the seconds join the day's generated row.
    Contar(3, 2, 2500);
    // 2500 ms round to 2 and not 3, and 1 + 2 gives the 3 seconds expected.
    Gravador().GravarTempo(Gerente());
    EXPECT_EQ(Tempos(), QStringList({"3|2|1|3"}));
}

TEST_F(ControlesTempo, TypedRowsStayApartAndAlteredRowsTakeTheTimeOnce) {
    InserirTempo(3, 2, 2, 100);   // typed: never added to
    InserirTempo(4, 2, 1, 10);
    InserirTempo(4, 2, 4, 20);    // generated and altered: only one takes the time
    Contar(3, 2, 5000);
    Contar(4, 2, 6000);
    Gravador().GravarTempo(Gerente());
    // Company 3 has only a typed row, so its 5 seconds open a generated one beside it. Company 4
    // has both kinds, and the altered row takes the 6 seconds (20 + 6) while the generated one
    // stays at 10.
    EXPECT_EQ(Tempos(), QStringList({"3|2|1|5", "3|2|2|100", "4|2|1|10", "4|2|4|26"}));
}

TEST_F(ControlesTempo, IdleTimeComesFromTheSystemOptions) {
    EXPECT_EQ(Gerente().TempoOcioso(), 600000);   // TEMPOOCIOSIDADE null
    // Without a recorder, the next Gerente() builds a new one and the changed option takes effect:
    // 15 minutes are 900000 ms.
    FGravador.reset();
    Executar("update OPCAOSISTEMA set TEMPOOCIOSIDADE = 15");
    EXPECT_EQ(Gerente().TempoOcioso(), 900000);

    // In the automatic mode time past the idle time after the last input is not counted.
    TnDM tela;
    TnGerenteTempoBase& g = Gerente();
    g.Automatico();
    g.Entrada(0);
    g.Tela(&tela, 0);
    // The last input was at 0, so of the 1000000 ms on the screen only the first 900000 count.
    g.Contar(1000000);
    ASSERT_EQ(g.GetTempoCount(), 1);
    EXPECT_EQ(g.GetTempos(0).Milissegundos, 900000);
    // Once stopped, even the 5000 ms after a fresh input add nothing.
    g.PararContagem();
    g.Entrada(1000000);
    g.Contar(1005000);
    EXPECT_EQ(g.GetTempos(0).Milissegundos, 900000);
}

TEST_F(ControlesTempo, ARefusedWriteKeepsTheTimeInTheManager) {
    RecusarInsercao("TEMPOUSO", "new.CODIGOEMPRESA = 9", "empresa bloqueada");
    Contar(9, 1, 3000);
    Contar(8, 1, 2000);
    // One refused entry does not hold back the others: company 9 gets a dialog and keeps its 3000
    // ms for a later try, while company 8 is written and cleared.
    Gravador().GravarTempo(Gerente());
    EXPECT_EQ(Tempos(), QStringList({"8|1|1|2"}));
    ASSERT_EQ(FDialogos.Avisos().size(), 1);
    EXPECT_TRUE(FDialogos.Avisos()[0].startsWith("Problema na atualização do tempo de uso.\r\nCódigo empresa: 9\r\n"
                                                 "Código atividade: 1\r\nErro na inserção: "));
    EXPECT_TRUE(FDialogos.Avisos()[0].contains("empresa bloqueada"));
    EXPECT_EQ(Gerente().GetTempos(0).Milissegundos, 3000);
    EXPECT_EQ(Gerente().GetTempos(1).Milissegundos, 0);

    // The user's own transaction is never touched by a recording (SQLite
    // would keep the recording waiting behind its lock).
    if (!EhPostgreSQL()) return;
    FConexao->StartTransaction();
    Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Em curso')");
    Contar(8, 1, 1000);
    Gravador().GravarTempo(Gerente());
    FConexao->RollBack();
    // The rollback drops the company inserted above but not the recorded second: 2 + 1 = 3.
    EXPECT_EQ(Tempos(), QStringList({"8|1|1|3"}));
    EXPECT_TRUE(nDMSQLDataSet.PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 2").isNull());
}

TEST_F(ControlesTempo, OneRecorderAtATimeAndItsEndNeverFreesTheManager) {
    TnGerenteTempoBase* gerente = &Gerente();
    // Built while the first is recording, the second stays passive, and its end must leave the
    // first one's print event in place.
    std::unique_ptr<TnDM> segundo = CriarDM("TnVyrDPControlesTempoImpressao");
    EXPECT_TRUE(Gravador().Gravando());
    EXPECT_FALSE(dynamic_cast<TnVyrDPControlesTempoImpressao&>(*segundo).Gravando());
    segundo.reset();
    EXPECT_TRUE(static_cast<bool>(FDepoisImprimir));

    Contar(3, 2, 4000);
    FGravador.reset();   // writes what it counted, then lets go
    EXPECT_EQ(Tempos(), QStringList({"3|2|1|4"}));
    // Asked of the connection, since Gerente() would make a new recorder and set the print event
    // again.
    EXPECT_EQ(nDMConexao->GerenteTempo(), gerente);
    EXPECT_FALSE(static_cast<bool>(FDepoisImprimir));
}

TEST_F(ControlesTempo, OnlyPhysicalPrintersAreLoggedCopiesMultiplyingPages) {
    Gravador();
    // Each entry has either a plain printer name or a plain port, so one suspicious side alone
    // must be enough to leave the print out.
    const QList<TnImpressaoRelatorio> fora = {
        Impressao("Epson", "FILE:"),       Impressao("Epson", "xpsport:"),
        Impressao("Epson", "USB-PDF"),     Impressao("Meu PDF Writer", "LPT1"),
        Impressao("Microsoft Document Writer", "LPT1"), Impressao("Epson", "PDF"),
    };
    for (const TnImpressaoRelatorio& i : fora) FDepoisImprimir(i);
    // Same printer and port as the print logged below; only the file name keeps this one out.
    TnImpressaoRelatorio arquivo = Impressao("Epson", "Epson");
    arquivo.Arquivo = "/tmp/saida.pdf";
    FDepoisImprimir(arquivo);
    EXPECT_TRUE(Impressoes().isEmpty());

    // Two copies: 3 pages become 6 for company 5, and the zero pages of company 7 count as one,
    // giving 2. The last column counts copies, not print calls.
    FDepoisImprimir(Impressao("Epson", "Epson", 2));
    EXPECT_EQ(Impressoes(), QStringList({"5|rRRTarefa|1|0|6|2", "7|rRRTarefa|1|0|2|2"}));
    FDepoisImprimir(Impressao("Epson", "Epson", 2));
    EXPECT_EQ(Impressoes(), QStringList({"5|rRRTarefa|1|0|12|4", "7|rRRTarefa|1|0|4|4"}));

    // Character mode turns form type 1 into 2; a numeric type is taken as is.
    TnImpressaoRelatorio caracter = Impressao("Epson", "Epson");
    caracter.ModoCaracter = true;
    caracter.ResumoPaginas = {{"5", 1}};
    FDepoisImprimir(caracter);
    caracter.TipoFormulario = "3";
    FDepoisImprimir(caracter);
    // Company 5 now has form types 1, 2 and 3 ahead of company 7, so the second and third rows are
    // the two new ones.
    EXPECT_EQ(Impressoes().mid(1, 2), QStringList({"5|rRRTarefa|2|0|1|1", "5|rRRTarefa|3|0|1|1"}));
}

TEST_F(ControlesTempo, ACompanyThatIsNoNumberIsLoggedAsZeroAfterSaying) {
    Gravador();
    TnImpressaoRelatorio i = Impressao("Epson", "Epson");
    i.NomeRelatorio = QString(80, 'x');
    // Both codes become company 0 and share one row, 2 + 1 pages and 1 + 1 times. Only "ABC"
    // brings a dialog; an empty code is taken as zero silently. The report name is cut to 50
    // characters.
    i.ResumoPaginas = {{"ABC", 2}, {"", 1}};
    FDepoisImprimir(i);
    EXPECT_EQ(Impressoes(), QStringList({"0|" + QString(50, 'x') + "|1|0|3|2"}));
    ASSERT_EQ(FDialogos.Avisos().size(), 1);
    EXPECT_EQ(FDialogos.Avisos()[0], "Problema na gravação do log de impressão\r\nCódigo da empresa \"ABC\" inválido.\r\n"
                                     "O valor não é um numérico, será gravado com código de empresa \"0\".");
    // With no page summary there is nothing to log, so the single row stays alone.
    i.ResumoPaginas.clear();
    FDepoisImprimir(i);
    EXPECT_EQ(Impressoes().size(), 1);
}

TEST_F(ControlesTempo, TheScreenThatPrintedMapsTheFormTypeAndActivity) {
    Gravador();
    Executar("insert into TIPOFORMULARIO (CODIGOTIPOFORM, DESCRTIPOFORM, VALORCUSTO) values (3, 'Etiqueta', 0)");
    std::unique_ptr<TnDM> tela = CriarDM("TnVyrDMTempoUso");
    tela->SetAtividade(2);
    const qint64 objeto = nCodigoObjeto("actTnVyrDMTempoUso");
    ASSERT_EQ(tela->CodigoObjeto(), objeto);
    // The mapping is keyed by module and by the code of the screen's action name, and it wins over
    // the type the print asked for: Etiqueta is 3, the row gets 4.
    ExecutarSQL("insert into TIPOFORMULARIOOBJETO (CODIGOMODULO, CODIGOOBJETO, CODIGOTIPOFORM) values (5, :o, 4)",
                {objeto}, false);
    ExecutarSQL("insert into ATIVIDADEOBJETO (CODIGOMODULO, CODIGOOBJETO, CODIGOATIVIDADE) values (5, :o, 7)",
                {objeto}, false);
    TnImpressaoRelatorio i = Impressao("Epson", "LPT1");
    i.ResumoPaginas = {{"5", 2}};
    i.TipoFormulario = "Etiqueta";   // by description, then the screen's mapping
    i.Dono = tela.get();
    FDepoisImprimir(i);
    EXPECT_EQ(Impressoes(), QStringList({"5|rRRTarefa|4|7|2|1"}));
    // The mapped activity is also set on the screen itself, which is why the next step puts 2
    // back.
    EXPECT_EQ(tela->GetAtividade(), 7);

    // Another module maps nothing: the description's type and the screen's own activity.
    DefinirModuloAtual(npmFiscal);
    tela->SetAtividade(2);
    FDepoisImprimir(i);
    // A fixed activity is kept.
    DefinirModuloAtual(npmVyr);
    tela->AtividadeFixa = true;
    tela->SetAtividade(6);
    // A number is mapped too when the screen has a mapping: 2 becomes 4, while the fixed activity
    // 6 is not replaced by 7.
    i.TipoFormulario = "2";
    i.NomeRelatorio = "nVyrRRTempoUso";
    FDepoisImprimir(i);
    QStringList linhas = Impressoes();
    // Two of these rows share company 5 and type 4, which the query leaves in no fixed order.
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"5|rRRTarefa|3|2|2|1", "5|rRRTarefa|4|7|2|1", "5|rRRTempoUso|4|6|2|1"}));

    // The screen's mapping would give 4, yet the print fails: the description is looked up first,
    // and an unknown one raises an error through the print event.
    i.TipoFormulario = "Cartão";
    try {
        FDepoisImprimir(i);
        ADD_FAILURE();
    } catch (const EnErro& e) {
        EXPECT_EQ(e.Mensagem(), "Problema na gravação do log de impressão\r\n\r\nTipo de formulário não encontrado: Cartão");
    }
}

TEST_F(ControlesTempo, TheCountingModesAreRadioItemsOfTheConnectionsManager) {
    nConfig().Sobrepor(TnConfig::SecaoConfiguracao, TnConfig::ChaveTempoUso, "1");
    Gerente().ContaSempre();
    TnActionList lista;
    // The actions come from the class, not from a recorder object. The setting above is needed
    // only while they are made, and the mode is set first so that its item starts checked.
    nFindClass("TnVyrDPControlesTempoImpressao")->GerarPrincAction(lista, {}, TnPerModulos{npmVyr});
    nConfig().LimparSobreposicoes();
    // Lists group 1 without the 16 letters of "actControleTempo": a star marks the checked mode, a
    // dash an item that is no radio choice.
    auto marcadas = [&] {
        QStringList r;
        for (int i = 0; i < lista.Count(); ++i)
            if (lista[i].GroupIndex == 1)
                r << lista[i].Name.mid(16) + (lista[i].AutoCheck ? (lista[i].Checked ? "*" : "") : "-");
        return r.join(' ');
    };
    // The menu shows the mode the manager is in.
    EXPECT_EQ(marcadas(), "Automatico PararContagem ContaSempre* ContaSempreConfigurado Mostrartempodeusoatual-");
    lista.FindAction("actControleTempoPararContagem")->Execute();
    EXPECT_EQ(Gerente().Modo(), nmcParada);
    // This item only shows the time, so running it must leave the mark on PararContagem.
    lista.FindAction("actControleTempoMostrartempodeusoatual")->Execute();
    EXPECT_EQ(marcadas(), "Automatico PararContagem* ContaSempre ContaSempreConfigurado Mostrartempodeusoatual-");

    // The recorder gone, the actions still reach the connection's manager.
    FGravador.reset();
    lista.FindAction("actControleTempoAutomatico")->Execute();
    // Read from the connection, as Gerente() would bring a recorder back and prove nothing.
    EXPECT_EQ(nDMConexao->GerenteTempo()->Modo(), nmcAutomatico);
}
