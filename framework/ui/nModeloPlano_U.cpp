/*
 * Shows the rows of a data set as a tree, nested by the dotted code in one field. Reconstruir
 * builds the nodes in one pass over the sorted codes, and every index carries its node's position
 * in FNos, from which parent, children and record number are found. FNoDoRecNo leads back from a
 * record number to its node. All of this is rebuilt inside a model reset when the data or a chosen
 * field changes, and Ligar keeps a tree view and the data set on the same record.
 */
#include "nModeloPlano_U.h"

#include "nModeloDataSet_U.h"

#include <QFont>
#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>

namespace {
// "1.02.003" is under "1.02": the parent's code and a group separator start it.
bool Abaixo(const QString& codigo, const QString& pai) {
    // The separator test keeps "1.020" out of "1.02"; the size test comes first so that at() stays
    // within the text.
    return codigo.size() > pai.size() && codigo.startsWith(pai) && codigo.at(pai.size()) == QLatin1Char('.');
}
}  // namespace

TnModeloPlano::TnModeloPlano(TnClientDataSet* dataSet, QObject* parent) : QAbstractItemModel(parent), FDataSet(dataSet) {
    connect(dataSet, &TnClientDataSet::DadosMudaram, this, &TnModeloPlano::Reconstruir);
    connect(dataSet, &TnClientDataSet::RegistroMudou, this, &TnModeloPlano::RegistroMudou);
    // Its fields go with it: a view asking afterwards finds no columns.
    connect(dataSet, &QObject::destroyed, this, [this] {
        beginResetModel();
        FCampos.clear();
        endResetModel();
    });
    Reconstruir();
}

void TnModeloPlano::SetCampoClassif(const QString& campo) {
    FCampoClassif = campo;
    Reconstruir();
}

void TnModeloPlano::SetCampoTipo(const QString& campo) {
    FCampoTipo = campo;
    Reconstruir();
}

void TnModeloPlano::Reconstruir() {
    beginResetModel();
    FCampos.clear();
    FNos.clear();
    FRaiz.clear();
    FNoDoRecNo.clear();
    TnClientDataSet* ds = FDataSet;
    if (ds && ds->Active()) {
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Fields(i).Visible) FCampos << &ds->Fields(i);
        const int n = ds->RecordCount();
        const TnField* classif = FCampoClassif.isEmpty() ? nullptr : ds->FindField(FCampoClassif);
        QVector<QString> codigos(n + 1);
        QVector<int> ordem;
        ordem.reserve(n);
        for (int r = 1; r <= n; ++r) {
            ordem.append(r);
            if (classif) codigos[r] = ds->ValorLinha(r, classif->Index()).toString().trimmed();
        }
        // In text order a code comes before the longer ones it starts, so a parent is met before
        // its children. Equal codes keep the data set's order. Without a code field the rows stay
        // as they are, all at the root.
        if (classif)
            std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return codigos[a] < codigos[b]; });
        FNos.reserve(n);
        FNoDoRecNo = QVector<int>(n + 1, -1);
        QVector<int> pilha;   // the open titles, outermost first
        // For 1, 1.01, 1.01.001 and 1.02 the stack grows to three; 1.02 then drops 1.01.001 and
        // 1.01 and becomes the second child of 1.
        for (const int r : ordem) {
            while (!pilha.isEmpty() && !Abaixo(codigos[r], codigos[FNos[pilha.last()].RecNo])) pilha.removeLast();
            TnNo no;
            no.RecNo = r;
            no.Pai = pilha.isEmpty() ? -1 : pilha.last();
            // The level counts the code's groups and not the depth in the tree: "1.02.003" is
            // level 3 even at the root for lack of a parent.
            no.Nivel = classif ? int(codigos[r].count(QLatin1Char('.'))) + 1 : 1;
            const int indice = int(FNos.size());
            // This may refer into FNos, so it must be used before the append below, which could
            // move the nodes.
            QVector<int>& irmaos = no.Pai < 0 ? FRaiz : FNos[no.Pai].Filhos;
            no.Linha = int(irmaos.size());
            irmaos.append(indice);
            FNos.append(no);
            FNoDoRecNo[r] = indice;
            // A row without a code stays at the root and never becomes a parent.
            if (classif && !codigos[r].isEmpty()) pilha.append(indice);
        }
    }
    endResetModel();
    // Zero is no record, so the call below announces the current one again even if its number did
    // not change.
    FRecNoAnterior = 0;
    RegistroMudou();
}

TnField* TnModeloPlano::Campo(int coluna) const {
    return FDataSet && coluna >= 0 && coluna < FCampos.size() ? FCampos[coluna] : nullptr;
}

int TnModeloPlano::ColunaDoCampo(const QString& nome) const {
    for (int i = 0; i < FCampos.size(); ++i)
        if (FCampos[i]->FieldName.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The branches are drawn in the code's column. When that is hidden, the first visible text field
// after it takes them, or failing that column 0.
int TnModeloPlano::ColunaArvore() const {
    const int classif = ColunaDoCampo(FCampoClassif);
    if (classif >= 0) return classif;
    const TnField* f = FDataSet ? FDataSet->FindField(FCampoClassif) : nullptr;
    for (int c = 0; c < FCampos.size(); ++c)
        if (FCampos[c]->DataType() == ftString && (!f || FCampos[c]->Index() > f->Index())) return c;
    return 0;
}

// Gives 0, which is no record, for an invalid index or one past the nodes.
int TnModeloPlano::RecNo(const QModelIndex& indice) const {
    return indice.isValid() && indice.internalId() < quintptr(FNos.size()) ? FNos[int(indice.internalId())].RecNo : 0;
}

QModelIndex TnModeloPlano::Indice(int recNo, int coluna) const {
    if (recNo <= 0 || recNo >= FNoDoRecNo.size() || FNoDoRecNo[recNo] < 0) return {};
    const int no = FNoDoRecNo[recNo];
    return createIndex(FNos[no].Linha, coluna, quintptr(no));
}

bool TnModeloPlano::Titulo(int recNo) const {
    if (!FDataSet || FCampoTipo.isEmpty() || recNo <= 0 || recNo > FDataSet->RecordCount()) return false;
    const TnField* tipo = FDataSet->FindField(FCampoTipo);
    return tipo && FDataSet->ValorLinha(recNo, tipo->Index()).toString().trimmed() == QLatin1String("1");
}

int TnModeloPlano::Nivel(int recNo) const {
    return recNo > 0 && recNo < FNoDoRecNo.size() && FNoDoRecNo[recNo] >= 0 ? FNos[FNoDoRecNo[recNo]].Nivel : 0;
}

QModelIndex TnModeloPlano::index(int row, int column, const QModelIndex& parent) const {
    const int pai = parent.isValid() ? int(parent.internalId()) : -1;
    const QVector<int>& filhos = FilhosDe(pai);
    if (row < 0 || row >= filhos.size() || column < 0 || column >= FCampos.size()) return {};
    return createIndex(row, column, quintptr(filhos[row]));
}

QModelIndex TnModeloPlano::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    // Indexes from before a rebuild must not reach here: their node position is used without a
    // range check.
    const int pai = FNos[int(child.internalId())].Pai;
    // A parent index is in column 0, matching rowCount, which gives children only to that column.
    return pai < 0 ? QModelIndex() : createIndex(FNos[pai].Linha, 0, quintptr(pai));
}

int TnModeloPlano::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0) return 0;
    return int(FilhosDe(parent.isValid() ? int(parent.internalId()) : -1).size());
}

int TnModeloPlano::columnCount(const QModelIndex&) const { return int(FCampos.size()); }

QVariant TnModeloPlano::data(const QModelIndex& index, int role) const {
    TnField* f = Campo(index.column());
    const int recNo = RecNo(index);
    // A record number can outlast its row until the tree is rebuilt, so it is checked against the
    // present count.
    if (!f || !recNo || !FDataSet || recNo > FDataSet->RecordCount()) return {};
    switch (role) {
    case Qt::DisplayRole: return TnModeloDataSet::TextoCelula(*FDataSet, recNo, *f);
    case Qt::FontRole:
        if (Titulo(recNo)) {
            QFont negrito;
            negrito.setBold(true);
            return negrito;
        }
        return {};
    case Qt::TextAlignmentRole: return TnModeloDataSet::Alinhamento(*f);
    default: return {};
    }
}

QVariant TnModeloPlano::headerData(int section, Qt::Orientation orientation, int role) const {
    const TnField* f = orientation == Qt::Horizontal ? Campo(section) : nullptr;
    if (!f) return {};
    if (role == Qt::DisplayRole) return f->Label();
    if (role == Qt::TextAlignmentRole) return TnModeloDataSet::Alinhamento(*f);
    return {};
}

Qt::ItemFlags TnModeloPlano::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TnModeloPlano::RegistroMudou() {
    // A row being inserted has no node in the tree, so it counts as no current record.
    const int recNo = FDataSet && FDataSet->Active() && !FDataSet->IsEmpty() && FDataSet->State() != dsInsert ? FDataSet->RecNo() : 0;
    // Both the row left and the row entered are repainted; a 0 gives an invalid index and is
    // skipped.
    for (const int r : {FRecNoAnterior, recNo}) {
        const QModelIndex i = Indice(r);
        if (i.isValid() && !FCampos.isEmpty()) emit dataChanged(i, Indice(r, int(FCampos.size()) - 1));
    }
    const bool mudou = recNo != FRecNoAnterior;
    FRecNoAnterior = recNo;
    if (mudou) emit LinhaAtualMudou(recNo);
}

void TnModeloPlano::Ligar(QTreeView* view) {
    view->setModel(this);
    auto mostrar = [this, view](int recNo) {
        const QModelIndex atual = view->currentIndex();
        // Ends the echo of a move that came from the view, and leaves the view alone when there is
        // no current record.
        if (!recNo || (atual.isValid() && RecNo(atual) == recNo)) return;
        const QModelIndex i = Indice(recNo, atual.isValid() ? atual.column() : 0);
        if (!i.isValid()) return;
        view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->scrollTo(i);
    };
    connect(this, &TnModeloPlano::LinhaAtualMudou, view, mostrar);
    connect(this, &QAbstractItemModel::modelReset, view, [this, view, mostrar] {
        // A reset loses the expanded state and may move the code's column, so both are set again
        // before the row is shown.
        view->setTreePosition(ColunaArvore());
        view->expandAll();
        mostrar(FRecNoAnterior);
    });
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        const int recNo = RecNo(i);
        if (!recNo || !FDataSet || recNo == FDataSet->RecNo()) return;
        try {
            FDataSet->SetRecNo(recNo);
        } catch (const std::exception& e) {
            // The data set refused the move and stayed where it was; this sends the view back to
            // that record before the error is reported.
            emit LinhaAtualMudou(FDataSet->RecNo());
            if (OnErro) OnErro(e);
        }
    });
    view->setTreePosition(ColunaArvore());
    view->expandAll();
    mostrar(FRecNoAnterior);
}
