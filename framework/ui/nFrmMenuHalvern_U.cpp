/*
 * Runs the program's main window: menus and tool bar built from the registered actions, screens
 * hosted as tabs, and a status bar of panels. Inicializar has to be called after construction,
 * since it fills the action list from which menus, buttons and rights are then worked out.
 * TornarPrincipal publishes the window through one file-level pointer and the hooks for hosting
 * and activating screens, and the destructor withdraws them. Menu items run the action behind
 * them, and actShowForm is the step handed to the action list for opening a screen. Changes of
 * user or rights only refresh the enabled state of what was already built.
 */
#include "nFrmMenuHalvern_U.h"

#include "nConexao_U.h"
#include "nDMImage_U.h"
#include "nDireitoUsuario_U.h"
#include "nExcecao_U.h"
#include "nExecutarProjeto_U.h"
#include "nFormularios_U.h"
#include "nConfig_U.h"
#include "nDM_U.h"
#include "nFrmLogin_U.h"
#include "nGerenteTempo_U.h"
#include "nMenuAcoes_U.h"
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Opens a screen by its class name. While it is unset, actShowForm tells the user that the screen
// is not available, and a tool button without an action does nothing.
TnAbrirClasse FAbrirClasse;
// Set by TornarPrincipal and emptied when that same window is destroyed.
std::function<void(QWidget*)> FHospedarForm;

namespace {

// The window that last called TornarPrincipal; null before that and after its destruction. It is
// not owned here.
TnFrmMenuHalvern* MenuPrincipal = nullptr;

// Titles of the menu's messages: the window's caption, else the program's title.
QString Titulo(const QWidget* w) {
    const QString t = w->window()->windowTitle();
    return t.isEmpty() ? nTituloProjeto() : t;
}

// Letters and digits without accents, lower case: what the menu search compares.
QString Normalizado(const QString& texto) {
    // Form D splits an accented letter into its base letter and combining marks, and dropping the
    // marks leaves the plain letter: "Ações" becomes "acoes". Spaces and punctuation stay in the
    // result.
    QString r;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) r.append(c.toLower());
    return r;
}

// True when an ampersand marks a letter. A doubled one is a literal ampersand and is skipped as a
// pair, so "A && B" answers false and "A && &B" true. A single ampersand at the very end does not
// count.
bool TemAcelerador(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('&')) continue;
        if (texto[i + 1] != QLatin1Char('&')) return true;
        ++i;
    }
    return false;
}

// The marked letter, normalized so that it compares with the letters gathered in DarAceleradores;
// a null QChar when none is marked.
QChar LetraAcelerador(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('&')) continue;
        if (texto[i + 1] != QLatin1Char('&')) return Normalizado(texto[i + 1]).at(0);
        ++i;
    }
    return {};
}

// Gives each item without one an accelerator letter no sibling uses: the
// first letter of a word if free, else any free letter.
void DarAceleradores(const QList<QAction*>& itens) {
    // Letters already marked are gathered from all the siblings first, so that an automatic one
    // cannot take a letter which a later item already has.
    QSet<QChar> usadas;
    for (QAction* a : itens)
        if (TemAcelerador(a->text())) usadas.insert(LetraAcelerador(a->text()));
    for (QAction* a : itens) {
        const QString t = a->text();
        // A caption holding any ampersand is left as it is, even when it is only a literal pair.
        if (a->isSeparator() || t.isEmpty() || TemAcelerador(t) || t.contains(QLatin1Char('&'))) continue;
        qsizetype escolhida = -1;
        // The first pass accepts only the beginning of a word, the second any letter or digit.
        // With p and l taken, "Plano Local" fails the first pass and becomes "Pl&ano Local" in the
        // second. When every letter is taken the caption stays unmarked.
        for (int passo = 0; passo < 2 && escolhida < 0; ++passo)
            for (qsizetype i = 0; i < t.size(); ++i) {
                const bool inicio = i == 0 || t[i - 1] == QLatin1Char(' ');
                if (!t[i].isLetterOrNumber() || (passo == 0 && !inicio)) continue;
                const QChar letra = Normalizado(t[i]).at(0);
                if (usadas.contains(letra)) continue;
                escolhida = i;
                usadas.insert(letra);
                break;
            }
        if (escolhida >= 0) a->setText(t.left(escolhida) + QLatin1Char('&') + t.mid(escolhida));
    }
}

// Letters have to differ only among the items of one menu, so each submenu starts again with an
// empty set.
void DarAceleradoresMenu(QMenu* menu) {
    DarAceleradores(menu->actions());
    for (QAction* a : menu->actions())
        if (a->menu()) DarAceleradoresMenu(a->menu());
}

// Work area behind the screens: a soft gradient with the program's mark.
class TnAreaTrabalho : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(viewport());
        const QRect r = viewport()->rect();
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0xee, 0xf2, 0xf6));
        g.setColorAt(1, QColor(0xdc, 0xe3, 0xeb));
        p.fillRect(r, g);
        // The mark takes a quarter of the shorter side, up to 128 pixels: an area of 1200 by 400
        // gives 100. When that side is under 128 pixels the result falls below 32 and only the
        // gradient is drawn.
        const int lado = std::min(128, std::min(r.width(), r.height()) / 4);
        if (lado < 32) return;
        p.setOpacity(0.16);
        // The mark sits a third of its size above the centre, which leaves room for the name drawn
        // 8 pixels below it.
        const QPoint centro = r.center() - QPoint(0, lado / 3);
        p.drawPixmap(centro - QPoint(lado / 2, lado / 2), nDMImage.Marca(lado));
        p.setOpacity(0.45);
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * 1.6);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x4a, 0x54, 0x60));
        const QString nome = nTituloProjeto().isEmpty() ? Titulo(this) : nTituloProjeto();
        p.drawText(QRect(r.left(), centro.y() + lado / 2 + 8, r.width(), 40), Qt::AlignHCenter | Qt::AlignTop, nome);
    }
};

// Finds a menu entry by typing part of its caption and runs it.
class TnDlgMenuTree : public QDialog {
public:
    TnDlgMenuTree(QWidget* parent, const QList<QMenu*>& menus)
        : QDialog(parent), FLocalizar(new QLineEdit), FArvore(new QTreeWidget) {
        setObjectName(QStringLiteral("nDlgMenuTree"));
        setWindowTitle(QStringLiteral("Localizar no Menu"));
        FLocalizar->setObjectName(QStringLiteral("edLocalizar"));
        FLocalizar->setPlaceholderText(QStringLiteral("Digite parte do nome da tela"));
        FLocalizar->setClearButtonEnabled(true);
        FArvore->setObjectName(QStringLiteral("tvMenu"));
        FArvore->setColumnCount(2);
        FArvore->setHeaderLabels({QStringLiteral("Tela"), QStringLiteral("Atalho")});
        FArvore->header()->setStretchLastSection(false);
        FArvore->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        FArvore->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        FArvore->setIconSize({16, 16});
        // The tree is a picture of the menus taken at this moment; later changes to them do not
        // reach an open dialog.
        for (QMenu* m : menus) Adicionar(nullptr, m);
        FArvore->expandAll();

        auto* rotulo = new QLabel(QStringLiteral("&Localizar:"));
        rotulo->setBuddy(FLocalizar);
        auto* linha = new QHBoxLayout;
        linha->addWidget(rotulo);
        linha->addWidget(FLocalizar, 1);
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close);
        botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Abrir"));
        botoes->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fechar"));
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(linha);
        layout->addWidget(FArvore, 1);
        layout->addWidget(botoes);
        resize(460, 520);

        connect(FLocalizar, &QLineEdit::textChanged, this, &TnDlgMenuTree::Filtrar);
        connect(FArvore, &QTreeWidget::itemActivated, this, [this] { Executar(); });
        connect(botoes, &QDialogButtonBox::accepted, this, &TnDlgMenuTree::Executar);
        connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
        FLocalizar->installEventFilter(this);
        FLocalizar->setFocus();
    }

protected:
    // Up and Down in the search box move through the entries found.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == FLocalizar && e->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            if (tecla == Qt::Key_Down || tecla == Qt::Key_Up) {
                // Headings are stepped over until an entry known to FItens turns up. With no
                // current item the walk starts at the top of the tree. Past either end the
                // selection stays where it was, and the key is consumed all the same, so the
                // search box does not see it.
                QTreeWidgetItem* atual = FArvore->currentItem();
                do {
                    atual = atual ? (tecla == Qt::Key_Down ? FArvore->itemBelow(atual) : FArvore->itemAbove(atual))
                                  : FArvore->topLevelItem(0);
                } while (atual && !FItens.contains(atual));
                if (atual) FArvore->setCurrentItem(atual);
                return true;
            }
        }
        return QDialog::eventFilter(o, e);
    }

private:
    // Walks a menu and its submenus depth first. Headings get only the enabled flag and so cannot
    // be selected; entries go into FItens, and being in that map is how the rest of the dialog
    // tells an entry from a heading.
    void Adicionar(QTreeWidgetItem* pai, QMenu* menu) {
        auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(FArvore);
        no->setText(0, TnFrmMenuHalvern::CaptionSemNumero(menu->title()));
        no->setFlags(Qt::ItemIsEnabled);
        QFont negrito = no->font(0);
        negrito.setBold(true);
        no->setFont(0, negrito);
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                Adicionar(no, a->menu());
                continue;
            }
            auto* folha = new QTreeWidgetItem(no);
            folha->setText(0, TnFrmMenuHalvern::CaptionSemNumero(a->text()));
            folha->setText(1, a->shortcut().toString(QKeySequence::NativeText));
            folha->setIcon(0, a->icon());
            // A disabled action stays listed but greyed: Filtrar passes over it when choosing the
            // first match, and Executar refuses it.
            if (!a->isEnabled()) folha->setFlags(folha->flags() & ~Qt::ItemIsEnabled);
            FItens.insert(folha, a);
        }
    }

    // Shows the entries whose caption holds the text, with their menus.
    void Filtrar(const QString& texto) {
        // Both sides are normalized, so "acao" finds "Ação". The entries are shown or hidden
        // first, because EsconderVazios judges each menu by what is still visible below it.
        const QString procura = Normalizado(texto.trimmed());
        QTreeWidgetItem* primeiro = nullptr;
        for (auto it = FItens.cbegin(); it != FItens.cend(); ++it) {
            const bool mostra = procura.isEmpty() || Normalizado(it.key()->text(0)).contains(procura);
            it.key()->setHidden(!mostra);
        }
        for (int i = 0; i < FArvore->topLevelItemCount(); ++i) EsconderVazios(FArvore->topLevelItem(i));
        // FItens is a hash and has no useful order, so the first match is found by walking the
        // tree from the top. When no enabled entry matches, no new one is selected.
        for (QTreeWidgetItemIterator it(FArvore); *it; ++it)
            if (!(*it)->isHidden() && FItens.contains(*it) && ((*it)->flags() & Qt::ItemIsEnabled)) {
                primeiro = *it;
                break;
            }
        FArvore->expandAll();
        if (primeiro) FArvore->setCurrentItem(primeiro);
    }

    // Hides a menu with nothing visible below it and answers whether anything is. The recursive
    // call stands before the "||" on purpose: the other way round, the first visible child would
    // cut the evaluation short and the submenus after it would keep their old state.
    bool EsconderVazios(QTreeWidgetItem* no) {
        if (FItens.contains(no)) return !no->isHidden();
        bool algum = false;
        for (int i = 0; i < no->childCount(); ++i) algum = EsconderVazios(no->child(i)) || algum;
        no->setHidden(!algum);
        return algum;
    }

    void Executar() {
        QTreeWidgetItem* item = FArvore->currentItem();
        QPointer<QAction> a = item ? FItens.value(item) : nullptr;
        if (!a || !a->isEnabled() || item->isHidden()) return;
        // The dialog is dismissed first, so that a screen opened by the action does not come up
        // behind a modal window. After this point only the local pointer is used, no member of the
        // dialog.
        accept();
        a->trigger();
    }

    QLineEdit* FLocalizar;
    QTreeWidget* FArvore;
    QHash<QTreeWidgetItem*, QAction*> FItens;
};

}  // namespace

// ---------------------------------------------------------------- status bar

TnStatusBar::TnStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("nStatusBar"));
    setMinimumHeight(fontMetrics().height() + 10);
}

// Replaces the whole set of panels, so texts already set are lost and have to be written again.
// Negative widths become 0.
void TnStatusBar::DefinirPaineis(const QList<int>& larguras) {
    FPaineis.clear();
    for (int l : larguras) FPaineis.append(TnPainel{std::max(0, l), {}});
    update();
}

// The panel accessors accept any index: outside the range, reading gives 0 or an empty text and
// writing does nothing.
int TnStatusBar::Largura(int painel) const {
    return painel >= 0 && painel < Paineis() ? FPaineis[painel].Largura : 0;
}

void TnStatusBar::SetLargura(int painel, int largura) {
    if (painel < 0 || painel >= Paineis()) return;
    FPaineis[painel].Largura = std::max(0, largura);
    update();
}

QString TnStatusBar::Texto(int painel) const {
    return painel >= 0 && painel < Paineis() ? FPaineis[painel].Texto : QString();
}

void TnStatusBar::SetTexto(int painel, const QString& texto) {
    // An unchanged text returns early and spares a repaint.
    if (painel < 0 || painel >= Paineis() || FPaineis[painel].Texto == texto) return;
    FPaineis[painel].Texto = texto;
    update();
}

// Finds the panel under a horizontal position by adding up the widths. With 160, 90 and 300, x =
// 159 is in panel 0, x = 160 already in panel 1, and from 550 on the answer is -1.
int TnStatusBar::PainelEm(int x) const {
    int esquerda = 0;
    for (int i = 0; i < Paineis(); ++i) {
        esquerda += FPaineis[i].Largura;
        if (x < esquerda) return i;
    }
    return -1;
}

void TnStatusBar::paintEvent(QPaintEvent* e) {
    QStatusBar::paintEvent(e);
    // A temporary message, such as the status tip of the action under the mouse, takes the bar for
    // itself; the panels are painted again once it is gone.
    if (!currentMessage().isEmpty()) return;
    QPainter p(this);
    int x = 0;
    for (int i = 0; i < Paineis(); ++i) {
        const QRect r(x, 0, FPaineis[i].Largura, height());
        x += r.width();
        if (r.width() <= 0) continue;
        const QRect texto = r.adjusted(6, 0, -6, 0);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(texto, Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(FPaineis[i].Texto, Qt::ElideRight, texto.width()));
        if (i + 1 < Paineis()) {
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(r.right(), r.top() + 4, r.right(), r.bottom() - 4);
        }
    }
}

void TnStatusBar::resizeEvent(QResizeEvent* e) {
    QStatusBar::resizeEvent(e);
    // Called after the base class has handled the new size. The menu window uses it to stretch its
    // last panel.
    if (OnResize) OnResize();
}

// ---------------------------------------------------------------- menu window

TnFrmMenuHalvern::TnFrmMenuHalvern(QWidget* parent)
    : QMainWindow(parent),
      nToolBarPrinc(new QToolBar(QStringLiteral("Principal"), this)),
      nStatusBar(new TnStatusBar(this)),
      nTimer(new QTimer(this)),
      nMdiArea(new TnAreaTrabalho(this)) {
    setObjectName(QStringLiteral("nFrmMenuHalvern"));
    setWindowTitle(Titulo(this));
    setWindowIcon(nDMImage.IconePrograma());

    nMdiArea->setObjectName(QStringLiteral("nMdiArea"));
    nMdiArea->setViewMode(QMdiArea::TabbedView);
    nMdiArea->setTabsClosable(true);
    nMdiArea->setTabsMovable(true);
    nMdiArea->setDocumentMode(true);
    // The area creates its tab bar when it is switched to the tabbed view, so this search has to
    // come after setViewMode.
    if (auto* abas = nMdiArea->findChild<QTabBar*>()) {
        abas->setExpanding(false);
        abas->setElideMode(Qt::ElideRight);
    }
    setCentralWidget(nMdiArea);

    nToolBarPrinc->setObjectName(QStringLiteral("nToolBarPrinc"));
    nToolBarPrinc->setMovable(false);
    nToolBarPrinc->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    nToolBarPrinc->setIconSize({24, 24});
    addToolBar(Qt::TopToolBarArea, nToolBarPrinc);

    // Panels for user, date and connection. The last width is only a starting value, as
    // nStatusBarResize works it out again.
    nStatusBar->DefinirPaineis({160, 90, 300});
    nStatusBar->OnResize = [this] { nStatusBarResize(); };
    setStatusBar(nStatusBar);

    nTimer->setObjectName(QStringLiteral("nTimer"));
    // One minute. The timer is only prepared here, not started.
    nTimer->setInterval(60000);
    connect(nTimer, &QTimer::timeout, this, [this] { nTimerTimer(); });

    // The actions come first because the base menus add them by pointer.
    CriarAcoesBase();
    CriarMenusBase();
    resize(1200, 760);
}

TnFrmMenuHalvern::~TnFrmMenuHalvern() {
    // Covers a window destroyed without having been closed. After a normal close the recorder is
    // already gone and this does nothing.
    TerminarGravacaoTempo();
    // Only the window still in charge clears the hooks. Otherwise the end of an older window would
    // cut off the one that has taken its place.
    if (MenuPrincipal != this) return;
    MenuPrincipal = nullptr;
    FHospedarForm = nullptr;
    FAtivarForm = nullptr;
}

TnFrmMenuHalvern* TnFrmMenuHalvern::Principal() { return MenuPrincipal; }

namespace {
// Pauses may be nested, and these two are shared by all of them: the first one stops the timer and
// only the end of the last one restarts it.
int PausasTimer = 0;
bool TimerEstavaLigado = false;
}  // namespace

TnPausaTimerMenu::TnPausaTimerMenu() {
    if (PausasTimer++ > 0) return;
    TnFrmMenuHalvern* m = TnFrmMenuHalvern::Principal();
    // The state is remembered so that a pause does not start a timer that was not running before
    // it. Without a main window it counts as stopped.
    TimerEstavaLigado = m && m->nTimer->isActive();
    if (m) m->nTimer->stop();
}

TnPausaTimerMenu::~TnPausaTimerMenu() {
    if (--PausasTimer > 0) return;
    // The main window is asked for again here, since it may have been destroyed during the pause.
    // Starting the timer begins a full new interval.
    if (TnFrmMenuHalvern* m = TnFrmMenuHalvern::Principal(); m && TimerEstavaLigado) m->nTimer->start();
    TimerEstavaLigado = false;
}

int TnPausaTimerMenu::Pausas() { return PausasTimer; }

void TnFrmMenuHalvern::TornarPrincipal() {
    MenuPrincipal = this;
    // Both hooks hold this window's address, which is why the destructor must empty them.
    FHospedarForm = [this](QWidget* form) { Hospedar(form); };
    FAtivarForm = [this](QWidget* form) { Ativar(form); };
}

void TnFrmMenuHalvern::CriarAcoesBase() {
    auto criar = [this](const char* nome, const QString& texto, int imagem, void (TnFrmMenuHalvern::*passo)()) {
        auto* a = new QAction(nDMImage.Icone(imagem), texto, this);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, passo);
        return a;
    };
    actSair = criar("actSair", QStringLiteral("&Sair"), TnDMImage::imgSair, &TnFrmMenuHalvern::FecharJanela);
    actSair->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    actSair->setStatusTip(QStringLiteral("Fechar o sistema"));
    actTentarReconectar = criar("actTentarReconectar", QStringLiteral("&Tentar Reconectar"), TnDMImage::imgReconectar,
                                &TnFrmMenuHalvern::TentarReconectar);
    actTentarReconectar->setStatusTip(QStringLiteral("Abrir de novo a conexão com o banco de dados"));
    actInfoConexao = criar("actInfoConexao", QStringLiteral("&Informações da Conexão"), TnDMImage::imgInfoConexao,
                           &TnFrmMenuHalvern::MostrarInfoConexao);
    actInfoConexao->setStatusTip(QStringLiteral("Banco de dados, usuário e pacotes em uso"));
    actMenuTree = criar("actMenuTree", QStringLiteral("&Localizar no Menu..."), TnDMImage::imgMenuTree,
                        &TnFrmMenuHalvern::MostrarMenuTree);
    // Tool buttons show the icon text, so the button reads "Localizar" while the menu keeps the
    // longer caption.
    actMenuTree->setIconText(QStringLiteral("Localizar"));
    actMenuTree->setShortcut(QKeySequence(Qt::Key_F12));
    actMenuTree->setStatusTip(QStringLiteral("Localizar uma tela pelo nome e abri-la"));
    actFazerLogoff = criar("actFazerLogoff", QStringLiteral("Fazer &Logoff..."), TnDMImage::imgLogoff,
                           &TnFrmMenuHalvern::FazerLogoff);
    actFazerLogoff->setStatusTip(QStringLiteral("Entrar com outro usuário"));
}

void TnFrmMenuHalvern::CriarMenusBase() {
    FMenuSistema = menuBar()->addMenu(QStringLiteral("&Sistema"));
    FMenuSistema->addAction(actMenuTree);
    FMenuSistema->addSeparator();
    FMenuSistema->addAction(actInfoConexao);
    FMenuSistema->addAction(actTentarReconectar);
    FMenuSistema->addSeparator();
    FMenuSistema->addAction(actFazerLogoff);
    FMenuSistema->addAction(actSair);

    // This menu is also the anchor for the module menus: MenuDaCategoria inserts them right before
    // it, so it has to exist before MontarMenu runs. Its content is rebuilt on each opening, to
    // follow the screens open at that moment.
    FMenuJanela = menuBar()->addMenu(QStringLiteral("&Janela"));
    connect(FMenuJanela, &QMenu::aboutToShow, this, &TnFrmMenuHalvern::MontarMenuJanela);
    MontarMenuJanela();

    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("Aj&uda"));
    ajuda->addAction(nDMImage.Icone(TnDMImage::imgAjuda), QStringLiteral("&Sobre o Sistema..."), this,
                     &TnFrmMenuHalvern::MostrarSobre);
}

// The window menu lists the open screens, so one can be picked from there.
void TnFrmMenuHalvern::MontarMenuJanela() {
    // Clearing also deletes the actions the menu owns, so rebuilding does not pile them up.
    FMenuJanela->clear();
    QAction* fechar = FMenuJanela->addAction(nDMImage.Icone(TnDMImage::imgFechar), QStringLiteral("&Fechar Tela"),
                                             nMdiArea, &QMdiArea::closeActiveSubWindow);
    fechar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    QAction* todas = FMenuJanela->addAction(QStringLiteral("Fechar &Todas as Telas"), this, [this] { FecharTelas(); });
    QAction* proxima = FMenuJanela->addAction(nDMImage.Icone(TnDMImage::imgProximo), QStringLiteral("&Próxima Tela"),
                                              nMdiArea, &QMdiArea::activateNextSubWindow);
    QAction* anterior = FMenuJanela->addAction(nDMImage.Icone(TnDMImage::imgAnterior), QStringLiteral("Tela &Anterior"),
                                               nMdiArea, &QMdiArea::activatePreviousSubWindow);
    const QList<QMdiSubWindow*> telas = nMdiArea->subWindowList();
    for (QAction* a : {fechar, todas, proxima, anterior}) a->setEnabled(!telas.isEmpty());
    if (telas.isEmpty()) return;
    FMenuJanela->addSeparator();
    int n = 0;
    for (QMdiSubWindow* t : telas) {
        // Only the first nine screens get a digit as accelerator, as in "&1 Clientes"; from the
        // tenth on the title stands alone.
        const QString rotulo = ++n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(t->windowTitle()) : t->windowTitle();
        // The guarded pointer turns null if the screen is destroyed after the list was built, and
        // choosing its entry then does nothing.
        QAction* a = FMenuJanela->addAction(rotulo, this, [this, t = QPointer<QMdiSubWindow>(t)] {
            if (t) nMdiArea->setActiveSubWindow(t);
        });
        a->setCheckable(true);
        a->setChecked(t == nMdiArea->activeSubWindow());
    }
}

void TnFrmMenuHalvern::MostrarSobre() {
    QString pacotes = nPacotes().Abertos().join(QStringLiteral(", "));
    if (pacotes.isEmpty()) pacotes = QStringLiteral("nenhum");
    // The box renders HTML, so each value is escaped: a "<" or "&" in a title would otherwise be
    // read as markup.
    QMessageBox::about(this, QStringLiteral("Sobre o Sistema"),
                       QStringLiteral("<h3>%1</h3><p>Versão %2</p><p>Pacotes carregados: %3</p>")
                           .arg(Titulo(this).toHtmlEscaped(), QCoreApplication::applicationVersion().toHtmlEscaped(),
                                pacotes.toHtmlEscaped()));
}

void TnFrmMenuHalvern::FecharJanela() { close(); }

// The order matters: MontarAcoes fills nActionList, and both MontarMenu and the tool buttons read
// from it. This stays out of the constructor because virtual calls made there do not reach a
// derived class.
void TnFrmMenuHalvern::Inicializar() {
    FormCreate();
    MontarAcoes();
    MontarMenu();
    CriarBtnToolBar();
    ConfigurarVisualMenu();
    nStatusBarResize();
    IniciarGravacaoTempo();
}

void TnFrmMenuHalvern::IniciarGravacaoTempo() {
    // Does nothing when a recorder is already running, when the setting is off or when no factory
    // was installed.
    if (FGravadorTempo || !nConfig().Ligado(TnConfig::ChaveTempoUso) || !FCriarGravadorTempo) return;
    FGravadorTempo = FCriarGravadorTempo();
}

// The recorder writes what is left before it goes; a failure is shown, the
// program still closes.
void TnFrmMenuHalvern::TerminarGravacaoTempo() {
    try {
        FGravadorTempo.reset();
    } catch (const std::exception& e) {
        nMostrarMensagem(this, nMensagemErro(e));
    }
}

void TnFrmMenuHalvern::MontarAcoes() {
    // The list is emptied and filled anew. Existing menu items refer to its actions, so MontarMenu
    // has to follow before they are used again.
    nActionList.Limpar();
    nMontarAcoes(nActionList, Modulos, [this](TnAction& a) { actShowForm(a); });
    // The catalogue is brought up to date from the new list before the rights are applied to it.
    // Without a connection both steps are skipped.
    if (nDMConexao) nDMDireitoUsuario.AtualizarCatalogo(*nDMConexao, nActionList);
    if (nDMConexao) nDMDireitoUsuario.AplicarDireitos(nActionList);
}

void TnFrmMenuHalvern::MontarMenu() {
    // Deleting a module menu takes its submenus and items along, since it owns them, so FItens has
    // to be emptied as well. The radio groups belong to the window instead and are deleted one by
    // one.
    for (QMenu* m : FMenusModulo) delete m;
    FMenusModulo.clear();
    FItens.clear();
    qDeleteAll(FGruposRadio);
    FGruposRadio.clear();
    for (TnAction* a : nActionList.Ordenadas()) {
        if (!a->CriarMenu) continue;
        QMenu* menu = MenuDaCategoria(a->Categorias());
        const QList<QAction*> itens = menu->actions();
        // A separator goes only between two items, never at the top of a menu and never right
        // after another separator.
        if (a->Separador && !itens.isEmpty() && !itens.last()->isSeparator()) menu->addSeparator();
        menu->addAction(CriarItem(*a, menu));
    }
    // Letters are given out once all the items exist, as they must differ among siblings. The
    // fixed menus take part with s, j and u already marked, so a module menu "Serviços" cannot
    // have its s and becomes "S&erviços" if e is free.
    DarAceleradores(menuBar()->actions());
    for (QMenu* m : FMenusModulo) DarAceleradoresMenu(m);
}

// The menu of a category path, made on first use. Levels of the same caption
// (without their numbers) are one menu: "02 Movimentos" and "10 Movimentos"
// both land in "Movimentos", placed where the first one sorts.
QMenu* TnFrmMenuHalvern::MenuDaCategoria(const QStringList& niveis) {
    // An action without a category goes to the menu "Diversos".
    const QStringList caminho = niveis.isEmpty() ? QStringList{QStringLiteral("Diversos")} : niveis;
    QMenu* atual = nullptr;
    for (const QString& nivel : caminho) {
        const QString caption = CaptionSemNumero(nivel);
        QMenu* achado = nullptr;
        if (!atual) {
            for (QMenu* m : FMenusModulo)
                if (CaptionSemNumero(m->title()).compare(caption, Qt::CaseInsensitive) == 0) achado = m;
        } else {
            for (QAction* a : atual->actions())
                if (a->menu() && CaptionSemNumero(a->menu()->title()).compare(caption, Qt::CaseInsensitive) == 0)
                    achado = a->menu();
        }
        if (!achado) {
            QString titulo = caption;
            // A literal ampersand is doubled, or Qt would take it as an accelerator mark. The
            // category "P && D" gives the caption "P & D" and again the title "P && D", which
            // CaptionSemNumero reduces to the same caption when the next action looks for this
            // menu.
            titulo.replace(QLatin1Char('&'), QStringLiteral("&&"));
            if (atual) {
                achado = atual->addMenu(titulo);
            } else {
                achado = new QMenu(titulo, this);
                // New module menus line up before "Janela", in the order in which the sorted
                // actions first need them.
                menuBar()->insertMenu(FMenuJanela->menuAction(), achado);
                FMenusModulo.append(achado);
            }
        }
        atual = achado;
    }
    return atual;
}

QAction* TnFrmMenuHalvern::CriarItem(TnAction& a, QMenu* menu) {
    auto* item = new QAction(nDMImage.Icone(a.ImageIndex), a.Caption, menu);
    item->setObjectName(a.Name);
    if (!a.ShortCut.isEmpty()) item->setShortcut(QKeySequence::fromString(a.ShortCut, QKeySequence::PortableText));
    item->setStatusTip(a.Hint.isEmpty() ? CaptionSemNumero(a.Caption) : a.Hint);
    item->setEnabled(a.Enabled);
    if (a.AutoCheck && a.GroupIndex > 0) {
        // Checkable actions with the same positive group number behave as radio buttons: checking
        // one unchecks the others, even in different menus, since the group is kept per number and
        // not per menu.
        item->setCheckable(true);
        item->setChecked(a.Checked);
        // Indexing the map adds a null entry for a new number, and the reference lets the next
        // line fill it in place.
        QActionGroup*& grupo = FGruposRadio[a.GroupIndex];
        if (!grupo) grupo = new QActionGroup(this);
        grupo->addAction(item);
    }
    // The item keeps a reference to the action and does not own it, so the action has to outlive
    // the item.
    connect(item, &QAction::triggered, this, [&a] { a.Execute(); });
    FItens.insert(&a, item);
    return item;
}

void TnFrmMenuHalvern::AtualizarItens() {
    for (auto it = FItens.cbegin(); it != FItens.cend(); ++it) it.value()->setEnabled(it.key()->Enabled);
    // Buttons find their action by name: class "TFrmX" looks for "actTFrmX". A button is enabled
    // only if the class is registered and its action, where there is one, is enabled too.
    for (const auto& [botao, classe] : FBotoesClasse) {
        const TnAction* a = nActionList.FindAction(QStringLiteral("act") + classe);
        botao->setEnabled(nFindClass(classe) && (!a || a->Enabled));
    }
}

// Puts the current user's rights into the actions and then into the items and buttons. Nothing is
// created or removed, so this is enough after a change of user.
void TnFrmMenuHalvern::AplicarDireitos() {
    if (nDMConexao) nDMDireitoUsuario.AplicarDireitos(nActionList);
    AtualizarItens();
}

// The map is keyed by pointers to non-const actions, so a const one is sought by comparing
// addresses. Null when the action has no menu item.
QAction* TnFrmMenuHalvern::ItemMenu(const TnAction& action) const {
    for (auto it = FItens.cbegin(); it != FItens.cend(); ++it)
        if (it.key() == &action) return it.value();
    return nullptr;
}

// Removes the accelerator marks first and the leading number afterwards, so "&02 Movimentos" gives
// "Movimentos"; a doubled ampersand leaves one. The number goes only when a space follows it: "2a
// Via" stays whole.
QString TnFrmMenuHalvern::CaptionSemNumero(const QString& caption) {
    static const QRegularExpression numero(QStringLiteral("^\\d+\\s+"));
    QString r;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        r.append(caption[i]);
    }
    return r.remove(numero).trimmed();
}

// ---------------------------------------------------------------- virtual steps

void TnFrmMenuHalvern::actShowForm(TnAction& action) {
    // This also stops calls that do not come through a greyed menu item.
    if (!action.Enabled) return;
    if (!FAbrirClasse) {
        QMessageBox::information(this, Titulo(this),
                                 QStringLiteral("A tela \"%1\" não está disponível.").arg(CaptionSemNumero(action.Caption)));
        return;
    }
    // Exceptions end here, because Qt does not support throwing through a signal handler. EnAbort
    // gives up without a message, EnErro shows as a warning and other standard exceptions as
    // critical.
    try {
        FAbrirClasse(action.NomeClasse, &action);
    } catch (const EnAbort&) {
    } catch (const EnErro& e) {
        QMessageBox::warning(this, Titulo(this), e.Mensagem());
    } catch (const std::exception& e) {
        QMessageBox::critical(this, Titulo(this), QString::fromLocal8Bit(e.what()));
    }
}

// By default no package is held back.
bool TnFrmMenuHalvern::PodeAbrirPacote(const QString&) { return true; }

void TnFrmMenuHalvern::ConfigurarVisualMenu() {
    // Without a connection the panels keep the texts they have.
    if (!nDMConexao) return;
    nStatusBar->SetTexto(0, nDMConexao->NomeUsuario());
    nStatusBar->SetTexto(1, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    nStatusBar->SetTexto(2, nDMConexao->Parametros().Descricao());
}

void TnFrmMenuHalvern::CriarBtnToolBar() {
    // The same action objects serve the menu and the tool bar, so their enabled state stays in
    // step.
    nToolBarPrinc->addAction(actSair);
    nToolBarPrinc->addAction(actMenuTree);
}

void TnFrmMenuHalvern::FormCreate() {}

// The last panel takes the width left over: in a bar of 1200 with 160 and 90 before it, 1200 - 250
// - 2 = 948. In a very narrow window the result may be negative, and SetLargura makes it 0.
void TnFrmMenuHalvern::nStatusBarResize() {
    const int ultimo = nStatusBar->Paineis() - 1;
    if (ultimo < 0) return;
    int ocupado = 0;
    for (int i = 0; i < ultimo; ++i) ocupado += nStatusBar->Largura(i);
    nStatusBar->SetLargura(ultimo, nStatusBar->width() - ocupado - 2);
}

void TnFrmMenuHalvern::nTimerTimer() {
    // Both the flag and a handler are needed; without either, the tick passes unnoticed.
    if (AvisarAgenda && OnAvisoAgenda) OnAvisoAgenda();
}

void TnFrmMenuHalvern::DepoisMostrar() {
    QStringList erros = nPacotes().Erros();
    erros.removeDuplicates();   // a package tried again fails again
    if (erros.isEmpty()) return;
    auto* aviso = new QMessageBox(QMessageBox::Warning, Titulo(this),
                                  QStringLiteral("Alguns pacotes não foram carregados; o sistema continua sem eles."),
                                  QMessageBox::Ok, this);
    aviso->setObjectName(QStringLiteral("nAvisoPacotes"));
    aviso->setInformativeText(erros.join(QLatin1Char('\n')));
    // Not modal, so the program can be used while the warning is open; the box frees itself when
    // closed.
    aviso->setModal(false);
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->show();
}

// ---------------------------------------------------------------- tool bar and menu items

QToolButton* TnFrmMenuHalvern::CriarToolButtonMain(const QString& nomeClasse, const QString& descricao,
                                                   bool iniciaGrupo, const QString& caption) {
    // No separator at the start of an empty bar.
    if (iniciaGrupo && !nToolBarPrinc->actions().isEmpty()) nToolBarPrinc->addSeparator();
    const TnAction* acao = nActionList.FindAction(QStringLiteral("act") + nomeClasse);
    // A class that is not registered still gets its button, disabled and with a note in the tool
    // tip, so the layout of the bar does not depend on which packages were loaded.
    const bool registrada = nFindClass(nomeClasse) != nullptr;
    auto* botao = new QAction(nDMImage.Icone(acao ? acao->ImageIndex : TnDMImage::imgGenerico), caption, this);
    // The object name drops a leading T: "TFrmX" gives "ToolBtnFrmX".
    botao->setObjectName(QStringLiteral("ToolBtn") + (nomeClasse.startsWith(QLatin1Char('T')) ? nomeClasse.mid(1) : nomeClasse));
    botao->setToolTip(registrada ? descricao : descricao + QStringLiteral(" (não disponível)"));
    botao->setStatusTip(descricao);
    connect(botao, &QAction::triggered, this, [this, nomeClasse] {
        // The action is looked up at each click and not captured, so the button keeps working
        // after nActionList is refilled. Without an action the class is opened directly.
        if (TnAction* a = nActionList.FindAction(QStringLiteral("act") + nomeClasse)) a->Execute();
        else if (FAbrirClasse) FAbrirClasse(nomeClasse, nullptr);
    });
    nToolBarPrinc->addAction(botao);
    // AtualizarItens goes through this list to work out the enabled state again when rights
    // change.
    FBotoesClasse.append({botao, nomeClasse});
    botao->setEnabled(registrada && (!acao || acao->Enabled));
    return qobject_cast<QToolButton*>(nToolBarPrinc->widgetForAction(botao));
}

// Switches every entry with this caption, in the fixed menus too, and answers whether any was
// found. With captionPai given, only entries somewhere below a menu of that name count. Numbers,
// accelerator marks and case are ignored in the comparison.
bool TnFrmMenuHalvern::EdEnabledMenu(const QString& caption, bool ligado, const QString& captionPai) {
    const QString procurado = CaptionSemNumero(caption);
    const QString pai = CaptionSemNumero(captionPai);
    bool achou = false;
    std::function<void(QMenu*, bool)> percorrer = [&](QMenu* menu, bool dentro) {
        // Once inside the wanted menu, all its submenus count as inside as well.
        dentro = dentro || pai.isEmpty() || CaptionSemNumero(menu->title()).compare(pai, Qt::CaseInsensitive) == 0;
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                percorrer(a->menu(), dentro);
            } else if (dentro && !a->isSeparator() &&
                       CaptionSemNumero(a->text()).compare(procurado, Qt::CaseInsensitive) == 0) {
                a->setEnabled(ligado);
                // The action behind the item gets the same state; otherwise the next
                // AtualizarItens would undo the change.
                for (auto it = FItens.cbegin(); it != FItens.cend(); ++it)
                    if (it.value() == a) it.key()->Enabled = ligado;
                achou = true;
            }
        }
    };
    for (QAction* a : menuBar()->actions())
        if (a->menu()) percorrer(a->menu(), false);
    return achou;
}

// ---------------------------------------------------------------- screens

void TnFrmMenuHalvern::Hospedar(QWidget* form) {
    // The sub-window becomes the parent of the form and frees it with itself.
    QMdiSubWindow* tela = nMdiArea->addSubWindow(form);
    // Without this, closing would only hide the sub-window and the screen would live on.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->setWindowIcon(form->windowIcon().isNull() ? windowIcon() : form->windowIcon());
    // A screen that frees itself takes its sub-window with it; the timer is
    // dropped when the sub-window is the one freeing the screen.
    connect(form, &QObject::destroyed, tela, [tela] { QTimer::singleShot(0, tela, &QWidget::close); });
    tela->show();
    nMdiArea->setActiveSubWindow(tela);
}

void TnFrmMenuHalvern::Ativar(QWidget* form) {
    // A hosted screen is reached through the sub-window that holds it. One living outside the area
    // falls through to the end and is raised as a window of its own.
    for (QMdiSubWindow* t : nMdiArea->subWindowList())
        if (t->widget() == form) {
            nMdiArea->setActiveSubWindow(t);
            return;
        }
    form->window()->raise();
    form->activateWindow();
}

bool TnFrmMenuHalvern::FecharTelas() {
    nMdiArea->closeAllSubWindows();
    // A screen may refuse to close, and then it is still visible. The list being empty would be
    // the wrong test: closed sub-windows are deleted later and may still be in it.
    for (QMdiSubWindow* t : nMdiArea->subWindowList())
        if (t->isVisible()) return false;
    return true;
}

void TnFrmMenuHalvern::closeEvent(QCloseEvent* e) {
    // The screens go first, so when one refuses, the timer and the time recorder are still running
    // and the window carries on as before.
    if (!FecharTelas()) {
        e->ignore();
        return;
    }
    nTimer->stop();
    TerminarGravacaoTempo();
    e->accept();
    // Emitted last, when the screens are closed and the recorder has ended.
    emit Fechado();
}

// ---------------------------------------------------------------- base actions

void TnFrmMenuHalvern::MostrarMenuTree() {
    // Only the module menus are searched. The dialog is opened without blocking, so it lives on
    // the heap and frees itself when closed.
    auto* dlg = new TnDlgMenuTree(this, FMenusModulo);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->open();
}

void TnFrmMenuHalvern::MostrarInfoConexao() {
    if (!nDMConexao) return;
    const TnDMConexao& c = *nDMConexao;
    const TnParametrosConexao& p = c.Parametros();
    QString usuario = c.NomeUsuario().isEmpty() ? QStringLiteral("nenhum") : c.NomeUsuario();
    if (!c.NomeUsuario().isEmpty()) usuario += QStringLiteral(" (código %1)").arg(c.CodigoUsuario());
    if (c.Administrador()) usuario += QStringLiteral(", administrador");
    const QStringList linhas{
        QStringLiteral("Banco de dados: %1").arg(p.Descricao()),
        QStringLiteral("Tipo: %1").arg(p.Tipo == ntbPostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite")),
        QStringLiteral("Situação: %1").arg(c.Conectado() ? QStringLiteral("conectado") : QStringLiteral("desconectado")),
        QStringLiteral("Usuário: %1").arg(usuario),
        QStringLiteral("Pacotes carregados: %1").arg(nPacotes().Abertos().join(QStringLiteral(", "))),
    };
    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Informações da Conexão"), linhas.join(QLatin1Char('\n')),
                      QMessageBox::Ok, this);
    caixa.setObjectName(QStringLiteral("nInfoConexao"));
    caixa.exec();
}

void TnFrmMenuHalvern::TentarReconectar() {
    if (!nDMConexao) return;
    if (!FecharTelas()) {
        QMessageBox::information(this, Titulo(this), QStringLiteral("Feche as telas abertas para reconectar."));
        return;
    }
    // A copy, since a reference would point into the very connection that is about to be reopened.
    const TnParametrosConexao parametros = nDMConexao->Parametros();
    try {
        nDMConexao->Abrir(parametros);
        QMessageBox::information(this, Titulo(this),
                                 QStringLiteral("Conexão restabelecida com %1.").arg(parametros.Descricao()));
    } catch (const EnErro& e) {
        QMessageBox::critical(this, Titulo(this), e.Mensagem());
    }
    // Runs after success and failure alike, so the panels follow the connection as it is now.
    ConfigurarVisualMenu();
}

void TnFrmMenuHalvern::FazerLogoff() {
    // If a screen refuses to close, the current user simply stays logged in.
    if (!nDMConexao || !FecharTelas()) return;
    // The time counted so far is the user's who leaves.
    if (auto* gerente = qobject_cast<TnGerenteTempo*>(nDMConexao->GerenteTempo())) gerente->GravarMostrandoErro();
    // Read before the login can change it, and offered as the name already filled in.
    const QString usuario = nDMConexao->NomeUsuario();
    const bool entrou = ExecutarLogin ? ExecutarLogin(*nDMConexao, Titulo(this), usuario)
                                      : TnFrmLogin::Executar(*nDMConexao, Titulo(this), usuario);
    // Nobody is logged in any more: the program ends.
    if (!entrou) {
        close();
        return;
    }
    // The menus stay as they are; only what is enabled in them changes with the new user.
    AplicarDireitos();
    ConfigurarVisualMenu();
}

// Lets code without access to the window refresh the status panels; does nothing when there is no
// main window.
void nAtualizarVisualMenu() {
    if (TnFrmMenuHalvern* m = TnFrmMenuHalvern::Principal()) m->ConfigurarVisualMenu();
}
