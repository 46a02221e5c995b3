/*
 * Shows the manager's nodes as a tree with two value columns, and two lists below it that edit the
 * selected node. Two maps link nodes and tree items in both directions. Selecting a node fills the
 * lists; a choice in a list goes to the manager through Definir, after which tree and lists are
 * read again. The widget keeps no values of its own, only pointers to nodes, so the manager and
 * its nodes must outlive it.
 */
#include "nFraArvoreDados_U.h"

#include "nGerenteDadosTreeView_U.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

TnFraArvoreDados::TnFraArvoreDados(TnGerenteDadosTreeView& gerente, QWidget* parent)
    : QWidget(parent), FGerente(gerente), FArvore(new QTreeWidget(this)) {
    FArvore->setObjectName(QStringLiteral("Arvore"));
    FArvore->setColumnCount(3);
    FArvore->setHeaderLabels({QStringLiteral("Objeto"), gerente.Titulo[0], gerente.Titulo[1]});
    FArvore->setAlternatingRowColors(true);
    FArvore->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FArvore->header()->setStretchLastSection(false);
    FArvore->setColumnWidth(1, 200);
    FArvore->setColumnWidth(2, 160);
    auto* escolhas = new QFormLayout;
    for (int i = 0; i < 2; ++i) {
        FEscolhas[i] = new QComboBox(this);
        FEscolhas[i]->setObjectName(QStringLiteral("Escolha%1").arg(i));
        // Index 0 is the blank choice, and MostrarEscolhas relies on it being first.
        FEscolhas[i]->addItem(QString(), TnNoDados::SemValor);
        for (const auto& [codigo, texto] : gerente.Opcoes[i])
            FEscolhas[i]->addItem(gerente.TextoValor(i, codigo), codigo);
        FRotulos[i] = new QLabel(gerente.Titulo[i] + QLatin1Char(':'), this);
        FRotulos[i]->setBuddy(FEscolhas[i]);
        escolhas->addRow(FRotulos[i], FEscolhas[i]);
        // activated comes only from the user's choice, so filling the lists from code does not
        // write back to the nodes.
        connect(FEscolhas[i], &QComboBox::activated, this, [this, i] { Escolher(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FArvore, 1);
    layout->addLayout(escolhas);
    // The tree is filled before the selection signal is connected, so Selecionar does not run on a
    // half-filled tree.
    for (const auto& raiz : gerente.Raizes()) Acrescentar(*raiz, nullptr);
    connect(FArvore, &QTreeWidget::currentItemChanged, this, &TnFraArvoreDados::Selecionar);
    Atualizar();
    MostrarEscolhas();
}

void TnFraArvoreDados::Acrescentar(TnNoDados& no, QTreeWidgetItem* pai) {
    auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(FArvore);
    item->setText(0, no.Texto);
    FItens.insert(&no, item);
    FNos.insert(item, &no);
    for (const auto& f : no.Filhos) Acrescentar(*f, item);
}

void TnFraArvoreDados::Atualizar() {
    for (auto it = FNos.cbegin(); it != FNos.cend(); ++it)
        for (int i = 0; i < 2; ++i) {
            // Reset for each column, so one column's value cannot carry over to the next. Value i
            // is shown in column i + 1, after the object's name.
            int valor = TnNoDados::SemValor;
            FGerente.SetarPegar(*it.value(), valor, i);
            it.key()->setText(i + 1, FGerente.TextoValor(i, valor));
        }
}

// With no current item the lookup answers null, which callers must check.
TnNoDados* TnFraArvoreDados::NoAtual() const { return FNos.value(FArvore->currentItem()); }

void TnFraArvoreDados::Selecionar() {
    FGerente.Selecionado = NoAtual();
    MostrarEscolhas();
}

// The lists show the selected node's shared values; the second only where
// a leaf holds a pair.
void TnFraArvoreDados::MostrarEscolhas() {
    const TnNoDados* no = NoAtual();
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker bloqueio(FEscolhas[i]);
        int valor = TnNoDados::SemValor;
        if (no) FGerente.SetarPegar(*no, valor, i);
        // findData answers -1 for a value not in the list; qMax turns that into 0, the blank
        // choice.
        FEscolhas[i]->setCurrentIndex(qMax(0, FEscolhas[i]->findData(valor)));
        FEscolhas[i]->setEnabled(no && (i == 0 || TnGerenteDadosTreeView::TemDuplo(*no)));
    }
}

void TnFraArvoreDados::Escolher(int i) {
    TnNoDados* no = NoAtual();
    if (!no) return;
    FGerente.Definir(*no, i, FEscolhas[i]->currentData().toInt());
    // Rereads the whole tree, so any other row affected by Definir is up to date too.
    Atualizar();
    MostrarEscolhas();
}
