// The generated register form: built from the data module's definition
// (ntfCadScrollBox labels beside editors, ntfCadGrid a grid with the editors
// below, ntfCadPage tabs by NomePage), with the data set's tool bar, the
// module's tool buttons, detail registers under it and a totals panel.
// Editors follow the data set and write back when the user leaves them.
#pragma once

#include "nFormulario_U.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTableView;
class QToolBar;
class QVBoxLayout;
class TnClientDataSet;
class TnControleForm;
class TnDMDataSet;
class TnEditor;
class TnField;
class TnModeloDataSet;

class TnFrmVisDataSet : public QWidget, public TnFormulario {
    Q_OBJECT
public:
    // With dono the form frees the module when it goes.
    TnFrmVisDataSet(TnDMDataSet* dm, bool dono, QWidget* parent = nullptr);
    ~TnFrmVisDataSet() override;

    // Builds the controls (FormCreate at the end), then the module configures
    // the form (ConfigurarForm). Once; CriarForm calls it.
    void Montar();
    bool Montado() const { return FMontado; }

    TnDMDataSet* DM() const { return FDM; }
    TnClientDataSet* DataSet() const;

    // ---- What the module asks of its form
    bool EhVisual() const override { return true; }
    TnActionList& Acoes() override { return FAcoes; }
    // The module's button on the tool bar, with its shortcut; its action
    // "act" + name (blanks as "_") is in Acoes() and in Acao().
    TnAction& CriarToolButton(const QString& nome, const QString& hint, int imagem, const TnExecuteHandler& clique,
                              const QString& atalho = {}) override;
    // The field's editor (a TnEditor), or nullptr.
    QObject* EdFindFieldControl(const QString& campo) override;
    void SetarFocoPrimeiro() override;
    bool GravarRegistro() override { return Gravar(); }
    void IncluirRegistro() override { Incluir(); }
    void AtualizarControles() override;
    void AoSoltarTecla(const QString& campo, std::function<QString(int tecla, const QString& texto)> tratar) override;
    void AumentarAltura(const QString& campo, int pixels) override;
    QString Caption() const override { return windowTitle(); }
    int AdicionarPainelStatus(int largura) override;
    void SetTextoPainelStatus(int painel, const QString& texto) override;
    // The panel's label: 0 the form's own, then the ones added.
    QLabel* PainelStatus(int painel) const;
    void EditarValoresConjunto(const QString& campo, std::function<const TnpqPowerParam*()> conjunto,
                               std::function<void(const TnpqPowerParam&)> gravar) override;
    void DefinirMenuPopup(const QString& campo, const QList<TnAction*>& itens) override;
    void DefinirMenuBotao(const QString& botao, const QList<TnAction*>& itens) override;
    void AbrirMenuBotao(const QString& botao) override;
    bool InserirTextoCampo(const QString& campo, const QString& texto) override;
    // The drop-down menu of a module's tool button, or nullptr.
    QMenu* MenuBotao(const QString& botao) const;
    // The field's context menu as it drops down now, nullptr when the module set none.
    std::unique_ptr<QMenu> MontarMenuCampo(const QString& campo);

    void AdicionarControles(const QString& aposCampo, const QList<TnControleForm*>& controles) override;

    TnEditor* Editor(const QString& campo) const;
    QLabel* Rotulo(const QString& campo) const;
    // The editor and label of a control the module added, by its name.
    TnEditor* EditorControle(const QString& nome) const;
    QLabel* RotuloControle(const QString& nome) const;
    // Tool bar actions by name: actPrimeiro, actAnterior, actProximo, actUltimo,
    // actIncluir, actAlterar, actGravar, actCancelar, actExcluir, actAtualizar,
    // actLocalizar, actFiltrar, actImprimir, actFechar; and the module's buttons.
    QAction* Acao(const QString& nome) const;
    QToolBar* Barra() const { return FBarra; }
    QTableView* Grade() const { return FGrade; }   // ntfCadGrid only
    QTabWidget* Paginas() const { return FPaginas; }   // ntfCadPage only
    QList<TnFrmVisDataSet*> Detalhes() const { return FDetalhes; }
    QStatusBar* Status() const { return FStatus; }
    QSize sizeHint() const override;

    // ---- The tool bar's operations; failures are shown, never thrown.
    void Primeiro();
    void Anterior();
    void Proximo();
    void Ultimo();
    void Incluir();
    void Alterar();
    bool Gravar();         // true when the row was posted
    void Cancelar();
    bool Excluir();        // asks "Confirma a exclusão do registro?" first
    void Atualizar();
    void Localizar();      // the register's consult (CadCons) as a chooser
    void Filtrar();
    // The filter of one field holding the text typed; an empty field clears it.
    void Filtrar(const QString& campo, const QString& texto);
    void Imprimir(const QString& relatorio);
    // Writes the value being typed back to its field; false when refused.
    bool GravarEditores();

    // A detail register under the form, linked by the ";"-separated key fields.
    TnFrmVisDataSet* CriarDetalhe(const QString& nomeClasse, const QString& campos, const QString& caption = {});
    void DefinirTotal(const QString& caption, const QString& texto) override;
    QString Total(const QString& caption) const override;
    void MostrarTodosItens(const QString& campo) override;
    void CriarPaginaDetalhe(const QString& caption, const QString& nomeClasse, const QString& campos) override;

    // What printing runs, over the window asking; the reports' window fills it.
    static std::function<void(const QString& relatorio, TnDMDataSet& dm, QWidget* janela)> FImprimirRelatorio;
    // How the filter is asked: the field (empty to clear) and the text typed;
    // a dialog by default. Answers false when given up.
    static std::function<bool(TnFrmVisDataSet& form, QString& campo, QString& texto)> FPedirFiltro;

signals:
    void Fechado();
    void Gravado();   // the save action posted the row

protected:
    // The last step of building, before the module configures the form.
    virtual void FormCreate() {}
    // The area between the tool bar and the details: by TipoForm.
    virtual QWidget* MontarCorpo();
    virtual void MontarBarra();
    // Embedded under another form: a smaller bar, no close.
    bool Embutido() const { return FEmbutido; }

    // Runs an operation and shows what fails; a refused field gets the focus.
    bool Executar(const std::function<void()>& operacao);
    void MostrarErro(const std::exception& e);
    QAction* NovaAcao(const QString& nome, const QString& texto, const QList<QKeySequence>& atalhos,
                      const std::function<void()>& operacao, const QString& dica = {});
    void AtualizarAcoes();
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QWidget* FCorpo = nullptr;
    QToolBar* FBarra = nullptr;

private:
    struct TnLigacao {
        TnField* Campo = nullptr;
        TnEditor* Editor = nullptr;
        QLabel* Rotulo = nullptr;
        int Pagina = -1;
        bool Pendente = false;
    };

    QWidget* MontarCampos(const QList<TnField*>& campos, int pagina);
    QWidget* MontarPaginas();
    QWidget* MontarGrade();
    QWidget* Rolagem(QWidget* conteudo);
    QString TextoDoCampo(const TnField& f) const;
    void Escrever(TnLigacao& l);
    bool EhChave(const TnField& f) const;
    void Ligar(TnLigacao* l);
    TnLigacao* Ligacao(const QString& campo);
    void Carregar();
    void AtualizarEstados();
    void AtualizarStatus();
    void AoAlterar(TnLigacao& l);
    bool GravarLigacao(TnLigacao& l);
    void Focar(const QString& campo);
    void AoEntrar(QObject* objeto, Qt::FocusReason motivo);
    bool PodeFechar();
    void MostrarDetalhesDoModulo();
    // In the tabs under the form, or in abas when given.
    void AdicionarDetalhe(TnDMDataSet* detalhe, const QString& caption, QTabWidget* abas = nullptr);
    void MontarMenuImprimir();
    void MostrarMenuImprimir();

    TnDMDataSet* FDM;
    bool FDono;
    bool FMontado = false;
    bool FEmbutido = false;
    bool FCarregando = false;
    bool FGravando = false;
    TnActionList FAcoes;
    QHash<QString, QAction*> FQAcoes;
    std::vector<std::unique_ptr<TnLigacao>> FLigacoes;   // stable: editors' slots hold them
    QTableView* FGrade = nullptr;
    TnModeloDataSet* FModelo = nullptr;
    QTabWidget* FPaginas = nullptr;
    QSplitter* FDivisor = nullptr;
    QTabWidget* FAbasDetalhe = nullptr;
    QList<TnFrmVisDataSet*> FDetalhes;
    QWidget* FPainelTotal = nullptr;
    QHash<QString, QLineEdit*> FTotais;
    QStatusBar* FStatus = nullptr;
    QLabel* FEstado = nullptr;
    QLabel* FPosicao = nullptr;
    QList<QLabel*> FPaineis;   // added to the status bar, from panel 1
    QVBoxLayout* FLayout = nullptr;
    QList<QWidget*> FConteudos;   // what the scroll areas hold, for the form's size
    QMenu* FMenuImprimir = nullptr;
    QHash<QString, QMenu*> FMenusBotao;               // by the button's name, lower case
    QHash<QString, QList<TnAction*>> FMenusCampo;     // by field name, lower case
    struct TnLigacaoControle;
    void MostrarControle(TnLigacaoControle& l);
    std::vector<std::unique_ptr<TnLigacaoControle>> FControles;
};
