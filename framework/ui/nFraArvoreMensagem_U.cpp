/*
 * Mirrors a message tree as rows of a QTreeWidget. Seguir copies the nodes already there, each
 * parent before its children, then sets the tree's two callbacks so that later additions and
 * clears go through the same Acrescentar and Limpar. FItens maps a node's address to its row,
 * which is how a child finds the row to go under.
 */
#include "nFraArvoreMensagem_U.h"

#include "nArvoreMensagem_U.h"
#include "nFraListaMensagem_U.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

TnFraArvoreMensagem::TnFraArvoreMensagem(QWidget* parent) : QWidget(parent), FArvore(new QTreeWidget) {
    setObjectName(QStringLiteral("ArvoreMensagem"));
    FArvore->setHeaderHidden(true);
    FArvore->setColumnCount(1);
    FArvore->setIconSize(QSize(16, 16));
    FArvore->setUniformRowHeights(true);
    FArvore->setRootIsDecorated(false);   // until a line has lines under it
    nMontarPainelMensagem(*this, FArvore);
}

TnFraArvoreMensagem::~TnFraArvoreMensagem() { Desligar(); }

void TnFraArvoreMensagem::Seguir(TnArvoreMensagem& arvore) {
    Desligar();
    FSeguida = &arvore;
    Limpar();
    std::function<void(const std::vector<std::unique_ptr<TnNoMensagem>>&)> todos = [&](const auto& nos) {
        for (const auto& n : nos) {
            Acrescentar(*n);
            todos(n->Filhos);
        }
    };
    todos(arvore.Raizes());
    arvore.OnAdicionar = [this](const TnNoMensagem& n) { Acrescentar(n); };
    arvore.OnLimpar = [this] { Limpar(); };
}

// The callbacks capture this, so they are taken away before the pane goes or follows another tree;
// left in place they would call a destroyed pane.
void TnFraArvoreMensagem::Desligar() {
    if (!FSeguida) return;
    FSeguida->OnAdicionar = nullptr;
    FSeguida->OnLimpar = nullptr;
    FSeguida = nullptr;
}

void TnFraArvoreMensagem::Limpar() {
    FArvore->clear();
    FArvore->setRootIsDecorated(false);
    FItens.clear();
}

void TnFraArvoreMensagem::Acrescentar(const TnNoMensagem& no) {
    // A parent with no row in FItens gives null, and the line then goes in at the top level.
    QTreeWidgetItem* pai = no.Pai ? FItens.value(no.Pai) : nullptr;
    auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(FArvore);
    item->setText(0, no.Texto);
    item->setIcon(0, style()->standardIcon(nIconeMensagem(no.Tipo), nullptr, this));
    item->setData(0, Qt::UserRole, no.Tipo);
    FItens.insert(&no, item);
    if (pai) {
        FArvore->setRootIsDecorated(true);
        pai->setExpanded(true);
    }
    FArvore->scrollToItem(item);
}
