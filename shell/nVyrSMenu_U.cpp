// The module's main menu window.
#include "nVyrSMenu_U.h"

#include "nConexao_U.h"
#include "nConfig_U.h"
#include "nDMImage_U.h"
#include "nDMSelecao_U.h"
#include "nVyrSFuncoesAgenda_U.h"

#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Extends the base menu window with a selectable period, agenda notices and the module's own
// toolbar. The overrides for creation, toolbar, visuals and resizing run the base step first and
// then add to its result. The chosen period is held by the connection's selection, not by this
// window, and ConfigurarVisualMenu reads it again into status panel 3. The drop-downs are filled
// by action name from nActionList, so the actions must be registered before CriarBtnToolBar runs.
const QString NaoDefinido = QStringLiteral("Não Definido");
const int LarguraPeriodo = 230;

// One toolbar button. The texts are UTF-8 literals holding accented letters, so they must go
// through fromUtf8 before display.
struct TnBotaoPrincipal {
    const char* Classe;
    const char* Descricao;
    bool IniciaGrupo;
    const char* Caption;
};

const TnBotaoPrincipal BotoesPrincipais[] = {
    {"TnVyrDPConsultaGeralEmpresa", "Consulta Geral de Empresas", false, "Consulta"},
    {"TnVyrDMAgendaUsuario", "Agenda de Compromissos", true, "Agenda"},
    {"TnVyrDMContato", "Cadastro de Contatos", false, "Contatos"},
    {"TnVyrDMContatoHistorico", "Históricos Contatos", false, "Históricos"},
    {"TnVyrDMTarefa", "Cadastro de Tarefas", true, "Tarefas"},
    {"TnVyrDMTarefaMovim", "Movimento de Tarefas", false, "Movimento"},
    {"TnVyrDPGerarTarefaMovim", "Gerar Movimento de Tarefas", false, "Gerador"},
    {"TnVyrDPBaixarTarefas", "Baixar Múltiplas Tarefas", false, "Baixar"},
    {"TnVyrDMNotaEntrEscrit", "Notas Entrada Escritório", true, "Notas"},
    {"TnVyrDMReqEstAlmox", "Requisições Almoxarifado", false, "Requisições"},
};

}  // namespace

TnVyrSMenu::TnVyrSMenu(QWidget* parent)
    : TnFrmMenuHalvern(parent),
      actTnDMSelecao(new QAction(nDMImage.Icone(TnDMImage::imgPeriodo), QStringLiteral("Selecionar Período"), this)),
      nPopupMenuDocto(new QMenu(this)),
      nPopupMenuCusto(new QMenu(this)) {
    setObjectName(QStringLiteral("nVyrSMenu"));
    setWindowTitle(QStringLiteral("Controle Brescial - Halvern"));
    // Panels count from 0, so the period is panel 3; nStatusBarResize relies on the same order.
    nStatusBar->DefinirPaineis({70, 100, 50, LarguraPeriodo});

    actTnDMSelecao->setObjectName(QStringLiteral("actTnDMSelecao"));
    actTnDMSelecao->setIconText(QStringLiteral("Período"));
    actTnDMSelecao->setToolTip(QStringLiteral("Selecionar Período de Movimentos"));
    actTnDMSelecao->setStatusTip(QStringLiteral("Selecionar Período de Movimentos"));
    actTnDMSelecao->setShortcuts({QKeySequence(Qt::Key_F8), QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::Key_F7)});
    // Application scope lets the three shortcuts work while another window of the program has the
    // focus.
    actTnDMSelecao->setShortcutContext(Qt::ApplicationShortcut);
    connect(actTnDMSelecao, &QAction::triggered, this, &TnVyrSMenu::SelecionarPeriodo);
    addAction(actTnDMSelecao);
    nToolBarPrinc->addAction(actTnDMSelecao);
    // The toolbar creates the button for an action itself, so it can only be named after the
    // action has been added.
    if (QWidget* botao = nToolBarPrinc->widgetForAction(actTnDMSelecao))
        botao->setObjectName(QStringLiteral("ToolBtnnDMSelecao"));

    nPopupMenuDocto->setObjectName(QStringLiteral("nPopupMenuDocto"));
    nPopupMenuCusto->setObjectName(QStringLiteral("nPopupMenuCusto"));
    nJanelaPrincipal = this;
}

TnVyrSMenu::~TnVyrSMenu() {
    // Cleared only while it still points here, so destroying this window cannot unregister another
    // one that has taken its place.
    if (nJanelaPrincipal == this) nJanelaPrincipal = nullptr;
}

void TnVyrSMenu::actShowForm(TnAction& action) { TnFrmMenuHalvern::actShowForm(action); }

// Can only narrow what the base allows: with the agenda switched off, nVyrPlanner is refused
// whatever its letter case, and every other name is left to the base.
bool TnVyrSMenu::PodeAbrirPacote(const QString& nome) {
    if (nConfig().Ligado(TnConfig::ChaveAgendaDesligada) &&
        nome.compare(QStringLiteral("nVyrPlanner"), Qt::CaseInsensitive) == 0)
        return false;
    return TnFrmMenuHalvern::PodeAbrirPacote(nome);
}

QString TnVyrSMenu::TextoParametroSelecao(const QString& nome) {
    // Looked up on each call, so a replaced connection or selection is picked up. A missing
    // connection, a missing selection and an empty value all give the same fallback text.
    const TnDMSelecao* selecao = nDMConexao ? nDMConexao->Selecao() : nullptr;
    if (!selecao) return NaoDefinido;
    const QString texto = selecao->nSelecao.PegarTexto(nome);
    return texto.isEmpty() ? NaoDefinido : texto;
}

void TnVyrSMenu::ConfigurarVisualMenu() {
    TnFrmMenuHalvern::ConfigurarVisualMenu();
    // With neither bound set the panel reads "Período: Não Definido a Não Definido".
    nStatusBar->SetTexto(3, QStringLiteral("Período: ") + TextoParametroSelecao(QStringLiteral("DataTarefa_MAIORIGUAL")) +
                                QStringLiteral(" a ") + TextoParametroSelecao(QStringLiteral("DataTarefa_MENORIGUAL")));
    EdEnabledMenu(QStringLiteral("Importar Plano Específico para Custos"), true, QStringLiteral("Cadastros"));
    EdEnabledMenu(QStringLiteral("Importar Custos Fixos - Contabilidade"), true, QStringLiteral("Movimentos"));
}

void TnVyrSMenu::CriarBtnToolBar() {
    TnFrmMenuHalvern::CriarBtnToolBar();
    // The buttons are created in table order, and the drop-downs come after them.
    for (const TnBotaoPrincipal& b : BotoesPrincipais)
        CriarToolButtonMain(QString::fromUtf8(b.Classe), QString::fromUtf8(b.Descricao), b.IniciaGrupo,
                            QString::fromUtf8(b.Caption));
    ConfigurarVisualOutros();
}

void TnVyrSMenu::FormCreate() {
    TnFrmMenuHalvern::FormCreate();
    AvisarAgenda = true;
    // The interval is read once here; a later change to it does not reach the running timer
    // through this class.
    nTimer->setInterval(PegarTempoAtualizaAgenda());
    nTimer->start();
    // Set after the timer starts, yet before its first tick, because ticks are delivered only once
    // control returns to the event loop.
    OnAvisoAgenda = [] { ExibirAvisosAgenda(); };
}

void TnVyrSMenu::nStatusBarResize() {
    TnFrmMenuHalvern::nStatusBarResize();
    // The base hands the rest to the last panel; here the period keeps its width.
    nStatusBar->SetLargura(3, LarguraPeriodo);
    // Panel 2 takes what is left, so panel 3 must get its width first. In a bar 1000 wide with
    // panels 0 and 1 at 70 and 100, it gets 1000 - 70 - 100 - 230 - 2 = 598.
    nStatusBar->SetLargura(2, nStatusBar->width() - nStatusBar->Largura(0) - nStatusBar->Largura(1) -
                                  nStatusBar->Largura(3) - 2);
}

void TnVyrSMenu::ConfigurarVisualOutros() {
    PreencherPopup(nPopupMenuDocto, {QStringLiteral("actTnVyrDMDoctoSolic"), QStringLiteral("actTnVyrDMDoctoEmit")});
    CriarSeparador();
    CriarDropDown(QStringLiteral("ToolBtnDocumentos"), QStringLiteral("Documentos"), 170, nPopupMenuDocto);
    PreencherPopup(nPopupMenuCusto, {QStringLiteral("actTnVyrDMCustoEscritFixo"),
                                     QStringLiteral("actTnVyrDPGerarApontamentosModulos"),
                                     QStringLiteral("actTnVyrDMTempoUso")});
    CriarSeparador();
    CriarDropDown(QStringLiteral("ToolBtnCustos"), QStringLiteral("Custos"), 180, nPopupMenuCusto);
}

// The items look the action up when chosen: the action tree is rebuilt at
// each login, so a pointer kept here could outlive its action.
void TnVyrSMenu::PreencherPopup(QMenu* popup, const QStringList& acoes) {
    // The old items belong to the popup, so clearing deletes them and a second fill does not
    // duplicate entries.
    popup->clear();
    for (const QString& nome : acoes) {
        const TnAction* a = nActionList.FindAction(nome);
        if (!a) continue;   // its package is not loaded
        // Caption, icon, shortcut and enabled state are copied at fill time; later changes to the
        // action show only after another fill.
        auto* item = new QAction(nDMImage.Icone(a->ImageIndex), a->Caption, popup);
        item->setObjectName(nome);
        // Portable text is parsed the same way under every interface language.
        if (!a->ShortCut.isEmpty()) item->setShortcut(QKeySequence::fromString(a->ShortCut, QKeySequence::PortableText));
        item->setStatusTip(a->Hint.isEmpty() ? CaptionSemNumero(a->Caption) : a->Hint);
        item->setEnabled(a->Enabled);
        // The name is captured by value, since the loop variable is gone by the time of the click.
        // If the action no longer exists, choosing the item does nothing.
        connect(item, &QAction::triggered, this, [this, nome] {
            if (TnAction* atual = nActionList.FindAction(nome)) atual->Execute();
        });
        popup->addAction(item);
    }
}

void TnVyrSMenu::CriarSeparador() { nToolBarPrinc->addSeparator(); }

void TnVyrSMenu::CriarDropDown(const QString& nome, const QString& caption, int imagem, QMenu* popup) {
    auto* botao = new QToolButton(nToolBarPrinc);
    botao->setObjectName(nome);
    botao->setText(caption);
    botao->setIcon(nDMImage.Icone(imagem));
    botao->setToolButtonStyle(nToolBarPrinc->toolButtonStyle());
    botao->setIconSize(nToolBarPrinc->iconSize());
    // The button has no action of its own, so a plain click opens the menu at once.
    botao->setPopupMode(QToolButton::InstantPopup);
    // setMenu does not take ownership; the popup remains a child of the window, while the toolbar
    // owns the button.
    botao->setMenu(popup);
    nToolBarPrinc->addWidget(botao);
}

void TnVyrSMenu::SelecionarPeriodo() {
    try {
        nSelecaoAtiva()->Selecionar();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(e.what()));
    }
    // Runs after a failure as well, so the status bar shows the period actually in force.
    ConfigurarVisualMenu();
}
