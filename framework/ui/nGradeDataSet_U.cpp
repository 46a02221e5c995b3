/*
 * Shows a data set in a table with sorting by title, frozen left columns and a detail panel that
 * opens under one row. The frozen columns are a second view over the same model and selection,
 * laid on top of this one. The panel is a child widget placed over the space gained by making its
 * row taller. FLinhaDetalhe holds the open row, -1 when closed, and the resize, scroll and
 * geometry handlers put both overlays back in place from it and the column widths.
 */
#include "nGradeDataSet_U.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "nClientDataSet_U.h"
#include "nModeloDataSet_U.h"

namespace {

// A row holding the open detail draws its cells in its first line only.
class TnDelegadoDetalhe : public QStyledItemDelegate {
public:
    TnDelegadoDetalhe(TnGradeDataSet* grade, std::function<int()> altura)
        : QStyledItemDelegate(grade), FGrade(grade), FAltura(std::move(altura)) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        QStyleOptionViewItem o(opcao);
        // The open row is as tall as a line plus the panel; without the cut, cell text would be
        // laid out over that whole height, behind the panel.
        if (indice.row() == FGrade->LinhaDetalhe()) o.rect.setHeight(FAltura());
        QStyledItemDelegate::paint(pintor, o, indice);
    }

private:
    TnGradeDataSet* FGrade;
    std::function<int()> FAltura;
};

}   // namespace

TnGradeDataSet::TnGradeDataSet(TnClientDataSet* dataSet, QWidget* parent)
    : QTableView(parent), FModelo(new TnModeloDataSet(dataSet, this)) {
    FModelo->MarcarOrdenados = true;
    // Must precede the selectionChanged connection below, because a view gets a new selection
    // model when its model is set.
    FModelo->Ligar(this);
    setItemDelegate(new TnDelegadoDetalhe(this, [this] { return AlturaLinha(); }));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TnGradeDataSet::TituloClicado);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int linha) {
        if (!FDetalhe) return;
        if (linha == FLinhaDetalhe)
            FecharDetalhe();
        else
            AbrirDetalhe(linha);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!FDetalhe || !i.isValid()) return;
        if (i.row() == FLinhaDetalhe)
            FecharDetalhe();
        else
            AbrirDetalhe(i.row());
    });
    // Other rows, columns or order: the detail belonged to a row no longer there.
    connect(FModelo, &QAbstractItemModel::modelReset, this, [this] {
        // The row is forgotten directly, not through FecharDetalhe, so AoFecharDetalhe is not
        // called on a reset. The frozen view is then redone for the new columns.
        FLinhaDetalhe = -1;
        if (FDetalhe) FDetalhe->hide();
        AtualizarFixa();
    });
    // The detail follows the data set's current row: moving to another row closes it.
    connect(FModelo, &TnModeloDataSet::LinhaAtualMudou, this, [this](int linha) {
        if (FLinhaDetalhe >= 0 && linha != FLinhaDetalhe) FecharDetalhe();
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TnGradeDataSet::SelecaoMudou);
}

TnGradeDataSet::~TnGradeDataSet() = default;

TnClientDataSet* TnGradeDataSet::DataSet() const { return FModelo->DataSet(); }

// Titles of both views arrive here with the same column numbers, because the frozen view hides
// columns instead of removing them. Ctrl adds the column to the present order.
void TnGradeDataSet::TituloClicado(int coluna) {
    if (!FOrdenar) return;
    OrdenarPorColuna(coluna, QApplication::keyboardModifiers() & Qt::ControlModifier);
}

// False when the column has no field, the data set is closed or the ordering is refused. Adding to
// the order needs an existing one; otherwise the column starts a new order.
bool TnGradeDataSet::OrdenarPorColuna(int coluna, bool acrescentar) {
    const TnField* f = FModelo->Campo(coluna);
    TnClientDataSet* ds = DataSet();
    if (!f || !ds || !ds->Active()) return false;
    if (!nOrdenarPorCampo(*ds, f->FieldName, acrescentar && !ds->IndexFieldNames().isEmpty())) return false;
    // Has the titles redrawn, as their order marks may have changed.
    FModelo->headerDataChanged(Qt::Horizontal, 0, FModelo->columnCount() - 1);
    return true;
}

void TnGradeDataSet::SetEstiloLinha(TnEstiloLinhaHook hook) { FModelo->EstiloLinha = std::move(hook); }

void TnGradeDataSet::SetSelecaoMultipla(bool ligado) {
    setSelectionMode(ligado ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QList<int> TnGradeDataSet::LinhasSelecionadas() const {
    QList<int> r;
    // Model rows count from 0 and the result from 1: rows 3 and 0 selected give 1, 4. The
    // selection comes in no set order, hence the sort.
    for (const QModelIndex& i : selectionModel()->selectedRows()) r << i.row() + 1;
    std::sort(r.begin(), r.end());
    return r;
}

// ---- Frozen columns

void TnGradeDataSet::SetColunasFixas(int n) {
    // Negative counts become 0, which removes the frozen view.
    FFixas = std::max(0, n);
    if (FFixas == 0) {
        delete FVistaFixa;
        FVistaFixa = nullptr;
        return;
    }
    if (!FVistaFixa) {
        FVistaFixa = new QTableView(this);
        FVistaFixa->setObjectName(QStringLiteral("VistaFixa"));
        FVistaFixa->setModel(FModelo);
        // With one selection model, a row selected in either view is selected in both; the shared
        // delegate likewise keeps the open row's cells in its first line.
        FVistaFixa->setSelectionModel(selectionModel());
        FVistaFixa->setItemDelegate(itemDelegate());
        FVistaFixa->setFocusPolicy(Qt::NoFocus);
        FVistaFixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FVistaFixa->setSelectionBehavior(QAbstractItemView::SelectRows);
        FVistaFixa->setAlternatingRowColors(true);
        FVistaFixa->verticalHeader()->hide();
        FVistaFixa->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        FVistaFixa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FVistaFixa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FVistaFixa->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        connect(FVistaFixa->horizontalHeader(), &QHeaderView::sectionClicked, this, &TnGradeDataSet::TituloClicado);
        // Each scroll bar drives the other. The exchange ends by itself, because setting a bar to
        // the value it already has emits nothing.
        connect(FVistaFixa->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, FVistaFixa->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int largura) {
            // This connection belongs to the grid and outlives the frozen view. With FFixas at 0
            // no column passes the test, so the null FVistaFixa is not touched.
            if (c < FFixas) {
                FVistaFixa->setColumnWidth(c, largura);
                PosicionarFixa();
            }
        });
        FVistaFixa->show();
    }
    AtualizarFixa();
}

// Columns from FFixas on are hidden. Widths and row heights belong to each view, so those of the
// frozen columns and of the open row are copied over.
void TnGradeDataSet::AtualizarFixa() {
    if (!FVistaFixa) return;
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        FVistaFixa->setColumnHidden(c, c >= FFixas);
        if (c < FFixas) FVistaFixa->setColumnWidth(c, columnWidth(c));
    }
    if (FLinhaDetalhe >= 0) FVistaFixa->setRowHeight(FLinhaDetalhe, rowHeight(FLinhaDetalhe));
    PosicionarFixa();
}

void TnGradeDataSet::PosicionarFixa() {
    if (!FVistaFixa) return;
    int largura = 0;
    // Columns of 80 and 120 with FFixas at 2 give a width of 200. The minimum covers a model with
    // fewer columns than were frozen.
    for (int c = 0; c < std::min(FFixas, FModelo->columnCount()); ++c) largura += columnWidth(c);
    FVistaFixa->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), largura,
                            viewport()->height() + horizontalHeader()->height());
    FVistaFixa->raise();
    // The detail spans the frozen columns too, so it must be raised after them.
    if (FDetalhe) FDetalhe->raise();
}

// ---- The detail under a row

int TnGradeDataSet::AlturaLinha() const { return verticalHeader()->defaultSectionSize(); }

QSize TnGradeDataSet::sizeHint() const {
    QSize s = QTableView::sizeHint();
    // Room for FLinhasVisiveis plain rows plus title, scroll bar and frame: 5 rows of 20 pixels
    // add 100. At 0 the view's own height stands.
    if (FLinhasVisiveis > 0)
        s.setHeight(horizontalHeader()->sizeHint().height() + FLinhasVisiveis * AlturaLinha() +
                    horizontalScrollBar()->sizeHint().height() + 2 * frameWidth());
    return s;
}

// The grid takes the panel over and deletes the previous one first, so painel must be a new widget
// and not null. The row header is shown to carry the "+" and "-" marks.
void TnGradeDataSet::SetPainelDetalhe(QWidget* painel, int altura) {
    delete FDetalhe;
    FDetalhe = painel;
    FAlturaDetalhe = altura;
    painel->setParent(this);
    painel->hide();
    verticalHeader()->show();
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("+")) + 14);
    FModelo->TextoLinha = [this](int linha) {
        return linha == FLinhaDetalhe ? QStringLiteral("-") : QStringLiteral("+");
    };
}

void TnGradeDataSet::AbrirDetalhe(int linha) {
    if (!FDetalhe || linha < 0 || linha >= FModelo->rowCount()) return;
    // Closing first leaves FLinhaDetalhe at -1, so the LinhaAtualMudou slot has nothing to close
    // while IrPara moves the data set.
    if (FLinhaDetalhe >= 0) FecharDetalhe();
    FModelo->IrPara(linha);
    selectRow(linha);
    FLinhaDetalhe = linha;
    setRowHeight(linha, AlturaLinha() + FAlturaDetalhe);
    if (FVistaFixa) FVistaFixa->setRowHeight(linha, AlturaLinha() + FAlturaDetalhe);
    FModelo->headerDataChanged(Qt::Vertical, linha, linha);
    // Called with the data set already asked to move to the row and before the panel shows, so the
    // hook can fill it.
    if (AoAbrirDetalhe) AoAbrirDetalhe();
    FDetalhe->show();
    PosicionarDetalhe();
    scrollTo(FModelo->index(linha, 0));
}

void TnGradeDataSet::FecharDetalhe() {
    // Cleared before anything else, so a nested call returns at once and the row's mark reads "+"
    // again.
    const int linha = std::exchange(FLinhaDetalhe, -1);
    if (linha < 0) return;
    if (FDetalhe) FDetalhe->hide();
    // The open row may no longer exist; its height and mark are restored only if it does.
    if (linha < FModelo->rowCount()) {
        setRowHeight(linha, AlturaLinha());
        if (FVistaFixa) FVistaFixa->setRowHeight(linha, AlturaLinha());
        FModelo->headerDataChanged(Qt::Vertical, linha, linha);
    }
    if (AoFecharDetalhe) AoFecharDetalhe();
}

void TnGradeDataSet::PosicionarDetalhe() {
    if (!FDetalhe || FLinhaDetalhe < 0) return;
    const QRect area = viewport()->geometry();
    // The panel starts one line below the row's top. With the viewport at 24, the row at 40 and
    // lines of 20, topo is 84.
    const int topo = area.top() + rowViewportPosition(FLinhaDetalhe) + AlturaLinha();
    // Clipped to the viewport, so a partly scrolled panel does not cover the titles or scroll
    // bars.
    FDetalhe->setGeometry(QRect(area.left() + 2, topo, area.width() - 4, FAlturaDetalhe - 2).intersected(area));
    FDetalhe->raise();
}

void TnGradeDataSet::keyPressEvent(QKeyEvent* evento) {
    const int linha = currentIndex().row();
    // Plus opens the current row, while minus closes whichever detail is open. Without a panel or
    // a current row the keys go to the table as usual.
    if (FDetalhe && (evento->key() == Qt::Key_Plus || evento->key() == Qt::Key_Minus) && linha >= 0) {
        if (evento->key() == Qt::Key_Plus)
            AbrirDetalhe(linha);
        else
            FecharDetalhe();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void TnGradeDataSet::AjustarColunas() { FModelo->AjustarColunas(*this, FCaber ? viewport()->width() : 0); }

void TnGradeDataSet::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    // Columns are fitted before the frozen view is placed, because its width is the sum of theirs.
    if (FCaber) AjustarColunas();
    PosicionarFixa();
    PosicionarDetalhe();
}

void TnGradeDataSet::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // The panel is a child of the grid and not of the viewport, so scrolling does not move it by
    // itself.
    PosicionarDetalhe();
}

// Headers and scroll bars can change the viewport without a resize of the grid, so both overlays
// are placed again here.
void TnGradeDataSet::updateGeometries() {
    QTableView::updateGeometries();
    PosicionarFixa();
    PosicionarDetalhe();
}
