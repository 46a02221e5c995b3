// The framework's main menu window: the menu bar built from the module's
// action tree, the main tool bar, the status bar panels, the timer, and the
// area where the screens open. A module's menu derives from it and overrides
// the virtual steps.
#pragma once

#include "nAction_U.h"
#include "nMenuAcoes_U.h"
#include "nPerModulo_U.h"

#include <QHash>
#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QActionGroup;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class TnDM;
class TnDMConexao;

// Opens a registered class's screen (the forms unit installs it); the action
// is the menu entry that asked, or nullptr.
using TnAbrirClasse = std::function<void(const QString& nomeClasse, TnAction* action)>;
extern TnAbrirClasse FAbrirClasse;

// FHospedarForm (declared with the forms, nFormularios_U.h) is defined here:
// a main menu window fills it and FAtivarForm while it is the program's
// (TornarPrincipal), so the screens the framework opens land in its area.

// Asks the user to log in; answers false when the user gave up.
using TnExecutarLogin = std::function<bool(TnDMConexao& conexao, const QString& titulo, const QString& usuario)>;

// Status bar of fixed-width panels, painted side by side from the left.
class TnStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TnStatusBar(QWidget* parent = nullptr);

    void DefinirPaineis(const QList<int>& larguras);   // replaces every panel; texts cleared
    int Paineis() const { return static_cast<int>(FPaineis.size()); }
    // Out of range: width 0 and empty text; setters ignore the call.
    int Largura(int painel) const;
    void SetLargura(int painel, int largura);
    QString Texto(int painel) const;
    void SetTexto(int painel, const QString& texto);
    // The panel under a point of the bar, -1 past the last one.
    int PainelEm(int x) const;

    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct TnPainel {
        int Largura = 0;
        QString Texto;
    };
    QList<TnPainel> FPaineis;
};

class TnFrmMenuHalvern : public QMainWindow {
    Q_OBJECT
public:
    explicit TnFrmMenuHalvern(QWidget* parent = nullptr);
    ~TnFrmMenuHalvern() override;

    // The program's menu window, the one screens open in; nullptr when none.
    static TnFrmMenuHalvern* Principal();
    // Makes this the program's menu: screens the framework opens are hosted here.
    void TornarPrincipal();

    // After the login: FormCreate, the action tree (rights catalogue and
    // rights applied), the menu bar, CriarBtnToolBar, ConfigurarVisualMenu.
    void Inicializar();
    // Delayed work once the window shows: notices of packages that failed.
    virtual void DepoisMostrar();

    // ---- Virtual steps of a module's menu, in the order of their slots
    virtual void actShowForm(TnAction& action);
    // Asked for each package before it loads.
    virtual bool PodeAbrirPacote(const QString& nome);
    // Status bar texts and menu enabling; runs whenever the look is refreshed.
    virtual void ConfigurarVisualMenu();
    virtual void CriarBtnToolBar();
    virtual void FormCreate();
    // The status bar was resized: by default the last panel takes what is left.
    virtual void nStatusBarResize();
    // The timer's handler: fires the agenda-warning event while AvisarAgenda is on.
    virtual void nTimerTimer();

    // ---- Parts a module's menu uses
    TnActionList nActionList;               // the module's action tree
    TnPerModulos Modulos = nModulosPrograma;
    QToolBar* nToolBarPrinc;
    TnStatusBar* nStatusBar;
    QTimer* nTimer;
    QMdiArea* nMdiArea;
    bool AvisarAgenda = false;
    std::function<void()> OnAvisoAgenda;    // the agenda-warning event
    TnExecutarLogin ExecutarLogin;          // empty: the framework's login dialog

    QAction* actSair;
    QAction* actTentarReconectar;
    QAction* actInfoConexao;
    QAction* actMenuTree;
    QAction* actFazerLogoff;

    // A main tool bar button that opens the class; disabled when the class is
    // not registered or the user holds no right to its menu action.
    QToolButton* CriarToolButtonMain(const QString& nomeClasse, const QString& descricao, bool iniciaGrupo,
                                     const QString& caption);
    // Enables or disables the menu item of that caption (without the leading
    // number or "&"), looked for inside the menu captioned captionPai (any
    // level; empty: the whole bar). False when there is no such item.
    bool EdEnabledMenu(const QString& caption, bool ligado, const QString& captionPai = {});
    // The menu bar's item of an action of the tree, nullptr when it has none.
    QAction* ItemMenu(const TnAction& action) const;
    // Shows a screen as a sub-window of the main area; it is freed when closed.
    void Hospedar(QWidget* form);
    // Brings the screen's sub-window forward.
    void Ativar(QWidget* form);
    // Closes every screen; false when one refused to close.
    bool FecharTelas();
    // Applies the logged user's rights to the actions and their items again.
    void AplicarDireitos();

    // "01 Cadastros" -> "Cadastros"; "&" markers removed.
    static QString CaptionSemNumero(const QString& caption);

signals:
    void Fechado();   // the window closed: the program ends

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CriarAcoesBase();
    void CriarMenusBase();
    void MontarMenuJanela();
    void MontarAcoes();
    void MontarMenu();
    QMenu* MenuDaCategoria(const QStringList& niveis);
    QAction* CriarItem(TnAction& a, QMenu* menu);
    void AtualizarItens();
    void FecharJanela();
    void MostrarMenuTree();
    void MostrarInfoConexao();
    void MostrarSobre();
    void TentarReconectar();
    void FazerLogoff();
    void IniciarGravacaoTempo();
    void TerminarGravacaoTempo();

    QMenu* FMenuSistema = nullptr;
    QMenu* FMenuJanela = nullptr;
    QList<QMenu*> FMenusModulo;
    QHash<TnAction*, QAction*> FItens;   // menu items of the tree's actions
    QHash<int, QActionGroup*> FGruposRadio;   // radio items by group index
    QList<QPair<QAction*, QString>> FBotoesClasse;   // tool buttons and the class each opens
    // Records usage time and printing while the menu is up (usage-time switch on).
    std::unique_ptr<TnDM> FGravadorTempo;
};

// Runs the program's menu's ConfigurarVisualMenu, when there is one.
void nAtualizarVisualMenu();

// While one lives the main menu's timer is off (no agenda warning while
// appointments are being changed); when the last one goes, a timer that was
// running is switched on again, once.
class TnPausaTimerMenu {
public:
    TnPausaTimerMenu();
    ~TnPausaTimerMenu();
    TnPausaTimerMenu(const TnPausaTimerMenu&) = delete;
    TnPausaTimerMenu& operator=(const TnPausaTimerMenu&) = delete;
    static int Pausas();
};
