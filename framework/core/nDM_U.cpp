/*
 * Tracks the live data modules in one process-wide list and answers questions about each from its
 * class descriptor and menu action. Construction adds an instance to the list and destruction
 * removes it, so lookups and refreshes by name work on the instances alive at that moment. Menu
 * items of a class definition become actions here too, filtered by module set.
 */
#include "nDM_U.h"

#include "nDBXDataModel_U.h"
#include "nRegistroClasse_U.h"

namespace {
// Allocated once and not freed, so a module destroyed during static teardown can still remove
// itself.
QList<TnDM*>& Abertos() {
    static auto* l = new QList<TnDM*>;
    return *l;
}
}  // namespace

TnDM::TnDM(QObject* owner) : QObject(owner) { Abertos().append(this); }
TnDM::~TnDM() { Abertos().removeOne(this); }

QString TnDM::NomeClasse() const {
    return FClasse ? FClasse->Nome() : QString::fromLatin1(metaObject()->className());
}

const TnDefinicaoForm& TnDM::Def() const {
    static const TnDefinicaoForm vazia;
    return FClasse ? FClasse->Definicao() : vazia;
}

qint64 TnDM::CodigoObjeto() const {
    return FAction ? FAction->GerarHash() : nCodigoObjeto(QStringLiteral("act") + NomeClasse());
}

int TnDM::EmpresaDaTela() const {
    bool ok = false;
    const int empresa = nDMDBXDataModel().ExternalVar(QStringLiteral("gCodigoEmpresa")).trimmed().toInt(&ok);
    // Blank or non-numeric text in the variable counts as no company.
    return ok ? empresa : 0;
}

void TnDM::GerarPrincAction(const TnClasse& Self, TnActionList& lista, const TnExecuteHandler& handler,
                            const TnPerModulos& modulos) {
    for (const TnItemMenu& item : Self.Definicao().DefAdic.Menus) {
        if ((modulos * (item.Modulos.Vazio() ? Self.Modulos() : item.Modulos)).Vazio()) continue;
        TnAction& a = nCriarAction(lista, Self.Nome(), item, handler, Self.PegarVerificaSelecao());
        if (Self.PegarTipoObjeto() == ntoConsulta) a.CriarMenu = false;
    }
}

namespace {
int ModuloAtual = npmVyr;
}

int PegarModuloAtual() { return ModuloAtual; }
void DefinirModuloAtual(int ordinal) { ModuloAtual = ordinal; }

TnDM* FindGlobalDataModule(const QString& nomeComponente) {
    for (TnDM* dm : Abertos())
        if (dm->objectName().compare(nomeComponente, Qt::CaseInsensitive) == 0) return dm;
    return nullptr;
}

QList<TnDM*> nDataModulesAbertos() { return Abertos(); }

void AtualizarDM(const QString& nomeClasse, const QString&, int) {
    // The loop runs over a copy, so a module created inside the virtual AtualizarDados does not
    // disturb the iteration.
    for (TnDM* dm : QList<TnDM*>(Abertos()))
        if (dm->NomeClasse().compare(nomeClasse, Qt::CaseInsensitive) == 0) dm->AtualizarDados();
}
