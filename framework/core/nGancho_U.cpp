#include "nGancho_U.h"

#include "nRegistroClasse_U.h"

#include <QList>
#include <utility>

namespace {
QList<std::pair<void*, void (*)(void*, const QString&)>>& Ganchos() {
    static auto* g = new QList<std::pair<void*, void (*)(void*, const QString&)>>;
    return *g;
}
}  // namespace

void nRegistrarGancho(void* gancho, void (*limpar)(void*, const QString&)) { Ganchos().append({gancho, limpar}); }

void nDesregistrarGancho(void* gancho) {
    Ganchos().removeIf([gancho](const auto& g) { return g.first == gancho; });
}

void nLimparGanchosDoPacote(const QString& pacote) {
    // Clearing a hook may end an object holding another one: walk a copy and
    // skip those gone meanwhile.
    const auto ganchos = Ganchos();
    for (const auto& item : ganchos)
        if (Ganchos().contains(item)) item.second(item.first, pacote);
}

QString nPacoteDoGancho() { return nPacoteCorrente(); }
