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
    // A copy: clearing a hook may end an object that holds one.
    const auto ganchos = Ganchos();
    for (const auto& [g, limpar] : ganchos) limpar(g, pacote);
}

QString nPacoteDoGancho() { return nPacoteCorrente(); }
