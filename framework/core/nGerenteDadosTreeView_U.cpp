/*
 * Builds a tree from an action list, one level per category with the actions as leaves, and reads
 * or sets the leaves' values through any node. Montar makes the nodes with Nivel and then orders
 * them; it must run again after the list changes, and it discards the nodes and values of the
 * previous tree. SetarPegar, Definir and TemDuplo all walk with Percorrer and skip category nodes,
 * which hold no values of their own.
 */
#include "nGerenteDadosTreeView_U.h"

#include "nAction_U.h"

#include <algorithm>
#include <utility>

void TnGerenteDadosTreeView::Montar() {
    FRaizes.clear();
    // The old nodes are gone, so a selection kept here would point at freed memory.
    Selecionado = nullptr;
    if (!FLista) return;
    for (int i = 0; i < FLista->Count(); ++i) {
        TnAction& a = (*FLista)[i];
        std::vector<std::unique_ptr<TnNoDados>>* nivel = &FRaizes;
        TnNoDados* pai = nullptr;
        for (const QString& texto : a.Categorias()) {
            // Nodes are held by unique_ptr, so pai and nivel stay valid while the vectors grow.
            // For categories A and B the walk ends in the Filhos of B; with no category the leaf
            // becomes a root.
            pai = &Nivel(*nivel, pai, texto);
            nivel = &pai->Filhos;
        }
        auto folha = std::make_unique<TnNoDados>();
        folha->Texto = a.Caption.isEmpty() ? a.Name : a.Caption;
        folha->Acao = &a;
        folha->Duplo = a.Tag == ntcdValorDuplo;
        folha->Pai = pai;
        nivel->push_back(std::move(folha));
    }
    for (auto& raiz : FRaizes) Ordenar(*raiz);
}

// Below the top level the categories come first, by their numbered texts,
// then the leaves in the list's order.
void TnGerenteDadosTreeView::Ordenar(TnNoDados& no) {
    // Two leaves compare as equal, so it takes a stable sort to keep their order.
    std::stable_sort(no.Filhos.begin(), no.Filhos.end(), [](const auto& a, const auto& b) {
        if (a->TemDados() != b->TemDados()) return !a->TemDados();
        return !a->TemDados() && a->Texto.compare(b->Texto, Qt::CaseInsensitive) < 0;
    });
    for (auto& f : no.Filhos) Ordenar(*f);
}

TnNoDados& TnGerenteDadosTreeView::Nivel(std::vector<std::unique_ptr<TnNoDados>>& nivel, TnNoDados* pai,
                                          const QString& texto) {
    // A leaf with the same text is passed over, so no category is hung under an action.
    for (auto& n : nivel)
        if (!n->TemDados() && n->Texto == texto) return *n;
    auto novo = std::make_unique<TnNoDados>();
    novo->Texto = texto;
    novo->Pai = pai;
    nivel.push_back(std::move(novo));
    return *nivel.back();
}

TnNoDados* TnGerenteDadosTreeView::Procurar(const QString& caminho) const {
    const std::vector<std::unique_ptr<TnNoDados>>* nivel = &FRaizes;
    TnNoDados* achado = nullptr;
    for (const QString& texto : caminho.split(QLatin1Char('\\'))) {
        achado = nullptr;
        for (const auto& n : *nivel)
            if (n->Texto == texto) achado = n.get();
        if (!achado) return nullptr;
        nivel = &achado->Filhos;
    }
    return achado;
}

QString TnGerenteDadosTreeView::TextoValor(int i, int valor) const {
    // Catches NaoAplica as well as SemValor. A code missing from the choices is shown as the bare
    // number.
    if (valor < 0) return {};
    for (const auto& [codigo, texto] : Opcoes[i])
        if (codigo == valor) return QStringLiteral("%1 - %2").arg(codigo).arg(texto);
    return QString::number(valor);
}

void TnGerenteDadosTreeView::Percorrer(TnNoDados& no, const std::function<void(TnNoDados&)>& visitar) {
    for (auto& f : no.Filhos) Percorrer(*f, visitar);
    visitar(no);
}

void TnGerenteDadosTreeView::Percorrer(const TnNoDados& no, const std::function<void(const TnNoDados&)>& visitar) {
    // unique_ptr does not pass constness on to the node; as_const keeps the recursion in this
    // overload.
    for (const auto& f : no.Filhos) Percorrer(std::as_const(*f), visitar);
    visitar(no);
}

bool TnGerenteDadosTreeView::SetarPegar(const TnNoDados& no, int& valor, int i) const {
    bool algum = false, iguais = true;
    valor = TnNoDados::SemValor;
    Percorrer(no, [&](const TnNoDados& n) {
        if (!n.TemDados() || (i == 1 && !n.Duplo)) return;
        // The first leaf that counts sets valor and the later ones are compared with it: 2 and 2
        // give 2 and true, 2 and 3 give SemValor and false.
        if (!algum) valor = n.Valor[i];
        iguais = iguais && n.Valor[i] == valor;
        algum = true;
    });
    if (!algum || !iguais || valor == TnNoDados::SemValor) {
        valor = TnNoDados::SemValor;
        return false;
    }
    return true;
}

void TnGerenteDadosTreeView::Definir(TnNoDados& no, int i, int valor) {
    Percorrer(no, [&](TnNoDados& n) {
        if (n.TemDados() && (i == 0 || n.Duplo)) n.Valor[i] = valor;
    });
    // Called once after the whole walk, even when no leaf took the value.
    if (OnChange) OnChange();
}

bool TnGerenteDadosTreeView::TemDuplo(const TnNoDados& no) {
    bool duplo = false;
    Percorrer(no, [&](const TnNoDados& n) { duplo = duplo || (n.TemDados() && n.Duplo); });
    return duplo;
}
