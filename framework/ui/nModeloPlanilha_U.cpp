// The grid model of a sheet.
#include "nModeloPlanilha_U.h"

#include "nFormulaPlanilha_U.h"
#include "nPlanilha_U.h"

#include <QBrush>
#include <QColor>

TnModeloPlanilha::TnModeloPlanilha(TnPlanilha& planilha, QObject* parent)
    : QAbstractTableModel(parent), FPlanilha(planilha) {
    connect(&planilha, &TnPlanilha::Recalculada, this, &TnModeloPlanilha::Recalculada);
    // Sizes the grid to the sheet as it already is; later changes arrive by the signal.
    Recalculada();
}

int TnModeloPlanilha::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FLinhas; }

int TnModeloPlanilha::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FColunas; }

QVariant TnModeloPlanilha::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TnValorPlanilha v = FPlanilha.Valor(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: return v.Texto();
    // The editor opens on what was entered in the cell, while the display shows its value.
    case Qt::EditRole: return FPlanilha.Entrada(index.row(), index.column());
    case Qt::ToolTipRole: return v.EhErro() && !v.Mensagem.isEmpty() ? QVariant(v.Mensagem) : QVariant();
    case Qt::TextAlignmentRole: {
        // Whatever is not a string goes to the right; error texts stay on the left.
        const bool aDireita = !v.EhErro() && v.Valor.typeId() != QMetaType::QString;
        return QVariant::fromValue(Qt::AlignVCenter | (aDireita ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::ForegroundRole: return v.EhErro() ? QVariant(QBrush(QColor(Qt::darkRed))) : QVariant();
    default: return {};
    }
}

bool TnModeloPlanilha::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // No dataChanged is emitted here: other cells may depend on this one, so the views are told by
    // Recalculada when the sheet signals.
    FPlanilha.SetCelula(index.row(), index.column(), value.toString());
    return true;
}

QVariant TnModeloPlanilha::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? nNomeColuna(section) : QString::number(section + 1);
}

Qt::ItemFlags TnModeloPlanilha::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// Any change may move every value: the whole grid is told, grown to the sheet's extent.
void TnModeloPlanilha::Recalculada() {
    // Keeps one spare row and column past the sheet's extent to type in: 40 used rows show 100,
    // and 100 show 101.
    const int linhas = qMax(LinhasMinimas, FPlanilha.Linhas() + 1);
    const int colunas = qMax(ColunasMinimas, FPlanilha.Colunas() + 1);
    // A reset makes the views drop their selection, so it is done only when the size changes, in
    // either direction; otherwise repainting the cells is enough.
    if (linhas != FLinhas || colunas != FColunas) {
        beginResetModel();
        FLinhas = linhas;
        FColunas = colunas;
        endResetModel();
        return;
    }
    emit dataChanged(index(0, 0), index(FLinhas - 1, FColunas - 1));
}
