/*
 * Builds a record form at run time from a data module's fields and keeps editors, dataset and
 * toolbar in step. Montar creates the controls once; Carregar copies fields into editors, and
 * typing marks a link Pendente until GravarLigacao writes it back through Escrever. Moving,
 * inserting, editing and saving first flush the pending editors with GravarEditores, then run
 * inside Executar, which turns exceptions into messages and a false result. The dataset's signals
 * refresh the form but leave pending editors as typed. Details are forms of this same class,
 * embedded, and take part in flushing and closing.
 */
#include "nFrmVisDataSet_U.h"

#include "nClientDataSet_U.h"
#include "nControleForm_U.h"
#include "nFiltroSaida_U.h"
#include "nDMDataSet_U.h"
#include "nEditorMarcar_U.h"
#include "nEditorPesquisa_U.h"
#include "nMenuForm_U.h"
#include "nEditorPowerParam_U.h"
#include "nEditor_U.h"
#include "nExcecao_U.h"
#include "nFormularios_U.h"
#include "nFrmConGrid_U.h"
#include "nLocalidade_U.h"
#include "nModeloDataSet_U.h"
#include "nRegistroClasse_U.h"
#include "nRegistroRelatorio_U.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Ties a module's own control to the editor and label that show it. The control is not owned here:
// the QPointer turns null when it is destroyed, so code that reads the control tests it first.
struct TnFrmVisDataSet::TnLigacaoControle {
    QPointer<TnControleForm> Controle;
    TnEditor* Editor = nullptr;
    QLabel* Rotulo = nullptr;
};

// Hooks shared by every form of the process. Without the first, Imprimir raises an error; without
// the second, Filtrar uses PedirFiltroPadrao.
std::function<void(const QString&, TnDMDataSet&, QWidget*)> TnFrmVisDataSet::FImprimirRelatorio;
std::function<bool(TnFrmVisDataSet&, QString&, QString&)> TnFrmVisDataSet::FPedirFiltro;

namespace {

QStringList Lista(const QString& t) { return t.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

// The map's own lookup is case-sensitive and the names may differ in case, so the keys are
// scanned. A name not found gives an invalid QVariant.
QVariant ValorPorNome(const QVariantMap& linha, const QString& nome) {
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

bool EditorMemo(const TnEditor* e) {
    const TnTipoControle c = e->Descricao().Controle;
    return c == ntcMemo || c == ntcHtml || c == ntcDBRichEditJedi || c == ntcRichEdit;
}

// Editors of several lines: MontarCampos puts them and their labels at the top of the row instead
// of centring them.
bool EditorAlto(const TnEditor* e) {
    const TnTipoControle c = e->Descricao().Controle;
    return EditorMemo(e) || c == ntcCheckListBox || c == ntcListBox;
}

// Editors that take the column's width: long texts and lookups with their description.
bool EditorLargo(const TnEditor* e) {
    const TnDescricaoEditor& d = e->Descricao();
    return EditorMemo(e) || (d.EhPesquisa() && !d.Multi && !d.LinkLookupResultField.isEmpty());
}

QString TextoRotulo(const TnField& f) { return nTextoRotulo(f.Label(), f.Required); }

// Moves the grid's rows after depois down by n, leaving n empty rows.
void AbrirLinhas(QGridLayout* g, int depois, int n) {
    struct TnItem {
        QLayoutItem* Item;
        int Linha, Coluna, Linhas, Colunas;
    };
    QList<TnItem> mover;
    // Walks backwards because takeAt shifts the indexes after the one taken; prepend then restores
    // the original order.
    for (int i = g->count() - 1; i >= 0; --i) {
        int linha, coluna, linhas, colunas;
        g->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
        if (linha > depois) mover.prepend({g->takeAt(i), linha, coluna, linhas, colunas});
    }
    for (const TnItem& m : mover) g->addItem(m.Item, m.Linha + n, m.Coluna, m.Linhas, m.Colunas, m.Item->alignment());
    const int fim = g->rowCount();
    // Runs from the bottom up so that each stretch is read before it is overwritten. With depois
    // 1, n 2 and six rows in the end, row 5 takes row 3's and row 4 takes row 2's; rows 2 and 3
    // are then cleared.
    for (int r = fim - 1; r > depois + n; --r) g->setRowStretch(r, g->rowStretch(r - n));
    for (int r = depois + 1; r <= depois + n; ++r) g->setRowStretch(r, 0);
}

// False means the user gave up and the filter stays as it is. True with an empty field name means
// the filter is to be cleared.
bool PedirFiltroPadrao(TnFrmVisDataSet& form, QString& nomeCampo, QString& texto) {
    QDialog dlg(&form);
    dlg.setWindowTitle(QStringLiteral("Filtrar"));
    auto* campo = new QComboBox;
    auto* valor = new QLineEdit;
    TnClientDataSet* ds = form.DataSet();
    // The field's index travels as the item's data: hidden and blob fields are skipped, so a
    // position in the combo is not an index in the dataset.
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i).Visible && ds->Fields(i).DataType() != ftBlob) campo->addItem(ds->Fields(i).Label(), i);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("&Campo:"), campo);
    campos->addRow(QStringLiteral("&Valor:"), valor);
    auto* botoes = new QDialogButtonBox;
    botoes->addButton(QStringLiteral("&Filtrar"), QDialogButtonBox::AcceptRole);
    QPushButton* limpar = botoes->addButton(QStringLiteral("&Limpar filtro"), QDialogButtonBox::ResetRole);
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    bool limpo = false;
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // A button with the reset role does not close the dialog by itself; the flag tells this
    // acceptance from the one of Filtrar.
    QObject::connect(limpar, &QPushButton::clicked, &dlg, [&] {
        limpo = true;
        dlg.accept();
    });
    auto* l = new QVBoxLayout(&dlg);
    l->addLayout(campos);
    l->addWidget(botoes);
    dlg.setMinimumWidth(360);
    if (dlg.exec() != QDialog::Accepted) return false;
    nomeCampo = limpo ? QString() : ds->Fields(campo->currentData().toInt()).FieldName;
    texto = limpo ? QString() : valor->text();
    return true;
}


// Runs a handler after each key released in an editor, without taking the event.
class TnFiltroSoltarTecla : public QObject {
public:
    // The owner is also the QObject parent, so the filter goes with the editor it watches.
    TnFiltroSoltarTecla(QObject* dono, std::function<void(int)> aoSoltar) : QObject(dono), FAoSoltar(std::move(aoSoltar)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // A held key sends repeated releases; these are skipped, and the handler runs once, when
        // the key is really let go.
        if (evento->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(evento)->isAutoRepeat())
            FAoSoltar(static_cast<QKeyEvent*>(evento)->key());
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void(int)> FAoSoltar;
};

}  // namespace

// Sets the name and title only. The controls wait for Montar, which leaves room to set FEmbutido
// in between, as AdicionarDetalhe does.
TnFrmVisDataSet::TnFrmVisDataSet(TnDMDataSet* dm, bool dono, QWidget* parent)
    : QWidget(parent), FDM(dm), FDono(dono) {
    setObjectName(QStringLiteral("Frm") + dm->objectName());
    setWindowTitle(dm->Def().DataSet.Caption.isEmpty() ? dm->NomeClasse() : dm->Def().DataSet.Caption);
}

TnFrmVisDataSet::~TnFrmVisDataSet() {
    // Editors losing their focus while the form goes must not write into it.
    for (TnEditor* e : findChildren<TnEditor*>()) {
        e->disconnect(this);
        if (e->Foco()) e->Foco()->removeEventFilter(this);
    }
    // Detail forms go first: their modules belong to this one's.
    qDeleteAll(FDetalhes);
    FDetalhes.clear();
    // The counterpart of ConfigurarForm in Montar; a form that was never built has not configured
    // the module.
    if (FMontado) FDM->DestruirForm();
    if (!FDono) return;
    // What the module says while it goes must not reach a form half gone.
    DataSet()->disconnect();
    FDM->disconnect(this);
    delete FDM;
}

TnClientDataSet* TnFrmVisDataSet::DataSet() const { return FDM->nClientDataSet; }

// ---------------------------------------------------------------- building
void TnFrmVisDataSet::Montar() {
    // Later calls do nothing, so the controls and the connections below are made once.
    if (FMontado) return;
    FMontado = true;
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(FEmbutido ? 0 : 4, FEmbutido ? 0 : 4, FEmbutido ? 0 : 4, 0);
    FLayout->setSpacing(2);
    FBarra = new QToolBar(this);
    FBarra->setIconSize(QSize(16, 16));
    FBarra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    MontarBarra();
    FCorpo = MontarCorpo();
    FDivisor = new QSplitter(Qt::Vertical, this);
    FDivisor->setChildrenCollapsible(false);
    FDivisor->addWidget(FCorpo);
    FStatus = new QStatusBar(this);
    FStatus->setSizeGripEnabled(!FEmbutido);
    FEstado = new QLabel;
    FPosicao = new QLabel;
    FPosicao->setObjectName(QStringLiteral("Posicao"));
    FStatus->addWidget(FEstado, 1);
    FStatus->addPermanentWidget(FPosicao);
    FLayout->addWidget(FBarra);
    FLayout->addWidget(FDivisor, 1);
    FLayout->addWidget(FStatus);
    // The shortcuts act where the focus is in this form's own part, not in a detail's.
    for (QAction* a : FBarra->actions())
        if (!a->shortcuts().isEmpty()) FCorpo->addAction(a);

    TnClientDataSet* ds = DataSet();
    // The order matters: AtualizarEstados may reconfigure an editor, so its text is loaded
    // afterwards.
    connect(ds, &TnClientDataSet::RegistroMudou, this, [this] {
        AtualizarEstados();   // a field's rule may have relabelled or turned another off
        Carregar();
        AtualizarAcoes();
        AtualizarStatus();
    });
    connect(ds, &TnClientDataSet::EstadoMudou, this, [this] {
        // Back to browsing, after a save or a cancel, no typed text is waiting any more. Without
        // dropping the marks, Carregar would skip those editors and leave the old text on screen.
        if (DataSet()->State() == dsBrowse)
            for (const auto& lp : FLigacoes) lp->Pendente = false;
        AtualizarEstados();
        Carregar();
        AtualizarAcoes();
        AtualizarStatus();
    });
    // The editors are not reloaded here: this signal refreshes the buttons and the record count.
    connect(ds, &TnClientDataSet::DadosMudaram, this, [this] {
        AtualizarAcoes();
        AtualizarStatus();
    });
    connect(FDM, &TnDMDataSet::CamposMudaram, this, [this] {
        AtualizarEstados();
        AtualizarAcoes();
    });

    // The signals are connected before the module configures the form, so changes it makes to the
    // dataset from here on are heard.
    FormCreate();
    FDM->ConfigurarForm(*this);
    // The module's AntesConfigurar runs after the controls exist: take what it changed.
    if (FModelo) FModelo->AtualizarColunas();
    MostrarDetalhesDoModulo();
    MontarMenuImprimir();
    // A last full refresh, for what was already so before the signals were connected and for the
    // details and menus just added.
    AtualizarEstados();
    Carregar();
    AtualizarAcoes();
    AtualizarStatus();
}

// Creates an action owned by the form and files it under its lower-case name, which is how Acao
// finds it whatever the case. Adding it to the bar is left to the caller.
QAction* TnFrmVisDataSet::NovaAcao(const QString& nome, const QString& texto, const QList<QKeySequence>& atalhos,
                                   const std::function<void()>& operacao, const QString& dica) {
    auto* a = new QAction(texto, this);
    a->setObjectName(nome);
    a->setShortcuts(atalhos);
    // A window-wide shortcut would be ambiguous between a master and its details, which define the
    // same keys.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Without a hint the caption serves, less its mnemonic mark: "&Gravar" becomes "Gravar",
    // followed by its first shortcut in brackets. Further shortcuts work but are not shown.
    QString ajuda = dica.isEmpty() ? QString(texto).remove(QLatin1Char('&')) : dica;
    if (!atalhos.isEmpty()) ajuda += QStringLiteral(" (%1)").arg(atalhos.first().toString(QKeySequence::NativeText));
    a->setToolTip(ajuda);
    connect(a, &QAction::triggered, this, [operacao] { operacao(); });
    FQAcoes.insert(nome.toLower(), a);
    return a;
}

void TnFrmVisDataSet::MontarBarra() {
    QStyle* s = style();
    auto icone = [&](QAction* a, QStyle::StandardPixmap p) {
        a->setIcon(s->standardIcon(p));
        return a;
    };
    // The bar creates the button when the action is added, so the icon-only style can be set only
    // afterwards.
    auto navegar = [&](QAction* a) {
        FBarra->addAction(a);
        if (auto* b = qobject_cast<QToolButton*>(FBarra->widgetForAction(a))) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    navegar(icone(NovaAcao("actPrimeiro", "Primeiro", {QKeySequence(Qt::CTRL | Qt::Key_Home)}, [this] { Primeiro(); }),
                  QStyle::SP_MediaSkipBackward));
    navegar(icone(NovaAcao("actAnterior", "Anterior", {QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, [this] { Anterior(); }),
                  QStyle::SP_MediaSeekBackward));
    navegar(icone(NovaAcao("actProximo", "Próximo", {QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, [this] { Proximo(); }),
                  QStyle::SP_MediaSeekForward));
    navegar(icone(NovaAcao("actUltimo", "Último", {QKeySequence(Qt::CTRL | Qt::Key_End)}, [this] { Ultimo(); }),
                  QStyle::SP_MediaSkipForward));
    FBarra->addSeparator();
    FBarra->addAction(icone(NovaAcao("actIncluir", "&Incluir", {QKeySequence(Qt::Key_Insert)}, [this] { Incluir(); }),
                            QStyle::SP_FileIcon));
    FBarra->addAction(icone(NovaAcao("actAlterar", "&Alterar", {QKeySequence(Qt::Key_F2)}, [this] { Alterar(); }),
                            QStyle::SP_FileDialogDetailedView));
    FBarra->addAction(icone(NovaAcao("actGravar", "&Gravar",
                                     {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter),
                                      QKeySequence(Qt::Key_F10)},
                                     [this] {
                                         // Gravado is emitted for this action alone. A save made
                                         // by Gravar on the way to refreshing, locating or closing
                                         // does not signal it.
                                         if (Gravar()) emit Gravado();
                                     }),
                            QStyle::SP_DialogSaveButton));
    FBarra->addAction(icone(NovaAcao("actCancelar", "&Cancelar", {QKeySequence(Qt::Key_Escape)}, [this] { Cancelar(); }),
                            QStyle::SP_DialogCancelButton));
    FBarra->addAction(icone(NovaAcao("actExcluir", "&Excluir", {QKeySequence(Qt::CTRL | Qt::Key_Delete)}, [this] { Excluir(); }),
                            QStyle::SP_TrashIcon));
    FBarra->addSeparator();
    navegar(icone(NovaAcao("actAtualizar", "Atualizar", {QKeySequence(Qt::Key_F5)}, [this] { Atualizar(); }),
                  QStyle::SP_BrowserReload));
    FBarra->addAction(icone(NovaAcao("actLocalizar", "&Localizar", {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { Localizar(); }),
                            QStyle::SP_FileDialogContentsView));
    // A detail has no filter action, so Acao answers null for it; AtualizarAcoes checks for that
    // before enabling.
    if (!FEmbutido)
        navegar(icone(NovaAcao("actFiltrar", "Filtrar", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}, [this] { Filtrar(); }),
                      QStyle::SP_FileDialogListView));
    QAction* imprimir = NovaAcao("actImprimir", "Im&primir", {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] {
        // The list is read at each click: a single report prints straight away, otherwise the menu
        // is offered.
        const QStringList r = FDM->Def().DataSet.Relatorios;
        if (r.size() == 1) Imprimir(r.first());
        else MostrarMenuImprimir();
    });
    icone(imprimir, QStyle::SP_FileDialogInfoView);
    FBarra->addAction(imprimir);
    FBarra->addSeparator();   // the module's buttons go after this one
    if (!FEmbutido) {
        auto* mola = new QWidget;
        mola->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        FBarra->addWidget(mola)->setObjectName(QStringLiteral("nMola"));
        FBarra->addAction(icone(NovaAcao("actFechar", "&Fechar", {}, [this] { close(); }), QStyle::SP_DialogCloseButton));
    }
}

void TnFrmVisDataSet::MontarMenuImprimir() {
    QAction* a = Acao("actImprimir");
    const QStringList relatorios = FDM->Def().DataSet.Relatorios;
    if (!a) return;
    // Without reports the button disappears but the action remains, disabled by AtualizarAcoes.
    a->setVisible(!relatorios.isEmpty());
    // One report needs no menu. FMenuImprimir then stays null, which MostrarMenuImprimir takes as
    // nothing to show.
    if (relatorios.size() < 2) return;
    FMenuImprimir = new QMenu(this);
    for (const QString& r : relatorios) {
        QAction* item = FMenuImprimir->addAction(nTituloRelatorio(r), this, [this, r] { Imprimir(r); });
        item->setToolTip(r);
        item->setObjectName(r);
    }
    if (auto* b = qobject_cast<QToolButton*>(FBarra->widgetForAction(a))) {
        b->setMenu(FMenuImprimir);
        // The arrow opens the menu, while the button itself still triggers the action.
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void TnFrmVisDataSet::MostrarMenuImprimir() {
    if (!FMenuImprimir) return;
    auto* b = qobject_cast<QToolButton*>(FBarra->widgetForAction(Acao("actImprimir")));
    if (b && b->isVisible()) return b->showMenu();
    // A narrow window keeps the button in the bar's overflow: the menu drops under the bar.
    FMenuImprimir->exec(FBarra->mapToGlobal(QPoint(0, FBarra->height())));
}

// Chooses the body by the module's form type: a grid with the fields under it, tabs, or otherwise
// one scrolling column with every field. The page -1 given to MontarCampos marks fields that stand
// on no tab.
QWidget* TnFrmVisDataSet::MontarCorpo() {
    switch (FDM->TipoForm()) {
    case ntfCadGrid:
    case ntfCadCxGrid: return MontarGrade();
    case ntfCadPage: return MontarPaginas();
    default: {
        QList<TnField*> campos;
        for (int i = 0; i < DataSet()->FieldCount(); ++i) campos << &DataSet()->Fields(i);
        return Rolagem(MontarCampos(campos, -1));
    }
    }
}

QWidget* TnFrmVisDataSet::Rolagem(QWidget* conteudo) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(conteudo);
    // sizeHint measures these contents directly, because a scroll area caps its own hint and would
    // hide how much room the fields want.
    FConteudos << conteudo;
    return area;
}

// Labels beside editors, one row per field; hidden fields keep their row, hidden.
QWidget* TnFrmVisDataSet::MontarCampos(const QList<TnField*>& campos, int pagina) {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(8, 8, 8, 8);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    int linha = 0;
    for (TnField* f : campos) {
        // Each link lives on the heap, so its address holds while FLigacoes grows; the handlers
        // made in Ligar keep that pointer.
        auto lp = std::make_unique<TnLigacao>();
        TnLigacao& l = *lp;
        l.Campo = f;
        l.Pagina = pagina;
        l.Editor = nCriarEditor(TnDescricaoEditor::DeCampo(*f), w);
        l.Rotulo = new QLabel(TextoRotulo(*f), w);
        l.Rotulo->setTextFormat(Qt::RichText);
        l.Rotulo->setBuddy(l.Editor->Foco());
        const bool alto = EditorAlto(l.Editor);
        g->addWidget(l.Rotulo, linha, 0, (alto ? Qt::AlignTop : Qt::AlignVCenter) | Qt::AlignRight);
        // Without an alignment the editor fills the cell; with one it keeps its own width at the
        // left.
        if (EditorLargo(l.Editor)) g->addWidget(l.Editor, linha, 1);
        else g->addWidget(l.Editor, linha, 1, Qt::AlignLeft | (alto ? Qt::AlignTop : Qt::AlignVCenter));
        ++linha;
        Ligar(lp.get());
        FLigacoes.push_back(std::move(lp));
    }
    g->setColumnStretch(1, 1);
    // The empty row after the last field takes the spare height, which keeps the fields together
    // at the top.
    g->setRowStretch(linha, 1);
    return w;
}

// Fields without a page stand above the tabs (the key, as a rule); each
// page holds its own, in the definition's order.
QWidget* TnFrmVisDataSet::MontarPaginas() {
    QList<TnField*> comuns;
    QStringList nomes;
    QList<QList<TnField*>> grupos;
    for (int i = 0; i < DataSet()->FieldCount(); ++i) {
        TnField* f = &DataSet()->Fields(i);
        const QString pagina = f->Definicao.NomePage.trimmed();
        if (pagina.isEmpty()) {
            comuns << f;
            continue;
        }
        // Tabs come in the order in which their first field appears. Fields on pages A, B, A give
        // tab A with two fields and tab B with one. The same index goes into each link's Pagina,
        // so Focar can bring the right tab forward.
        qsizetype k = nomes.indexOf(pagina);
        if (k < 0) {
            nomes << pagina;
            grupos.append(QList<TnField*>());
            k = nomes.size() - 1;
        }
        grupos[k] << f;
    }
    // With no page named, the body is the plain scrolling column and FPaginas stays null.
    if (nomes.isEmpty()) return Rolagem(MontarCampos(comuns, -1));
    FPaginas = new QTabWidget;
    for (qsizetype k = 0; k < nomes.size(); ++k) FPaginas->addTab(Rolagem(MontarCampos(grupos[k], int(k))), nomes[k]);
    if (comuns.isEmpty()) return FPaginas;
    auto* corpo = new QWidget;
    auto* l = new QVBoxLayout(corpo);
    l->setContentsMargins(0, 0, 0, 0);
    QWidget* topo = MontarCampos(comuns, -1);
    // MontarCampos gave the row after the last field a stretch; taking it away keeps this block at
    // its natural height and leaves the rest to the tabs.
    static_cast<QGridLayout*>(topo->layout())->setRowStretch(int(comuns.size()), 0);
    // This block sits in no scroll area, so it is listed by hand. It goes in after the pages
    // because sizeHint takes the last entry as the part above the tabs.
    FConteudos << topo;
    l->addWidget(topo);
    l->addWidget(FPaginas, 1);
    return corpo;
}

// Puts the rows above and the current record's editors below, sharing spare height three to two.
// Double click or Enter on a row goes to Alterar.
QWidget* TnFrmVisDataSet::MontarGrade() {
    auto* divisor = new QSplitter(Qt::Vertical);
    divisor->setChildrenCollapsible(false);
    FGrade = new QTableView;
    FModelo = new TnModeloDataSet(DataSet(), this);
    FModelo->OnErro = [this](const std::exception& e) { MostrarErro(e); };
    FModelo->Ligar(FGrade);
    FGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place: changes go through the editors below, with their pending
    // marks and checks.
    FGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrade->setAlternatingRowColors(true);
    FGrade->verticalHeader()->setVisible(false);
    FGrade->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    FGrade->horizontalHeader()->setStretchLastSection(true);
    FGrade->horizontalHeader()->setHighlightSections(false);
    FGrade->installEventFilter(this);
    // A reset makes the header forget its sections, so the columns are fitted again; the call
    // after this one fits them the first time.
    connect(FModelo, &QAbstractItemModel::modelReset, this, [this] { FModelo->AjustarColunas(*FGrade); });
    FModelo->AjustarColunas(*FGrade);
    connect(FGrade, &QAbstractItemView::doubleClicked, this, [this] { Alterar(); });
    divisor->addWidget(FGrade);
    QList<TnField*> campos;
    for (int i = 0; i < DataSet()->FieldCount(); ++i) campos << &DataSet()->Fields(i);
    divisor->addWidget(Rolagem(MontarCampos(campos, -1)));
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 2);
    return divisor;
}

// Uses the widest and the tallest content, adds room for the parts that exist, and limits the
// result to 1100 by 760 with at least 240 of height. A form not yet built has no parts, so it
// hints 400 by 240.
QSize TnFrmVisDataSet::sizeHint() const {
    int largura = FBarra ? FBarra->sizeHint().width() + 12 : 400;
    int altura = 0;
    for (const QWidget* c : FConteudos) {
        largura = std::max(largura, c->sizeHint().width() + 40);
        altura = std::max(altura, c->sizeHint().height());
    }
    if (FPaginas) altura += 40 + (FConteudos.size() > 1 ? FConteudos.last()->sizeHint().height() : 0);
    if (FGrade) altura += 260;
    if (FAbasDetalhe) altura += 360;
    altura += (FBarra ? FBarra->sizeHint().height() : 0) + (FStatus ? FStatus->sizeHint().height() : 0) + 24;
    if (FPainelTotal) altura += FPainelTotal->sizeHint().height();
    return {std::min(largura, 1100), std::min(std::max(altura, 240), 760)};
}

// ---------------------------------------------------------------- editors and fields
void TnFrmVisDataSet::Ligar(TnLigacao* l) {
    TnEditor* e = l->Editor;
    // Lets an editor read other fields of the current record. A closed dataset, or an empty one
    // that is only browsing, has no record to read and gives an invalid QVariant; a new row being
    // inserted does count.
    e->ValorDoCampo = [this](const QString& nome) -> QVariant {
        const TnField* f = DataSet()->FindField(nome);
        return f && DataSet()->Active() && !(DataSet()->IsEmpty() && DataSet()->State() == dsBrowse) ? f->Value() : QVariant();
    };
    // Gives the module the first chance to run the lookup. The result stays false if the module
    // declines or throws; when it did handle it, the editors are reloaded, as it may have written
    // several fields.
    if (auto* pesquisa = qobject_cast<TnEditorPesquisa*>(e))
        pesquisa->PesquisaPropria = [this, l] {
            bool tratado = false;
            Executar([&] { tratado = FDM->PesquisarCampo(*l->Campo); });
            if (tratado) Carregar();
            return tratado;
        };
    // Typing only marks the link as pending; the value reaches the field when the editor reports
    // that it is finished.
    connect(e, &TnEditor::Alterado, this, [this, l] { AoAlterar(*l); });
    connect(e, &TnEditor::Concluido, this, [this, l] { GravarLigacao(*l); });
    e->Foco()->installEventFilter(this);
    // Installed after the form's filter, it sees Tab and Enter first. A
    // value or an exit handler refused keeps the user in the field.
    if (l->Campo->OnExit)
        new TnFiltroSaida(e->Foco(), [this, l] {
            // A refused value keeps the focus here and the exit handler does not run, so the
            // handler sees a field already written. With the dataset closed there is nothing to
            // check and the user may leave.
            if (!GravarLigacao(*l)) return false;
            if (!DataSet()->Active()) return true;
            TnField& campo = *l->Campo;
            return Executar([&campo] { campo.OnExit(campo); });
        });
}

TnFrmVisDataSet::TnLigacao* TnFrmVisDataSet::Ligacao(const QString& campo) {
    for (const auto& lp : FLigacoes)
        if (lp->Campo->FieldName.compare(campo, Qt::CaseInsensitive) == 0) return lp.get();
    return nullptr;
}

TnEditor* TnFrmVisDataSet::Editor(const QString& campo) const {
    for (const auto& lp : FLigacoes)
        if (lp->Campo->FieldName.compare(campo, Qt::CaseInsensitive) == 0) return lp->Editor;
    return nullptr;
}

QLabel* TnFrmVisDataSet::Rotulo(const QString& campo) const {
    for (const auto& lp : FLigacoes)
        if (lp->Campo->FieldName.compare(campo, Qt::CaseInsensitive) == 0) return lp->Rotulo;
    return nullptr;
}

QObject* TnFrmVisDataSet::EdFindFieldControl(const QString& campo) { return Editor(campo); }

// Runs tratar after each key released in the field's line edit, with the key and the present text;
// what it returns becomes the new text. An unknown field, or an editor that is not a line edit, is
// ignored.
void TnFrmVisDataSet::AoSoltarTecla(const QString& campo, std::function<QString(int, const QString&)> tratar) {
    TnEditor* e = Editor(campo);
    auto* edit = e ? qobject_cast<QLineEdit*>(e->Foco()) : nullptr;
    if (!edit || !tratar) return;
    edit->installEventFilter(new TnFiltroSoltarTecla(edit, [this, edit, tratar](int tecla) {
        Executar([&] {
            const QString novo = tratar(tecla, edit->text());
            // The same text back means no change, and the cursor stays where it was. Otherwise the
            // cursor goes to the end of the new text.
            if (novo == edit->text()) return;
            edit->setText(novo);
            edit->setCursorPosition(int(novo.size()));
        });
    }));
}

void TnFrmVisDataSet::AumentarAltura(const QString& campo, int pixels) {
    if (TnEditor* e = Editor(campo)) e->setMinimumHeight(e->sizeHint().height() + pixels);
}

// Returns the index to give to SetTextoPainelStatus: the first panel added is 1, since 0 is the
// form's own. Before Montar there is no status bar and the answer is -1.
int TnFrmVisDataSet::AdicionarPainelStatus(int largura) {
    if (!FStatus) return -1;
    auto* painel = new QLabel;
    painel->setObjectName(QStringLiteral("Painel%1").arg(FPaineis.size() + 1));
    painel->setFixedWidth(largura);
    // Beside the form's own panel, before the row's position (the index
    // counts the form's own panel too).
    FStatus->insertPermanentWidget(1 + int(FPaineis.size()), painel);
    FPaineis << painel;
    return int(FPaineis.size());
}

void TnFrmVisDataSet::SetTextoPainelStatus(int painel, const QString& texto) {
    if (QLabel* l = PainelStatus(painel)) {
        l->setText(texto);
        l->setToolTip(texto);
    }
}

QLabel* TnFrmVisDataSet::PainelStatus(int painel) const {
    if (painel == 0) return FEstado;
    // Panel 1 is FPaineis[0]; an index out of range gives null, and SetTextoPainelStatus then does
    // nothing.
    return painel > 0 && painel <= FPaineis.size() ? FPaineis[painel - 1] : nullptr;
}

void TnFrmVisDataSet::EditarValoresConjunto(const QString& campo, std::function<const TnpqPowerParam*()> conjunto,
                                            std::function<void(const TnpqPowerParam&)> gravar) {
    TnLigacao* l = Ligacao(campo);
    auto* e = l ? qobject_cast<TnEditorPowerParam*>(l->Editor) : nullptr;
    if (!e) return;
    e->EditarValores(std::move(conjunto), std::move(gravar));
    // The items' editors take the column's width, their label at the top.
    if (auto* g = e->parentWidget() ? qobject_cast<QGridLayout*>(e->parentWidget()->layout()) : nullptr) {
        // Clearing the alignment lets the editor fill its cell, undoing what MontarCampos set for
        // a narrow one.
        g->setAlignment(e, Qt::Alignment());
        g->setAlignment(l->Rotulo, Qt::AlignTop | Qt::AlignRight);
    }
    // The editor has just changed what it edits, so its text is taken from the field again.
    e->SetTexto(TextoDoCampo(*l->Campo));
}

QAction* TnFrmVisDataSet::Acao(const QString& nome) const { return FQAcoes.value(nome.toLower()); }

// KeyFields is a list separated by semicolons, so names are compared whole: with "CODIGO;ITEM" a
// field COD is not a key.
bool TnFrmVisDataSet::EhChave(const TnField& f) const {
    return Lista(DataSet()->KeyFields).contains(f.FieldName, Qt::CaseInsensitive);
}

QString TnFrmVisDataSet::TextoDoCampo(const TnField& f) const {
    const TnClientDataSet* ds = DataSet();
    // With no current record there is nothing to show. A new row in an empty register is in insert
    // state and passes.
    if (!ds->Active() || (ds->State() == dsBrowse && ds->IsEmpty())) return {};
    // A field with a list of values hands over the stored value instead of its display text.
    // Escrever compares against this same form when deciding whether anything changed.
    return f.Definicao.NomesValores.isEmpty() ? f.Text() : f.AsString();
}

// Copies the current record into the editors. FCarregando tells AoAlterar and AoEntrar that
// changes come from here and not from the user; otherwise a reload could put the dataset into
// editing.
void TnFrmVisDataSet::Carregar() {
    FCarregando = true;
    for (const auto& lp : FLigacoes) {
        TnLigacao& l = *lp;
        // Text typed but not yet written must survive a refresh caused by another field.
        if (l.Pendente) continue;
        // A field whose text cannot be produced shows empty and does not stop the others from
        // loading.
        try {
            l.Editor->SetTexto(TextoDoCampo(*l.Campo));
        } catch (const std::exception&) {
            l.Editor->SetTexto({});
        }
    }
    FCarregando = false;
}

void TnFrmVisDataSet::AtualizarEstados() {
    const TnClientDataSet* ds = DataSet();
    const bool ativo = ds->Active();
    for (const auto& lp : FLigacoes) {
        TnLigacao& l = *lp;
        const TnField& f = *l.Campo;
        const TnDescricaoEditor d = TnDescricaoEditor::DeCampo(f);
        // Reconfigured only when the field's description really changed, since this runs on every
        // record change.
        if (!(d == l.Editor->Descricao())) l.Editor->Configurar(d);
        l.Editor->setHidden(!f.Visible);
        l.Rotulo->setHidden(!f.Visible);
        const bool ligado = ativo && f.Definicao.Enabled;
        l.Editor->setEnabled(ligado);
        l.Rotulo->setEnabled(ligado);
        // The key may be typed in a new row but is locked while editing an existing one, unless
        // the dataset's PodeAlterarChave allows it.
        const bool chaveFixa = !ds->PodeAlterarChave && ds->State() == dsEdit && EhChave(f);
        l.Editor->SetSomenteLeitura(f.ReadOnly || f.Calculado() || chaveFixa);
        const QString rotulo = TextoRotulo(f);
        if (l.Rotulo->text() != rotulo) l.Rotulo->setText(rotulo);
    }
    // Makes the grid redraw its headers, as labels may have changed. The lower limit of 0 avoids a
    // section of -1 in a model without columns.
    if (FModelo) emit FModelo->headerDataChanged(Qt::Horizontal, 0, std::max(0, FModelo->columnCount() - 1));
}

void TnFrmVisDataSet::AtualizarControles() {
    AtualizarEstados();
    Carregar();
    AtualizarAcoes();
}

void TnFrmVisDataSet::AoAlterar(TnLigacao& l) {
    if (FCarregando) return;
    // Marked before Edit or Append, whose state change reloads the editors: an unmarked one would
    // lose the character just typed.
    l.Pendente = true;
    TnClientDataSet* ds = DataSet();
    if (!ds->Active() || ds->State() != dsBrowse) return;
    // Typing in a row starts editing it; in an empty register, a new row.
    const bool ok = Executar([ds] {
        if (ds->IsEmpty()) ds->Append();
        else ds->Edit();
    });
    // The dataset refused to be edited, so the typed text is dropped and the field's value shown
    // again.
    if (!ok) {
        l.Pendente = false;
        Carregar();
    }
}

// Moves an editor's text into its field, letting exceptions pass to the caller; GravarLigacao runs
// it inside Executar.
void TnFrmVisDataSet::Escrever(TnLigacao& l) {
    TnClientDataSet* ds = DataSet();
    if (!ds->Active()) return;
    // Such an editor stores its value itself, so there is no text to compare or assign.
    if (l.Editor->GravaSozinho()) {
        l.Editor->Confirmar();
        return;
    }
    const QString texto = l.Editor->Texto();
    auto* pesquisa = qobject_cast<TnEditorPesquisa*>(l.Editor);
    const bool comEscolha = pesquisa && !pesquisa->Escolha().isEmpty();
    // An unchanged text writes nothing, so passing through a field does not start an edit. A
    // lookup's choice is written all the same: its text can be equal while the other keys differ.
    if (texto == TextoDoCampo(*l.Campo) && !comEscolha) return;
    if (ds->State() == dsBrowse) {
        if (ds->IsEmpty()) ds->Append();
        else ds->Edit();
    }
    // The other keys of a lookup first: the field's own change handler sees them all.
    if (comEscolha)
        for (auto it = pesquisa->Escolha().cbegin(); it != pesquisa->Escolha().cend(); ++it)
            if (it.key().compare(l.Campo->FieldName, Qt::CaseInsensitive) != 0)
                if (TnField* outro = ds->FindField(it.key())) outro->SetValue(it.value());
    TnField& f = *l.Campo;
    // A value-list field takes the text as its stored value, and an empty text as null; with an
    // OnSetText, or without a list, the text goes through SetAsString.
    if (!f.Definicao.NomesValores.isEmpty() && !f.OnSetText) f.SetValue(texto.isEmpty() ? QVariant() : QVariant(texto));
    else f.SetAsString(texto);
}

// Writes one pending editor and tells whether the form may go on. Nothing pending counts as
// success.
bool TnFrmVisDataSet::GravarLigacao(TnLigacao& l) {
    // Writing can show a message or move the focus, which may finish an editor again. The guard
    // makes such a nested call return at once without writing.
    if (!l.Pendente || FGravando) return true;
    FGravando = true;
    // Cleared before writing, so that a reload set off by the write shows the field's value
    // instead of skipping this editor.
    l.Pendente = false;
    const bool ok = Executar([&] { Escrever(l); });
    if (!ok) l.Pendente = true;   // kept as typed, for the user to put right
    FGravando = false;
    if (ok) Carregar();
    return ok;
}

// Writes this form's pending editors, then those of its details at any depth, and stops at the
// first refusal. A false answer means the operation that asked must not go on.
bool TnFrmVisDataSet::GravarEditores() {
    for (const auto& lp : FLigacoes)
        if (lp->Pendente && !GravarLigacao(*lp)) return false;
    for (TnFrmVisDataSet* d : FDetalhes)
        if (!d->GravarEditores()) return false;
    return true;
}

void TnFrmVisDataSet::Focar(const QString& campo) {
    TnLigacao* l = Ligacao(campo);
    if (!l) return;
    // The tab comes forward first, so that the editor is visible when it receives the focus.
    if (FPaginas && l->Pagina >= 0) FPaginas->setCurrentIndex(l->Pagina);
    QWidget* w = l->Editor->Foco();
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    // Climbs to the nearest scroll area and scrolls the whole editor into view, not only its inner
    // widget.
    for (QWidget* p = l->Editor->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            area->ensureWidgetVisible(l->Editor);
            break;
        }
}

void TnFrmVisDataSet::SetarFocoPrimeiro() {
    for (const auto& lp : FLigacoes) {
        TnLigacao& l = *lp;
        // isHidden asks about the field's own setting, so it also works before the form is shown,
        // when isVisible would be false for every editor.
        if (l.Editor->isHidden() || !l.Editor->isEnabled() || l.Editor->SomenteLeitura()) continue;
        // Stays on the open tab: editors of other pages are passed over, while those outside the
        // tabs, with page -1, remain candidates.
        if (FPaginas && l.Pagina >= 0 && l.Pagina != FPaginas->currentIndex()) continue;
        Focar(l.Campo->FieldName);
        return;
    }
}

// The record keys the edits would take for themselves (Ctrl+Del deletes a
// word, Ctrl+Home goes to the start): on a register they act on the row.
static bool TeclaDoRegistro(const QKeyEvent* k) {
    const int tecla = k->key();
    // The numeric pad adds its own modifier; without it, its Enter and Del count like the main
    // keys.
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    if (m == Qt::ControlModifier)
        return tecla == Qt::Key_Delete || tecla == Qt::Key_Home || tecla == Qt::Key_End || tecla == Qt::Key_PageUp ||
               tecla == Qt::Key_PageDown || tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    return m == Qt::NoModifier &&
           (tecla == Qt::Key_Escape || tecla == Qt::Key_Insert || tecla == Qt::Key_F2 || tecla == Qt::Key_F10);
}

// Enter moves to the next field, as in the register forms users know.
bool TnFrmVisDataSet::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) AoEntrar(objeto, static_cast<QFocusEvent*>(evento)->reason());
    if (evento->type() == QEvent::ShortcutOverride && objeto != FGrade && TeclaDoRegistro(static_cast<QKeyEvent*>(evento)))
        return true;   // not taken: the form's shortcut runs
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
        // On the grid Enter starts editing the row instead of being handled by the table.
        if (enter && objeto == FGrade) {
            Alterar();
            return true;
        }
        // Long texts keep Enter for their line breaks.
        if (enter && objeto != FGrade && !qobject_cast<QTextEdit*>(objeto) && !qobject_cast<QPlainTextEdit*>(objeto)) {
            if (auto* w = qobject_cast<QWidget*>(objeto)) {
                // The value is written while the focus is still in the field, before moving to the
                // next one.
                for (const auto& lp : FLigacoes)
                    if (lp->Editor->Foco() == w) GravarLigacao(*lp);
                focusNextChild();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Entering a field's editor runs its entry handler; coming back to the
// window or from a menu is no entry.
void TnFrmVisDataSet::AoEntrar(QObject* objeto, Qt::FocusReason motivo) {
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || FCarregando) return;
    // The module's controls are looked at first; they belong to no field and have an entry handler
    // of their own.
    for (const auto& l : FControles)
        if (l->Controle && l->Editor->Foco() == objeto) {
            TnControleForm* c = l->Controle;
            Executar([c] { c->Entrou(); });
            return;
        }
    for (const auto& lp : FLigacoes) {
        if (lp->Editor->Foco() != objeto || !lp->Campo->OnEnter) continue;
        TnField& campo = *lp->Campo;
        if (DataSet()->Active()) Executar([&campo] { campo.OnEnter(campo); });
        return;
    }
}

// ---------------------------------------------------------------- the module's own controls
void TnFrmVisDataSet::AdicionarControles(const QString& aposCampo, const QList<TnControleForm*>& controles) {
    TnLigacao* campo = Ligacao(aposCampo);
    auto* g = campo ? qobject_cast<QGridLayout*>(campo->Rotulo->parentWidget()->layout()) : nullptr;
    if (!g || controles.isEmpty()) return;
    int linha, coluna, linhas, colunas;
    g->getItemPosition(g->indexOf(campo->Rotulo), &linha, &coluna, &linhas, &colunas);
    AbrirLinhas(g, linha, int(controles.size()));
    QWidget* w = campo->Rotulo->parentWidget();
    for (TnControleForm* c : controles) {
        auto lp = std::make_unique<TnLigacaoControle>();
        lp->Controle = c;
        TnDescricaoEditor d;
        d.Controle = c->Controle;
        d.Tipo = c->Tipo;
        d.NomesValores = c->NomesValores;
        d.Nome = c->Nome;
        d.Hint = c->Hint;
        lp->Editor = nCriarEditor(d, w);
        lp->Editor->setObjectName(c->Nome);
        // The width is given in average characters, so it follows the form's font.
        if (c->Largura > 0) lp->Editor->setMinimumWidth(fontMetrics().averageCharWidth() * c->Largura);
        lp->Rotulo = new QLabel(c->Caption + QLatin1Char(':'), w);
        lp->Rotulo->setBuddy(lp->Editor->Foco());
        g->addWidget(lp->Rotulo, ++linha, 0, Qt::AlignVCenter | Qt::AlignRight);
        g->addWidget(lp->Editor, linha, 1, Qt::AlignLeft | Qt::AlignVCenter);
        // The handlers keep this pointer; it stays good after the move into FControles because the
        // object itself does not move.
        TnLigacaoControle* l = lp.get();
        connect(lp->Editor, &TnEditor::Concluido, this, [this, l] {
            // Leaving the editor without a change is not reported to the control as typing.
            if (l->Controle && l->Editor->Texto() != l->Controle->Texto())
                Executar([l] { l->Controle->Digitado(l->Editor->Texto()); });
        });
        connect(c, &TnControleForm::Mudou, this, [this, l] { MostrarControle(*l); });
        connect(c, &TnControleForm::FocoPedido, this, [l] { l->Editor->Foco()->setFocus(Qt::OtherFocusReason); });
        lp->Editor->Foco()->installEventFilter(this);
        FControles.push_back(std::move(lp));
        // Shows the control's present state, as no Mudou has been heard for what was set before
        // this.
        MostrarControle(*l);
    }
}

void TnFrmVisDataSet::MostrarControle(TnLigacaoControle& l) {
    if (!l.Controle) return;
    const TnControleForm& c = *l.Controle;
    // Set only when different, so text the user has just typed is not written again over itself.
    if (l.Editor->Texto() != c.Texto()) l.Editor->SetTexto(c.Texto());
    l.Editor->setVisible(c.Visivel());
    l.Rotulo->setVisible(c.Visivel());
    l.Editor->setEnabled(c.Habilitado());
    l.Rotulo->setEnabled(c.Habilitado());
    QFont fonte = l.Rotulo->font();
    fonte.setBold(c.Negrito());
    l.Rotulo->setFont(fonte);
}

TnEditor* TnFrmVisDataSet::EditorControle(const QString& nome) const {
    for (const auto& l : FControles)
        if (l->Controle && l->Controle->Nome.compare(nome, Qt::CaseInsensitive) == 0) return l->Editor;
    return nullptr;
}

QLabel* TnFrmVisDataSet::RotuloControle(const QString& nome) const {
    for (const auto& l : FControles)
        if (l->Controle && l->Controle->Nome.compare(nome, Qt::CaseInsensitive) == 0) return l->Rotulo;
    return nullptr;
}

// ---------------------------------------------------------------- operations
bool TnFrmVisDataSet::Executar(const std::function<void()>& operacao) {
    bool ok = true;
    try {
        operacao();
    } catch (const EnAbort&) {
        ok = false;
    } catch (const std::exception& e) {
        MostrarErro(e);
        ok = false;
    }
    AtualizarAcoes();
    AtualizarStatus();
    return ok;
}

void TnFrmVisDataSet::MostrarErro(const std::exception& e) {
    // The grid's model calls this directly, without Executar's own handling of EnAbort, so the
    // silent case is tested here too.
    if (dynamic_cast<const EnAbort*>(&e)) return;
    const auto* campo = dynamic_cast<const EnField*>(&e);
    nMostrarMensagem(this, nMensagemErro(e), campo ? mtWarning : mtError);
    // After the message, as closing it could give the focus back to another widget.
    if (campo) Focar(campo->Campo());
}

void TnFrmVisDataSet::Primeiro() {
    // If a pending value is refused the record does not move, and the text stays for the user to
    // correct. The other three moves work alike.
    if (GravarEditores()) Executar([this] { DataSet()->First(); });
}
void TnFrmVisDataSet::Anterior() {
    if (GravarEditores()) Executar([this] { DataSet()->Prior(); });
}
void TnFrmVisDataSet::Proximo() {
    if (GravarEditores()) Executar([this] { DataSet()->Next(); });
}
void TnFrmVisDataSet::Ultimo() {
    if (GravarEditores()) Executar([this] { DataSet()->Last(); });
}

void TnFrmVisDataSet::Incluir() {
    if (!GravarEditores()) return;
    // The focus goes to the first usable editor only if the new row was really opened.
    if (Executar([this] { DataSet()->Append(); })) SetarFocoPrimeiro();
}

// Also reached by double click and Enter on the grid, so an empty register is possible here and is
// ignored.
void TnFrmVisDataSet::Alterar() {
    if (!GravarEditores()) return;
    if (DataSet()->IsEmpty()) return;
    if (Executar([this] { DataSet()->Edit(); })) SetarFocoPrimeiro();
}

// True only when every pending editor was accepted and Post succeeded. A failed Post leaves its
// message already shown.
bool TnFrmVisDataSet::Gravar() {
    if (!GravarEditores()) return false;
    return Executar([this] { DataSet()->Post(); });
}

void TnFrmVisDataSet::Cancelar() {
    // Dropped before Cancel: a link still pending would keep the abandoned text on screen and
    // write it later.
    for (const auto& lp : FLigacoes) lp->Pendente = false;
    Executar([this] { DataSet()->Cancel(); });
    Carregar();
}

bool TnFrmVisDataSet::Excluir() {
    TnClientDataSet* ds = DataSet();
    if (!ds->Active() || ds->IsEmpty()) return false;
    // Becomes true only after Delete returns, so a "Não", an abort and an error all give false.
    bool excluido = false;
    Executar([&] {
        const QString pergunta =
            FDM->MensagemExclusao.isEmpty() ? QStringLiteral("Confirma a exclusão do registro?") : FDM->MensagemExclusao;
        // The answer is the button's position in the list: 0, "Sim", goes on.
        if (nMessageDlg(pergunta, mtConfirmation,
                        {QStringLiteral("Sim"), QStringLiteral("Não")}, 1, 1) != 0)
            return;
        // What was typed belongs to the record being deleted and must not be written into the one
        // that takes its place.
        for (const auto& lp : FLigacoes) lp->Pendente = false;
        ds->Delete();
        excluido = true;
    });
    return excluido;
}

void TnFrmVisDataSet::Atualizar() {
    if (!GravarEditores()) return;
    TnClientDataSet* ds = DataSet();
    // An edit in progress is saved first; if the save fails, the refresh is given up and the edit
    // kept.
    if ((ds->State() == dsEdit || ds->State() == dsInsert) && !Gravar()) return;
    Executar([this] {
        // On a closed dataset the same command opens it.
        if (DataSet()->Active()) FDM->AtualizarDados();
        else FDM->Abrir();
    });
}

// Lets the user choose a row in the register's query and moves to that record. Without a query it
// does nothing, and an edit in progress has to be saved first.
void TnFrmVisDataSet::Localizar() {
    const QString consulta = FDM->Def().DataSet.CadCons;
    if (consulta.isEmpty() || !GravarEditores()) return;
    TnClientDataSet* ds = DataSet();
    if ((ds->State() == dsEdit || ds->State() == dsInsert) && !Gravar()) return;
    Executar([&] {
        const QList<QVariantMap> linhas = TnFrmConGrid::Escolher(consulta, {}, false, this);
        if (linhas.isEmpty()) return;
        QVariantList valores;
        // The values follow the order of KeyFields, as Locate pairs them by position:
        // "EMPRESA;CODIGO" with company 1 and code 25 gives 1, 25.
        for (const QString& c : Lista(ds->KeyFields)) valores << ValorPorNome(linhas.first(), c);
        // Thrown inside Executar, so the user sees it as a message and the dataset is not handed
        // to DepoisLocalizar.
        if (!ds->Locate(ds->KeyFields, valores))
            throw EnErro(QStringLiteral("Registro não encontrado em \"%1\".").arg(windowTitle()));
        FDM->DepoisLocalizar(linhas.first());
    });
}

void TnFrmVisDataSet::Filtrar() {
    if (!GravarEditores()) return;
    Executar([&] {
        QString campo, texto;
        const bool ok = FPedirFiltro ? FPedirFiltro(*this, campo, texto) : PedirFiltroPadrao(*this, campo, texto);
        if (!ok) return;
        Filtrar(campo, texto);
    });
}

// Does not go through Executar: an exception reaches the caller, which for the dialog's version is
// the Executar around it.
void TnFrmVisDataSet::Filtrar(const QString& campo, const QString& texto) { FDM->FiltrarCampo(campo, texto); }

void TnFrmVisDataSet::Imprimir(const QString& relatorio) {
    // The report receives the module itself, so typed text has to be in the dataset before it
    // runs.
    if (!GravarEditores()) return;
    Executar([&] {
        if (!FImprimirRelatorio) throw EnErro(QStringLiteral("A impressão de relatórios não está disponível."));
        FImprimirRelatorio(relatorio, *FDM, window());
    });
}

void TnFrmVisDataSet::AtualizarAcoes() {
    // Executar calls this after every operation, which can be before the bar exists.
    if (!FMontado || !FBarra) return;
    const TnClientDataSet* ds = DataSet();
    const bool ativo = ds->Active();
    const TnDataSetState estado = ds->State();
    const bool editando = estado == dsEdit || estado == dsInsert;
    const bool vazio = !ativo || ds->IsEmpty();
    auto ligar = [this](const char* nome, bool ligado) {
        if (QAction* a = Acao(QString::fromLatin1(nome))) a->setEnabled(ligado);
    };
    // In browse, the first record turns off the two backward moves and the last one the two
    // forward; a single record turns off all four. While editing they stay on.
    ligar("actPrimeiro", ativo && !vazio && (editando || ds->RecNo() > 1));
    ligar("actAnterior", ativo && !vazio && (editando || ds->RecNo() > 1));
    ligar("actProximo", ativo && !vazio && (editando || ds->RecNo() < ds->RecordCount()));
    ligar("actUltimo", ativo && !vazio && (editando || ds->RecNo() < ds->RecordCount()));
    ligar("actIncluir", ativo);
    ligar("actAlterar", ativo && estado == dsBrowse && !vazio);
    ligar("actGravar", editando);
    ligar("actCancelar", editando);
    ligar("actExcluir", ativo && !vazio && estado != dsInsert);
    ligar("actAtualizar", true);
    ligar("actLocalizar", ativo && !FDM->Def().DataSet.CadCons.isEmpty());
    ligar("actFiltrar", ativo);
    ligar("actImprimir", !FDM->Def().DataSet.Relatorios.isEmpty());
    // The module's actions keep their own Enabled; it is copied to the buttons at each refresh.
    for (int i = 0; i < FAcoes.Count(); ++i)
        if (QAction* a = Acao(FAcoes[i].Name)) a->setEnabled(FAcoes[i].Enabled);
}

void TnFrmVisDataSet::AtualizarStatus() {
    if (!FStatus) return;
    const TnClientDataSet* ds = DataSet();
    QString estado;
    if (ds->State() == dsInsert) estado = QStringLiteral("Incluindo");
    else if (ds->State() == dsEdit) estado = QStringLiteral("Alterando");
    // Joins the two notes: "Filtrado" while browsing, "Alterando (filtrado)" while editing.
    if (ds->Filtered()) estado += estado.isEmpty() ? QStringLiteral("Filtrado") : QStringLiteral(" (filtrado)");
    FEstado->setText(estado);
    if (!ds->Active()) FPosicao->clear();
    else if (ds->State() == dsInsert) FPosicao->setText(QStringLiteral("Novo registro"));
    else if (ds->IsEmpty()) FPosicao->setText(QStringLiteral("Nenhum registro"));
    else FPosicao->setText(QStringLiteral("Registro %1 de %2").arg(nFormatarInteiro(ds->RecNo()), nFormatarInteiro(ds->RecordCount())));
}

// ---------------------------------------------------------------- what the module adds
void TnFrmVisDataSet::DefinirMenuPopup(const QString& campo, const QList<TnAction*>& itens) {
    TnEditor* e = Editor(campo);
    if (!e) return;
    const bool novo = !FMenusCampo.contains(campo.toLower());
    FMenusCampo.insert(campo.toLower(), itens);
    if (!novo) return;
    QWidget* w = e->Foco();
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, campo, w](const QPoint& p) {
        // Built at each opening, so it shows the items set last.
        if (std::unique_ptr<QMenu> m = MontarMenuCampo(campo)) m->exec(w->mapToGlobal(p));
    });
}

std::unique_ptr<QMenu> TnFrmVisDataSet::MontarMenuCampo(const QString& campo) {
    TnEditor* e = Editor(campo);
    if (!e || !FMenusCampo.contains(campo.toLower())) return nullptr;
    auto m = std::make_unique<QMenu>();   // the caller's, whatever becomes of the form
    nPreencherMenu(*m, FMenusCampo.value(campo.toLower()));
    m->addSeparator();
    // A custom menu replaces the widget's standard one, so the editing actions are added back
    // after the module's items.
    nAdicionarAcoesEdicao(*m, e->Foco());
    return m;
}

void TnFrmVisDataSet::DefinirMenuBotao(const QString& botao, const QList<TnAction*>& itens) {
    QAction* a = Acao(NomeAcaoBotao(botao));
    auto* b = a ? qobject_cast<QToolButton*>(FBarra->widgetForAction(a)) : nullptr;
    if (!b) return;
    // A reference into the map: a button seen for the first time gets a null entry, filled just
    // below. Later calls empty and refill the same menu.
    QMenu*& m = FMenusBotao[botao.toLower()];
    if (!m) m = new QMenu(this);
    m->clear();
    nPreencherMenu(*m, itens);
    b->setMenu(m);
    b->setPopupMode(QToolButton::MenuButtonPopup);
}

QMenu* TnFrmVisDataSet::MenuBotao(const QString& botao) const { return FMenusBotao.value(botao.toLower()); }

void TnFrmVisDataSet::AbrirMenuBotao(const QString& botao) {
    QAction* a = Acao(NomeAcaoBotao(botao));
    auto* b = a ? qobject_cast<QToolButton*>(FBarra->widgetForAction(a)) : nullptr;
    if (b && b->menu()) b->showMenu();
}

bool TnFrmVisDataSet::InserirTextoCampo(const QString& campo, const QString& texto) {
    TnEditor* e = Editor(campo);
    // False for an unknown field and for a read-only editor, before any text is tried.
    return e && !e->SomenteLeitura() && nInserirTexto(e->Foco(), texto);
}

// Creates the module's action in the base class and gives it a button. The button flushes the
// editors before executing, so the action finds typed values in the fields and does not run if one
// was refused.
TnAction& TnFrmVisDataSet::CriarToolButton(const QString& nome, const QString& hint, int imagem,
                                           const TnExecuteHandler& clique, const QString& atalho) {
    TnAction& a = TnFormulario::CriarToolButton(nome, hint, imagem, clique, atalho);
    TnAction* acao = &a;
    QList<QKeySequence> atalhos;
    if (!atalho.isEmpty()) atalhos << QKeySequence::fromString(atalho);
    QAction* q = NovaAcao(a.Name, nome, atalhos, [this, acao] {
        if (GravarEditores()) Executar([acao] { acao->Execute(); });
    }, hint);
    // Before the spring that pushes Fechar to the right, or at the end.
    QAction* antes = nullptr;
    for (QAction* b : FBarra->actions())
        if (QWidget* w = FBarra->widgetForAction(b); w && w->objectName() == QLatin1String("nMola")) antes = b;
    FBarra->insertAction(antes, q);
    // Montar does this for the standard actions, but this one is made later; without it the
    // shortcut would not act from the editors.
    if (!atalhos.isEmpty() && FCorpo) FCorpo->addAction(q);
    return a;
}

TnFrmVisDataSet* TnFrmVisDataSet::CriarDetalhe(const QString& nomeClasse, const QString& campos, const QString& caption) {
    TnDMDataSet* d = FDM->CriarDetalhe(nomeClasse, campos, this, caption);
    AdicionarDetalhe(d, caption);
    return FDetalhes.last();
}

// Details the module made in its own DepoisConfigurar show as well.
void TnFrmVisDataSet::MostrarDetalhesDoModulo() {
    for (TnDM* dm : nDataModulesAbertos()) {
        auto* d = qobject_cast<TnDMDataSet*>(dm);
        if (!d || d->Mestre() != FDM) continue;
        // Details made through CriarDetalhe already have a form and would otherwise appear twice.
        bool mostrado = false;
        for (TnFrmVisDataSet* f : FDetalhes) mostrado |= f->DM() == d;
        if (!mostrado) AdicionarDetalhe(d, d->property("Caption").toString());
    }
}

void TnFrmVisDataSet::CriarPaginaDetalhe(const QString& caption, const QString& nomeClasse, const QString& campos) {
    TnDMDataSet* d = FDM->CriarDetalhe(nomeClasse, campos, this, caption);
    // On a form without pages FPaginas is null, and the detail goes to the tabs below the body
    // instead.
    AdicionarDetalhe(d, caption, FPaginas);
}

// Builds the embedded form of a detail module and puts it in the tabs given, or in the form's own
// detail tabs.
void TnFrmVisDataSet::AdicionarDetalhe(TnDMDataSet* detalhe, const QString& caption, QTabWidget* abas) {
    // Created as not owning the module, so destroying the form leaves the module to its master.
    // FEmbutido is set before Montar, which reads it for margins, buttons and size grip.
    auto* f = new TnFrmVisDataSet(detalhe, false);
    f->FEmbutido = true;
    f->Montar();
    if (abas) {
        abas->addTab(f, caption);
        FDetalhes << f;
        return;
    }
    // The detail area is created with the first detail, so a form without any gives its whole
    // height to the body.
    if (!FAbasDetalhe) {
        FAbasDetalhe = new QTabWidget;
        FAbasDetalhe->setDocumentMode(true);
        FDivisor->addWidget(FAbasDetalhe);
        FDivisor->setStretchFactor(0, 3);
        FDivisor->setStretchFactor(1, 2);
    }
    // The caption given, or the module's own, or its class name, so that a tab is not left blank.
    const QString titulo = !caption.isEmpty() ? caption : detalhe->Def().DataSet.Caption.isEmpty() ? detalhe->NomeClasse()
                                                                                                   : detalhe->Def().DataSet.Caption;
    FAbasDetalhe->addTab(f, titulo);
    FDetalhes << f;
}

// Shows a read-only total above the status bar. The caption is the key: the first call creates the
// box, later ones change its text and width. The panel goes into the layout made by Montar, so the
// form must be built.
void TnFrmVisDataSet::DefinirTotal(const QString& caption, const QString& texto) {
    if (!FPainelTotal) {
        FPainelTotal = new QWidget(this);
        auto* l = new QHBoxLayout(FPainelTotal);
        l->setContentsMargins(4, 2, 4, 2);
        l->addStretch();
        FLayout->insertWidget(FLayout->indexOf(FStatus), FPainelTotal);
    }
    QLineEdit* valor = FTotais.value(caption);
    if (!valor) {
        auto* rotulo = new QLabel(caption + QLatin1Char(':'), FPainelTotal);
        valor = new QLineEdit(FPainelTotal);
        valor->setReadOnly(true);
        valor->setFocusPolicy(Qt::NoFocus);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setObjectName(caption);
        FPainelTotal->layout()->addWidget(rotulo);
        FPainelTotal->layout()->addWidget(valor);
        FTotais.insert(caption, valor);
    }
    // Wide enough for the whole text, never narrower than a number's box.
    valor->setFixedWidth(qMax(120, valor->fontMetrics().horizontalAdvance(texto) + 16));
    valor->setText(texto);
}

void TnFrmVisDataSet::MostrarTodosItens(const QString& campo) {
    TnEditor* e = Editor(campo);
    if (auto* marcar = qobject_cast<TnEditorMarcar*>(e)) {
        QListWidget* l = marcar->Lista();
        // An empty list has no row to measure and reports a negative height, so the font's height
        // is used instead.
        const int linha = l->sizeHintForRow(0) > 0 ? l->sizeHintForRow(0) : l->fontMetrics().height() + 4;
        // Ten items of 18 pixels with a frame of 1 give 180 + 2 + 2 = 184. Minimum and maximum are
        // both set to it, so the scroll bar has nothing left to do.
        const int altura = linha * l->count() + 2 * l->frameWidth() + 2;
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        marcar->setMinimumHeight(altura);
        marcar->setMaximumHeight(altura);
    } else if (auto* combo = e ? qobject_cast<QComboBox*>(e->Foco()) : nullptr) {
        // For a combo, lengthens the drop-down list; an empty combo still asks for one row.
        combo->setMaxVisibleItems(std::max(1, combo->count()));
    }
}

QString TnFrmVisDataSet::Total(const QString& caption) const {
    const QLineEdit* v = FTotais.value(caption);
    return v ? v->text() : QString();
}

// ---------------------------------------------------------------- closing
bool TnFrmVisDataSet::PodeFechar() {
    for (TnFrmVisDataSet* d : FDetalhes)
        if (!d->PodeFechar()) return false;
    if (!GravarEditores()) return false;
    TnClientDataSet* ds = DataSet();
    if (ds->State() != dsEdit && ds->State() != dsInsert) return true;
    // An edit in which nothing changed is cancelled without asking.
    if (!ds->Modified()) {
        Cancelar();
        return true;
    }
    int resposta = 2;
    if (!Executar([&] {
            resposta = nMessageDlg(QStringLiteral("Deseja gravar as alterações?"), mtConfirmation,
                                   {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")}, 0, 2);
        }))
        return false;
    // Saving closes the form only if it succeeds. Answer 1 discards the changes, and any other,
    // "Cancelar" included, keeps the form open.
    if (resposta == 0) return Gravar();
    if (resposta == 1) {
        Cancelar();
        return true;
    }
    return false;
}

void TnFrmVisDataSet::closeEvent(QCloseEvent* e) {
    // A form never built has nothing typed and closes without asking.
    if (FMontado && !PodeFechar()) {
        e->ignore();
        return;
    }
    e->accept();
    // Emitted only for a close that was accepted.
    emit Fechado();
}
