// Usage time and the print log as users meet them: the registers and
// consults opened as the menu opens them and their reports in PDF, and the
// windows' manager following the user's keys and clicks over two screens.
#include "nConexao_U.h"
#include "nDBXDataModel_U.h"
#include "nDialogoJanela_U.h"
#include "nDireitoUsuario_U.h"
#include "nGerenteTempo_U.h"
#include "nVyrDPControlesTempoImpressao_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include "nFraParametros_U.h"
#include "nModeloDataSet_U.h"
#include "nPainelResumo_U.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

namespace {

// Holds up to two windows at once and the data module that records the time, for the test that
// moves between screens. Activities 3 and 4 are seeded for all tests, and user 9 is the one logged
// in.
class FrmTempoUso : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "x1", true);
        nDMDireitoUsuario.Login(*FConexao, "gerente", "x1");
        Executar("insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values "
                 "(3, 'Escrituração', 1), (4, 'Conferência', 1)");
        Executar("insert into TIPOFORMULARIO (CODIGOTIPOFORM, DESCRTIPOFORM, VALORCUSTO) values (1, 'Folha A4', 0)");
    }
    void TearDown() override {
        // The windows go first, then the recorder, then the base fixture, so nothing is closed
        // after what it may still report to.
        FJanelas[0].reset();
        FJanelas[1].reset();
        FGravador.reset();
        TnTesteTarefas::TearDown();
    }
    // Types the check's parameters as the user leaves them and runs it.
    static bool Verificar(TnFrmPowerParam& f, const char* inicio, const char* fim, const char* usuario) {
        // The first pair spells out its type so that the list can be deduced; the braced ones
        // after it take the same type.
        for (const auto& [nome, valor] : {std::pair{"pDataInicial", inicio}, {"pDataFim", fim},
                                          {"pCodigoUsuario", usuario}}) {
            TnEditor* e = f.Parametros()->Editor(nome);
            // ASSERT cannot be used in a function that returns a value, so the failure is noted
            // here and the null editor is left by hand.
            EXPECT_NE(e, nullptr) << nome;
            if (!e) return false;
            e->SetTexto(valor);
            emit e->Alterado();
        }
        return f.Executar();
    }
    std::unique_ptr<QWidget> FJanelas[2];
    std::unique_ptr<TnDM> FGravador;
};

}  // namespace

TEST_F(FrmTempoUso, RegistersAndConsultsOpenAndPrint) {
    // The times are in seconds: 5400 prints as 01:30:00 and 600 as 00:10:00.
    Executar("insert into TEMPOUSO (DATAUSO, CODIGOUSUARIO, CODIGOEMPRESA, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
             "values ('2026-03-02', 1, 1, 3, 1, 5400), ('2026-03-02', 1, 1, 4, 2, 600)");
    Executar("insert into IMPRESSAORELAT (DATAIMPRESSAO, CODIGOEMPRESA, CODIGOUSUARIO, NOMERELAT, CODIGOTIPOFORM, "
             "DESCRRELAT, CODIGOATIVIDADE, QTDEPAGINA, NUMEROVEZIMPRESSO) values "
             "('2026-03-02', 1, 1, 'rRRTarefa', 1, 'Relação de Tarefas', 3, 6, 2), "
             "('2026-03-03', 1, 1, 'rRRTarefa', 1, 'Relação de Tarefas', 3, 2, 1)");
    // A null Relatorio stands for a consult, which is only opened and counted; the registers also
    // have their report printed and searched for the excerpts.
    struct Caso {
        const char* Classe;
        const char* Relatorio;
        QStringList Trechos;
    };
    const QList<Caso> casos = {
        {"TnVyrDMTempoUso", "nVyrRRTempoUso", {"Tempo Uso", "01:30:00", "00:10:00", "Registros: 2"}},
        {"TnVyrDCTempoUso", nullptr, {}},
        {"TnVyrDMImpressaoRelat", "nVyrRRImpressaoRelat", {"Impressões Relatórios", "rRRTarefa 1 3 6 2", "Registros: 2"}},
        {"TnVyrDCImpressaoRelat", nullptr, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Classe);
        TnFrmVisDataSet& f = AbrirJanela(FJanelas[0], c.Classe, {640, 420});
        // Both tables were given two rows, so the same count holds for all four windows.
        EXPECT_EQ(f.DataSet()->RecordCount(), 2);
        if (c.Relatorio) {
            SalvarFigura(f, QStringLiteral("nvyr-%1.png").arg(c.Classe));
            ConferirRelatorioPdf(c.Relatorio, *f.DataSet(), c.Trechos);
        }
        // Closes the window before the next class is opened into the same slot.
        FJanelas[0].reset();
    }
}

// Time goes to the screen the user works on, between two of their inputs.
TEST_F(FrmTempoUso, TheManagerCountsTheUsersWorkPerScreenActivity) {
    // Ties each screen to an activity, the time register to 3 and the print register to 4, so that
    // time spent on a screen can be booked under its activity.
    ExecutarSQL("insert into ATIVIDADEOBJETO (CODIGOMODULO, CODIGOOBJETO, CODIGOATIVIDADE) values (5, :a, 3), (5, :b, 4)",
                {nCodigoObjeto("actTnVyrDMTempoUso"), nCodigoObjeto("actTnVyrDMImpressaoRelat")}, false);
    nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "1");
    FGravador = CriarDM("TnVyrDPControlesTempoImpressao");
    auto* gerente = dynamic_cast<TnGerenteTempo*>(nDMConexao->GerenteTempo());
    ASSERT_NE(gerente, nullptr);
    qint64 agora = 0;
    // The manager reads this counter in place of the real clock. It moves only when trabalhar adds
    // to it, so the result does not depend on how fast the test runs.
    gerente->Relogio = [&agora] { return agora; };
    TnFrmVisDataSet& tempo = AbrirJanela(FJanelas[0], "TnVyrDMTempoUso");
    TnFrmVisDataSet& impressoes = AbrirJanela(FJanelas[1], "TnVyrDMImpressaoRelat");

    // One stretch of work: a key, the clock moved on, then a click on the same screen. The time
    // counted lies between these two inputs, so the window must really be active before the first.
    // The ASSERT leaves only the lambda.
    auto trabalhar = [&](TnFrmVisDataSet& f, qint64 ms) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_Shift);
        agora += ms;
        QTest::mouseClick(&f, Qt::LeftButton);
    };
    trabalhar(tempo, 5000);
    trabalhar(impressoes, 3000);
    trabalhar(tempo, 2000);
    // The figures are read from the table afterwards, so the manager's totals have to be written
    // first.
    dynamic_cast<TnVyrDPControlesTempoImpressao&>(*FGravador).GravarTempo(*gerente);
    auto ds = ExecutarSQL("select CODIGOATIVIDADE, TEMPOUSO from TEMPOUSO where CODIGOEMPRESA = 1 and "
                          "CODIGOUSUARIO = 9 and ORIGEMDADO = 1 order by CODIGOATIVIDADE");
    QStringList r;
    for (ds->First(); !ds->Eof(); ds->Next()) r << ds->Fields(0).AsString() + "=" + ds->Fields(1).AsString();
    // The two stretches on the time register add up, 5000 + 2000 ms = 7 s for activity 3, and the
    // 3000 ms on the other screen give 3 s for activity 4.
    EXPECT_EQ(r, QStringList({"3=7", "4=3"}));
}

// The check's grid marks its subtotals and opens the register over the
// check's user and period only.
TEST_F(FrmTempoUso, TheHoursCheckOpensTheRegisterOfItsUserAndPeriod) {
    // Only the first two rows match user 1 in March. The third belongs to user 2 and the fourth to
    // April, so the register must open with 2 of the 4.
    Executar("insert into TEMPOUSO (DATAUSO, CODIGOUSUARIO, CODIGOEMPRESA, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
             "values ('2026-03-02', 1, 1, 3, 1, 5400), ('2026-03-03', 1, 1, 4, 2, 600), "
             "('2026-03-03', 2, 1, 4, 2, 700), ('2026-04-01', 1, 1, 4, 2, 800)");
    auto& f = AbrirJanela<TnFrmPowerParam>(FJanelas[0], "TnVyrDPVerificarTotalHoras", {760, 560});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(Verificar(f, "01/03/2026", "31/03/2026", "1"));
    QTableView* grade = f.Grade();
    ASSERT_EQ(grade->model()->rowCount(), 6);
    EXPECT_EQ(grade->toolTip(), "Duplo Clique para abrir o cadastro de tempo de uso");
    // The two shades differ only in red, 218 against 221, so they are compared exactly and not by
    // eye.
    EXPECT_EQ(grade->model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(218, 218, 218));
    EXPECT_EQ(grade->model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(221, 218, 218));
    SalvarFigura(f, "nvyr-verificar-total-horas.png");

    // Stays at -1 if no register window is found, which tells that case from one opened without
    // rows.
    int linhas = -1;
    // Queued before the double click, because the check comes straight after it with no events run
    // in between. The callback has to fire inside the event loop of the opened register, where it
    // counts the rows and closes the window so that the test can go on.
    QTimer::singleShot(0, &f, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<TnFrmVisDataSet*>(w); c && c->isVisible()) {
                linhas = c->DataSet()->RecordCount();
                c->close();
            }
    });
    const QPoint celula = grade->visualRect(grade->model()->index(0, 1)).center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula);
    EXPECT_EQ(linhas, 2);
}

// The totals under the grid follow each run: overtime and a shortfall under
// one day's target in red, a shortfall past it in blue, plain zeros for a
// user without rows.
TEST_F(FrmTempoUso, TheHoursCheckShowsItsTotalsUnderTheGrid) {
    // Sets the same daily target for all users. It is in minutes: 60 is shown as 00001:00:00.
    Executar("update USUARIO set HORADIARIA = 60");
    // User 1 works 5400 + 1800 = 7200 s on a single day; user 2 works 600 s on each of three days.
    // User 3 gets no rows.
    Executar("insert into TEMPOUSO (DATAUSO, CODIGOUSUARIO, CODIGOEMPRESA, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
             "values ('2026-03-02', 1, 1, 3, 1, 5400), ('2026-03-02', 1, 1, 4, 2, 1800), "
             "('2026-03-02', 2, 1, 3, 1, 600), ('2026-03-03', 2, 1, 3, 1, 600), ('2026-03-04', 2, 1, 4, 1, 600)");
    auto& f = AbrirJanela<TnFrmPowerParam>(FJanelas[0], "TnVyrDPVerificarTotalHoras", {760, 600});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TnPainelResumo* painel = f.Resumo();
    ASSERT_NE(painel, nullptr);
    const QStringList captions{"Total Segundos Trabalhados", "Total Horas Trabalhadas", "Meta Diária",
                               "Saldo de Horas Trabalhadas"};
    // "text|colour" of each box, the colour of the balance's box only.
    auto mostrado = [&] {
        QStringList r;
        for (const QString& c : captions) {
            QLineEdit* e = painel->Valor(c);
            EXPECT_NE(e, nullptr) << c.toStdString();
            // The short list returned here cannot equal the expected one, so the case fails
            // without touching the null box.
            if (!e) return r;
            EXPECT_TRUE(e->isReadOnly());
            EXPECT_EQ(e->focusPolicy(), Qt::NoFocus);
            r << e->text();
        }
        r << painel->Valor(captions.last())->palette().color(QPalette::Text).name();
        return r;
    };
    // The normal text colour is taken from the panel itself, so the case without rows does not
    // depend on the style in use.
    const QString comum = painel->palette().color(QPalette::Text).name();
    struct Caso {
        const char* Usuario;
        QStringList Esperado;
    };
    // The balance is the target of the days worked minus the time worked. User 1: 1:00 - 2:00 =
    // -1:00, in red. User 2: 3 x 1:00 - 0:30 = 2:30, more than one day's target, in blue. With no
    // rows even the daily target shows zero.
    const QList<Caso> casos = {
        {"1", {"7200", "00002:00:00", "00001:00:00", "-00001:00:00", "#ff0000"}},
        {"2", {"1800", "00000:30:00", "00001:00:00", "00002:30:00", "#0000ff"}},
        {"3", {"0", "00000:00:00", "00000:00:00", "00000:00:00", comum}},
    };
    // The same window is run for each user, so totals left from the run before would show.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Usuario);
        ASSERT_TRUE(Verificar(f, "01/03/2026", "31/03/2026", c.Usuario));
        EXPECT_EQ(mostrado(), c.Esperado);
        if (QLatin1String(c.Usuario) == QLatin1String("2")) SalvarFigura(f, "nvyr-verificar-total-horas-resumo.png");
    }
    // Under the grid, inside the window.
    EXPECT_GT(painel->mapTo(&f, QPoint(0, 0)).y(), f.Grade()->mapTo(&f, QPoint(0, f.Grade()->height())).y() - 1);
}

// Typed as the user does: leaving the company or the activity with a code
// that does not exist is refused there and then, the user kept in the
// field; an empty field or 0 (none) passes, and a row of 0 saves.
TEST_F(FrmTempoUso, LeavingTheCompanyOrActivityChecksItsCode) {
    TnFrmVisDataSet& f = AbrirJanela(FJanelas[0], "TnVyrDMTempoUso", {640, 420});
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // All the cases below type into this one new record, which is saved at the end.
    f.Incluir();
    // "the message shown|stays or leaves".
    auto sair = [&](const char* campo, const QString& texto) {
        QWidget* w = f.Editor(campo)->Foco();
        w->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        // With the old text selected, one Backspace empties the field, which is also how the empty
        // case is entered.
        QTest::keyClick(w, Qt::Key_Backspace);
        if (!texto.isEmpty()) QTest::keyClicks(w, texto);
        QString recusa;
        // The answer is set up before Tab, since the message appears while that key is being
        // handled. If none comes, recusa stays empty.
        nResponderDialogo("OK", [&](QDialog& d) { recusa = nTextoDialogo(d); });
        QTest::keyClick(w, Qt::Key_Tab);
        // Drops the answer if no dialog used it, so that it cannot reply to a dialog of a later
        // case.
        nDescartarRespostas();
        return recusa + (f.focusWidget() == w ? "|fica" : "|sai");
    };
    struct Caso {
        const char* Campo;
        const char* Texto;
        const char* Esperado;
    };
    // The order matters: the last value given to each field is 0, and that is what the record
    // holds when it is saved below.
    const QList<Caso> casos = {
        {"CODIGOEMPRESA", "1", "|sai"},
        {"CODIGOEMPRESA", "99", "Empresa não encontrado: 99|fica"},
        {"CODIGOEMPRESA", "", "|sai"},
        {"CODIGOATIVIDADE", "9", "Atividade não encontrado: 9|fica"},
        {"CODIGOATIVIDADE", "4", "|sai"},
        {"CODIGOATIVIDADE", "0", "|sai"},
        {"CODIGOEMPRESA", "0", "|sai"},
    };
    for (const Caso& c : casos) EXPECT_EQ(sair(c.Campo, c.Texto), c.Esperado) << c.Campo << " " << c.Texto;
    TnClientDataSet& ds = *f.DataSet();
    // Date and time are set directly on the data set, as only the two code fields are under test.
    ds.FieldByName("DATAUSO").SetValue(QDate(2026, 3, 2));
    ds.FieldByName("TEMPOUSO").SetValue(60);
    SalvarFigura(f, "nvyr-tempo-uso-sair-empresa.png");
    ASSERT_TRUE(f.Gravar());
    // Looks the row up by both zeros, which shows that they were stored as 0 and not as null.
    EXPECT_EQ(Valor("TEMPOUSO", "TEMPOUSO", "CODIGOEMPRESA = 0 and CODIGOATIVIDADE = 0").toInt(), 60);
}
