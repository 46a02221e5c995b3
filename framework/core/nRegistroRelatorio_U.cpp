/*
 * Keeps report factories by upper-cased name, each name with a list whose front answers lookups.
 * Static guards register while their library loads and remove by id when it unloads; a closing
 * package is also swept by name, through a hook installed on the registry's first use. No
 * definition is built at registration, since Criar calls the factory each time. A pointer from
 * nFindRelatorio stays good until that registration is removed.
 */
#include "nRegistroRelatorio_U.h"

#include "nGancho_U.h"
#include "nRegistroClasse_U.h"

#include <list>
#include <map>

// Keyed by the upper-cased name; each name keeps its registrations in order.
// Never freed: libraries unregister from their static destructors at exit.
struct TnRegistroRelatorios {
    std::map<QString, std::list<TnRelatorioRegistrado>> Nomes;
    int Ultimo = 0;

    static TnRegistroRelatorios& Instancia() {
        // The initialiser runs once, so the hook is registered once however many reports arrive.
        static auto* r = [] {
            auto* novo = new TnRegistroRelatorios;
            // Closing a package forgets its reports while its code is still loaded.
            nRegistrarGancho(novo, [](void*, const QString& pacote) { nUnRegisterRelatoriosPacote(pacote); });
            return novo;
        }();
        return *r;
    }
    int Registrar(const QString& nome, TnFabricaRelatorio fabrica) {
        TnRelatorioRegistrado r;
        // Ids count up from 1 and are not reused, so removing the same one twice does nothing the
        // second time.
        r.FId = ++Ultimo;
        r.FNome = nome;
        r.FPacote = nPacoteCorrente();
        r.FFabrica = std::move(fabrica);
        Nomes[nome.toUpper()].push_back(std::move(r));
        return Ultimo;
    }
    void RemoverRegistro(int id) {
        Remover([&](const TnRelatorioRegistrado& r) { return r.FId == id; });
    }
    template <class P>
    void Remover(P deve) {
        for (auto it = Nomes.begin(); it != Nomes.end();) {
            it->second.remove_if(deve);
            // A name goes as soon as its list empties, because lookups call front() without
            // checking.
            it = it->second.empty() ? Nomes.erase(it) : std::next(it);
        }
    }
};

TnRelatorio TnRelatorioRegistrado::Criar() const {
    TnRelatorio r = FFabrica();
    if (r.Nome.isEmpty()) r.Nome = FNome;
    return r;
}

int nRegistrarRelatorio(const QString& nome, TnFabricaRelatorio fabrica) {
    return TnRegistroRelatorios::Instancia().Registrar(nome, std::move(fabrica));
}

void nUnRegistrarRelatorio(int registro) {
    TnRegistroRelatorios::Instancia().RemoverRegistro(registro);
}

const TnRelatorioRegistrado* nFindRelatorio(const QString& nome) {
    const auto& nomes = TnRegistroRelatorios::Instancia().Nomes;
    auto it = nomes.find(nome.toUpper());
    // With A and then B under one name, A answers; once A is removed, B does.
    return it == nomes.end() ? nullptr : &it->second.front();
}

QStringList nRelatoriosRegistrados() {
    QStringList r;
    for (const auto& [chave, lista] : TnRegistroRelatorios::Instancia().Nomes) r << lista.front().Nome();
    return r;
}

QString nTituloRelatorio(const QString& nome) {
    const TnRelatorioRegistrado* r = nFindRelatorio(nome);
    // Runs the factory just to read the title, so each call costs a whole definition.
    const QString titulo = r ? r->Criar().Titulo : QString();
    return titulo.isEmpty() ? nome : titulo;
}

void nUnRegisterRelatoriosPacote(const QString& pacote) {
    // Reports registered while no package was loading carry an empty package name; without this
    // return they would all match and be removed.
    if (pacote.isEmpty()) return;
    TnRegistroRelatorios::Instancia().Remover(
        [&](const TnRelatorioRegistrado& r) { return r.Pacote().compare(pacote, Qt::CaseInsensitive) == 0; });
}
