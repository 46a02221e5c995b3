// A hook of the framework that a package may set. It remembers which package
// set it, so that closing that package clears it while the package's code is
// still there (a hook left pointing into an unloaded library would crash).
#pragma once

#include <QString>
#include <functional>
#include <utility>

void nRegistrarGancho(void* gancho, void (*limpar)(void*, const QString&));
void nDesregistrarGancho(void* gancho);
void nLimparGanchosDoPacote(const QString& pacote);
QString nPacoteDoGancho();   // the package loading now, empty otherwise

template <class Sig>
class TnGancho {
public:
    TnGancho() { nRegistrarGancho(this, &TnGancho::Limpar); }
    // A hook that lives in a package leaves the list with it.
    ~TnGancho() { nDesregistrarGancho(this); }
    TnGancho(const TnGancho&) = delete;
    TnGancho& operator=(const TnGancho&) = delete;

    template <class F>
    TnGancho& operator=(F&& f) {
        FFuncao = std::forward<F>(f);
        FPacote = FFuncao ? nPacoteDoGancho() : QString();
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(FFuncao); }
    template <class... A>
    decltype(auto) operator()(A&&... a) const {
        return FFuncao(std::forward<A>(a)...);
    }
    const QString& Pacote() const { return FPacote; }

private:
    static void Limpar(void* g, const QString& pacote) {
        auto* eu = static_cast<TnGancho*>(g);
        if (!eu->FPacote.isEmpty() && eu->FPacote.compare(pacote, Qt::CaseInsensitive) == 0) {
            eu->FFuncao = nullptr;
            eu->FPacote.clear();
        }
    }
    std::function<Sig> FFuncao;
    QString FPacote;
};
