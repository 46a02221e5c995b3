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

void nLimparGanchosDoPacote(const QString& pacote) {
    for (const auto& [g, limpar] : Ganchos()) limpar(g, pacote);
}

QString nPacoteDoGancho() { return nPacoteCorrente(); }
