/*
 * Shows a consult as a tree by replacing the base grid's view with a QTreeView over a
 * TnModeloPlano. The base form keeps search, orders and choosing, and reaches records through
 * RecNoDe, which asks the model because tree rows are not record numbers. FModelo is created in
 * CriarVista, so the column setters may be called only after that.
 */
#include "nFrmConGridPlanos_U.h"

#include "nModeloDataSet_U.h"
#include "nModeloPlano_U.h"

#include <QHeaderView>
#include <QTreeView>

TnFrmConGridPlanos::TnFrmConGridPlanos(TnDMDataSet* dm, bool dono, QWidget* parent) : TnFrmConGrid(dm, dono, parent) {}

QAbstractItemView* TnFrmConGridPlanos::CriarVista() {
    auto* arvore = new QTreeView;
    FModelo = new TnModeloPlano(DataSet(), arvore);
    FModelo->OnErro = [this](const std::exception& e) { MostrarErro(e); };
    arvore->setUniformRowHeights(true);
    arvore->setRootIsDecorated(true);
    arvore->setIndentation(16);
    arvore->setAllColumnsShowFocus(true);
    arvore->header()->setStretchLastSection(true);
    FModelo->Ligar(arvore);
    connect(FModelo, &QAbstractItemModel::modelReset, this, &TnFrmConGridPlanos::AjustarColunasPlano);
    AjustarColunasPlano();
    return arvore;
}

void TnFrmConGridPlanos::AjustarColunasPlano() {
    auto* arvore = qobject_cast<QTreeView*>(Vista());
    // MontarCorpo stores the view only after CriarVista returns, so the first call finds the tree
    // as the model's parent. The cast is needed because the model's parent(index) hides
    // QObject::parent().
    if (!arvore && FModelo) arvore = qobject_cast<QTreeView*>(static_cast<QObject*>(FModelo)->parent());
    if (!arvore) return;
    const int colunaArvore = FModelo->ColunaArvore();
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        const TnField* f = FModelo->Campo(c);
        int largura = f ? TnModeloDataSet::LarguraCampo(*f, arvore->fontMetrics()) : 80;
        // With an indentation of 16, this adds 64 pixels.
        if (c == colunaArvore) largura += arvore->indentation() * 4;   // room for the levels
        arvore->setColumnWidth(c, largura);
    }
}

void TnFrmConGridPlanos::SetCampoClassif(const QString& campo) { FModelo->SetCampoClassif(campo); }

void TnFrmConGridPlanos::SetCampoTipo(const QString& campo) { FModelo->SetCampoTipo(campo); }

int TnFrmConGridPlanos::RecNoDe(const QModelIndex& indice) const { return FModelo->RecNo(indice); }
