/*
 * Builds the window of a process and runs its steps: parameter editors or tabs above, a result
 * grid where the process has one, progress and messages below. Buttons and shortcuts store the
 * typed parameters with Gravar and then go through Rodar, which refuses a second run, turns
 * exceptions into messages and refreshes the controls. FProcesso is not owned and becomes null
 * when the process dies before the window, so handlers that may run later test it. FUsados keeps
 * the values of the last successful run, and closing compares the current ones with it. Other
 * processes' forms can be docked inside as tabs.
 */
#include "nFrmPowerParam_U.h"

#include "nDMPowerParamGrid_U.h"
#include "nDMPowerParamTab_U.h"
#include "nDMPowerParam_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFiltroSaida_U.h"
#include "nFraArvoreMensagem_U.h"
#include "nFraListaMensagem_U.h"
#include "nFraParametros_U.h"
#include "nFraProgresso_U.h"
#include "nBarraBotoes_U.h"
#include "nFormularios_U.h"
#include "nFraArvoreDados_U.h"
#include "nFraExibicaoParametros_U.h"
#include "nGradeDataSet_U.h"
#include "nGradeProcesso_U.h"
#include "nEditor_U.h"
#include "nModeloDataSet_U.h"
#include "nPainelResumo_U.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void MostrarErro(const QString& texto) {
    try {
        nMessageDlg(texto, mtError, {QStringLiteral("OK")}, 0, 0);
    } catch (const EnErro&) {
        nShowMessage(texto);   // no one to answer a question: at least say it
    }
}

// Empty entries are left out, as they would become empty key sequences: "F10" with {"", "Ctrl+E"}
// gives two sequences.
QList<QKeySequence> Atalhos(const QString& atalho, const QStringList& outros = {}) {
    QList<QKeySequence> r;
    for (const QString& a : QStringList{atalho} + outros)
        if (!a.isEmpty()) r << QKeySequence::fromString(a);
    return r;
}

// A hint "Executar o processo" with the key F10 gives "Executar o processo (F10)". Both texts go
// into a single arg call, so a "%1" inside the hint is not replaced.
QString Dica(const TnAction& a) {
    QStringList teclas = QStringList{a.ShortCut} + a.SecondaryShortCuts;
    teclas.removeAll(QString());
    const QString t = teclas.join(QStringLiteral(", "));
    return t.isEmpty() ? a.Hint : QStringLiteral("%1 (%2)").arg(a.Hint, t);
}

}  // namespace

TnFrmPowerParam::TnFrmPowerParam(TnDMPowerParam& processo, QWidget* parent)
    : QWidget(parent, Qt::Window),
      FProcesso(&processo),
      FAcaoExecutar(&FAcoes.Adicionar()),
      FParametros(new TnFraParametros),
      FMensagem(new TnFraListaMensagem),
      FArvore(new TnFraArvoreMensagem),
      FProgresso(new TnFraProgresso) {
    setObjectName(QStringLiteral("Frm") + processo.metaObject()->className());
    TnAction& a = *FAcaoExecutar;
    a.Name = QStringLiteral("actExecutar");
    a.Caption = QStringLiteral("Executar");
    a.Hint = QStringLiteral("Executar o processo");
    a.ShortCut = QStringLiteral("F10");
    a.CriarMenu = false;
    a.ControlaDireito = false;
    a.OnExecute = [this](TnAction&) { FProcesso->ExecutarProtegido(); };

    MontarJanela();
    FMensagem->Seguir(processo.Mensagem);
    FArvore->Seguir(processo.ArvoreMensagem);
    FArvore->setVisible(processo.MsgTreeExibir());
    FParametros->Montar(processo.npqPowerParam);
    connect(FParametros, &TnFraParametros::ValorGravado, this, &TnFrmPowerParam::AtualizarAcoes);
    // The handle is kept so that the destructor can undo this connection. Esquecer comes before
    // close so that, outside a run, PodeFechar finds no process and accepts without storing or
    // asking anything.
    FDestruido = connect(&processo, &QObject::destroyed, this, [this] {
        Esquecer();
        close();
    });
    MontarAbas();
    // The process gets the window with its bar, panes and tab pages already built: CriarToolButton
    // needs the bar, and CriarGrade throws for a tab that has no page.
    processo.ConfigurarForm(*this);
    AtualizarControles();
    Dimensionar();
    // Taken last, so values set while the window was being built do not count as typed by the
    // user.
    FUsados = Valores();
}

TnFrmPowerParam::~TnFrmPowerParam() {
    // Undone first, so that a process dying from here on cannot call back into a window being
    // destroyed.
    disconnect(FDestruido);
    if (!FProcesso) return;
    FProcesso->DestruirForm();
    FMensagem->Desligar();
    FArvore->Desligar();
    FParametros->Esquecer();
    for (TnFraExibicaoParametros* e : std::as_const(FExibicoes)) e->Esquecer();
    if (auto* tab = qobject_cast<TnDMPowerParamTab*>(FProcesso)) {
        // The callback captures this window and the pages die with it. A process that outlives the
        // window must keep neither, or its next new tab would reach freed memory.
        tab->OnCriarTab = nullptr;
        for (int i = 0; i < tab->TabCount(); ++i) tab->Tab(i).Pagina = nullptr;
    }
}

// The process's members are gone by the time it says it is destroyed.
void TnFrmPowerParam::Esquecer() {
    FProcesso = nullptr;
    FMensagem->Esquecer();
    FArvore->Esquecer();
    FParametros->Esquecer();
    for (TnFraExibicaoParametros* e : std::as_const(FExibicoes)) e->Esquecer();
}

void TnFrmPowerParam::MontarJanela() {
    FBarra = new QToolBar;
    FBarra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Hidden until CriarToolButton adds the first button.
    FBarra->setVisible(false);

    // The top pane is the parameters alone, the tabs with the parameters as their first page, or,
    // with ParametrosAcima, a page stacking the compact parameters over the tabs.
    QWidget* topo = FParametros;
    if (auto* tab = qobject_cast<TnDMPowerParamTab*>(FProcesso)) {
        FAbas = new QTabWidget;
        FAbas->setObjectName(QStringLiteral("Abas"));
        if (tab->ParametrosAcima) {
            topo = new QWidget;
            auto* pilha = new QVBoxLayout(topo);
            pilha->setContentsMargins(0, 0, 0, 0);
            FParametros->SetCompacto(true);
            pilha->addWidget(FParametros);
            pilha->addWidget(FAbas, 1);
        } else {
            FAbas->addTab(FParametros, QStringLiteral("Parâmetros"));
            topo = FAbas;
        }
        CriarAtalhosAbas();
    }
    // The footer goes in last and must stay last: other methods find it as widget count() - 1,
    // while later panes are inserted at index 0 or 1.
    FDivisor = new QSplitter(Qt::Vertical);
    FDivisor->addWidget(topo);
    if (QWidget* grade = MontarGrade()) FDivisor->addWidget(grade);
    FDivisor->addWidget(MontarRodape());
    FDivisor->setChildrenCollapsible(false);

    FBotaoExecutar = new QPushButton;
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"));
    connect(FBotaoExecutar, &QPushButton::clicked, this, &TnFrmPowerParam::Executar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(FBotaoExecutar);
    botoes->addWidget(fechar);

    // The outer layout is horizontal so that CriarBotaoLateral can put its bar at index 0, left of
    // everything else.
    FLayoutExterno = new QHBoxLayout(this);
    FLayoutExterno->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout;
    FLayoutExterno->addLayout(layout, 1);
    layout->addWidget(FBarra);
    layout->addWidget(FDivisor, 1);
    FBotoesRodape = new QWidget;
    FBotoesRodape->setLayout(botoes);
    botoes->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBotoesRodape);
    FFechar = fechar;
    CriarAtalhosExecutar();
}

// The parameters as tall as they need (up to a point), the messages below.
void TnFrmPowerParam::Dimensionar() {
    const QSize conteudo = FParametros->sizeHint() + (FAbas ? QSize(12, 40) : QSize());
    const int mensagens = FPreencher ? 110 : 160;
    const int grade = FGrade ? 240 + (FResumo ? FResumo->sizeHint().height() : 0) : 0;
    // A control that fills the form gets room for a screenful of lines.
    const int parametros = FPreencher ? conteudo.height() + 160 : conteudo.height();
    // One height per pane, in the order MontarJanela added them; the grid's is present only when
    // there is a grid.
    FDivisor->setSizes(FGrade ? QList<int>{parametros, grade, mensagens} : QList<int>{parametros, mensagens});
    // Without a grid or filling control, contents of 500 by 200 give a width of max(600, 540) =
    // 600 and a height of 200 + 0 + 160 + 90 = 450. The height is kept between 360 and 800, so
    // tall parameter sets do not make the window grow without limit.
    FTamanho = QSize(qMax(FGrade || FPreencher ? 760 : 600, conteudo.width() + 40),
                     qBound(360, parametros + grade + mensagens + 90, 800));
    resize(FTamanho);
}

// Before Dimensionar has run FTamanho is invalid, and the layout's own hint is used.
QSize TnFrmPowerParam::sizeHint() const { return FTamanho.isValid() ? FTamanho : QWidget::sizeHint(); }

// Returns nullptr for a process without a grid, the grid itself when there is no summary, or a
// page holding the grid over the summary panel. The caller adds whatever comes back to the
// splitter, which takes ownership.
QWidget* TnFrmPowerParam::MontarGrade() {
    auto* processo = qobject_cast<TnDMPowerParamGrid*>(FProcesso);
    if (!processo) return nullptr;
    FGrade = new QTableView;
    FGrade->setObjectName(QStringLiteral("Grade"));
    auto* modelo = new TnModeloDataSet(processo->nClientDataSet, FGrade);
    FGrade->setModel(modelo);
    modelo->Ligar(FGrade);
    FGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrade->setAlternatingRowColors(true);
    FGrade->verticalHeader()->setDefaultSectionSize(FGrade->fontMetrics().height() + 6);
    FGrade->verticalHeader()->hide();
    FGrade->horizontalHeader()->setStretchLastSection(true);
    connect(modelo, &QAbstractItemModel::modelReset, this, &TnFrmPowerParam::AjustarGrade);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, &TnFrmPowerParam::AjustarGrade);
    modelo->EstiloLinha = processo->EstiloLinha;
    FGrade->setToolTip(processo->DicaGrade);
    connect(FGrade, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // The process is looked up again at each double click, because it may have died since the
        // grid was built; the cast of a null FProcesso gives null.
        auto* p = qobject_cast<TnDMPowerParamGrid*>(FProcesso);
        if (!p || !p->AoDuploClique || !i.isValid()) return;
        // Record numbers start at 1 and rows at 0, so row 0 is record 1. The data set is moved
        // first so that the handler finds the clicked record as the current one.
        p->nClientDataSet->SetRecNo(i.row() + 1);
        p->AoDuploClique();
    });
    // Adding the actions to the grid serves two ends: their shortcuts work while the grid has the
    // focus, and ActionsContextMenu lists them on a right click.
    for (TnAction* a : processo->MenuGrade) {
        QAction* qa = new QAction(a->Caption, FGrade);
        if (!a->ShortCut.isEmpty()) qa->setShortcut(QKeySequence::fromString(a->ShortCut, QKeySequence::PortableText));
        qa->setShortcutContext(Qt::WidgetShortcut);
        connect(qa, &QAction::triggered, this, [a] { a->Execute(); });
        FGrade->addAction(qa);
    }
    if (!processo->MenuGrade.isEmpty()) FGrade->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The choice is made once: with an empty summary here no panel is created and ResumoAlterado
    // is not connected.
    if (processo->Resumo.isEmpty()) return FGrade;
    auto* pagina = new QWidget;
    auto* pilha = new QVBoxLayout(pagina);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->addWidget(FGrade, 1);
    FResumo = new TnPainelResumo(processo->Resumo);
    pilha->addWidget(FResumo);
    connect(processo, &TnDMPowerParamGrid::ResumoAlterado, FResumo, [this, processo] { FResumo->Mostrar(processo->Resumo); });
    return pagina;
}

// The cast needs no test because MontarGrade gives the grid a TnModeloDataSet; callers must make
// sure that FGrade exists.
void TnFrmPowerParam::AjustarGrade() {
    auto* modelo = qobject_cast<TnModeloDataSet*>(FGrade->model());
    modelo->AjustarColunas(*FGrade);
}

QWidget* TnFrmPowerParam::MontarRodape() {
    auto* rodape = new QWidget;
    auto* layout = new QVBoxLayout(rodape);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(FProgresso);
    layout->addWidget(FMensagem, 1);
    layout->addWidget(FArvore, 1);
    return rodape;
}

// The shortcuts are limited to this window and its children, so a form docked in a tab answers
// only for keys pressed inside it. The keys that execute are assigned in AtualizarAcoes, as they
// follow the action.
void TnFrmPowerParam::CriarAtalhosExecutar() {
    FAtalhoExecutar = new QAction(this);
    FAtalhoExecutar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(FAtalhoExecutar, &QAction::triggered, this, &TnFrmPowerParam::Executar);
    addAction(FAtalhoExecutar);
    auto* sair = new QAction(this);
    FAtalhoSair = sair;
    sair->setShortcut(Qt::Key_Escape);
    sair->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(sair, &QAction::triggered, this, &QWidget::close);
    addAction(sair);
}

// Tabs the process already has get their pages now; the callback makes pages for those it creates
// later.
void TnFrmPowerParam::MontarAbas() {
    auto* tab = qobject_cast<TnDMPowerParamTab*>(FProcesso);
    if (!tab) return;
    for (int i = 0; i < tab->TabCount(); ++i) CriarPagina(tab->Tab(i));
    tab->OnCriarTab = [this](TnTabPowerParam& t) { CriarPagina(t); };
}

// The page is handed back through tab.Pagina, where DivisorDaAba looks for it. The layout installs
// itself on the page when constructed, and DivisorDaAba relies on finding it there.
void TnFrmPowerParam::CriarPagina(TnTabPowerParam& tab) {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Tab%1").arg(tab.Indice));
    new QVBoxLayout(pagina);
    FAbas->addTab(pagina, tab.Caption);
    tab.Pagina = pagina;
}

// Nothing runs when the editors refuse a value: Gravar answers false and Rodar is not reached.
// False also comes back when the step itself fails or is cancelled.
bool TnFrmPowerParam::Executar() {
    if (FRodando || !FProcesso || !FAcaoExecutar->Enabled) return false;
    if (!FParametros->Gravar()) return false;
    TnAction& a = *FAcaoExecutar;
    return Rodar([&a] { a.Execute(); });
}

// Runs one step with the window locked and answers true only if it ended without an exception. A
// call made during another run is refused, so steps do not nest within one window.
bool TnFrmPowerParam::Rodar(const std::function<void()>& passo) {
    if (FRodando || !FProcesso) return false;
    FRodando = true;
    // Called after FRodando is set, so the buttons and the execute shortcut go off before the step
    // starts.
    AtualizarAcoes();
    FParametros->LimparRecusa();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A progress the step creates shows here, whatever shows the others.
    const auto anterior = FApresentarProgresso;
    FApresentarProgresso = [this](TnProgresso& p) { FProgresso->Seguir(p); };
    bool ok = false;
    QString erro, item;
    try {
        passo();
        ok = true;
    } catch (const EnCancelado& e) {
        if (FProcesso) FProcesso->AvisarCancelado(e);
    } catch (const EnAbort&) {
    } catch (const EnParam& e) {
        // The name of the refused parameter is kept so that the message appears at its editor
        // through MostrarRecusa; errors without a name go to a dialog.
        item = e.Item();
        erro = e.Mensagem();
    } catch (const EnErro& e) {
        erro = e.Mensagem();
    } catch (const std::exception& e) {
        erro = QString::fromLocal8Bit(e.what());
    }
    // The progress handler is shared with other windows: putting the previous one back lets a run
    // started inside another window's run return the display to it.
    FApresentarProgresso = anterior;
    QApplication::restoreOverrideCursor();
    FRodando = false;
    // The step may have destroyed the process. The cursor, the handler and the flag are already
    // restored by now, and what follows needs the process.
    if (!FProcesso) return ok;
    // Steps that only ask about closing do not count as a use of the values. Otherwise answering
    // "Não" would mark the typed values as used, and the next close would drop them without
    // asking.
    if (ok && !FPerguntando) FUsados = Valores();
    AtualizarControles();
    if (!item.isEmpty()) FParametros->MostrarRecusa(item, erro);
    else if (!erro.isEmpty()) MostrarErro(erro);
    return ok;
}

// The action is captured by reference and its address is the key in FBotoes, so it must live as
// long as this window. AtualizarAcoes fills in the button's text, tip, keys and state.
TnAction& TnFrmPowerParam::CriarToolButton(const QString& nome, const QString& hint, int imagem,
                                           const TnExecuteHandler& clique, const QString& atalho) {
    TnAction& a = TnFormulario::CriarToolButton(nome, hint, imagem, clique, atalho);
    auto* qa = new QAction(a.Caption, this);
    qa->setObjectName(a.Name);
    qa->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(qa, &QAction::triggered, this, [this, &a] { RodarAcao(a); });
    // Added to the window as well as to the bar, so the shortcut works with the focus on any of
    // the window's controls.
    addAction(qa);
    FBarra->addAction(qa);
    if (auto* b = qobject_cast<QToolButton*>(FBarra->widgetForAction(qa))) b->setAutoRaise(false);
    FBarra->setVisible(true);
    FBotoes.insert(&a, qa);
    AtualizarAcoes();
    return a;
}

// The values are stored first so that the action sees what was typed; a refused value keeps it
// from running.
void TnFrmPowerParam::RodarAcao(TnAction& a) {
    if (a.Enabled && FParametros->Gravar()) Rodar([&a] { a.Execute(); });
}

QObject* TnFrmPowerParam::EdFindFieldControl(const QString& nome) { return FParametros->Editor(nome); }

// An unknown name is ignored. Otherwise the first pane takes all the stretch, and FPreencher must
// be set before Dimensionar, which then adds 160 to the parameters' height and cuts the messages
// to 110.
void TnFrmPowerParam::PreencherArea(const QString& nome) {
    if (!FParametros->Editor(nome)) return;
    FParametros->Preencher(nome);
    FPreencher = true;
    FDivisor->setStretchFactor(0, 1);
    for (int i = 1; i < FDivisor->count(); ++i) FDivisor->setStretchFactor(i, 0);
    Dimensionar();
}

void TnFrmPowerParam::DefinirLargura(const QString& nome, int pixels) { FParametros->DefinirLargura(nome, pixels); }

// Gives an editor a context menu, replacing an earlier one; a null entry in the list becomes a
// separator.
void TnFrmPowerParam::DefinirMenuPopup(const QString& nome, const QList<TnAction*>& itens) {
    TnEditor* e = FParametros->Editor(nome);
    if (!e) return;
    // Keys are lower case, so "Valor" and "VALOR" share one menu. Deleting the old menu also drops
    // its connection below, which has the menu as its context; otherwise two menus would pop up.
    delete FMenus.take(nome.toLower());
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Menu") + nome);
    for (TnAction* a : itens) {
        if (!a) {
            menu->addSeparator();
            continue;
        }
        QAction* qa = menu->addAction(a->Caption);
        qa->setObjectName(a->Name);
        connect(qa, &QAction::triggered, this, [this, a] { RodarAcao(*a); });
    }
    FMenus.insert(nome.toLower(), menu);
    QWidget* alvo = e->Foco();
    alvo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(alvo, &QWidget::customContextMenuRequested, menu, [menu, alvo](const QPoint& p) {
        menu->popup(alvo->mapToGlobal(p));
    });
}

void TnFrmPowerParam::AoSairComTecla(const QString& nome, std::function<void()> acao) {
    TnEditor* e = FParametros->Editor(nome);
    if (!e || !acao) return;
    QWidget* alvo = e->Foco();
    // The step runs only if the editors accept their values, but the filter gets true either way,
    // even when the step fails.
    new TnFiltroSaida(alvo, [this, acao] {
        if (FParametros->Gravar()) Rodar(acao);
        return true;
    });
}

void TnFrmPowerParam::SetarFocoPrimeiro() { FParametros->FocarPrimeiro(); }

void TnFrmPowerParam::AtualizarControles() {
    if (!FProcesso) return;
    // The title follows the set's caption when the process changes it, and
    // is otherwise left as the opener set it.
    const QString caption = FProcesso->npqPowerParam.Caption;
    if (caption != FCaption || windowTitle().isEmpty()) {
        FCaption = caption;
        // Without a caption the title comes from the process's action, stripped of its "&"
        // markers, and failing that from the class name.
        if (!caption.isEmpty()) setWindowTitle(caption);
        else if (FProcesso->Action()) setWindowTitle(QString(FProcesso->Action()->Caption).remove(QLatin1Char('&')));
        else setWindowTitle(FProcesso->NomeClasse());
    }
    FParametros->Atualizar();
    AtualizarExibicoes();
    MostrarRodapeEncaixado();
    // With the tree shown the list appears once it has lines.
    if (FProcesso->MsgTreeExibir()) FMensagem->setVisible(FProcesso->Mensagem.Count() > 0);
    AtualizarAcoes();
    // A run may have made the result's fields: the columns are read again.
    if (FGrade) {
        qobject_cast<TnModeloDataSet*>(FGrade->model())->AtualizarColunas();
        AjustarGrade();
    }
}

void TnFrmPowerParam::AtualizarAcoes() {
    const TnAction& a = *FAcaoExecutar;
    const bool pode = a.Enabled && !FRodando && FProcesso;
    // A caption without a mnemonic gets one on its first letter: "Executar" becomes "&Executar",
    // while "E&xecutar" stays as it is.
    FBotaoExecutar->setText(a.Caption.contains(QLatin1Char('&')) ? a.Caption : QLatin1Char('&') + a.Caption);
    FBotaoExecutar->setToolTip(Dica(a));
    FBotaoExecutar->setEnabled(pode);
    FBotaoExecutar->setDefault(true);
    // Ctrl+Return and Ctrl+Enter work whatever keys the action has; both are needed because the
    // keypad's Enter is a separate key.
    FAtalhoExecutar->setShortcuts(Atalhos(a.ShortCut, a.SecondaryShortCuts) << QKeySequence(Qt::CTRL | Qt::Key_Return)
                                                                            << QKeySequence(Qt::CTRL | Qt::Key_Enter));
    FAtalhoExecutar->setEnabled(pode);
    for (auto i = FBotoes.cbegin(); i != FBotoes.cend(); ++i) {
        const TnAction& b = *i.key();
        i.value()->setText(b.Caption);
        i.value()->setToolTip(Dica(b));
        i.value()->setShortcuts(Atalhos(b.ShortCut, b.SecondaryShortCuts));
        i.value()->setEnabled(b.Enabled && !FRodando);
    }
}

void TnFrmPowerParam::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Only the first showing moves the focus; hiding and showing the window again leaves it where
    // the user had it.
    if (FMostrado) return;
    FMostrado = true;
    SetarFocoPrimeiro();
}

void TnFrmPowerParam::closeEvent(QCloseEvent* evento) {
    if (PodeFechar()) evento->accept();
    else evento->ignore();
}

bool TnFrmPowerParam::PodeFechar() {
    // Closing in the middle of a run would free what the run is using.
    if (FRodando || FPerguntando) return false;
    if (!FProcesso) return true;
    // The order matters: values are stored before they are compared, and the process is asked
    // last, once the user has agreed to lose what was typed.
    if (!FParametros->Gravar()) return false;
    if (!PerderDigitados()) return false;
    // The process answers (and may write first); a failure keeps the form open.
    FPerguntando = true;
    bool fechar = false;
    // Both answers are needed: ok is false when the process threw, and fechar is what it answered
    // when it did not.
    const bool ok = Rodar([this, &fechar] { fechar = FProcesso->PodeFechar(); });
    FPerguntando = false;
    return ok && fechar;
}

// Values typed since the form was built or last ran a step go only when the
// user says so. A process with changes of its own not saved asks instead.
bool TnFrmPowerParam::PerderDigitados() {
    if (Valores() == FUsados || FProcesso->TemAlteracao()) return true;
    FPerguntando = true;
    // Starts at 1, the index of "Não", so a dialog that fails before answering counts as a refusal
    // to close.
    int resposta = 1;
    const bool ok = Rodar([this, &resposta] {
        resposta = nMessageDlg(QStringLiteral("Os valores digitados serão perdidos. Deseja fechar assim mesmo?"),
                               mtConfirmation, {QStringLiteral("Sim"), QStringLiteral("Não")}, 1, 1, Caption());
    });
    FPerguntando = false;
    return ok && resposta == 0;
}

// A snapshot of "name=value" lines in the set's order, such as "Dias=30". Comparing two of them
// shows a changed value as well as a parameter added or removed.
QStringList TnFrmPowerParam::Valores() const {
    QStringList r;
    if (!FProcesso) return r;
    const TnpqPowerParam& p = FProcesso->npqPowerParam;
    for (int i = 0; i < p.GetCount(); ++i) r << p.GetParams(i).Nome + QLatin1Char('=') + p.GetParams(i).Valor();
    return r;
}

// A process that names a form class gets its form from the factory registered for it; others get
// the plain window. A null process throws.
TnFrmPowerParam* nCriarFormProcesso(TnDMPowerParam* processo, QWidget* parent) {
    if (!processo) throw EnErro(QStringLiteral("Processo inexistente."));
    const QString classe = processo->GetFormClass();
    if (!classe.isEmpty()) return nFabricaFormProcesso(classe)(*processo, parent);
    return new TnFrmPowerParam(*processo, parent);
}

bool nEditarParametros(TnpqPowerParam& parametros, const QString& titulo, QWidget* parent, const QSize& tamanho) {
    // The dialog edits a copy: a cancel leaves every value as it was.
    TnpqPowerParam copia;
    copia.Assign(parametros);
    // Declared after the copy, so it is destroyed before it: the panel inside the dialog still has
    // a live set when it goes.
    QDialog dialogo(parent ? parent : QApplication::activeWindow());
    dialogo.setWindowTitle(titulo);
    auto* painel = new TnFraParametros;
    painel->Montar(copia);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Confirmar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, [&] {
        // Confirming closes the dialog only when the values are accepted; after a refusal it stays
        // open for correction.
        if (painel->Gravar()) dialogo.accept();
    });
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addWidget(painel, 1);
    layout->addWidget(botoes);
    dialogo.resize(tamanho);
    painel->FocarPrimeiro();
    if (dialogo.exec() != QDialog::Accepted) return false;
    for (int i = 0; i < copia.GetCount(); ++i) {
        const TnItemPowerParam& c = copia.GetParams(i);
        // Items are matched by name and written only when the value differs, so SetValue is not
        // called on untouched parameters. The function answers true even if nothing changed.
        if (TnItemPowerParam* item = parametros.Find(c.Nome); item && item->Valor() != c.Valor()) item->SetValue(c.Valor());
    }
    return true;
}

// ---- Tabs a process fills

void TnFrmPowerParam::CriarAtalhosAbas() {
    for (auto [tecla, passo] : {std::pair{Qt::Key_Right, 1}, std::pair{Qt::Key_Left, -1}}) {
        auto* a = new QShortcut(QKeySequence(Qt::CTRL | tecla), FAbas, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(a, &QShortcut::activated, this, [this, passo = passo] {
            const int n = FAbas->count();
            // Adding n keeps the remainder from going negative. With 3 tabs, left from tab 0 gives
            // (0 - 1 + 3) % 3 = 2, and right from tab 2 gives (2 + 1 + 3) % 3 = 0. With no tabs
            // the test above avoids a division by zero.
            if (n > 0) FAbas->setCurrentIndex((FAbas->currentIndex() + passo + n) % n);
        });
    }
}

// The splitter is made on first use and found by name afterwards, so several grids and displays
// put in one tab stack in the order they were added. Only direct children are searched, which
// leaves out splitters inside those contents.
QSplitter* TnFrmPowerParam::DivisorDaAba(TnTabPowerParam& aba) {
    auto* pagina = qobject_cast<QWidget*>(aba.Pagina);
    if (!pagina) throw EnErro(QStringLiteral("A aba %1 não tem página.").arg(aba.Caption));
    auto* d = pagina->findChild<QSplitter*>(QStringLiteral("Divisor"), Qt::FindDirectChildrenOnly);
    if (!d) {
        d = new QSplitter(Qt::Vertical, pagina);
        d->setObjectName(QStringLiteral("Divisor"));
        d->setChildrenCollapsible(false);
        pagina->layout()->setContentsMargins(0, 0, 0, 0);
        pagina->layout()->addWidget(d);
    }
    return d;
}

void TnFrmPowerParam::CriarGrade(TnTabPowerParam& aba, const TnGradeProcesso& def) {
    QSplitter* divisor = DivisorDaAba(aba);
    auto* g = new TnGradeDataSet(def.DataSet);
    g->setObjectName(def.Nome);
    g->SetOrdenarPorTitulo(def.OrdenarPorTitulo);
    g->Modelo()->CampoOrdemFixa = def.TituloOrdem;
    g->SetSelecaoMultipla(def.SelecaoMultipla);
    g->SetEstiloLinha(def.EstiloLinha);
    g->SetColunasFixas(def.ColunasFixas);
    // At the top over a display: a few rows, the display takes the rest.
    if (!def.Preencher) g->SetLinhasVisiveis(5);
    g->horizontalHeader()->setStretchLastSection(true);
    // The process may go before its form: its steps are not called then.
    auto vivo = [this](const std::function<void()>& passo) {
        return [this, passo] {
            if (FProcesso && passo) passo();
        };
    };
    if (def.Detalhe) {
        auto* detalhe = new TnGradeDataSet(def.Detalhe);
        detalhe->setObjectName(def.Nome + QStringLiteral("Detalhe"));
        detalhe->horizontalHeader()->setStretchLastSection(true);
        connect(detalhe->Modelo(), &QAbstractItemModel::modelReset, detalhe,
                [detalhe] { detalhe->Modelo()->AjustarColunas(*detalhe); });
        g->SetPainelDetalhe(detalhe);
        g->AoAbrirDetalhe = vivo(def.AoAbrirDetalhe);
        g->AoFecharDetalhe = vivo(def.AoFecharDetalhe);
    }
    if (def.AoSelecionar)
        connect(g, &TnGradeDataSet::SelecaoMudou, this, [this, g, f = def.AoSelecionar] {
            if (FProcesso) f(g->LinhasSelecionadas());
        });
    g->SetCaberColunas(def.CaberColunas);
    connect(g->Modelo(), &QAbstractItemModel::modelReset, g, &TnGradeDataSet::AjustarColunas);
    // Data loaded before the connection above gives no signal, so the columns are fitted once here
    // too.
    g->AjustarColunas();
    divisor->addWidget(g);
    divisor->setStretchFactor(divisor->indexOf(g), def.Preencher ? 1 : 0);
    FGrades << g;
}

// The display sits in a scroll area that resizes it to the room available. It is remembered in
// FExibicoes so that AtualizarControles refreshes it after a run and Esquecer detaches it when the
// process dies.
void TnFrmPowerParam::ExibirParametros(TnTabPowerParam& aba, TnpqPowerParam& conjunto) {
    QSplitter* divisor = DivisorDaAba(aba);
    auto* exibicao = new TnFraExibicaoParametros(conjunto);
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(exibicao);
    rolagem->verticalScrollBar()->setSingleStep(15);
    divisor->addWidget(rolagem);
    divisor->setStretchFactor(divisor->indexOf(rolagem), 1);
    FExibicoes << exibicao;
}

void TnFrmPowerParam::CriarArvoreDados(TnGerenteDadosTreeView& gerente) {
    // The old tree goes first: deleting it takes its pane out of the splitter, so the new one
    // becomes the second pane without a leftover beside it.
    delete FArvoreDados;
    FArvoreDados = new TnFraArvoreDados(gerente);
    FArvoreDados->setObjectName(QStringLiteral("ArvoreDados"));
    FDivisor->insertWidget(1, FArvoreDados);
    FDivisor->setStretchFactor(1, 1);
    const bool semParametros = FProcesso->npqPowerParam.GetCount() == 0;
    if (semParametros) FParametros->hide();
    FTamanho = QSize(760, 600);
    resize(FTamanho);
    // With three panes and parameters 150 tall the heights are 150, 420 and 100; without
    // parameters the first is 0. Panes in between ask for 0 and, not being collapsible, get their
    // minimum.
    QList<int> alturas(FDivisor->count(), 0);
    alturas[0] = semParametros ? 0 : FParametros->sizeHint().height();
    alturas[1] = 420;
    alturas.back() = 100;
    FDivisor->setSizes(alturas);
}

void TnFrmPowerParam::AtualizarExibicoes() {
    for (TnFraExibicaoParametros* e : std::as_const(FExibicoes)) e->Atualizar();
}

// ---- Hosting other processes' forms

void TnFrmPowerParam::CriarBotaoLateral(const QString& caption, int imagem, std::function<void()> clique) {
    // The side bar appears with the first button, so windows without any give it no room.
    if (!FLateral) {
        FLateral = new TnBarraBotoes;
        FLayoutExterno->insertWidget(0, FLateral);
    }
    QToolButton* b = FLateral->Adicionar(caption, imagem);
    connect(b, &QToolButton::clicked, this, [this, clique = std::move(clique)] {
        // What was typed in the docked forms counts, as if each had run.
        if (FEncaixe)
            for (auto* f : FEncaixe->findChildren<TnFrmPowerParam*>())
                if (f->Parametros()) f->Parametros()->Gravar();
        if (FProcesso) Rodar(clique);
    });
}

// Created on first use and inserted at index 0, which moves the parameters down one place; the
// footer stays last.
QTabWidget* TnFrmPowerParam::Encaixe() {
    if (!FEncaixe) {
        FEncaixe = new QTabWidget;
        FEncaixe->setObjectName(QStringLiteral("pgEncaixe"));
        FDivisor->insertWidget(0, FEncaixe);
        FDivisor->setStretchFactor(0, 1);
    }
    return FEncaixe;
}

void TnFrmPowerParam::EncaixarProcesso(TnDMPowerParam& processo) {
    QTabWidget* abas = Encaixe();
    TnFrmPowerParam* f = nCriarFormProcesso(&processo);
    // The form is created without a parent, as a window of its own, and must be turned into a
    // plain widget before it goes into the tab's layout.
    f->SetEncaixado(true);
    auto* aba = new QWidget;
    // The first letter of the class name is dropped: "TnDMVendas" gives "tabnDMVendas".
    aba->setObjectName(QStringLiteral("tab") + QString::fromLatin1(processo.metaObject()->className()).mid(1));
    auto* layout = new QVBoxLayout(aba);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(f);
    abas->addTab(aba, CaptionEncaixe(f->windowTitle()));
    f->show();
    abas->setCurrentWidget(aba);
    // Set again once the tab is the current one, as a control on a hidden page cannot take the
    // focus.
    f->SetarFocoPrimeiro();
}

// Deleting a page takes it out of the tab widget, so the count falls until the loop ends. The
// docked form dies with its page, and its destructor detaches it from its process.
void TnFrmPowerParam::LiberarEncaixados() {
    if (!FEncaixe) return;
    while (FEncaixe->count() > 0) delete FEncaixe->widget(FEncaixe->currentIndex() >= 0 ? FEncaixe->currentIndex() : 0);
}

void TnFrmPowerParam::AtivarEncaixado(int indice) {
    if (FEncaixe && indice >= 0 && indice < FEncaixe->count()) FEncaixe->setCurrentIndex(indice);
}

void TnFrmPowerParam::SetEncaixado(bool ligado) {
    // Changing the window flags hides the widget, so the caller has to show it again, as
    // EncaixarProcesso does.
    setWindowFlags(ligado ? Qt::Widget : Qt::Window);
    FEncaixado = ligado;
    FFechar->setVisible(!ligado);
    // Docked, Escape would close the form and leave its tab empty.
    FAtalhoSair->setEnabled(!ligado);
    MostrarRodapeEncaixado();
}

// Docked, the messages show once there are some: an empty pane would take the tab's room.
void TnFrmPowerParam::MostrarRodapeEncaixado() {
    if (!FEncaixado || !FProcesso) return;
    FDivisor->widget(FDivisor->count() - 1)->setVisible(FProcesso->Mensagem.Count() > 0);
}

// Leaves the docked tabs and the side buttons as the window's content. The parameters are hidden,
// not deleted, because the actions still call Gravar on them.
void TnFrmPowerParam::SomenteEncaixe() {
    FParametros->hide();
    FMensagem->hide();
    FArvore->hide();
    FProgresso->hide();
    FDivisor->widget(FDivisor->count() - 1)->hide();
    FBotoesRodape->hide();
    FAtalhoExecutar->setEnabled(false);
    FSomenteEncaixe = true;
}
