// What a data module asks of the form built for it. The windows implement
// it; TnFormularioHeadless stands in where no window is shown.
#pragma once

#include "nAction_U.h"
#include "nGancho_U.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TnControleForm;
class TnDMPowerParam;
class TnGerenteDadosTreeView;
class TnpqPowerParam;
struct TnGradeProcesso;
struct TnTabPowerParam;

class TnFormulario {
public:
    virtual ~TnFormulario() = default;

    // The framework's visual form (tool buttons are only made on it).
    virtual bool EhVisual() const = 0;
    virtual TnActionList& Acoes() = 0;
    // A tool button whose action is "act" + name, blanks as "_".
    virtual TnAction& CriarToolButton(const QString& nome, const QString& hint, int imagem,
                                      const TnExecuteHandler& clique, const QString& atalho = {});
    // The control generated for a field or parameter, or nullptr.
    virtual QObject* EdFindFieldControl(const QString&) { return nullptr; }
    virtual void SetarFocoPrimeiro() {}
    // The register's save and insert commands, as its tool bar runs them:
    // GravarRegistro answers whether the row was posted (failures are shown).
    virtual bool GravarRegistro() { return false; }
    virtual void IncluirRegistro() {}
    // Shows the state of the fields again (enabled, required, labels).
    virtual void AtualizarControles() {}
    // After a key is released in the field's editor: tratar gets the key and
    // the editor's text and answers the text it should show. Windows only.
    virtual void AoSoltarTecla(const QString& campo, std::function<QString(int tecla, const QString& texto)> tratar) {
        (void)campo;
        (void)tratar;
    }
    // Makes the field's editor taller than its own size (a long check list).
    virtual void AumentarAltura(const QString& campo, int pixels) {
        (void)campo;
        (void)pixels;
    }

    // The list or check list shows all its items without scrolling.
    virtual void MostrarTodosItens(const QString& campo) { (void)campo; }
    // A read-only labelled value in the panel under the form (a running
    // total), made on the first call for its caption.
    virtual void DefinirTotal(const QString& caption, const QString& texto) {
        (void)caption;
        (void)texto;
    }
    virtual QString Total(const QString& caption) const {
        (void)caption;
        return {};
    }
    // Another register shown in a tab of its own beside the form's pages
    // (under the form when it has none), its rows linked by the ";"-separated
    // key fields: every row when there are none.
    virtual void CriarPaginaDetalhe(const QString& caption, const QString& nomeClasse, const QString& campos) {
        (void)caption;
        (void)nomeClasse;
        (void)campos;
    }

    // The window's title.
    virtual QString Caption() const { return {}; }

    // ---- Status bar: panel 0 is the form's own; added panels follow it.
    // Adds a panel of that width and answers its index.
    virtual int AdicionarPainelStatus(int largura) {
        (void)largura;
        return -1;
    }
    virtual void SetTextoPainelStatus(int painel, const QString& texto) {
        (void)painel;
        (void)texto;
    }

    // ---- What a module changes in the controls it was given
    // The field's parameter-set control edits values instead of items: one
    // editor per item of the set conjunto answers (the row's, none when it
    // has none), asked again whenever the row is shown; gravar stores the
    // values typed.
    virtual void EditarValoresConjunto(const QString& campo, std::function<const TnpqPowerParam*()> conjunto,
                                       std::function<void(const TnpqPowerParam&)> gravar) {
        (void)campo;
        (void)conjunto;
        (void)gravar;
    }
    // The control takes the height the form has left.
    virtual void PreencherArea(const QString& campo) { (void)campo; }
    virtual void DefinirLargura(const QString& campo, int pixels) {
        (void)campo;
        (void)pixels;
    }
    // The control's context menu: the actions in order, nullptr a separator;
    // an action's Category, levels split at "\\", puts it in submenus. A text
    // editor's menu ends with the standard edit actions. The actions must
    // outlive the form.
    virtual void DefinirMenuPopup(const QString& campo, const QList<TnAction*>& itens) {
        (void)campo;
        (void)itens;
    }
    // The drop-down menu of the tool button made by CriarToolButton (items as
    // in DefinirMenuPopup), and dropping it down under the button.
    virtual void DefinirMenuBotao(const QString& botao, const QList<TnAction*>& itens) {
        (void)botao;
        (void)itens;
    }
    virtual void AbrirMenuBotao(const QString& botao) { (void)botao; }
    // Puts texto in place of the selection of the field's text editor (at its
    // caret when nothing is selected); false when the field has none.
    virtual bool InserirTextoCampo(const QString& campo, const QString& texto) {
        (void)campo;
        (void)texto;
        return false;
    }
    // Runs acao when the user leaves the control with Tab or Enter, after
    // the value typed is written.
    virtual void AoSairComTecla(const QString& campo, std::function<void()> acao) {
        (void)campo;
        (void)acao;
    }

    // Controls of the module's own, shown in order after the field's row; the
    // module owns them and they must outlive the form.
    virtual void AdicionarControles(const QString& aposCampo, const QList<TnControleForm*>& controles) {
        (void)aposCampo;
        (void)controles;
    }

    // ---- What a process shows on its tabs, stacked in the order asked: a
    // grid, or the read-only display of a parameter set (the set outlives
    // the form). AtualizarExibicoes shows the sets' values again.
    virtual void CriarGrade(TnTabPowerParam& aba, const TnGradeProcesso& grade) {
        (void)aba;
        (void)grade;
    }
    virtual void ExibirParametros(TnTabPowerParam& aba, TnpqPowerParam& conjunto) {
        (void)aba;
        (void)conjunto;
    }
    virtual void AtualizarExibicoes() {}
    // The tree of a tree manager (outliving the form) with the editors of
    // its leaves' values, filling the form under the parameters.
    virtual void CriarArvoreDados(TnGerenteDadosTreeView& gerente) { (void)gerente; }

    // ---- A form hosting other processes' forms: a vertical bar of buttons
    // on its left, and a page control where each process's form sits
    // borderless in a tab of its own (its caption after the first ":").
    virtual void CriarBotaoLateral(const QString& caption, int imagem, std::function<void()> clique) {
        (void)caption;
        (void)imagem;
        (void)clique;
    }
    virtual void EncaixarProcesso(TnDMPowerParam& processo) { (void)processo; }
    // Frees every docked form (their processes stay the caller's).
    virtual void LiberarEncaixados() {}
    virtual void AtivarEncaixado(int indice) { (void)indice; }

    static QString NomeAcaoBotao(const QString& nome);
    // The tab caption of a docked form: its caption after the first ":",
    // trimmed, or the whole caption trimmed.
    static QString CaptionEncaixe(const QString& caption);
};

class TnFormularioHeadless : public TnFormulario {
public:
    explicit TnFormularioHeadless(bool visual = true) : FVisual(visual) {}
    bool EhVisual() const override { return FVisual; }
    TnActionList& Acoes() override { return FAcoes; }
    int AdicionarPainelStatus(int) override {
        FPaineis << QString();
        return int(FPaineis.size());
    }
    void SetTextoPainelStatus(int painel, const QString& texto) override {
        if (painel >= 1 && painel <= FPaineis.size()) FPaineis[painel - 1] = texto;
    }
    QString TextoPainelStatus(int painel) const { return FPaineis.value(painel - 1); }
    void DefinirTotal(const QString& caption, const QString& texto) override { FTotais.insert(caption, texto); }
    QString Total(const QString& caption) const override { return FTotais.value(caption); }
    void CriarBotaoLateral(const QString& caption, int, std::function<void()> clique) override {
        FBotoes.insert(caption, std::move(clique));
    }
    // Presses a side button as the user would; false when there is none.
    bool ClicarBotaoLateral(const QString& caption) {
        const auto it = FBotoes.constFind(caption);
        if (it == FBotoes.constEnd()) return false;
        (*it)();
        return true;
    }
    void EncaixarProcesso(TnDMPowerParam& processo) override { FEncaixados << &processo; }
    void LiberarEncaixados() override { FEncaixados.clear(); }
    const QList<TnDMPowerParam*>& Encaixados() const { return FEncaixados; }

private:
    bool FVisual;
    TnActionList FAcoes;
    QStringList FPaineis;   // the added panels, from index 1
    QHash<QString, QString> FTotais;
    QHash<QString, std::function<void()>> FBotoes;
    QList<TnDMPowerParam*> FEncaixados;
};

class TnDMDataSet;

// A register's form shown modally over a module the caller made and frees:
// the form is built, preparar runs (a new row preset, say), and the form
// closes once its save action posted the row. Answers whether it did. The
// windows install it; without them nothing is shown.
extern TnGancho<bool(TnDMDataSet& dm, const std::function<void()>& preparar)> FMostrarCadastroModal;

// A register the caller made and opened shown modally as the user browses
// and edits it; returns once it closed. Without the windows nothing is shown.
extern TnGancho<void(TnDMDataSet& dm)> FMostrarDataSetModal;

// A consult the caller made (filtered as it likes) shown as a chooser of one
// row: true when the user confirmed one, the consult standing on it. The
// windows install it; without them nothing is chosen.
extern TnGancho<bool(TnDMDataSet& consulta)> FEscolherNaConsulta;

// A screen made by class name and shown modally; returns once it closed. The
// windows install it; without them nothing is shown.
extern TnGancho<void(const QString& nomeClasse)> FMostrarFormModal;
