// A process's message tree: lines of a kind and a text, each with lines of
// its own under it (a total above its details).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct TnNoMensagem {
    int Tipo = 1;
    QString Texto;
    TnNoMensagem* Pai = nullptr;
    std::vector<std::unique_ptr<TnNoMensagem>> Filhos;

    int Nivel() const { return Pai ? Pai->Nivel() + 1 : 0; }
};

class TnArvoreMensagem {
public:
    // A line under pai, or at the top without one; the node stays until Limpar.
    TnNoMensagem* Adicionar(int tipo, const QString& texto, TnNoMensagem* pai = nullptr);
    void Limpar();
    const std::vector<std::unique_ptr<TnNoMensagem>>& Raizes() const { return FRaizes; }
    int Count() const { return static_cast<int>(FRaizes.size()); }
    // Every line, depth first, two blanks of indent per level.
    QStringList Textos() const;

    // A window or the command line follows the tree as it grows.
    std::function<void(const TnNoMensagem&)> OnAdicionar;
    std::function<void()> OnLimpar;

private:
    std::vector<std::unique_ptr<TnNoMensagem>> FRaizes;
};
