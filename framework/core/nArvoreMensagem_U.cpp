/*
 * Builds the message tree and lists it depth first, parents before their children.
 */
#include "nArvoreMensagem_U.h"

namespace {

void Juntar(const std::vector<std::unique_ptr<TnNoMensagem>>& nos, QStringList& r) {
    for (const auto& n : nos) {
        r << QString(n->Nivel() * 2, QLatin1Char(' ')) + n->Texto;
        Juntar(n->Filhos, r);
    }
}

}  // namespace

TnNoMensagem* TnArvoreMensagem::Adicionar(int tipo, const QString& texto, TnNoMensagem* pai) {
    auto no = std::make_unique<TnNoMensagem>();
    no->Tipo = tipo;
    no->Texto = texto;
    no->Pai = pai;
    // Taken before the move, which leaves the unique_ptr empty.
    TnNoMensagem* r = no.get();
    (pai ? pai->Filhos : FRaizes).push_back(std::move(no));
    // By now the node hangs in the tree, so the handler can ask for its Nivel.
    if (OnAdicionar) OnAdicionar(*r);
    return r;
}

void TnArvoreMensagem::Limpar() {
    // Destroys the nodes, so pointers from Adicionar are invalid from here on.
    FRaizes.clear();
    if (OnLimpar) OnLimpar();
}

QStringList TnArvoreMensagem::Textos() const {
    QStringList r;
    Juntar(FRaizes, r);
    return r;
}
