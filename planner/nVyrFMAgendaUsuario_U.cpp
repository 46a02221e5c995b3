/*
 * Shows appointments in a scheduler, with a date navigator and the users of the selected one
 * beside it, and turns clicks, drags and menu choices into calls on the appointment register. The
 * register holds the rows; the scheduler draws from FModelo, a copy that Recarregar takes anew, so
 * a change becomes visible only after that call. FDiaAtual is the current day that the view and
 * the navigator share. The listed period is set at the first show, at each later activation of the
 * window, and when the view moves to days outside it.
 */
#include "nVyrFMAgendaUsuario_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nConfig_U.h"
#include "nDBXDataModel_U.h"
#include "nDMDataSet_U.h"
#include "nDMPowerParam_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nExcecao_U.h"
#include "nFormulario_U.h"
#include "nFormularios_U.h"
#include "nFrmPowerParam_U.h"
#include "nIniModulo_U.h"
#include "nMensagens_U.h"
#include "nNavegadorDatas_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrDMAgendaUsuario_U.h"
#include "nVyrFraConGrid_U.h"
#include "nVyrFraLocalizar_U.h"
#include "nVyrSFuncoesAgenda_U.h"
#include "ncxSchedulerEventEditor_U.h"
#include "ncxSchedulerEventReminder_U.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace {

// One entry of the view menu. Tag is kept as the menu action's data and written to the user's
// settings, so renumbering would change what saved settings mean. NavegadorEscolheu looks an entry
// up by the mode's own number, so Tag and the value of Modo have to agree.
struct TnItemVisao {
    const char* Nome;
    const char* Caption;
    int Tag;
    TnModoVisaoAgenda Modo;
};
const QString ConsultaPessoaContato = QStringLiteral("TnTuvDCPESSOACONTATO");

const TnItemVisao ItensVisao[] = {
    {"CalendriodeDia1", "Calendário de &Dia", 0, nmvaDia},
    {"CalendriodeSemana1", "Calendário de &Semana", 1, nmvaSemana},
    {"CalendriodeMs1", "Calendário de &Mês", 2, nmvaMes},
    {"CalendriodeSemanadeTrabalho1", "Calendário de Semana de &Trabalho", 3, nmvaSemanaTrabalho},
};

}  // namespace

TnVyrFMAgendaUsuario::TnVyrFMAgendaUsuario(TnDMDataSet* dm, bool dono, QWidget* parent)
    : TnFrmVisDataSet(dm, dono, parent) {
    setObjectName(NomeComponente);
    setWindowTitle(QStringLiteral("Agenda"));
}

TnVyrFMAgendaUsuario::~TnVyrFMAgendaUsuario() = default;

// The cast is unchecked: the form has to be created over a TnVyrDMAgendaUsuario.
TnVyrDMAgendaUsuario& TnVyrFMAgendaUsuario::Agenda() const { return *static_cast<TnVyrDMAgendaUsuario*>(DM()); }

int TnVyrFMAgendaUsuario::Logado() const { return Agenda().UsuarioLogado(); }

// ---------------------------------------------------------------- building
// The scheduler, the date navigator beside it and the users list under the
// navigator; the search bar goes on top when shown, its result over them.
QWidget* TnVyrFMAgendaUsuario::MontarCorpo() {
    auto* corpo = new QWidget;
    corpo->setObjectName(QStringLiteral("nScrollBox1"));
    auto* layout = new QVBoxLayout(corpo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FAreaAgenda = new QWidget(corpo);
    auto* area = new QHBoxLayout(FAreaAgenda);
    area->setContentsMargins(0, 0, 0, 0);
    cxScheduler = new TnVisaoAgenda(FAreaAgenda);
    cxScheduler->setObjectName(QStringLiteral("cxScheduler"));
    cxScheduler->SetExpediente(8, 18);
    // The scheduler is given the address of FModelo, so a reload assigns new contents to this same
    // object and then asks the scheduler to read it again.
    cxScheduler->SetModelo(&FModelo);
    cxScheduler->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* lado = new QVBoxLayout;
    DateNavigator = new TnNavegadorDatas(FAreaAgenda);
    DateNavigator->setObjectName(QStringLiteral("DateNavigator"));
    DateNavigator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    nListBox = new QListWidget(FAreaAgenda);
    nListBox->setObjectName(QStringLiteral("nListBox"));
    nListBox->setToolTip(QStringLiteral("Usuários referentes ao compromisso selecionado"));
    // The list's own width hint is ignored, so a long user name does not widen the column; the
    // fixed-size navigator above it sets the width.
    nListBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    lado->addWidget(DateNavigator);
    lado->addWidget(nListBox, 1);
    area->addWidget(cxScheduler, 1);
    area->addLayout(lado);
    layout->addWidget(FAreaAgenda, 1);

    connect(cxScheduler, &TnVisaoAgenda::SelecaoAlterada, this, &TnVyrFMAgendaUsuario::cxSchedulerClick);
    connect(cxScheduler, &TnVisaoAgenda::DataAlterada, this, [this](const QDate& d) {
        // The day is stored first because SeguirNavegador compares the navigator with FDiaAtual.
        FDiaAtual = d;
        SeguirNavegador();
        ConferirPeriodo();
    });
    connect(DateNavigator, &TnNavegadorDatas::SelecaoAlterada, this, &TnVyrFMAgendaUsuario::NavegadorEscolheu);
    connect(cxScheduler, &QWidget::customContextMenuRequested, this, &TnVyrFMAgendaUsuario::cxSchedulerContextPopup);
    connect(cxScheduler, &TnVisaoAgenda::EventoAberto, this, [this](const TnEventoAgenda& e) {
        Executar([&] {
            // Throws when the user may not work on the chosen agenda, so the editor on the next
            // line is never reached.
            validausuario();
            Editar(&e);
        });
    });
    connect(cxScheduler, &TnVisaoAgenda::NovoEventoPedido, this,
            [this](const QDateTime& inicio, const QDateTime& fim, bool diaInteiro) {
                Executar([&] {
                    validausuario();
                    Editar(nullptr, {inicio, fim, diaInteiro});
                });
            });
    connect(cxScheduler, &TnVisaoAgenda::EventoMovido, this, &TnVyrFMAgendaUsuario::Mover);
    connect(cxScheduler, &TnVisaoAgenda::EventoRedimensionado, this, &TnVyrFMAgendaUsuario::Mover);
    connect(cxScheduler, &TnVisaoAgenda::ExclusaoPedida, this, &TnVyrFMAgendaUsuario::Excluir);
    return corpo;
}

// Of the data set's bar the refresh stays; the agenda's own actions follow.
void TnVyrFMAgendaUsuario::MontarBarra() {
    TnFrmVisDataSet::MontarBarra();
    // Records are not browsed or edited through the bar here. Disabling the actions as well as
    // hiding them keeps their shortcuts from answering.
    for (const char* nome : {"actPrimeiro", "actAnterior", "actProximo", "actUltimo", "actIncluir", "actAlterar",
                             "actGravar", "actCancelar", "actExcluir", "actLocalizar", "actFiltrar"}) {
        QAction* a = Acao(QString::fromLatin1(nome));
        if (!a) continue;
        a->setVisible(false);
        a->setEnabled(false);
    }
    QAction* novo = NovaAcao(QStringLiteral("actNewEvent"), QStringLiteral("Novo Compromisso"), {QKeySequence(Qt::Key_F3)},
                             [this] { actNewEventExecute(); }, QStringLiteral("Cadastrar Novo Compromisso"));
    QAction* usuario = NovaAcao(QStringLiteral("ActCfgUsuario"), QStringLiteral("Seleção Usuário"),
                                {QKeySequence(Qt::Key_F6)}, [this] { ActCfgUsuarioExecute(); },
                                QStringLiteral("Seleção Usuário"));
    QAction* lembrete = NovaAcao(QStringLiteral("actLembrete"), QStringLiteral("Lembrete"),
                                 {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_L)}, [this] { actLembreteExecute(); });
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    FGrupoVisao = new QActionGroup(this);
    for (const TnItemVisao& i : ItensVisao) {
        QAction* a = PopupMenu->addAction(QString::fromUtf8(i.Caption));
        a->setObjectName(QString::fromLatin1(i.Nome));
        a->setData(i.Tag);
        a->setCheckable(true);
        a->setChecked(i.Tag == 0);
        FGrupoVisao->addAction(a);
        connect(a, &QAction::triggered, this, [this, tag = i.Tag] { TipoCalendrioClick(tag); });
    }
    lembrete->setMenu(PopupMenu);
    if (QAction* atualizar = Acao(QStringLiteral("actAtualizar"))) {
        // The connections from this action to the form are dropped first, so the agenda's refresh
        // replaces the inherited one instead of running next to it.
        disconnect(atualizar, &QAction::triggered, this, nullptr);
        connect(atualizar, &QAction::triggered, this, &TnVyrFMAgendaUsuario::actDataSetRefreshExecute);
    }
    // Before the spring that keeps "Fechar" at the end.
    QAction* mola = nullptr;
    // When no spring is found, mola stays null and the inserts below append at the end of the bar.
    for (QAction* a : FBarra->actions())
        if (a->objectName() == QLatin1String("nMola")) mola = a;
    FBarra->insertAction(mola, novo);
    FBarra->insertAction(mola, usuario);
    FBarra->insertSeparator(mola);
    FBarra->insertAction(mola, lembrete);
    // Pressing the button itself runs the reminder, while its arrow opens the menu of views.
    if (auto* b = qobject_cast<QToolButton*>(FBarra->widgetForAction(lembrete)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    FBarra->insertSeparator(mola);
    // Not NovaAcao: the data set form's own find action goes by the same name in its list.
    ActLocalizar = new QAction(QStringLiteral("Localizar"), this);
    ActLocalizar->setObjectName(QStringLiteral("ActLocalizar"));
    ActLocalizar->setShortcut(QKeySequence(Qt::Key_F11));
    ActLocalizar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ActLocalizar->setToolTip(QStringLiteral("Localizar (F11)"));
    ActLocalizar->setCheckable(true);
    ActLocalizar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(ActLocalizar, &QAction::triggered, this, [this] { ActLocalizarExecute(); });
    FBarra->insertAction(mola, ActLocalizar);
    ToolBtnLocalizar = qobject_cast<QToolButton*>(FBarra->widgetForAction(ActLocalizar));
    if (ToolBtnLocalizar) ToolBtnLocalizar->setObjectName(QStringLiteral("ToolBtnLocalizar"));
}

void TnVyrFMAgendaUsuario::FormCreate() {
    TnFrmVisDataSet::FormCreate();
    FDiaAtual = cxScheduler->Data();
    DateNavigator->SetData(FDiaAtual);
    Recarregar();
}

// Returns null for an unknown tag. LerVisao relies on this to ignore a stored view type that has
// no entry, leaving the view as it is.
QAction* TnVyrFMAgendaUsuario::ItemVisao(int tag) const {
    for (QAction* a : PopupMenu->actions())
        if (a->data().toInt() == tag) return a;
    return nullptr;
}

// ---------------------------------------------------------------- view and its settings
void TnVyrFMAgendaUsuario::TipoCalendrioClick(int tag) {
    // Coming from the week view, the day chosen last is kept; from the other views the scheduler's
    // own date is taken. The day is set again after the mode changes, so the new view opens on it.
    if (cxScheduler->Modo() != nmvaSemana) FDiaAtual = cxScheduler->Data();
    for (const TnItemVisao& i : ItensVisao)
        if (i.Tag == tag) cxScheduler->SetModo(i.Modo);
    cxScheduler->SetData(FDiaAtual);
    if (QAction* a = ItemVisao(tag)) a->setChecked(true);
    SeguirNavegador();
    ConferirPeriodo();
}

// Days picked in the navigator: one day keeps the view; up to a week shows
// its week (its work week for weekdays only); more, the month.
void TnVyrFMAgendaUsuario::NavegadorEscolheu(const QDate& inicio, const QDate& fim) {
    // Both ends count. Tuesday to Thursday is 3 days and 2 + 3 - 1 = 4, not past Friday, so the
    // work week is shown. Friday to Monday is 4 days and 5 + 4 - 1 = 8, so the full week is. Eight
    // days or more give the month.
    const qint64 dias = inicio.daysTo(fim) + 1;
    FDiaAtual = inicio;
    if (dias > 7) cxScheduler->SetModo(nmvaMes);
    else if (dias > 1) cxScheduler->SetModo(inicio.dayOfWeek() + dias - 1 <= 5 ? nmvaSemanaTrabalho : nmvaSemana);
    cxScheduler->SetData(inicio);
    if (QAction* a = ItemVisao(cxScheduler->Modo())) a->setChecked(true);
    ConferirPeriodo();
}

// The navigator shows the view's current day chosen.
void TnVyrFMAgendaUsuario::SeguirNavegador() {
    // Skipped when exactly this day is already chosen; a selection of several days is reduced to
    // the one.
    if (DateNavigator->InicioSelecao() != FDiaAtual || DateNavigator->FimSelecao() != FDiaAtual)
        DateNavigator->SetData(FDiaAtual);
}

// Restores the view from the logged user's own section. A missing or non-numeric entry takes its
// default: daily view, one month in the navigator, a time scale of 30. The view type comes first
// because it can change FDiaAtual, which the navigator is given afterwards.
void TnVyrFMAgendaUsuario::LerVisao() {
    const std::unique_ptr<TnArquivoIni> ini = CriarINIModuloCfg();
    const QString secao = PegarSectionUsuario(NomeComponente, Logado());
    auto inteiro = [&](const char* chave, int padrao) {
        bool ok = false;
        const int v = ini->Ler(secao, QString::fromLatin1(chave)).trimmed().toInt(&ok);
        return ok ? v : padrao;
    };
    const int tipo = inteiro("TipoVisualizacao", 0);
    if (ItemVisao(tipo)) TipoCalendrioClick(tipo);
    DateNavigator->SetLinhas(inteiro("LinhaMeses", 1));
    DateNavigator->SetColunas(inteiro("ColunaMeses", 1));
    DateNavigator->SetData(FDiaAtual);
    cxScheduler->SetEscalaTempo(inteiro("EscalaTempo", 30));
}

void TnVyrFMAgendaUsuario::GravarVisao() {
    const std::unique_ptr<TnArquivoIni> ini = CriarINIModuloCfg();
    const QString secao = PegarSectionUsuario(NomeComponente, Logado());
    int tipo = 0;
    // The reverse of TipoCalendrioClick: the mode is turned back into its tag, and a mode without
    // an entry is stored as 0, the day view.
    for (const TnItemVisao& i : ItensVisao)
        if (i.Modo == cxScheduler->Modo()) tipo = i.Tag;
    ini->Escrever(secao, QStringLiteral("TipoVisualizacao"), QString::number(tipo));
    ini->Escrever(secao, QStringLiteral("LinhaMeses"), QString::number(DateNavigator->Linhas()));
    ini->Escrever(secao, QStringLiteral("ColunaMeses"), QString::number(DateNavigator->Colunas()));
    ini->Escrever(secao, QStringLiteral("EscalaTempo"), QString::number(cxScheduler->EscalaTempo()));
    ini->Gravar();
}

void TnVyrFMAgendaUsuario::showEvent(QShowEvent* e) {
    TnFrmVisDataSet::showEvent(e);
    // A window can be shown several times, but the settings are read only the first time, so that
    // a later show does not undo the view chosen since. The flag is set before reading;
    // ConferirPeriodo still stays idle meanwhile because no period has been set, and the single
    // DefinirPeriodo below does the listing.
    if (FVisaoLida) return;
    FVisaoLida = true;
    Executar([this] { LerVisao(); });
    DefinirPeriodo();
}

// The view is saved before the base class handles the close, so the settings are written even when
// the close is then refused. The result of saving is not checked and does not hold the window
// open.
void TnVyrFMAgendaUsuario::closeEvent(QCloseEvent* e) {
    Executar([this] { GravarVisao(); });
    TnFrmVisDataSet::closeEvent(e);
}

bool TnVyrFMAgendaUsuario::event(QEvent* e) {
    // Coming back to the window sets the period again and refills the scheduler. Activations
    // before the first show are ignored, since the view has not been restored by then.
    if (e->type() == QEvent::WindowActivate && FVisaoLida) DefinirPeriodo();
    return TnFrmVisDataSet::event(e);
}

// The days the navigator and the view show, from the first to the day after
// the last, are listed.
void TnVyrFMAgendaUsuario::DefinirPeriodo() {
    const QList<QDate> dias = cxScheduler->Dias();
    if (dias.isEmpty()) return;
    // The period covers both controls, and its end is exclusive. With the navigator on 1 to 30
    // June and the view on 29 June to 5 July, de is 1 June and ate is 6 July.
    const QDate de = std::min(DateNavigator->PrimeiroDia(), dias.first());
    const QDate ate = std::max(DateNavigator->UltimoDia(), dias.last()).addDays(1);
    // The limits are remembered only when the register took them, so ConferirPeriodo keeps
    // comparing with the last period that was really set.
    if (Executar([&] { Agenda().DefinirPeriodo(de, ate); })) {
        FPeriodoDe = de;
        FPeriodoAte = ate;
    }
    Recarregar();
}

// The view gone to days outside the listed period lists them.
void TnVyrFMAgendaUsuario::ConferirPeriodo() {
    if (!FVisaoLida || !FPeriodoDe.isValid()) return;
    const QList<QDate> dias = cxScheduler->Dias();
    // FPeriodoAte is the day after the last one listed, hence the >=. With 6 July there, a view
    // ending on 5 July fits and one ending on 6 July asks for a new period.
    if (!dias.isEmpty() && (dias.first() < FPeriodoDe || dias.last() >= FPeriodoAte)) DefinirPeriodo();
}

// The refresh: nothing selected, the rows read again and shown.
void TnVyrFMAgendaUsuario::actDataSetRefreshExecute() {
    cxScheduler->LimparSelecao();
    Atualizar();
    Recarregar();
}

// Copies the register's current rows into the model and redraws, without asking the register to
// read them again. The click handler runs last because the users list depends on the selection
// left after the reload.
void TnVyrFMAgendaUsuario::Recarregar() {
    FModelo = Agenda().Modelo();
    cxScheduler->Recarregar();
    cxSchedulerClick();
}

// ---------------------------------------------------------------- rights and users
void TnVyrFMAgendaUsuario::validausuario() const {
    // With no user chosen, or the logged user's own code, no right is needed. The codes are
    // compared as text, so the own code is recognised only in plain digits without leading zeros.
    const QString escolhido = nDMDBXDataModel().ExternalVar(QStringLiteral("gCodigoUsuarioDest")).trimmed();
    if (escolhido.isEmpty() || escolhido == QString::number(Logado())) return;
    if (!nDMDireitoUsuario.TemDireito(actDireitoAgendaCompromisso()))
        throw EnErro(nMensagem(QStringLiteral("nVyrSAgendaSemDireito")));
}

QString TnVyrFMAgendaUsuario::GetNomeUsuario(int codigo) {
    auto ds = ExecutarSQL(QStringLiteral("select NOMEUSUARIO from USUARIO where CODIGOUSUARIO = :pCodigo"),
                          QVariantMap{{QStringLiteral("pCodigo"), codigo}});
    // A missing user or a null name gives ADMINISTRADOR. The name is taken out before the query
    // object is destroyed.
    const QString nome = ds->Eof() || ds->Fields(0).IsNull() ? QStringLiteral("ADMINISTRADOR") : ds->Fields(0).AsString();
    DestruirSQL(ds);
    return nome;
}

void TnVyrFMAgendaUsuario::cxSchedulerClick() {
    if (cxScheduler->Data() != FDiaAtual) {   // gone to an appointment's day (the search's jump)
        FDiaAtual = cxScheduler->Data();
        SeguirNavegador();
    }
    nListBox->clear();
    const QList<TnEventoAgenda> selecionados = cxScheduler->Selecionados();
    // With no appointment or with several selected, the list stays empty.
    if (selecionados.size() != 1) return;
    const TnEventoAgenda& e = selecionados.first();
    QList<int> usuarios;
    // A group code means the booking has one row per user, so the users are read from all rows of
    // the group. Without a code, the appointment's own destination is the single entry.
    const QString multipla = e.Campo(QStringLiteral("MULTIPLA")).toString().trimmed();
    if (!multipla.isEmpty()) {
        auto ds = ExecutarSQL(SelectMultipla(), QVariantMap{{QStringLiteral("pMultipla"), multipla}}, DataSet()->Conexao);
        for (ds->First(); !ds->Eof(); ds->Next()) usuarios << ds->Fields(0).AsInteger();
        DestruirSQL(ds);
    } else {
        usuarios << e.Campo(QStringLiteral("CODIGOUSUARIODEST")).toInt();
    }
    // The code is padded to four digits: user 7 is listed as "0007 - " followed by the name.
    for (const int u : std::as_const(usuarios))
        nListBox->addItem(QStringLiteral("%1 - %2").arg(u, 4, 10, QLatin1Char('0')).arg(GetNomeUsuario(u)));
}

// ---------------------------------------------------------------- actions
bool TnVyrFMAgendaUsuario::Editar(const TnEventoAgenda* evento, const TnPeriodoAgenda& periodo) {
    // A null evento opens the editor for a new appointment over periodo. The scheduler is refilled
    // after a cancelled edit too; the result tells whether the editor was accepted.
    TncxSchedulerEventEditor editor(Agenda(), evento, periodo, this);
    const bool gravado = editor.exec() == QDialog::Accepted;
    Recarregar();
    return gravado;
}

void TnVyrFMAgendaUsuario::actNewEventExecute() {
    Executar([this] {
        validausuario();
        // The current hour is rounded down on the day in view: at 14:47 the proposal runs from
        // 14:00 to 14:30.
        const QDateTime inicio(FDiaAtual.isValid() ? FDiaAtual : QDate::currentDate(), QTime(QTime::currentTime().hour(), 0));
        Editar(nullptr, {inicio, inicio.addSecs(30 * 60), false});
    });
}

void TnVyrFMAgendaUsuario::ActCfgUsuarioExecute() {
    Executar([this] {
        cxScheduler->LimparSelecao();
        nDMDBXDataModel().SetExternalVar(QStringLiteral("pUsuarioOrig"), QString::number(Logado()));
        std::unique_ptr<TnDM> dm = CriarDM(QStringLiteral("TnVyrDPUsuario"));
        auto* processo = qobject_cast<TnDMPowerParam*>(dm.get());
        if (!processo) return;
        processo->EdEnabledField(QStringLiteral("pListar"), true);
        TnFrmPowerParam* form = nCriarFormProcesso(processo);
        // Ownership passes from the smart pointer to the form, which deletes itself on closing and
        // takes the process with it. Neither may be used after the loop below.
        dm.release()->setParent(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        // The local loop holds this method until the form is destroyed. By then the process, if it
        // was run, has already made the open agendas list again, so only the scheduler needs
        // refilling.
        QEventLoop laco;
        connect(form, &QObject::destroyed, &laco, &QEventLoop::quit);
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        laco.exec();
        nListBox->clear();
        Recarregar();
    });
}

void TnVyrFMAgendaUsuario::actLembreteExecute() {
    Executar([this] {
        TncxSchedulerEventReminder lembrete(Agenda(), this);
        // Both callbacks are set before the list is built and the dialog can run. The dialog opens
        // only when there is something to remind of.
        lembrete.AbrirEditor = [this](const TnEventoAgenda& e) { Editar(&e); };
        lembrete.MostrarDia = [this](const QDate& d) { cxScheduler->SetData(d); };
        lembrete.CriarListEventos();
        if (lembrete.Linhas() > 0) lembrete.exec();
        // The reminder may have set its own period on the shared register, so the one this window
        // shows is put back.
        DefinirPeriodo();
    });
}

// ---------------------------------------------------------------- the search bar
TnVyrFraLocalizar* TnVyrFMAgendaUsuario::Localizar() const { return FLocalizar; }

void TnVyrFMAgendaUsuario::ActLocalizarExecute() {
    if (FLocalizar) {
        // Deleting the bar clears the guarded pointer, so the next call builds a new one. The
        // check mark is set explicitly in both branches, which keeps it right even when the method
        // is not called by a click.
        delete FLocalizar.data();   // its result and filter controls go with it
        ActLocalizar->setChecked(false);
        cxScheduler->setFocus();
        return;
    }
    ActLocalizar->setChecked(true);
    FLocalizar = new TnVyrFraLocalizar(cxScheduler, FAreaAgenda, FAreaAgenda->parentWidget());
    // This relies on MontarCorpo having given the parent a box layout; position 0 puts the bar
    // above the agenda area.
    static_cast<QBoxLayout*>(FAreaAgenda->parentWidget()->layout())->insertWidget(0, FLocalizar);
    FLocalizar->show();
    FLocalizar->cxTextEdit1()->setFocus();
}

// ---------------------------------------------------------------- the appointment menu
bool TnVyrFMAgendaUsuario::Concluido(const TnEventoAgenda& evento) const {
    // A computed occurrence has no record of its own, so its state is read from its series, or
    // from the occurrence itself when the series is not found. Only "1" counts as concluded; a
    // null or empty value is open.
    const TnEventoAgenda* serie = evento.Tipo == nteOcorrencia ? FModelo.Serie(evento) : nullptr;
    return (serie ? *serie : evento).Campo(QStringLiteral("CONCLUIDA")).toString().trimmed() == QLatin1String("1");
}

void TnVyrFMAgendaUsuario::cxSchedulerContextPopup(const QPoint& ponto) {
    if (!Executar([this] { validausuario(); })) return;
    const TnEventoAgenda* sob = cxScheduler->EventoEm(ponto);
    const std::optional<TnEventoAgenda> evento = sob ? std::optional(*sob) : std::nullopt;
    if (evento) {
        const QList<TnEventoAgenda> selecionados = cxScheduler->Selecionados();
        // The Id alone does not tell one occurrence of a series from another, so the recurrence
        // index is compared as well. A right click on a selected appointment keeps the whole
        // selection; on another one it selects that one instead.
        const bool jaSelecionado = std::any_of(selecionados.cbegin(), selecionados.cend(), [&](const TnEventoAgenda& e) {
            return e.Id == evento->Id && e.IndiceRecorrencia == evento->IndiceRecorrencia;
        });
        if (!jaSelecionado) cxScheduler->SelecionarEvento(evento->Id, evento->Inicio, evento->Fim);
    }
    QMenu* menu = nullptr;
    if (evento) {
        // With several selected, the first one decides the checked label and whether labels are
        // offered, even if another was clicked.
        menu = CriarMenuEvento(cxScheduler->Selecionados().first());
    } else {
        menu = new QMenu(this);
        menu->addAction(Acao(QStringLiteral("actNewEvent")));
        menu->addSeparator();
        menu->addActions(PopupMenu->actions());
    }
    // The menu is destroyed on closing. The view actions survive it because they belong to
    // PopupMenu and are only shown here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FMenuEvento = menu;
    menu->popup(cxScheduler->viewport()->mapToGlobal(ponto));
}

// Open, label (not for a concluded one) and delete; with one appointment
// selected, "Concluído" and, in the real-estate edition, the person's contacts.
QMenu* TnVyrFMAgendaUsuario::CriarMenuEvento(const TnEventoAgenda& evento) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("cxSchedulerEventPopupMenu"));
    const QList<TnEventoAgenda> selecionados = cxScheduler->Selecionados();
    const bool um = selecionados.size() == 1;
    // The menu's handlers run after this method has returned, so those below capture copies of the
    // appointment and of the selection, not references into a model that a reload may replace.
    if (um)
        menu->addAction(QStringLiteral("&Abrir"), this, [this, evento] {
            Executar([&] {
                validausuario();
                Editar(&evento);
            });
        });
    if (!Concluido(evento)) AdicionarRotulos(menu, evento);
    menu->addAction(QStringLiteral("&Excluir"), this, [this, selecionados] { Excluir(selecionados); });
    if (!um) return menu;
    menu->addSeparator();
    QAction* concluido = menu->addAction(QStringLiteral("Concluído"), this, &TnVyrFMAgendaUsuario::ControlClickConcluido);
    concluido->setObjectName(QStringLiteral("ControlConcluido"));
    concluido->setCheckable(true);
    concluido->setChecked(Concluido(evento));
    if (PegarProduto() == nProdutoImobiliario) {
        menu->addSeparator();
        QAction* contato =
            menu->addAction(QStringLiteral("Contato Pessoa"), this, &TnVyrFMAgendaUsuario::ControlClickPessoaContato);
        contato->setObjectName(QStringLiteral("ControlPessoaContato"));
        // The consult is looked up by class name at run time, so the item is greyed out where no
        // such class is registered.
        contato->setEnabled(nFindClass(ConsultaPessoaContato) != nullptr);
    }
    return menu;
}

// The labels the editor offers, the appointment's own checked; the one chosen goes to every selected appointment.
void TnVyrFMAgendaUsuario::AdicionarRotulos(QMenu* menu, const TnEventoAgenda& evento) {
    const QList<TnEventoAgenda> selecionados = cxScheduler->Selecionados();
    QMenu* rotulos = menu->addMenu(QStringLiteral("&Rótulo"));
    rotulos->setObjectName(QStringLiteral("MenuRotulo"));
    auto* grupo = new QActionGroup(rotulos);
    for (const QString& r : TncxSchedulerEventEditor::Rotulos()) {
        // Each label is text and colour joined by "=". The split is at the last one, so "A=B=255"
        // gives the caption "A=B" and the colour 255.
        const qint64 cor = r.section(QLatin1Char('='), -1).toLongLong();
        QAction* a = rotulos->addAction(r.section(QLatin1Char('='), 0, -2));
        a->setCheckable(true);
        a->setChecked(cor == evento.CorLabel);
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, [this, selecionados, cor] {
            // The first failure ends the loop; labels already set on earlier appointments stay.
            for (const TnEventoAgenda& e : selecionados)
                if (!Executar([&] { Agenda().SetarCorLabel(e, cor); })) break;
            Recarregar();
        });
    }
}

void TnVyrFMAgendaUsuario::ControlClickConcluido() {
    const QList<TnEventoAgenda> selecionados = cxScheduler->Selecionados();
    if (selecionados.isEmpty()) return;
    const TnEventoAgenda evento = selecionados.last();
    Executar([&] {
        // The same test that sets the menu's check mark chooses the direction, so the click always
        // reverses the state shown. For a recurring appointment the register asks for the scope
        // itself.
        if (Concluido(evento)) Agenda().ReiniciarCompromisso(evento);
        else Agenda().ConcluirCompromisso(evento);
    });
    Recarregar();
}

void TnVyrFMAgendaUsuario::ControlClickPessoaContato() {
    const QList<TnEventoAgenda> selecionados = cxScheduler->Selecionados();
    if (selecionados.isEmpty()) return;
    bool numero = false;
    // An empty or non-numeric person becomes 0, which opens the consult without a filter.
    const int codigo = selecionados.last().Campo(QStringLiteral("CODIGOPESSOAFIN")).toString().toInt(&numero);
    Executar([&] { AbrirConsultaPessoaContato(numero ? codigo : 0); });
}

// The real-estate module's consult of a person's contacts, on that person's rows.
void TnVyrFMAgendaUsuario::AbrirConsultaPessoaContato(int codigo) {
    std::unique_ptr<TnDM> dm = CriarDM(ConsultaPessoaContato);
    auto* consulta = dynamic_cast<TnDMDataSet*>(dm.get());
    if (!consulta) return;
    consulta->Abrir();
    const QString campo = QStringLiteral("CODIGOPESSOAFIN");
    if (codigo != 0) consulta->FiltrarCampo(campo, QString::number(codigo));
    // The consult is freed when this method ends, so it has to be shown modally, with the call
    // returning only after the window is done with it.
    FMostrarDataSetModal(*consulta);
}

void TnVyrFMAgendaUsuario::Mover(const TnEventoAgenda& evento, const QDateTime& inicio, const QDateTime& fim) {
    // Serves both dragging and resizing, as each gives a new start and end. The reload follows
    // even a refused change, which puts the appointment back at its stored time.
    Executar([&] { Agenda().MoverEvento(evento, inicio, fim); });
    Recarregar();
}

void TnVyrFMAgendaUsuario::Excluir(const QList<TnEventoAgenda>& eventos) {
    // The answer is the button's position, so 0 is "Sim"; anything else leaves the records alone.
    // One confirmation covers the whole selection.
    if (nMessageDlg(QStringLiteral("Confirma a exclusão do registro?"), mtConfirmation, {"Sim", "Não"}) != 0) return;
    TnClientDataSet& ds = *DataSet();
    for (const TnEventoAgenda& e : eventos) {
        if (e.Tipo == nteOcorrencia) continue;   // computed: no record to delete
        if (!Executar([&] {
                // The number is located together with its origin user, since the two form the key.
                // A record no longer in the listing is passed over, while a failed deletion stops
                // the loop and leaves the earlier ones done.
                if (ds.Locate(QStringLiteral("CODIGOUSUARIOORIG;SEQAGENDA"), {e.Campo(QStringLiteral("CODIGOUSUARIOORIG")), e.Id}))
                    ds.Delete();
            }))
            break;
    }
    Recarregar();
}

N_REGISTRAR_FORM(TnVyrFMAgendaUsuario)
