/*
 * Lists the user's open appointments whose start has passed, and opens, concludes or puts them
 * off. FEventos holds the event of each tree row at the same index, so UpdateEventFromReminder
 * empties and refills both together; the constructor leaves them empty. Before acting on a row,
 * Localizar moves the agenda register to the event's month and checks that the appointment, or its
 * series, is still there. After acting, the list is read again, except in ConcluirTudo, which
 * closes the window. The menu's timer is paused from the first showing until done.
 */
#include "ncxSchedulerEventReminder_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDialogo_U.h"
#include "nFormatoDataHora_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrDMAgendaUsuario_U.h"
#include "nVyrSFuncoesAgenda_U.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Remarcar reads the first word as the number and RemarcarEvento looks for the unit's name in the
// text, so an entry must keep the form "number unit". Typed text is read the same way.
const QStringList Quantidades = {"5 minutos", "10 minutos", "15 minutos", "20 minutos", "25 minutos", "30 minutos",
                                 "1 hora",    "2 horas",    "3 horas",    "4 horas",    "1 dia",      "2 dias",
                                 "3 dias",    "4 dias",     "1 semana",   "2 semanas"};
// Monday comes first to match QDate::dayOfWeek, which counts from 1 for Monday: Wednesday is 3, so
// index 2.
const QStringList Dias = {"Segunda-Feira", "Terça-Feira", "Quarta-Feira", "Quinta-Feira",
                          "Sexta-Feira",   "Sábado",      "Domingo"};
const QStringList Meses = {"Janeiro", "Fervereiro", "Março",    "Abril",    "Maio",     "Junho",
                           "Julho",   "Agosto",     "Setembro", "Outrubro", "Novembro", "Dezembro"};

QString TextoDataHora(const QDateTime& dt) { return nFormatarDataHora(dt, QStringLiteral("c")); }

// Null and "0" both mean open, spaces ignored; an appointment with another value stays off the
// list.
bool Aberto(const TnEventoAgenda& e) {
    const QVariant c = e.Campo(QStringLiteral("CONCLUIDA"));
    return c.isNull() || c.toString().trimmed() == QLatin1String("0");
}

// With autodefault off for every button made here, a plain Enter in the list or the combo does not
// set off an action on the appointments.
QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TncxSchedulerEventReminder::TncxSchedulerEventReminder(TnVyrDMAgendaUsuario& agenda, QWidget* owner)
    : QDialog(owner), FAgenda(agenda) {
    // No query runs here: the rows come with UpdateEventFromReminder, which also turns off the
    // buttons that Montar leaves enabled.
    setObjectName(QStringLiteral("frmLembrete"));
    setWindowTitle(QStringLiteral("Lembrete"));
    // Set before the window exists: changing it later makes a new window, shown and activated again.
    setWindowFlag(Qt::WindowStaysOnTopHint, nDMConexao && nDMConexao->AvisosNoTopo());
    Montar();
}

TncxSchedulerEventReminder::~TncxSchedulerEventReminder() = default;

void TncxSchedulerEventReminder::Montar() {
    resize(483, 306);
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 15));
    Image1->setVisible(false);
    auto* textos = new QVBoxLayout;
    LblTitulo = new QLabel(this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont negrito = LblTitulo->font();
    negrito.setBold(true);
    LblTitulo->setFont(negrito);
    LblInfo = new QLabel(QStringLiteral("Selecione um compromisso..."), this);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));
    textos->addWidget(LblTitulo);
    textos->addWidget(LblInfo);
    topo->addWidget(Image1, 0, Qt::AlignTop);
    topo->addLayout(textos, 1);
    layout->addLayout(topo);

    cxMCListBox1 = new QTreeWidget(this);
    cxMCListBox1->setObjectName(QStringLiteral("cxMCListBox1"));
    cxMCListBox1->setHeaderLabels({QStringLiteral("Assunto"), QStringLiteral("Conclusão prevista para")});
    cxMCListBox1->setRootIsDecorated(false);
    // Several rows can be selected while one is focused, and clearing the selection keeps the
    // focus. That is why the actions ask for the focused row and the selected rows separately.
    cxMCListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxMCListBox1->setWordWrap(true);
    cxMCListBox1->header()->resizeSection(0, 290);
    cxMCListBox1->header()->setStretchLastSection(true);
    cxMCListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(cxMCListBox1, 1);

    auto* botoes = new QHBoxLayout;
    cxButton1 = Botao(QStringLiteral("cxButton1"), QStringLiteral("Concluir &Tudo"), this);
    cxButton3 = Botao(QStringLiteral("cxButton3"), QStringLiteral("Abrir &Item"), this);
    cxButton2 = Botao(QStringLiteral("cxButton2"), QStringLiteral("&Concluir"), this);
    for (QPushButton* b : {cxButton1, cxButton3, cxButton2}) botoes->addWidget(b);
    layout->addLayout(botoes);
    auto* remarcar = new QHBoxLayout;
    remarcar->addWidget(new QLabel(QStringLiteral("Clique em Remarcar para ser lembrado novamente em:"), this), 1);
    layout->addLayout(remarcar);
    auto* linha = new QHBoxLayout;
    cxComboBox = new QComboBox(this);
    cxComboBox->setObjectName(QStringLiteral("cxComboBox"));
    cxComboBox->setEditable(true);
    cxComboBox->addItems(Quantidades);
    cxComboBox->setCurrentIndex(0);
    cxButton4 = Botao(QStringLiteral("cxButton4"), QStringLiteral("&Remarcar"), this);
    linha->addWidget(cxComboBox, 1);
    linha->addWidget(cxButton4);
    layout->addLayout(linha);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setRange(0, 100);
    Gauge->setVisible(false);
    layout->addWidget(Gauge);

    // The order counts: PopupMenuPopup leaves the first two entries alone and switches the others
    // by position.
    PopupMenu = new QMenu(this);
    PopupMenu->addAction(QStringLiteral("&Selecionar Todos"), this, &TncxSchedulerEventReminder::SelecionarTodos);
    PopupMenu->addAction(QStringLiteral("&Retirar Seleção"), this, &TncxSchedulerEventReminder::RetirarSelecao);
    PopupMenu->addSeparator();
    PopupMenu->addAction(QStringLiteral("&Abrir Item"), this, &TncxSchedulerEventReminder::AbrirItem);
    PopupMenu->addAction(QStringLiteral("&Concluir"), this, &TncxSchedulerEventReminder::Concluir);
    PopupMenu->addAction(QStringLiteral("Concluir &Tudo"), this, &TncxSchedulerEventReminder::ConcluirTudo);
    PopupMenu->addSeparator();
    PopupMenu->addAction(QStringLiteral("Re&marcar"), this, &TncxSchedulerEventReminder::Remarcar);
    connect(PopupMenu, &QMenu::aboutToShow, this, &TncxSchedulerEventReminder::PopupMenuPopup);
    // An item view reports the point in its viewport's coordinates, so the viewport maps it;
    // mapping from the tree itself would be off by the header's height.
    connect(cxMCListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(cxMCListBox1->viewport()->mapToGlobal(p)); });

    connect(cxButton1, &QPushButton::clicked, this, &TncxSchedulerEventReminder::ConcluirTudo);
    connect(cxButton2, &QPushButton::clicked, this, &TncxSchedulerEventReminder::Concluir);
    connect(cxButton3, &QPushButton::clicked, this, &TncxSchedulerEventReminder::AbrirItem);
    connect(cxButton4, &QPushButton::clicked, this, &TncxSchedulerEventReminder::Remarcar);
    // This fires for selections made by code too, so SelecionarTodos and RetirarSelecao write
    // their own texts after it has run.
    connect(cxMCListBox1, &QTreeWidget::itemSelectionChanged, this, &TncxSchedulerEventReminder::cxMCListBox1Click);
    connect(cxMCListBox1, &QTreeWidget::itemDoubleClicked, this, &TncxSchedulerEventReminder::AbrirItem);
}

// ---------------------------------------------------------------- the list
// Every open appointment of the user whose start has passed, occurrences of
// series included, whatever month it starts or ends in.
void TncxSchedulerEventReminder::CriarListEventos() {
    // Taken once, so the query and the cut below use the same moment. The query reads up to the
    // end of today; the loop then drops what starts later than now.
    const QDateTime agora = Agora();
    // Occurrences stored or removed later on still hold their index of the series.
    auto ds = ExecutarSQL(QStringLiteral("select * from AGENDAUSUARIO where (DATAHORAINICIO <= :pFim or TIPOTAREFA in (3, 4)) "
                                         "and CODIGOUSUARIODEST = :pUsuario order by DATAHORAINICIO"),
                          QVariantMap{{QStringLiteral("pFim"), QDateTime(agora.date(), QTime(23, 59, 59, 999))},
                                      {QStringLiteral("pUsuario"), FAgenda.UsuarioLogado()}},
                          FAgenda.nClientDataSet->Conexao);
    TnModeloAgenda modelo;
    // The model has to be filled before the dataset is destroyed; from here on only the model is
    // read.
    nCarregarModeloAgenda(modelo, *ds);
    DestruirSQL(ds);
    if (modelo.Eventos().isEmpty()) return;
    // The window starts at the earliest start in the model, so that old appointments and the first
    // occurrences of old series fall inside it.
    QDateTime inicio = modelo.Eventos().first().Inicio;
    for (const TnEventoAgenda& e : modelo.Eventos()) inicio = qMin(inicio, e.Inicio);
    // The window ends 1 ms after now and the test inside makes the exact cut: at 14:00:00.000 an
    // appointment starting at that instant is listed, one starting a millisecond later is not.
    for (const TnEventoAgenda& e : modelo.EventosVisiveis(inicio, agora.addMSecs(1))) {
        if (e.Inicio > agora || !Aberto(e)) continue;
        // Event and row are added in the same pass; skipping one of them alone would shift every
        // later row onto the wrong appointment.
        FEventos.append(e);
        auto* item = new QTreeWidgetItem(cxMCListBox1, {e.Titulo, TextoDataHora(e.Fim)});
        item->setToolTip(0, e.Titulo);
    }
}

void TncxSchedulerEventReminder::UpdateEventFromReminder() {
    // Rows go before events, so no row is left pointing past the end of FEventos. The closing
    // RetirarSelecao puts the texts and buttons in the state for nothing selected.
    cxMCListBox1->clear();
    FEventos.clear();
    CriarListEventos();
    RetirarSelecao();
}

// Walking the rows gives them in list order, in whatever order they were clicked.
QList<int> TncxSchedulerEventReminder::LinhasSelecionadas() const {
    QList<int> r;
    for (int i = 0; i < cxMCListBox1->topLevelItemCount(); ++i)
        if (cxMCListBox1->topLevelItem(i)->isSelected()) r << i;
    return r;
}

// -1 when no row has the focus, as in a list just filled; callers test for it before using the
// index.
int TncxSchedulerEventReminder::LinhaFocada() const {
    QTreeWidgetItem* item = cxMCListBox1->currentItem();
    return item ? cxMCListBox1->indexOfTopLevelItem(item) : -1;
}

void TncxSchedulerEventReminder::HabilitarAcoes(bool ligado) {
    // The list's type is spelled out because buttons and combo have different pointer types, from
    // which no common one would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{cxButton1, cxButton2, cxButton3, cxButton4, cxComboBox})
        w->setEnabled(ligado);
}

void TncxSchedulerEventReminder::SemSelecao() {
    HabilitarAcoes(false);
    Image1->setVisible(false);
    LblTitulo->clear();
    LblInfo->setText(QStringLiteral("0 compromisso(s) selecionado(s)."));
}

void TncxSchedulerEventReminder::cxMCListBox1Click() {
    if (LinhaFocada() >= 0 && !LinhasSelecionadas().isEmpty()) HabilitarAcoes(true);
    const QList<int> linhas = LinhasSelecionadas();
    // One row shows its details, other counts just the number. The day and month names are indexed
    // from 0: a start on a Wednesday in March uses Dias[2] and Meses[2].
    if (linhas.size() == 1) {
        const TnEventoAgenda& e = FEventos.at(linhas.first());
        const QDate d = e.Inicio.date();
        LblTitulo->setText(e.Titulo);
        LblInfo->setText(QStringLiteral("Horário Início: %1, %2 de %3 de %4 %5")
                             .arg(Dias.at(d.dayOfWeek() - 1))
                             .arg(d.day())
                             .arg(Meses.at(d.month() - 1))
                             .arg(d.year())
                             .arg(e.Inicio.time().toString(QStringLiteral("HH:mm"))));
        Image1->setVisible(true);
        return;
    }
    Image1->setVisible(false);
    LblTitulo->clear();
    LblInfo->setText(QStringLiteral("%1 compromissos selecionados").arg(linhas.size()));
}

void TncxSchedulerEventReminder::SelecionarTodos() {
    // selectAll runs cxMCListBox1Click first, if the selection changes; the lines after it replace
    // that text and also enable the buttons when all rows were already selected.
    cxMCListBox1->selectAll();
    const int n = int(LinhasSelecionadas().size());
    if (n > 0) HabilitarAcoes(true);
    Image1->setVisible(false);
    LblTitulo->clear();
    LblInfo->setText(QStringLiteral("%1 compromisso(s) selecionado(s).").arg(n));
}

void TncxSchedulerEventReminder::RetirarSelecao() {
    cxMCListBox1->clearSelection();
    if (LinhasSelecionadas().isEmpty()) SemSelecao();
}

void TncxSchedulerEventReminder::PopupMenuPopup() {
    const bool ligado = !LinhasSelecionadas().isEmpty() && LinhaFocada() >= 0;
    const QList<QAction*> itens = PopupMenu->actions();
    // Selecting all and clearing stay available without a selection; the entries from index 2 on
    // need both a selected and a focused row.
    for (int i = 2; i < itens.size(); ++i) itens[i]->setEnabled(ligado);
}

// ---------------------------------------------------------------- finding a row's appointment
void TncxSchedulerEventReminder::AtualizarAgenda(const QDate& dia) {
    // The view moves first, if a callback is set, and the register's period is set after it. The
    // period is the month with a day added on each side: for a day in March it asks for the last
    // of February to 2 April.
    if (MostrarDia) MostrarDia(dia);
    const QDate primeiro(dia.year(), dia.month(), 1);
    FAgenda.DefinirPeriodo(primeiro.addDays(-1), primeiro.addMonths(1).addDays(1));
}

// Gives the appointment to act on, or nothing when it is no longer in the register; the callers
// then skip the row. diaAnterior carries the last day loaded from one call to the next, so a run
// of rows on the same day loads once. Callers start it as a null date, which differs from any
// valid one and forces the first load.
std::optional<TnEventoAgenda> TncxSchedulerEventReminder::Localizar(int linha, QDate& diaAnterior) {
    const TnEventoAgenda& e = FEventos.at(linha);
    if (e.Inicio.date() != diaAnterior) AtualizarAgenda(e.Inicio.date());
    diaAnterior = e.Inicio.date();
    // An occurrence may have no row to locate, so its series must be in the register and the
    // listed copy is returned. Other types are rebuilt from the row found, with its present
    // values.
    if (e.Tipo == nteOcorrencia) {
        const TnModeloAgenda modelo = FAgenda.Modelo();
        if (!modelo.Evento(e.IdPai)) return std::nullopt;
        return e;
    }
    const QVariant origem = e.Campo(QStringLiteral("CODIGOUSUARIOORIG"));
    if (!FAgenda.nClientDataSet->Locate(QStringLiteral("CODIGOUSUARIOORIG;SEQAGENDA"), {origem, e.Id}))
        return std::nullopt;
    return nEventoAgendaDaLinha(*FAgenda.nClientDataSet);
}

// Whole percent, with 0 for an empty run: k = 2 of 4 gives 2 * 100 / 4 = 50.
void TncxSchedulerEventReminder::Progresso(int k, int n) { Gauge->setValue(n > 0 ? k * 100 / n : 0); }

// ---------------------------------------------------------------- actions
void TncxSchedulerEventReminder::AbrirItem() {
    // Opens the focused row, even when several are selected.
    const int linha = LinhaFocada();
    if (linha < 0) return;
    // The editor comes over it: from now on a normal window.
    if (windowFlags() & Qt::WindowStaysOnTopHint) {
        // Changing a window flag hides the window, so it must be shown again; showEvent then runs
        // a second time and keeps the pause it already has.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        show();
    }
    QDate dia;
    const std::optional<TnEventoAgenda> e = Localizar(linha, dia);
    if (!e) return;
    if (AbrirEditor) AbrirEditor(*e);
    // Read again because the editor may have changed whether, or where, the appointment belongs in
    // the list.
    UpdateEventFromReminder();
}

// The rows are indexes into FEventos, so the list must not be refilled inside the loop; the
// callers refill it or close afterwards. A row whose appointment is not found is passed over and
// the rest go on.
void TncxSchedulerEventReminder::ConcluirLinhas(const QList<int>& linhas) {
    Gauge->setValue(0);
    Gauge->setVisible(true);
    QDate dia;
    for (int k = 0; k < linhas.size(); ++k) {
        if (const std::optional<TnEventoAgenda> e = Localizar(linhas[k], dia)) FAgenda.ConcluirEvento(*e, 1);
        Progresso(k, int(linhas.size()));
    }
    Gauge->setVisible(false);
}

void TncxSchedulerEventReminder::Concluir() {
    const QList<int> linhas = LinhasSelecionadas();
    // A single row goes through ConcluirCompromisso, more than one through the loop with the
    // progress bar; with none selected the loop has nothing to do.
    if (linhas.size() == 1) {
        QDate dia;
        if (const std::optional<TnEventoAgenda> e = Localizar(LinhaFocada() >= 0 ? LinhaFocada() : linhas.first(), dia))
            FAgenda.ConcluirCompromisso(*e);
    } else {
        ConcluirLinhas(linhas);
    }
    UpdateEventFromReminder();
    if (LinhasSelecionadas().isEmpty() || LinhaFocada() < 0) SemSelecao();
}

void TncxSchedulerEventReminder::ConcluirTudo() {
    // Takes every listed row, whatever the selection. Closing by accept ends in done, which
    // releases the timer.
    QList<int> todas;
    for (int i = 0; i < Linhas(); ++i) todas << i;
    ConcluirLinhas(todas);
    accept();
}

void TncxSchedulerEventReminder::Remarcar() {
    // Remembered before the refill, which loses both focus and selection.
    const int focada = LinhaFocada();
    const QString texto = cxComboBox->currentText();
    if (focada < 0 || texto.isEmpty()) return;
    // The number is what stands before the first space: "10 minutos" gives 10, but "10minutos" is
    // no number and gets the message.
    const QString quantidade = texto.section(QLatin1Char(' '), 0, 0);
    bool numero = false;
    const int n = quantidade.toInt(&numero);
    if (!numero || n == -1) {
        nShowMessage(QStringLiteral("Valor '") + quantidade + QStringLiteral("'") +
                     QStringLiteral(" é inválido para remarcar compromisso(s)."));
        return;
    }
    const QList<int> linhas = LinhasSelecionadas();
    QDate dia;
    if (linhas.size() == 1) {
        if (const std::optional<TnEventoAgenda> e = Localizar(focada, dia)) RemarcarEvento(*e, n, texto);
    } else {
        Gauge->setValue(0);
        Gauge->setVisible(true);
        for (int k = 0; k < linhas.size(); ++k) {
            if (const std::optional<TnEventoAgenda> e = Localizar(linhas[k], dia)) RemarcarEvento(*e, n, texto);
            Progresso(k, int(linhas.size()));
        }
        Gauge->setVisible(false);
    }
    UpdateEventFromReminder();
    // The same position is chosen again, not the same appointment: if the one put off left the
    // list, the one that took its place is selected. Past the end of the list, nothing is.
    if (focada < cxMCListBox1->topLevelItemCount()) {
        QTreeWidgetItem* item = cxMCListBox1->topLevelItem(focada);
        cxMCListBox1->setCurrentItem(item);
        item->setSelected(true);
    }
}

// The unit is the first of minutes, hours, days or weeks the text names; a
// bare number means minutes.
void TncxSchedulerEventReminder::RemarcarEvento(const TnEventoAgenda& e, int n, const QString& texto) {
    // Each test rules out the ones before it, so at most one unit holds: "1 hora" makes only horas
    // true.
    const bool minutos = texto.contains(QLatin1String("minuto"), Qt::CaseInsensitive);
    const bool horas = !minutos && texto.contains(QLatin1String("hora"), Qt::CaseInsensitive);
    const bool dias = !minutos && !horas && texto.contains(QLatin1String("dia"), Qt::CaseInsensitive);
    const bool semanas = !minutos && !horas && !dias && texto.contains(QLatin1String("semana"), Qt::CaseInsensitive);
    qint64 segundos = 0;
    if (dias || semanas) {
        // Days and weeks go before the all-day test, since they keep the time of day: 2 weeks is
        // 14 days on both start and end, for all-day appointments as well.
        const int d = semanas ? n * 7 : n;
        return FAgenda.MoverEvento(e, e.Inicio.addDays(d), e.Fim.addDays(d));
    }
    // An all-day appointment moved by hours or minutes would no longer begin at midnight, so it is
    // refused. A bare number gets the message for minutes.
    if (e.DiaInteiro)
        return nShowMessage(horas ? QStringLiteral("Compromisso de dia inteiro não pode ser remarcado em horas.")
                                  : QStringLiteral("Compromisso de dia inteiro não pode ser remarcado em minutos."));
    // Widened before multiplying: 1,000,000 hours is 3,600,000,000 seconds, more than an int
    // holds. The shift counts from the appointment's own times, not from now, and leaves its
    // length alone: 09:00 to 10:00 put off by 30 minutes becomes 09:30 to 10:30.
    segundos = qint64(n) * (horas ? 3600 : 60);
    FAgenda.MoverEvento(e, e.Inicio.addSecs(segundos), e.Fim.addSecs(segundos));
}

// ---------------------------------------------------------------- lifecycle
void TncxSchedulerEventReminder::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // AbrirItem may show the window again while it is open; the test keeps that from taking a
    // second pause.
    if (!FPausa) FPausa.emplace();
    if (LinhaFocada() < 0 || LinhasSelecionadas().isEmpty()) {
        HabilitarAcoes(false);
        LblInfo->setText(QStringLiteral("Selecione um compromisso..."));
    }
}

void TncxSchedulerEventReminder::done(int resultado) {
    // Accepting, rejecting and closing all end here, so the timer is released even if the object
    // lives on, and a later showing takes a new pause. The owner's window is activated last, once
    // this one is hidden.
    FPausa.reset();
    QDialog::done(resultado);
    if (QWidget* janela = parentWidget() ? parentWidget()->window() : nullptr) janela->activateWindow();
}

void TncxSchedulerEventReminder::keyPressEvent(QKeyEvent* e) {
    // The list passes Enter on to the dialog, where Ctrl+Enter opens the focused row; elsewhere in
    // the window the key keeps its usual meaning.
    if (cxMCListBox1->hasFocus() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & Qt::ControlModifier)) {
        AbrirItem();
        return;
    }
    QDialog::keyPressEvent(e);
}
