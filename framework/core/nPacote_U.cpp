/*
 * Loads package libraries by name, keeps them open and takes back what they registered when one is
 * closed. Abrir names the package as current while its library loads, so that registrations can be
 * tied to it, and Fechar removes those registrations before the code is unloaded. Names refused or
 * failed are remembered apart from the open ones, and nPacotes gives the program one shared
 * instance.
 */
#include "nPacote_U.h"

#include "nDMSelecao_U.h"
#include "nEsquema_U.h"
#include "nGancho_U.h"
#include "nRegistroClasse_U.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <dlfcn.h>

namespace {

// Whether the code address lies in the library.
bool DaBiblioteca(void* endereco, const QLibrary& biblioteca) {
    // dladdr finds the file that holds the address. Both paths are made canonical before
    // comparing, so a symbolic link or a relative path does not hide a match.
    Dl_info info{};
    if (dladdr(endereco, &info) == 0 || !info.dli_fname) return false;
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath() ==
           QFileInfo(biblioteca.fileName()).canonicalFilePath();
}

}  // namespace

TnPacotes::TnPacotes() = default;
// Libraries stay loaded to the end: hooks they installed in the framework
// (held by objects that outlive this one) may still point into them.
TnPacotes::~TnPacotes() = default;

const QStringList& TnPacotes::PacotesDoModulo() {
    static const QStringList nomes{QStringLiteral("nVyrCore"), QStringLiteral("nVyrInquiry"),
                                   QStringLiteral("nVyrPlanner"), QStringLiteral("nVyrSettings"),
                                   QStringLiteral("nVyrDepts"), QStringLiteral("nVyrSheet")};
    return nomes;
}

QString TnPacotes::PastaDoPrograma() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Qt knows the program's folder only once an application object exists. Before that the /proc
    // link is resolved and its last part dropped: /opt/app/bin/prog gives /opt/app/bin.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

bool TnPacotes::Abrir(const QString& pasta, const QString& nome, const TnPodeAbrirPacote& pode) {
    if (Aberto(nome)) return true;
    // Closing a package does not put it in this list, so a closed one can be opened again.
    if (FRecusados.contains(nome, Qt::CaseInsensitive)) return false;
    if (pode && !pode(nome)) {
        FRecusados << nome;
        return false;
    }
    auto lib = std::make_unique<QLibrary>(QDir(pasta).filePath(nome + QStringLiteral(".so")));
    // Registrations made while the library's static initialisation runs belong to it.
    nDefinirPacoteCorrente(nome);
    const bool ok = lib->load();
    // Cleared before the result is looked at, so neither outcome leaves later registrations
    // credited to this package.
    nDefinirPacoteCorrente({});
    if (!ok) {
        // A load can fail after some registrations were made, so they are removed here too.
        nUnRegisterPacote(nome);
        nEsquecerTabelasDoPacote(nome);
        FErros.append(QStringLiteral("Pacote %1 não carregado: %2").arg(nome, lib->errorString()));
        FRecusados << nome;
        return false;
    }
    FPacotes.push_back({nome, std::move(lib)});
    return true;
}

void TnPacotes::AbrirTodos(const QString& pasta, const TnPodeAbrirPacote& pode) {
    for (const QString& nome : PacotesDoModulo()) Abrir(pasta, nome, pode);
}

void TnPacotes::Fechar(const QString& nome) {
    for (auto it = FPacotes.begin(); it != FPacotes.end(); ++it) {
        if (it->Nome.compare(nome, Qt::CaseInsensitive) != 0) continue;
        // Forget what lives in the library first: its classes, its tables and
        // a period selection made by its class.
        if (FnDMSelecaoClass && DaBiblioteca(reinterpret_cast<void*>(FnDMSelecaoClass), *it->Biblioteca)) {
            // The selection is released while its class's code is still loaded, and the pointer is
            // then cleared so that nothing creates another from an address about to vanish.
            nLiberarSelecaoAtiva();
            FnDMSelecaoClass = nullptr;
        }
        nLimparGanchosDoPacote(it->Nome);
        nUnRegisterPacote(it->Nome);
        nEsquecerTabelasDoPacote(it->Nome);
        // Unloading comes after every cleanup step, since the registrations removed above may
        // point into the library.
        it->Biblioteca->unload();
        // FecharTodos passes a reference to this element's own Nome, so after the erase neither
        // nome nor the iterator may be used.
        FPacotes.erase(it);
        return;
    }
}

// Closes the most recently opened package first, the reverse of the loading order.
void TnPacotes::FecharTodos() {
    while (!FPacotes.empty()) Fechar(FPacotes.back().Nome);
}

bool TnPacotes::Aberto(const QString& nome) const {
    for (const auto& p : FPacotes)
        if (p.Nome.compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList TnPacotes::Abertos() const {
    QStringList r;
    for (const auto& p : FPacotes) r.append(p.Nome);
    return r;
}

TnPacotes& nPacotes() {
    static TnPacotes p;
    return p;
}
