// The window of a process: its parameters as labelled editors, the execute
// action, and under a splitter its message pane and progress bars; a
// process with tabs gets its pages beside the parameter page, a process
// with a result grid the grid under the parameters.
#pragma once

#include "nFormulario_U.h"

#include <QHash>
#include <QMetaObject>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QHBoxLayout;
class TnBarraBotoes;
class TnFraExibicaoParametros;
class TnGradeDataSet;
class TnPainelResumo;
struct TnGradeProcesso;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolBar;
class TnDMPowerParam;
class TnFraArvoreDados;
class TnFraArvoreMensagem;
class TnFraListaMensagem;
class TnFraParametros;
class TnFraProgresso;
class TnpqPowerParam;
struct TnTabPowerParam;

class TnFrmPowerParam : public QWidget, public TnFormulario {
    Q_OBJECT
public:
    // The form leaves the process to its caller; processo.setParent(form)
    // frees it with the form. A process freed first closes the form.
    explicit TnFrmPowerParam(TnDMPowerParam& processo, QWidget* parent = nullptr);
    ~TnFrmPowerParam() override;

    TnDMPowerParam* Processo() const { return FProcesso; }
    TnFraParametros* Parametros() const { return FParametros; }
    TnFraListaMensagem* Mensagem() const { return FMensagem; }
    // The message tree, shown when the process asks for it.
    TnFraArvoreMensagem* ArvoreMensagem() const { return FArvore; }
    // The context menu a process gave a control, nullptr without one.
    QMenu* MenuPopup(const QString& nome) const { return FMenus.value(nome.toLower()); }
    TnFraProgresso* Progresso() const { return FProgresso; }
    QTabWidget* Abas() const { return FAbas; }   // nullptr unless the process has tabs
    QTableView* Grade() const { return FGrade; }  // the result grid; nullptr unless the process has one
    // The values under the result grid; nullptr unless the process declares some.
    TnPainelResumo* Resumo() const { return FResumo; }
    QPushButton* BotaoExecutar() const { return FBotaoExecutar; }
    // The execute action "actExecutar" (F10, Ctrl+Enter). A process may change
    // its caption, hint, shortcut, enabling and handler; the form follows.
    TnAction& AcaoExecutar() const { return *FAcaoExecutar; }

    // What the execute action does: writes the values edited, then runs its
    // handler (ExecutarProtegido unless the process changed it). A refused
    // parameter is shown on its editor, other errors in a message box, a
    // "Não" (Abort) ends quietly. True when it ran to the end.
    bool Executar();
    // Runs a step of the process as Executar runs it: one at a time, with its
    // progress inside this form. Tool buttons run through it.
    bool Rodar(const std::function<void()>& passo);
    bool Rodando() const { return FRodando; }

    // ---- TnFormulario
    bool EhVisual() const override { return true; }
    TnActionList& Acoes() override { return FAcoes; }
    TnAction& CriarToolButton(const QString& nome, const QString& hint, int imagem, const TnExecuteHandler& clique,
                              const QString& atalho = {}) override;
    QObject* EdFindFieldControl(const QString& nome) override;
    void SetarFocoPrimeiro() override;
    void AtualizarControles() override;
    QString Caption() const override { return windowTitle(); }
    void PreencherArea(const QString& nome) override;
    void DefinirLargura(const QString& nome, int pixels) override;
    void DefinirMenuPopup(const QString& nome, const QList<TnAction*>& itens) override;
    void AoSairComTecla(const QString& nome, std::function<void()> acao) override;
    void CriarGrade(TnTabPowerParam& aba, const TnGradeProcesso& grade) override;
    void ExibirParametros(TnTabPowerParam& aba, TnpqPowerParam& conjunto) override;
    void AtualizarExibicoes() override;
    void CriarArvoreDados(TnGerenteDadosTreeView& gerente) override;
    void CriarBotaoLateral(const QString& caption, int imagem, std::function<void()> clique) override;
    void EncaixarProcesso(TnDMPowerParam& processo) override;
    void LiberarEncaixados() override;
    void AtivarEncaixado(int indice) override;

    // The grids and displays a process asked for, in order.
    const QList<TnGradeDataSet*>& Grades() const { return FGrades; }
    const QList<TnFraExibicaoParametros*>& Exibicoes() const { return FExibicoes; }
    TnFraArvoreDados* ArvoreDados() const { return FArvoreDados; }
    TnBarraBotoes* BarraLateral() const { return FLateral; }
    // The page control of the docked forms; nullptr until one is docked.
    QTabWidget* AbasEncaixe() const { return FEncaixe; }
    // Sits borderless inside another form: no close button, Escape does not
    // close it, the message pane only once there are messages.
    void SetEncaixado(bool ligado);

    QSize sizeHint() const override;

protected:
    // A host of docked forms: only the side bar and the page control show
    // (no parameters, messages or buttons; the execute keys do nothing).
    void SomenteEncaixe();
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void MontarJanela();
    void Dimensionar();
    QWidget* MontarRodape();
    void MontarAbas();
    QWidget* MontarGrade();
    void AjustarGrade();
    void CriarPagina(TnTabPowerParam& tab);
    void CriarAtalhosExecutar();
    void AtualizarAcoes();
    void Esquecer();
    bool PodeFechar();
    bool PerderDigitados();
    QStringList Valores() const;
    void RodarAcao(TnAction& a);
    void CriarAtalhosAbas();
    QSplitter* DivisorDaAba(TnTabPowerParam& aba);
    QTabWidget* Encaixe();
    void MostrarRodapeEncaixado();

    TnDMPowerParam* FProcesso;
    QMetaObject::Connection FDestruido;
    TnActionList FAcoes;
    TnAction* FAcaoExecutar;
    TnFraParametros* FParametros;
    TnFraListaMensagem* FMensagem;
    TnFraArvoreMensagem* FArvore;
    TnFraProgresso* FProgresso;
    QTabWidget* FAbas = nullptr;
    QTableView* FGrade = nullptr;
    TnPainelResumo* FResumo = nullptr;
    QToolBar* FBarra = nullptr;
    QSplitter* FDivisor = nullptr;
    QPushButton* FBotaoExecutar = nullptr;
    QPushButton* FFechar = nullptr;
    QWidget* FBotoesRodape = nullptr;
    QHBoxLayout* FLayoutExterno = nullptr;
    QAction* FAtalhoSair = nullptr;
    TnBarraBotoes* FLateral = nullptr;
    QTabWidget* FEncaixe = nullptr;
    QList<TnGradeDataSet*> FGrades;
    QList<TnFraExibicaoParametros*> FExibicoes;
    TnFraArvoreDados* FArvoreDados = nullptr;
    bool FSomenteEncaixe = false;
    bool FEncaixado = false;
    QAction* FAtalhoExecutar = nullptr;
    QHash<TnAction*, QAction*> FBotoes;
    QHash<QString, QMenu*> FMenus;
    bool FPreencher = false;
    bool FRodando = false;
    bool FMostrado = false;
    bool FPerguntando = false;
    QString FCaption;
    QSize FTamanho;
    QStringList FUsados;   // the values as built or as the last step found them
};

// The process's form, its values shown as they are now.
TnFrmPowerParam* nCriarFormProcesso(TnDMPowerParam* processo, QWidget* parent = nullptr);

// A dialog of a parameter set's controls (a task's extra fields as a
// movement records them): Confirmar stores the values typed into the
// items, a refused value keeps it open. True when confirmed.
bool nEditarParametros(TnpqPowerParam& parametros, const QString& titulo, QWidget* parent = nullptr,
                       const QSize& tamanho = QSize(730, 250));
