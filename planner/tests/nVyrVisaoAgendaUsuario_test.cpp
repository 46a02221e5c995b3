// The scheduler view over the agenda register: appointments created, moved,
// resized and deleted with the mouse and the keys land in AGENDAUSUARIO
// through the register's post, as the agenda screen writes them.
#include <QSignalSpy>
#include <QTest>

#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nVisaoAgenda_U.h"
#include "nVyrDMAgendaUsuario_U.h"
#include "nVyrSFuncoesAgenda_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// The text is ISO 8601 with no offset, so the result is local time; a malformed text gives an
// invalid QDateTime, not an error.
QDateTime Em(const char* texto) { return QDateTime::fromString(QString::fromLatin1(texto), Qt::ISODate); }

// The view holds a pointer to FModelo, while the register hands out its model by value into that
// same member. A change therefore travels from mouse or key to the view's signal, to the
// register's dataset, to the table, and back through Recarregar into FModelo. FResultado keeps the
// outcome of the last write for the test to check.
class VisaoAgendaUsuario : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, QStringLiteral("ana"), false);
        nDMDireitoUsuario.DefinirDireito(*FConexao, 1, actDireitoAgendaCompromisso(), true);
        nDefinirServicoDialogo(&FRoteiro);
        // The row must exist before the register opens below, since the first model is taken right
        // after that. It is appointment 10 of user 1, from 09:00 to 10:00.
        ExecutarSQL("insert into AGENDAUSUARIO (CODIGOUSUARIOORIG, SEQAGENDA, CODIGOUSUARIODEST, TIPOTAREFA, "
                    "DATAHORAINICIO, DATAHORAFIM, TITULOTAREFA, INDICERECORRENCIATAREFA, LABELCOR, CONCLUIDA) "
                    "values (1, 10, 1, 0, :i, :f, 'Reunião', -1, 536870912, '0')",
                    {Em("2027-03-10T09:00:00"), Em("2027-03-10T10:00:00")}, false);
        FRegistro = &Abrir<TnVyrDMAgendaUsuario>("TnVyrDMAgendaUsuario");
        FModelo = FRegistro->Modelo();
        // The drags are given in pixels, so the size and the first visible hour are fixed here; 20
        // pixels stand for half an hour.
        FVisao.resize(500, 700);
        FVisao.show();
        FVisao.SetModelo(&FModelo);
        FVisao.SetData(QDate(2027, 3, 10));
        FVisao.RolarParaHora(8);
        Ligar();
    }
    void TearDown() override {
        // The service points at FRoteiro, a member of this fixture, so it is unset before the
        // fixture goes away.
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }

    // What the agenda screen does with the view's requests: the register's
    // post writes them (its rights and checks included), then the view reloads.
    void Ligar() {
        TnClientDataSet& ds = *FRegistro->nClientDataSet;
        // Moving and resizing share this handler because both arrive as a full new period. The row
        // is found by owner and sequence together, the event's Id being the sequence.
        const auto periodo = [&](const TnEventoAgenda& ev, const QDateTime& inicio, const QDateTime& fim) {
            ASSERT_TRUE(ds.Locate("CODIGOUSUARIOORIG;SEQAGENDA", {ev.Campo("CODIGOUSUARIOORIG"), ev.Id}));
            ds.Edit();
            ds.FieldByName("DATAHORAINICIO").SetValue(inicio);
            ds.FieldByName("DATAHORAFIM").SetValue(fim);
            FResultado = Gravar(ds);
            Recarregar();
        };
        QObject::connect(&FVisao, &TnVisaoAgenda::EventoMovido, periodo);
        QObject::connect(&FVisao, &TnVisaoAgenda::EventoRedimensionado, periodo);
        QObject::connect(&FVisao, &TnVisaoAgenda::NovoEventoPedido,
                         [&](const QDateTime& inicio, const QDateTime& fim, bool diaInteiro) {
                             ds.Append();
                             ds.FieldByName("DATAHORAINICIO").SetValue(inicio);
                             ds.FieldByName("DATAHORAFIM").SetValue(fim);
                             ds.FieldByName("OPCAOTAREFA").SetValue(diaInteiro ? nOpcaoDiaInteiro : 0);
                             ds.FieldByName("TITULOTAREFA").SetValue(QStringLiteral("Novo"));
                             FResultado = Gravar(ds);
                             Recarregar();
                         });
        QObject::connect(&FVisao, &TnVisaoAgenda::ExclusaoPedida, [&](const QList<TnEventoAgenda>& eventos) {
            // The view may ask for several events at once. One whose row is not found is skipped,
            // and the model is rebuilt once, after the loop.
            for (const TnEventoAgenda& ev : eventos)
                if (ds.Locate("CODIGOUSUARIOORIG;SEQAGENDA", {ev.Campo("CODIGOUSUARIOORIG"), ev.Id}))
                    FResultado = Excluir(ds);
            Recarregar();
        });
    }
    void Recarregar() {
        // A refused post leaves the dataset editing or inserting; the pending row is dropped so
        // that the model is read in browse state.
        if (FRegistro->nClientDataSet->State() != dsBrowse) FRegistro->nClientDataSet->Cancel();
        FModelo = FRegistro->Modelo();
        FVisao.Recarregar();
    }
    void Arrastar(QPoint de, QPoint ate) {
        QWidget* w = FVisao.viewport();
        QTest::mousePress(w, Qt::LeftButton, {}, de);
        for (const QPoint p : {de + (ate - de) / 2, ate}) {
            // The move is built by hand to carry the left button as held, which is what makes it
            // part of a drag; the button that caused the event is none.
            QMouseEvent mover(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(w, &mover);
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, ate);
    }
    // "seq start-finish title" of every row, by number.
    QStringList Linhas() {
        QStringList r;
        // Reads the table itself and not the model, so the expectations check what was stored.
        auto ds = ExecutarSQL("select SEQAGENDA, DATAHORAINICIO, DATAHORAFIM, TITULOTAREFA from AGENDAUSUARIO "
                              "order by SEQAGENDA");
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1 %2-%3 %4").arg(ds->Fields(0).AsString(),
                                                   ds->Fields(1).AsDateTime().toString("dd HH:mm"),
                                                   ds->Fields(2).AsDateTime().toString("dd HH:mm"), ds->Fields(3).AsString());
        return r;
    }
    QRect R(qint64 seq) const { return FVisao.RetanguloEvento(seq); }

    TnDialogoRoteiro FRoteiro{{QStringLiteral("OK")}};
    TnVyrDMAgendaUsuario* FRegistro = nullptr;
    TnModeloAgenda FModelo;
    TnVisaoAgenda FVisao;
    QString FResultado;
};

}   // namespace

TEST_F(VisaoAgendaUsuario, MouseAndKeysCreateMoveResizeAndDeleteRowsOfTheRegister) {
    const QRect r = R(10);
    ASSERT_FALSE(r.isEmpty());
    // Dragging by the middle keeps the length: 40 pixels turn 09:00-10:00 into 10:00-11:00.
    Arrastar(r.center(), r.center() + QPoint(0, 2 * 20));   // an hour later
    EXPECT_EQ(FResultado, "ok");
    EXPECT_EQ(Linhas(), QStringList({"10 10 10:00-10 11:00 Reunião"}));

    const QRect movido = R(10);
    // The grip is the bottom edge, one pixel inside the event; going down one half-hour step moves
    // the end from 11:00 to 11:30 and leaves the start alone.
    Arrastar(QPoint(movido.center().x(), movido.bottom() - 1), QPoint(movido.center().x(), movido.bottom() + 20));
    EXPECT_EQ(Linhas(), QStringList({"10 10 10:00-10 11:30 Reunião"}));

    // The middle of 10:00-11:30 is 10:45, and 120 pixels add three hours, giving 13:45, inside the
    // half hour that starts at 13:30.
    const QPoint livre = R(10).center() + QPoint(0, 6 * 20);   // 13:30 or so, empty
    const QDateTime inicio = FVisao.HorarioEm(livre);
    Arrastar(livre, livre + QPoint(0, 20));
    ASSERT_EQ(FResultado, "ok");
    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 2);
    // The new sequence number is cut off, as the test does not fix it. The drag touches two half
    // hours, hence an end 3600 seconds after the start.
    EXPECT_EQ(linhas[1].section(' ', 1), QStringLiteral("10 %1-10 %2 Novo")
                                             .arg(inicio.toString("HH:mm"), inicio.addSecs(3600).toString("HH:mm")));

    // The click selects the event that the Delete key then acts on; the rectangle is asked for
    // again because the view has reloaded since.
    QTest::mouseClick(FVisao.viewport(), Qt::LeftButton, {}, R(10).center());
    QTest::keyClick(&FVisao, Qt::Key_Delete);
    EXPECT_EQ(FResultado, "ok");
    EXPECT_EQ(Linhas().size(), 1);
    EXPECT_TRUE(R(10).isEmpty());
    EXPECT_TRUE(FRoteiro.Perguntas().isEmpty());
}
