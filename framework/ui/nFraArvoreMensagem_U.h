// A process's message tree pane: the nodes of its message tree as they are
// added, marked by kind, each under its parent, opened.
#pragma once

#include <QHash>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;
class TnArvoreMensagem;
struct TnNoMensagem;

class TnFraArvoreMensagem : public QWidget {
    Q_OBJECT
public:
    explicit TnFraArvoreMensagem(QWidget* parent = nullptr);
    ~TnFraArvoreMensagem() override;

    // Shows the tree's nodes and follows it until Desligar or destruction;
    // the tree must outlive the pane or be let go first.
    void Seguir(TnArvoreMensagem& arvore);
    void Desligar();
    // Lets go of a tree already freed, without touching it.
    void Esquecer() { FSeguida = nullptr; }

    QTreeWidget* Arvore() const { return FArvore; }

private:
    void Acrescentar(const TnNoMensagem& no);
    void Limpar();

    QTreeWidget* FArvore;
    TnArvoreMensagem* FSeguida = nullptr;
    QHash<const TnNoMensagem*, QTreeWidgetItem*> FItens;
};
