/*
 * Shows a dataset as a grid with a choice of order and an incremental search, both for browsing
 * and for picking records. MontarCorpo builds the controls around the view from CriarVista, and
 * MontarOrdens fills FOrdens, whose positions match the combo's. The active order also sets
 * FCampoBusca, the field Buscar looks in. SetEscolha turns the form into a picker: Enter, a double
 * click or the button then emits Escolhido instead of opening the registration form, and the
 * static Escolher and EscolherEm wrap this in a modal run.
 */
#include "nFrmConGrid_U.h"

#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nFormularios_U.h"
#include "nModeloDataSet_U.h"
#include "nRegistroClasse_U.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

// When set, it replaces the modal dialog of both choosing functions; its result says whether the
// choice was confirmed.
std::function<bool(TnFrmConGrid&)> TnFrmConGrid::FExecutarEscolha;

namespace {

QStringList Lista(const QString& t) { return t.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

// Brings field lists to one form, "A, B" becoming "A;B", so that they can be split by Lista and
// compared with IndexFieldNames.
QString Normalizar(QString campos) {
    campos.replace(QLatin1Char(','), QLatin1Char(';'));
    campos.remove(QLatin1Char(' '));
    return campos;
}

// Fields the dataset lacks are left out, so an empty result tells MontarOrdens that an order has
// nothing to show.
QString Rotulos(const TnClientDataSet& ds, const QString& campos) {
    QStringList r;
    for (const QString& c : Lista(campos))
        if (const TnField* f = ds.FindField(c)) r << f->Label();
    return r.join(QStringLiteral(" / "));
}

bool EhConsulta(TnTipoForm t) { return t == ntfConGrid || t == ntfConPersonalizado; }

}  // namespace

TnFrmConGrid::TnFrmConGrid(TnDMDataSet* dm, bool dono, QWidget* parent) : TnFrmVisDataSet(dm, dono, parent) {}

// ---------------------------------------------------------------- building
void TnFrmConGrid::MontarBarra() {
    QStyle* s = style();
    QAction* atualizar = NovaAcao("actAtualizar", "Atualizar", {QKeySequence(Qt::Key_F5)}, [this] { Atualizar(); });
    atualizar->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    FBarra->addAction(atualizar);
    // The actions for registration and printing exist only when the definition names a target;
    // Imprimir uses the first report listed.
    if (!DM()->Def().DataSet.CadCons.isEmpty()) {
        QAction* cadastro = NovaAcao("actCadastro", "Abrir &cadastro", {QKeySequence(Qt::Key_F4)}, [this] { AbrirCadastro(); });
        cadastro->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
        FBarra->addAction(cadastro);
    }
    if (!DM()->Def().DataSet.Relatorios.isEmpty()) {
        QAction* imprimir = NovaAcao("actImprimir", "Im&primir", {QKeySequence(Qt::CTRL | Qt::Key_P)},
                                     [this] { Imprimir(DM()->Def().DataSet.Relatorios.first()); });
        imprimir->setIcon(s->standardIcon(QStyle::SP_FileDialogInfoView));
        FBarra->addAction(imprimir);
    }
    FBarra->addSeparator();
    // An empty widget that expands and so pushes the close action to the far end of the bar.
    auto* mola = new QWidget;
    mola->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FBarra->addWidget(mola)->setObjectName(QStringLiteral("nMola"));
    QAction* fechar = NovaAcao("actFechar", "&Fechar", {}, [this] { close(); });
    fechar->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
    FBarra->addAction(fechar);
}

QWidget* TnFrmConGrid::MontarCorpo() {
    auto* corpo = new QWidget;
    FIndice = new QComboBox;
    FIndice->setObjectName(QStringLiteral("nComboBoxIndice"));
    FIndice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FRotuloBusca = new QLabel;
    FBusca = new QLineEdit;
    FBusca->setObjectName(QStringLiteral("nEditBusca"));
    FBusca->setClearButtonEnabled(true);
    // The filter lets the search box pass arrow keys on to the grid and handle Enter and Escape
    // itself.
    FBusca->installEventFilter(this);
    auto* rotuloOrdem = new QLabel(QStringLiteral("&Ordem:"));
    rotuloOrdem->setBuddy(FIndice);
    FRotuloBusca->setBuddy(FBusca);
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotuloOrdem);
    topo->addWidget(FIndice);
    topo->addSpacing(12);
    topo->addWidget(FRotuloBusca);
    topo->addWidget(FBusca, 1);

    // A derived form may return another kind of view here, so the code after it uses only what
    // QAbstractItemView offers.
    FVista = CriarVista();
    FVista->setSelectionBehavior(QAbstractItemView::SelectRows);
    FVista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FVista->setAlternatingRowColors(true);
    FVista->installEventFilter(this);
    connect(FVista, &QAbstractItemView::doubleClicked, this, [this] {
        if (FEscolhendo) Escolher();
        else AbrirCadastro();
    });

    FBotoesEscolha = new QDialogButtonBox;
    FBotoesEscolha->addButton(QStringLiteral("&Escolher"), QDialogButtonBox::AcceptRole)->setDefault(true);
    FBotoesEscolha->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    // Hidden until SetEscolha turns choosing on.
    FBotoesEscolha->setVisible(false);
    // A lambda, since Escolher is also the name of a static function and a plain member pointer
    // would be ambiguous.
    connect(FBotoesEscolha, &QDialogButtonBox::accepted, this, [this] { Escolher(); });
    connect(FBotoesEscolha, &QDialogButtonBox::rejected, this, &TnFrmConGrid::Desistiu);

    auto* l = new QVBoxLayout(corpo);
    l->setContentsMargins(2, 4, 2, 2);
    l->addLayout(topo);
    l->addWidget(FVista, 1);
    l->addWidget(FBotoesEscolha);
    // Must follow the layouts: they give FIndice its parent, through which MontarOrdens finds the
    // label to hide.
    MontarOrdens();
    // activated fires for a user's pick only, so SetIndice can move the combo without calling
    // itself again.
    connect(FIndice, &QComboBox::activated, this, [this](int i) {
        Executar([this, i] { SetIndice(i); });
    });
    connect(FBusca, &QLineEdit::textEdited, this, [this](const QString& t) { Buscar(t); });
    setFocusProxy(FBusca);
    return corpo;
}

QAbstractItemView* TnFrmConGrid::CriarVista() {
    auto* grade = new QTableView;
    auto* modelo = new TnModeloDataSet(DataSet(), grade);
    modelo->OnErro = [this](const std::exception& e) { MostrarErro(e); };
    modelo->Ligar(grade);
    grade->verticalHeader()->setVisible(false);
    grade->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->horizontalHeader()->setHighlightSections(false);
    grade->horizontalHeader()->setSectionsClickable(true);
    // A click on a column's title orders by it, when an order offers it.
    connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, modelo](int c) {
        // The column matches an order when it is that order's first field; the first such order
        // wins. Clicking a column that leads none changes nothing.
        const TnField* f = modelo->Campo(c);
        if (!f) return;
        for (int i = 0; i < FOrdens.size(); ++i)
            if (Lista(FOrdens[i].Campos).value(0).compare(f->FieldName, Qt::CaseInsensitive) == 0) {
                FIndice->setCurrentIndex(i);
                Executar([this, i] { SetIndice(i); });
                return;
            }
    });
    connect(modelo, &QAbstractItemModel::modelReset, this, &TnFrmConGrid::AjustarColunas);
    return grade;
}

void TnFrmConGrid::AjustarColunas() {
    // A view that is not a table leaves here with no change; the plan tree sizes its own columns.
    auto* grade = qobject_cast<QTableView*>(FVista);
    auto* modelo = grade ? qobject_cast<TnModeloDataSet*>(grade->model()) : nullptr;
    if (!modelo) return;
    modelo->AjustarColunas(*grade);
}

// Model rows count from 0 and records from 1, so row 0 is record 1; 0 stands for no record.
int TnFrmConGrid::RecNoDe(const QModelIndex& indice) const { return indice.isValid() ? indice.row() + 1 : 0; }

// The definition's default order first, then the orders it offers.
void TnFrmConGrid::MontarOrdens() {
    const TnDefinicaoForm& def = DM()->Def();
    const TnClientDataSet& ds = *DataSet();
    FOrdens.clear();
    // Without an order in the definition, the dataset's key fields serve as the default one.
    const QString padrao = Normalizar(!def.DefAdic.Ordem.isEmpty() ? def.DefAdic.Ordem : ds.KeyFields);
    if (!padrao.isEmpty() && !Rotulos(ds, padrao).isEmpty())
        FOrdens.append({def.DefAdic.OrdemCaption.isEmpty() ? Rotulos(ds, padrao) : def.DefAdic.OrdemCaption, padrao});
    for (const TnIndexDef& i : ds.Indexs) {
        if (Rotulos(ds, i.Fields).isEmpty()) continue;
        // An index with no name, or one starting with an underscore, is shown by its fields'
        // labels instead.
        const bool semNome = i.Name.isEmpty() || i.Name.startsWith(QLatin1Char('_'));
        FOrdens.append({semNome ? Rotulos(ds, i.Fields) : i.Name, Normalizar(i.Fields)});
    }
    FIndice->clear();
    int atual = 0;
    for (int i = 0; i < FOrdens.size(); ++i) {
        FIndice->addItem(FOrdens[i].Caption);
        // Selects the order the dataset already has, without sorting it again; if none matches,
        // the first is shown.
        if (FOrdens[i].Campos.compare(ds.IndexFieldNames(), Qt::CaseInsensitive) == 0) atual = i;
    }
    FIndice->setVisible(FOrdens.size() > 1);
    // The label has no member of its own, so it is found by its buddy; it hides with the combo
    // when there is no choice to make.
    if (FIndice->parentWidget())
        for (QLabel* r : FIndice->parentWidget()->findChildren<QLabel*>())
            if (r->buddy() == FIndice) r->setVisible(FOrdens.size() > 1);
    FIndice->setCurrentIndex(FOrdens.isEmpty() ? -1 : atual);
    // With no order at all the search falls back to the first field, or to an empty name that
    // finds nothing.
    FCampoBusca = FOrdens.isEmpty() ? (ds.FieldCount() ? ds.Fields(0).FieldName : QString()) : Lista(FOrdens[atual].Campos).value(0);
    const TnField* f = ds.FindField(FCampoBusca);
    FRotuloBusca->setText(QStringLiteral("&Pesquisar por %1:").arg(f ? f->Label() : QString()));
}

void TnFrmConGrid::SetIndice(int indice) {
    if (indice < 0 || indice >= FOrdens.size()) return;
    TnClientDataSet* ds = DataSet();
    // The dataset is given the order only when it differs, which avoids sorting again for nothing.
    if (ds->IndexFieldNames().compare(FOrdens[indice].Campos, Qt::CaseInsensitive) != 0)
        ds->SetIndexFieldNames(FOrdens[indice].Campos);
    if (FIndice->currentIndex() != indice) FIndice->setCurrentIndex(indice);
    FCampoBusca = Lista(FOrdens[indice].Campos).value(0);
    const TnField* f = ds->FindField(FCampoBusca);
    FRotuloBusca->setText(QStringLiteral("&Pesquisar por %1:").arg(f ? f->Label() : QString()));
    // The typed text belonged to the former field. Clearing by code does not emit textEdited, so
    // no search is started.
    FBusca->clear();
    IndiceEscolhido(indice);
}

// ---------------------------------------------------------------- search
bool TnFrmConGrid::Buscar(const QString& texto) {
    TnClientDataSet* ds = DataSet();
    TnField* f = ds->FindField(FCampoBusca);
    const QString t = texto.trimmed();
    if (!f || !ds->Active() || ds->IsEmpty() || t.isEmpty()) return false;
    const int campo = f->Index();
    // True when the dataset is sorted first by the searched field; only then does a greater number
    // mean the place was passed.
    const bool ordenado = Lista(ds->IndexFieldNames()).value(0).compare(f->FieldName, Qt::CaseInsensitive) == 0;
    // Records count from 1, so 0 means not found; it also ends the loops at the first match.
    int achado = 0;
    if (TipoInteiro(f->DataType()) || f->DataType() == ftFMTBcd || f->DataType() == ftFloat) {
        bool ok = false;
        const TnDecimal n = TnDecimal::DeTexto(t, &ok);
        // Text that is no number cannot match a numeric field, so the current record stays.
        if (!ok) return false;
        for (int r = 1; r <= ds->RecordCount() && !achado; ++r) {
            const QVariant v = ds->ValorLinha(r, campo);
            if (v.isNull()) continue;
            const TnDecimal d = TnDecimal::DeVariant(v);
            // An exact number is wanted, or the next one when sorted: among 10, 20 and 30, typing
            // 15 stops at 20. Unsorted, 15 finds nothing.
            if (d == n || (ordenado && d > n)) achado = r;
        }
    } else {
        for (int r = 1; r <= ds->RecordCount() && !achado; ++r) {
            const QString v = TnModeloDataSet::TextoCelula(*ds, r, *f);
            // Text matches by its beginning, ignoring case, on the text the grid's cell would
            // show; other types, such as dates, are searched this way too.
            if (v.trimmed().startsWith(t, Qt::CaseInsensitive)) achado = r;
        }
    }
    if (!achado) return false;
    return Executar([ds, achado] { ds->SetRecNo(achado); });
}

bool TnFrmConGrid::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && (objeto == FBusca || objeto == FVista)) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
        // Enter confirms when choosing. Otherwise it goes from the search to the grid, and from
        // the grid to the registration form.
        if (enter) {
            if (FEscolhendo) Escolher();
            else if (objeto == FBusca) FVista->setFocus();
            else AbrirCadastro();
            // Marks the key as handled; otherwise a surrounding dialog could also act on it.
            return true;
        }
        if (k->key() == Qt::Key_Escape && FEscolhendo) {
            emit Desistiu();
            return true;
        }
        // The search keeps the focus while the arrows walk the grid.
        const int tecla = k->key();
        if (objeto == FBusca && (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp ||
                                 tecla == Qt::Key_PageDown)) {
            // The copy passes through this filter again with FVista as its object, where arrow
            // keys are not caught, so the view handles it normally.
            QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text());
            QApplication::sendEvent(FVista, &copia);
            return true;
        }
    }
    return TnFrmVisDataSet::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- choosing
void TnFrmConGrid::SetEscolha(bool escolhendo, bool multi) {
    // Each part is tested for null because the controls exist only once the form has been built.
    FEscolhendo = escolhendo;
    FMulti = multi;
    if (FVista) FVista->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (FBotoesEscolha) FBotoesEscolha->setVisible(escolhendo);
    if (FBarra) FBarra->setVisible(!escolhendo);
    if (Status()) Status()->setSizeGripEnabled(!escolhendo);
}

QList<int> TnFrmConGrid::LinhasEscolhidas() const {
    QList<int> linhas;
    if (FVista && FVista->selectionModel())
        for (const QModelIndex& i : FVista->selectionModel()->selectedRows())
            if (const int r = RecNoDe(i); r > 0 && !linhas.contains(r)) linhas << r;
    // In single choice the dataset's current record counts, whatever the view has selected.
    if (!FMulti && !linhas.isEmpty()) linhas = {DataSet()->RecNo()};
    // With nothing selected the current record is taken, so the result is empty only when the
    // dataset is closed or has no records.
    if (linhas.isEmpty() && DataSet()->Active() && !DataSet()->IsEmpty()) linhas << DataSet()->RecNo();
    // Puts the records in dataset order, not in the order they were selected.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// One map for each chosen record. An empty campos asks for every field; a name the dataset lacks
// is left out, and the others are keyed as the caller wrote them.
QList<QVariantMap> TnFrmConGrid::Valores(const QStringList& campos) const {
    QList<QVariantMap> r;
    const TnClientDataSet* ds = DataSet();
    for (const int linha : LinhasEscolhidas()) {
        QVariantMap m;
        if (campos.isEmpty())
            for (int i = 0; i < ds->FieldCount(); ++i) m.insert(ds->Fields(i).FieldName, ds->ValorLinha(linha, i));
        for (const QString& c : campos)
            if (const TnField* f = ds->FindField(c)) m.insert(c, ds->ValorLinha(linha, f->Index()));
        r << m;
    }
    return r;
}

void TnFrmConGrid::Escolher() {
    // With no record to choose nothing is emitted, so the dialog stays open.
    if (!DataSet()->Active() || DataSet()->IsEmpty()) return;
    emit Escolhido();
}

bool TnFrmConGrid::ExecutarModal(QWidget* parent) {
    QDialog dlg(parent);
    dlg.setWindowTitle(windowTitle());
    auto* l = new QVBoxLayout(&dlg);
    l->setContentsMargins(0, 0, 0, 0);
    // Adding the form to the layout makes it a child of dlg.
    l->addWidget(this);
    connect(this, &TnFrmConGrid::Escolhido, &dlg, &QDialog::accept);
    connect(this, &TnFrmConGrid::Desistiu, &dlg, &QDialog::reject);
    dlg.resize(std::max(sizeHint().width(), 520), 420);
    FBusca->setFocus();
    const bool ok = dlg.exec() == QDialog::Accepted;
    l->removeWidget(this);
    // The form must leave dlg before dlg is destroyed: a widget deletes its children, and this
    // form belongs to the caller or to its stack.
    setParent(nullptr);
    return ok;
}

QList<QVariantMap> TnFrmConGrid::Escolher(const QString& consulta, const QStringList& campos, bool multi,
                                          QWidget* parent, const QVariantMap& atual, const TnCondicaoSQL& filtro) {
    std::unique_ptr<TnDM> dm = CriarDM(QLatin1Char('T') + consulta);
    auto* ds = qobject_cast<TnDMDataSet*>(dm.get());
    // Raised for a name that yields no dataset module, before any form is made.
    if (!ds) throw EnErro(QStringLiteral("Consulta não registrada: %1").arg(consulta));
    if (!filtro.Texto.trimmed().isEmpty()) {
        ds->SetCondicaoAdicional(filtro);
        // A dataset that is already open was read without the condition, so it is opened again; a
        // closed one gets it when opened later.
        if (ds->nClientDataSet->Active()) ds->Abrir();
    }
    // Both forms below are created with dono true and take the module over, so the pointer has to
    // let go of it first.
    dm.release();
    std::unique_ptr<TnFrmVisDataSet> form;
    if (EhConsulta(ds->TipoForm())) {
        form.reset(nCriarFormDataSet(ds, true));
    } else {
        // The definition is no consult, so a plain grid is put over its dataset, opened and built
        // by hand here.
        if (!ds->nClientDataSet->Active()) ds->Abrir();
        form = std::make_unique<TnFrmConGrid>(ds, true);
        form->Montar();
    }
    auto* con = qobject_cast<TnFrmConGrid*>(form.get());
    if (!con) throw EnErro(QStringLiteral("O formulário de %1 não é uma consulta").arg(consulta));
    con->SetEscolha(true, multi);
    // Starts the grid on the record the caller already has. Unknown fields and empty values are
    // skipped: code 5 with an empty name locates by code alone.
    if (!atual.isEmpty()) {
        QStringList chaves;
        QVariantList valores;
        for (auto it = atual.cbegin(); it != atual.cend(); ++it)
            if (ds->nClientDataSet->FindField(it.key()) && !it.value().toString().isEmpty()) chaves << it.key(), valores << it.value();
        if (!chaves.isEmpty()) {
            try {
                ds->nClientDataSet->Locate(chaves.join(QLatin1Char(';')), valores);
            } catch (const std::exception&) {
                // A value of another type (letters in a code) just finds nothing.
            }
        }
    }
    const bool ok = FExecutarEscolha ? FExecutarEscolha(*con) : con->ExecutarModal(parent);
    return ok ? con->Valores(campos) : QList<QVariantMap>();
}

bool TnFrmConGrid::EscolherEm(TnDMDataSet& consulta, QWidget* parent) {
    if (!consulta.nClientDataSet->Active()) consulta.Abrir();
    // dono is false because the dataset stays with the caller, who reads the chosen record from it
    // afterwards.
    TnFrmConGrid form(&consulta, false);
    form.Montar();
    form.SetEscolha(true, false);
    const bool ok = FExecutarEscolha ? FExecutarEscolha(form) : form.ExecutarModal(parent);
    return ok && !consulta.nClientDataSet->IsEmpty();
}

void TnFrmConGrid::AbrirCadastro() {
    const QString cadastro = DM()->Def().DataSet.CadCons;
    // While choosing, the registration form must not open over the picker.
    if (cadastro.isEmpty() || FEscolhendo) return;
    Executar([&] {
        TnClientDataSet* ds = DataSet();
        // The class's primary key is preferred, and the dataset's key fields serve when there is
        // no class.
        QStringList chaves = Lista(DM()->Classe() ? DM()->Classe()->ChavePrimaria() : ds->KeyFields);
        QVariantList valores;
        if (!ds->IsEmpty())
            for (const QString& c : chaves) valores << ds->FieldByName(c).Value();
        auto* f = qobject_cast<TnFrmVisDataSet*>(ShowForm(QLatin1Char('T') + cadastro));
        // Moves the opened form to the record current in the grid; from an empty grid it opens
        // without being positioned.
        if (f && !valores.isEmpty()) f->DataSet()->Locate(chaves.join(QLatin1Char(';')), valores);
    });
}

void TnFrmConGrid::SetarFocoPrimeiro() {
    if (FBusca) FBusca->setFocus();
}

// Wide enough for every column, within reason.
QSize TnFrmConGrid::sizeHint() const {
    int largura = 0;
    if (FVista && FVista->model())
        for (int c = 0; c < FVista->model()->columnCount(); ++c) {
            if (auto* t = qobject_cast<QTableView*>(FVista)) largura += t->columnWidth(c);
            else if (auto* a = qobject_cast<QTreeView*>(FVista)) largura += a->columnWidth(c);
        }
    // Columns adding up to 300 give 520 and those adding up to 1500 give 1000. A visible toolbar
    // may still widen the result beyond that limit, so that its actions fit.
    largura = std::clamp(largura + 40, 520, 1000);
    return {std::max(largura, FBarra && FBarra->isVisibleTo(this) ? FBarra->sizeHint().width() : 0), 460};
}
