/*
 * Maps upper-cased class names to counted descriptors and builds data modules from them. A unit's
 * static guard registers its descriptor under the package name current at that moment; CriarDM
 * later looks the name up and has the descriptor build the instance. An entry leaves when its
 * count falls to zero or when its whole package is removed. The registry holds bare pointers, so a
 * descriptor must outlive its entry.
 */
#include "nRegistroClasse_U.h"

#include <QMap>

namespace {

struct TnEntrada {
    const TnClasse* Classe = nullptr;
    int Contagem = 0;
};

// Keyed by the upper-cased name: class names are found regardless of case.
// Never freed: libraries unregister from their static destructors at exit.
QMap<QString, TnEntrada>& Registro() {
    static auto* r = new QMap<QString, TnEntrada>;
    return *r;
}

QString& PacoteCorrente() {
    static auto* p = new QString;
    return *p;
}

}  // namespace

class TnRegistro {
public:
    static void DefinirPacote(const TnClasse* c, const QString& p) { const_cast<TnClasse*>(c)->FPacote = p; }
};

void nRegisterClass(const TnClasse* classe) {
    auto& e = Registro()[classe->Nome().toUpper()];
    // Only the first registration sets the descriptor and its package. Registered twice, a
    // descriptor needs two removals: the count goes 1, 2, 1, 0.
    if (e.Contagem++ == 0) {
        e.Classe = classe;
        TnRegistro::DefinirPacote(classe, PacoteCorrente());
    }
}

// Acts only for the descriptor that holds the entry, so a late call cannot drop another class
// registered under the same name.
void nUnRegisterClass(const TnClasse* classe) {
    auto& r = Registro();
    auto it = r.find(classe->Nome().toUpper());
    // A package unloaded by the loader is already gone: tolerate the late call.
    if (it == r.end() || it->Classe != classe) return;
    if (--it->Contagem == 0) r.erase(it);
}

const TnClasse* nFindClass(const QString& nome) {
    auto it = Registro().constFind(nome.toUpper());
    return it == Registro().constEnd() ? nullptr : it->Classe;
}

int nContagemRegistro(const QString& nome) {
    auto it = Registro().constFind(nome.toUpper());
    return it == Registro().constEnd() ? 0 : it->Contagem;
}

QList<const TnClasse*> nClassesRegistradas() {
    QList<const TnClasse*> r;
    for (const auto& e : Registro()) r.append(e.Classe);
    return r;
}

std::unique_ptr<TnDM> CriarDM(const QString& nome, TnAction* action, const QString& parametro) {
    const TnClasse* c = nFindClass(nome);
    // An unknown name gives an empty pointer, which callers must test.
    return c ? c->Criar(action, parametro) : nullptr;
}

void nDefinirPacoteCorrente(const QString& pacote) { PacoteCorrente() = pacote; }
QString nPacoteCorrente() { return PacoteCorrente(); }

// Drops matching entries whatever their count. The package name is read from the descriptor, so
// this must run while the library is still loaded.
void nUnRegisterPacote(const QString& pacote) {
    auto& r = Registro();
    for (auto it = r.begin(); it != r.end();)
        it = it->Classe->Pacote().compare(pacote, Qt::CaseInsensitive) == 0 ? r.erase(it) : std::next(it);
}

std::unique_ptr<TnDM> TnClasse::Criar(TnAction* action, const QString& parametro, QObject* owner) const {
    std::unique_ptr<TnDM> dm(Instanciar(owner));
    // Set before DataModuleCreate, which can then rely on class, action, parameter and object
    // name. If it throws, dm frees the instance.
    dm->FClasse = this;
    dm->FAction = action;
    dm->FParametroCriacao = parametro;
    dm->setObjectName(NomeComponente());
    dm->DataModuleCreate();
    return dm;
}

TnRegistroUnidade::TnRegistroUnidade(const TnClasse* classe, int& contador)
    : FClasse(classe), FContador(contador) {
    if (FContador++ == 0) nRegisterClass(FClasse);
}

TnRegistroUnidade::~TnRegistroUnidade() {
    if (--FContador == 0) nUnRegisterClass(FClasse);
}
