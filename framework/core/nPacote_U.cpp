#include "nPacote_U.h"

#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

TnPacotes::TnPacotes() = default;
TnPacotes::~TnPacotes() { FecharTodos(); }

const QStringList& TnPacotes::PacotesDoModulo() {
    static const QStringList nomes{QStringLiteral("nVyrCore"), QStringLiteral("nVyrInquiry"),
                                   QStringLiteral("nVyrPlanner"), QStringLiteral("nVyrSettings"),
                                   QStringLiteral("nVyrDepts"), QStringLiteral("nVyrSheet")};
    return nomes;
}

QString TnPacotes::PastaDoPrograma() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

bool TnPacotes::Abrir(const QString& pasta, const QString& nome, const TnPodeAbrirPacote& pode) {
    if (Aberto(nome)) return true;
    if (pode && !pode(nome)) return false;
    auto lib = std::make_unique<QLibrary>(QDir(pasta).filePath(nome + QStringLiteral(".so")));
    // Registrations made while the library's static initialisation runs belong to it.
    nDefinirPacoteCorrente(nome);
    const bool ok = lib->load();
    nDefinirPacoteCorrente({});
    if (!ok) {
        nUnRegisterPacote(nome);
        nEsquecerTabelasDoPacote(nome);
        FErros.append(QStringLiteral("Pacote %1 não carregado: %2").arg(nome, lib->errorString()));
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
        // Forget the classes first: their descriptors live in the library.
        nUnRegisterPacote(it->Nome);
        nEsquecerTabelasDoPacote(it->Nome);
        it->Biblioteca->unload();
        FPacotes.erase(it);
        return;
    }
}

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
