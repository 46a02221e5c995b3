// The tree of a tree manager: a column per value beside each node (a
// category shows the value all its leaves share), and under it a list per
// value that gives the selected node's leaves that value.
#pragma once

#include <QHash>
#include <QWidget>

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TnGerenteDadosTreeView;
struct TnNoDados;

class TnFraArvoreDados : public QWidget {
    Q_OBJECT
public:
    // The manager must outlive the frame.
    explicit TnFraArvoreDados(TnGerenteDadosTreeView& gerente, QWidget* parent = nullptr);

    QTreeWidget* Arvore() const { return FArvore; }
    QComboBox* Escolha(int i) const { return FEscolhas[i]; }
    QTreeWidgetItem* Item(const TnNoDados* no) const { return FItens.value(no); }
    // Shows the values again.
    void Atualizar();

private:
    void Acrescentar(TnNoDados& no, QTreeWidgetItem* pai);
    void Selecionar();
    void Escolher(int i);
    void MostrarEscolhas();
    TnNoDados* NoAtual() const;

    TnGerenteDadosTreeView& FGerente;
    QTreeWidget* FArvore;
    QComboBox* FEscolhas[2];
    QLabel* FRotulos[2];
    QHash<const TnNoDados*, QTreeWidgetItem*> FItens;
    QHash<QTreeWidgetItem*, TnNoDados*> FNos;
};
