// The agenda windows as a user works them: the screen's views kept per user,
// the editor booking several users and storing a recurrence, the reminder
// listing what is due, snoozing it and refusing an amount it cannot read, and
// the menu's warning timer kept off while the reminder or the editor is open.
// Pictures of the editor and the reminder stay in the build folder.
#include "nDBXDataModel_U.h"
#include "nDialogoJanela_U.h"
#include "nDireitoUsuario_U.h"
#include "nFrmMenuHalvern_U.h"
#include "nIniModulo_U.h"
#include "nVyrDMAgendaUsuario_U.h"
#include "nVyrFMAgendaUsuario_U.h"
#include "nVyrSFuncoesAgenda_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"
#include "ncxSchedulerEventEditor_U.h"
#include "ncxSchedulerEventReminder_U.h"
#include "ncxSchedulerRecurrenceEventEditor_U.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QDateTime Em(const char* texto) { return QDateTime::fromString(QString::fromLatin1(texto), Qt::ISODate); }

class FrmAgenda : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (3, 'carla')");
        FConexao->DefinirUsuario(1, "ana", true);
        nDMDireitoUsuario.DefinirDireito(*FConexao, 1, actDireitoAgendaCompromisso(), true);
        nDMDBXDataModel().Limpar();
        QFile::remove(CriarINIModuloCfg()->Caminho());
        // The program's message boxes, whatever a headless test left installed.
        FServicoAnterior = nServicoDialogo();
        nDefinirServicoDialogo(&FDialogos);
    }
    void TearDown() override {
        FForm.reset();
        nDefinirServicoDialogo(FServicoAnterior);
        nDMDBXDataModel().Limpar();
        TnTesteTarefas::TearDown();
    }
    TnVyrFMAgendaUsuario& AbrirAgenda() {
        return AbrirJanela<TnVyrFMAgendaUsuario>(FForm, "TnVyrDMAgendaUsuario", {900, 600});
    }
    void Fechar() {
        FForm->close();
        FForm.reset();
    }
    void Inserir(int seq, int destino, const QDateTime& inicio, const QDateTime& fim, const char* titulo,
                 const QVariant& concluida = "0", const QVariant& regra = {}) {
        ExecutarSQL("insert into AGENDAUSUARIO (CODIGOUSUARIOORIG, SEQAGENDA, CODIGOUSUARIODEST, TIPOTAREFA, "
                    "DATAHORAINICIO, DATAHORAFIM, TITULOTAREFA, INDICERECORRENCIATAREFA, INFORECORRENCIATAREFA, "
                    "LABELCOR, CONCLUIDA, OPCAOTAREFA) values (1, :s, :d, :t, :i, :f, :n, -1, :r, 536870912, :c, 0)",
                    {seq, destino, regra.isNull() ? 0 : 1, inicio, fim, QString::fromUtf8(titulo), regra, concluida},
                    false);
    }
    QString Coluna(const char* colunas, int seq) {
        auto ds = ExecutarSQL(QStringLiteral("select %1 from AGENDAUSUARIO where SEQAGENDA = :s").arg(QLatin1String(colunas)),
                              {seq});
        QStringList r;
        if (!ds->Eof())
            for (int i = 0; i < ds->FieldCount(); ++i)
                r << (QString(colunas).contains("DATAHORA") ? ds->Fields(i).AsDateTime().toString(Qt::ISODate)
                                                           : ds->Fields(i).AsString());
        return r.join('/');
    }
    QString Ini(const char* chave) {
        return CriarINIModuloCfg()->Ler(PegarSectionUsuario(TnVyrFMAgendaUsuario::NomeComponente, 1),
                                        QString::fromLatin1(chave));
    }

    std::unique_ptr<QWidget> FForm;
    TnDialogoJanela FDialogos;
    TnServicoDialogo* FServicoAnterior = nullptr;
    TnVigiaDialogos FVigia{0};
};

// ---------------------------------------------------------------- the screen's views
TEST_F(FrmAgenda, TheViewChosenIsStoredOnCloseAndRestoredOnOpen) {
    const QDate hoje = QDate::currentDate();
    Inserir(1, 1, QDateTime(hoje, QTime(10, 0)), QDateTime(hoje, QTime(11, 0)), "Reunião");
    {
        TnVyrFMAgendaUsuario& f = AbrirAgenda();
        EXPECT_EQ(f.cxScheduler->Modo(), nmvaDia);
        EXPECT_TRUE(f.ItemVisao(0)->isChecked());
        EXPECT_EQ(f.cxScheduler->EscalaTempo(), 30);
        // The day's appointment is listed; clicking it names its user.
        ASSERT_EQ(f.cxScheduler->EventosDispostos(), 1);
        const QRect r = f.cxScheduler->RetanguloEvento(1);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(f.cxScheduler->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(f.nListBox->count(), 1);
        EXPECT_EQ(f.nListBox->item(0)->text(), "0001 - ana");
        Fechar();
    }
    EXPECT_EQ(Ini("TipoVisualizacao"), "0");
    struct Caso {
        int Tag;
        TnModoVisaoAgenda Modo;
    };
    for (const Caso& c : {Caso{1, nmvaSemana}, Caso{2, nmvaMes}, Caso{3, nmvaSemanaTrabalho}}) {
        SCOPED_TRACE(c.Tag);
        TnVyrFMAgendaUsuario& f = AbrirAgenda();
        f.ItemVisao(c.Tag)->trigger();
        EXPECT_EQ(f.cxScheduler->Modo(), c.Modo);
        Fechar();
        EXPECT_EQ(Ini("TipoVisualizacao"), QString::number(c.Tag));
        TnVyrFMAgendaUsuario& g = AbrirAgenda();
        EXPECT_EQ(g.cxScheduler->Modo(), c.Modo);
        EXPECT_TRUE(g.ItemVisao(c.Tag)->isChecked());
        Fechar();
    }
    // A view no item carries leaves the day view; the time scale comes back too.
    auto ini = CriarINIModuloCfg();
    const QString secao = PegarSectionUsuario(TnVyrFMAgendaUsuario::NomeComponente, 1);
    ini->Escrever(secao, "TipoVisualizacao", "9");
    ini->Escrever(secao, "EscalaTempo", "15");
    ini->Gravar();
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    EXPECT_EQ(f.cxScheduler->Modo(), nmvaDia);
    EXPECT_EQ(f.cxScheduler->EscalaTempo(), 15);
}

// ---------------------------------------------------------------- the editor
TEST_F(FrmAgenda, TheEditorStoresTheRecurrenceChosenAndBooksEveryUserOfARange) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    {
        TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {Em("2027-03-09T09:00:00"), Em("2027-03-09T10:00:00")}, &f);
        ed.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
        EXPECT_EQ(ed.edUsuario->text(), "1");
        EXPECT_EQ(ed.lbNomeUsuario->text(), "ana");
        ed.edAssunto->setText("Reunião semanal");
        // A list of users books copies, and a series cannot be one of them.
        QTest::keyClicks(ed.edUsuario, ";3");
        EXPECT_FALSE(ed.btnRecorrencia->isEnabled());
        QTest::keyClick(ed.edUsuario, Qt::Key_Backspace);
        QTest::keyClick(ed.edUsuario, Qt::Key_Backspace);
        EXPECT_TRUE(ed.btnRecorrencia->isEnabled());
        QTimer::singleShot(0, &ed, [&] {
            auto* dlg = ed.findChild<TncxSchedulerRecurrenceEventEditor*>();
            ASSERT_NE(dlg, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
            EXPECT_TRUE(dlg->DiasSemana[1]->isChecked()) << "the start's weekday";
            dlg->Frequencia->button(1)->click();
            dlg->DiasSemana[3]->click();
            dlg->Termino->button(1)->click();
            dlg->Contagem->setValue(5);
            SalvarFigura(*dlg, "agenda_recorrencia.png");
            dlg->accept();
        });
        ASSERT_TRUE(ed.EditarRecorrencia());
        EXPECT_EQ(ed.Regra, "FREQ=WEEKLY;BYDAY=TU,TH;COUNT=5");
        SalvarFigura(ed, "agenda_editor.png");
        ed.btnOk->click();
        EXPECT_EQ(ed.result(), QDialog::Accepted) << FVigia.Textos().join('|').toStdString();
    }
    auto ds = ExecutarSQL("select SEQAGENDA from AGENDAUSUARIO where TITULOTAREFA = 'Reunião semanal'");
    ASSERT_FALSE(ds->Eof());
    const int seq = ds->Fields(0).AsInteger();
    EXPECT_EQ(Coluna("CODIGOUSUARIODEST, INFORECORRENCIATAREFA, TIPOTAREFA, CONCLUIDA", seq),
              "1/FREQ=WEEKLY;BYDAY=TU,TH;COUNT=5/1/0");
    // Opened again, the series shows its rule and its fifth occurrence.
    f.Recarregar();
    const TnModeloAgenda modelo = f.Agenda().Modelo();
    const TnEventoAgenda* serie = modelo.Evento(seq);
    ASSERT_NE(serie, nullptr);
    EXPECT_EQ(modelo.Ocorrencia(*serie, 4)->Inicio, Em("2027-03-23T09:00:00"));
    TncxSchedulerEventEditor reaberto(f.Agenda(), serie, {}, &f);
    EXPECT_EQ(reaberto.Regra, "FREQ=WEEKLY;BYDAY=TU,TH;COUNT=5");
    EXPECT_EQ(reaberto.edAssunto->text(), "Reunião semanal");

    // 1..3 books the appointment for users 1, 2 and 3 in one group.
    TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {Em("2027-03-15T14:00:00"), Em("2027-03-15T15:00:00")}, &f);
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    QTest::keyClicks(ed.edAssunto, "Fechamento");
    ed.edUsuario->selectAll();
    QTest::keyClicks(ed.edUsuario, "1..3");
    ed.btnOk->click();
    EXPECT_EQ(ed.result(), QDialog::Accepted) << FVigia.Textos().join('|').toStdString();
    EXPECT_EQ(ed.edUsuario->text(), "2..3");
    auto grupo = ExecutarSQL("select CODIGOUSUARIODEST, MULTIPLA from AGENDAUSUARIO where TITULOTAREFA = 'Fechamento' "
                             "order by CODIGOUSUARIODEST");
    QStringList usuarios, grupos;
    for (grupo->First(); !grupo->Eof(); grupo->Next()) usuarios << grupo->Fields(0).AsString(), grupos << grupo->Fields(1).AsString();
    EXPECT_EQ(usuarios, QStringList({"1", "2", "3"}));
    grupos.removeDuplicates();
    EXPECT_EQ(grupos.size(), 1);
    EXPECT_EQ(nDMDBXDataModel().ExternalVar("gInclusionCodigoUsuarioDest"), "");
}

TEST_F(FrmAgenda, TheEditorRefusesAnEmptyUserAndStoresNothing) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    TncxSchedulerEventEditor ed(f.Agenda(), nullptr, {Em("2027-03-09T09:00:00"), Em("2027-03-09T10:00:00")}, &f);
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    ed.edUsuario->clear();
    ed.btnOk->click();
    EXPECT_NE(ed.result(), QDialog::Accepted);
    EXPECT_EQ(FVigia.Textos(), QStringList({"Informe o usuário."}));
    auto ds = ExecutarSQL("select count(*) from AGENDAUSUARIO");
    EXPECT_EQ(ds->Fields(0).AsInteger(), 0);
}

// ---------------------------------------------------------------- the reminder
class FrmLembrete : public FrmAgenda {
protected:
    void SetUp() override {
        FrmAgenda::SetUp();
        Inserir(10, 1, Em("2027-03-10T08:00:00"), Em("2027-03-10T09:00:00"), "Balanço #2 da padaria");
        Inserir(11, 1, Em("2027-02-28T22:00:00"), Em("2027-03-01T02:00:00"), "Inventário da virada");
        Inserir(12, 1, Em("2027-03-10T07:00:00"), Em("2027-03-10T07:30:00"), "Já entregue", "1");
        Inserir(13, 1, Em("2027-03-10T15:00:00"), Em("2027-03-10T16:00:00"), "Mais tarde");
        Inserir(14, 3, Em("2027-03-10T08:00:00"), Em("2027-03-10T09:00:00"), "Da Carla");
        Inserir(15, 1, Em("2027-03-08T07:00:00"), Em("2027-03-08T07:30:00"), "Ronda", "0", "FREQ=DAILY;COUNT=5");
        Inserir(16, 1, Em("2027-03-09T11:00:00"), Em("2027-03-09T12:00:00"), "Sem conclusão", QVariant());
    }
    std::unique_ptr<TncxSchedulerEventReminder> Lembrete(TnVyrFMAgendaUsuario& f) {
        auto l = std::make_unique<TncxSchedulerEventReminder>(f.Agenda(), &f);
        l->Agora = [] { return Em("2027-03-10T10:00:00"); };
        l->CriarListEventos();
        return l;
    }
    static QStringList Titulos(const TncxSchedulerEventReminder& l) {
        QStringList r;
        for (int i = 0; i < l.cxMCListBox1->topLevelItemCount(); ++i) r << l.cxMCListBox1->topLevelItem(i)->text(0);
        return r;
    }
    static void Escolher(TncxSchedulerEventReminder& l, qint64 id, const QDateTime& inicio = {}) {
        for (int i = 0; i < l.Linhas(); ++i)
            if (l.Evento(i).Id == id && (!inicio.isValid() || l.Evento(i).Inicio == inicio)) {
                QTreeWidgetItem* item = l.cxMCListBox1->topLevelItem(i);
                l.cxMCListBox1->clearSelection();
                l.cxMCListBox1->setCurrentItem(item);
                item->setSelected(true);
                return;
            }
        ADD_FAILURE() << "no row " << id;
    }
};

TEST_F(FrmLembrete, ListsWhatIsDueOpenAndStartedWhateverTheMonthAndTheTitle) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    auto l = Lembrete(f);
    // By start: the month-spanning one, the series' due occurrences, a null conclusion.
    EXPECT_EQ(Titulos(*l), QStringList({"Inventário da virada", "Ronda", "Ronda", "Sem conclusão", "Ronda",
                                        "Balanço #2 da padaria"}));
    l->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l.get()));
    EXPECT_FALSE(l->cxButton4->isEnabled());
    EXPECT_EQ(l->LblInfo->text(), "Selecione um compromisso...");
    Escolher(*l, 10);
    EXPECT_TRUE(l->cxButton4->isEnabled());
    EXPECT_EQ(l->LblTitulo->text(), "Balanço #2 da padaria");
    EXPECT_EQ(l->LblInfo->text(), "Horário Início: Quarta-Feira, 10 de Março de 2027 08:00");
    SalvarFigura(*l, "agenda_lembrete.png");
}

TEST_F(FrmLembrete, SnoozesByTheAmountTypedAndRefusesOneItCannotRead) {
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    auto l = Lembrete(f);
    l->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l.get()));
    Escolher(*l, 10);
    l->cxComboBox->setCurrentText("2 horas");
    l->cxButton4->click();
    EXPECT_EQ(Coluna("DATAHORAINICIO, DATAHORAFIM", 10), "2027-03-10T10:00:00/2027-03-10T11:00:00");
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join('|').toStdString();
    // The row at the same place is chosen again.
    EXPECT_EQ(l->cxMCListBox1->selectedItems().size(), 1);
    EXPECT_EQ(l->cxMCListBox1->indexOfTopLevelItem(l->cxMCListBox1->currentItem()), 5);

    Escolher(*l, 10);
    l->cxComboBox->setCurrentText("2horas");
    l->cxButton4->click();
    EXPECT_EQ(FVigia.Textos(), QStringList({"Valor '2horas' é inválido para remarcar compromisso(s)."}));
    EXPECT_EQ(Coluna("DATAHORAINICIO", 10), "2027-03-10T10:00:00");

    // An occurrence snoozed is stored as one of its own; the series stays.
    Escolher(*l, 15, Em("2027-03-08T07:00:00"));
    l->cxComboBox->setCurrentText("1 semana");
    l->cxButton4->click();
    auto ds = ExecutarSQL("select TIPOTAREFA, SEQAGENDAPAI, INDICERECORRENCIATAREFA, DATAHORAINICIO from AGENDAUSUARIO "
                          "where SEQAGENDAPAI = 15");
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->Fields(0).AsInteger(), nteOcorrenciaGravada);
    EXPECT_EQ(ds->Fields(2).AsInteger(), 0);
    EXPECT_EQ(ds->Fields(3).AsDateTime(), Em("2027-03-15T07:00:00"));
    EXPECT_EQ(Coluna("DATAHORAINICIO", 15), "2027-03-08T07:00:00");
    EXPECT_EQ(Titulos(*l).count("Ronda"), 2);
}

TEST_F(FrmLembrete, TheMenuTimerStaysOffUntilTheLastOfReminderAndEditorCloses) {
    TnFrmMenuHalvern menu;
    menu.TornarPrincipal();
    menu.nTimer->start();
    TnVyrFMAgendaUsuario& f = AbrirAgenda();
    auto l = Lembrete(f);
    bool editado = false;
    l->AbrirEditor = [&](const TnEventoAgenda& e) {
        TncxSchedulerEventEditor ed(f.Agenda(), &e, {}, l.get());
        ed.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ed));
        EXPECT_FALSE(menu.nTimer->isActive());
        ed.reject();
        editado = true;
    };
    l->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l.get()));
    EXPECT_FALSE(menu.nTimer->isActive());
    Escolher(*l, 10);
    l->cxButton3->click();
    EXPECT_TRUE(editado);
    EXPECT_FALSE(menu.nTimer->isActive()) << "the reminder is still open";
    QTest::keyClick(l.get(), Qt::Key_Escape);
    EXPECT_TRUE(menu.nTimer->isActive());
    EXPECT_EQ(TnPausaTimerMenu::Pausas(), 0);
}

}  // namespace
