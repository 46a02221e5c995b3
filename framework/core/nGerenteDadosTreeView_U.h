// A tree of an action list's actions by category, each leaf holding the
// values a user picks from lists: one value, or a pair for the leaves whose
// action's tag asks for two. The windows show it (TnFraArvoreDados) and the
// process that made it loads and saves the values.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TnAction;
class TnActionList;

// Control kinds an action's tag gives its leaf.
enum TnTipoCtrlDados : int { ntcdValor = 4, ntcdValorDuplo = 5 };

struct TnNoDados {
    static constexpr int SemValor = -1;     // nothing picked
    static constexpr int NaoAplica = -2;    // the second value of a single-value leaf

    QString Texto;
    TnAction* Acao = nullptr;   // leaves only
    bool Duplo = false;         // the leaf holds two values
    int Valor[2] = {SemValor, SemValor};
    TnNoDados* Pai = nullptr;
    std::vector<std::unique_ptr<TnNoDados>> Filhos;

    bool TemDados() const { return Acao != nullptr; }
    void Resetar() { Valor[0] = Valor[1] = SemValor; }
    // The leaf's value i, NaoAplica for the second of a single-value leaf.
    int ValorDe(int i) const { return i == 1 && !Duplo ? NaoAplica : Valor[i]; }
};

class TnGerenteDadosTreeView {
public:
    using TnOpcoes = QList<QPair<int, QString>>;   // code, text

    void SetnActionList(TnActionList* lista) { FLista = lista; }
    TnActionList* nActionList() const { return FLista; }
    // The nodes of the list's actions: a level per category ("\"), a leaf
    // per action under them, in the list's order.
    void Montar();
    const std::vector<std::unique_ptr<TnNoDados>>& Raizes() const { return FRaizes; }
    // The node at the path of texts ("Módulo\Categoria\Caption"), nullptr when none.
    TnNoDados* Procurar(const QString& caminho) const;

    // The captions and choices of the two values.
    QString Titulo[2];
    TnOpcoes Opcoes[2];
    // The text of a value: "code - text", empty for SemValor.
    QString TextoValor(int i, int valor) const;

    // The value i common to the node's leaves (the node itself when a leaf):
    // true and the value when they agree, false and SemValor when they differ
    // or none holds that value.
    bool SetarPegar(const TnNoDados& no, int& valor, int i) const;
    // Gives value i to the node's leaves (the second only to pair leaves).
    void Definir(TnNoDados& no, int i, int valor);
    // Whether any leaf at or under the node holds a pair.
    static bool TemDuplo(const TnNoDados& no);

    // Depth first: a node's children before the node.
    static void Percorrer(TnNoDados& no, const std::function<void(TnNoDados&)>& visitar);
    static void Percorrer(const TnNoDados& no, const std::function<void(const TnNoDados&)>& visitar);

    TnNoDados* Selecionado = nullptr;
    // Values changed (the windows show them again).
    std::function<void()> OnChange;

private:
    static void Ordenar(TnNoDados& no);
    TnNoDados& Nivel(std::vector<std::unique_ptr<TnNoDados>>& nivel, TnNoDados* pai, const QString& texto);

    TnActionList* FLista = nullptr;
    std::vector<std::unique_ptr<TnNoDados>> FRaizes;
};
