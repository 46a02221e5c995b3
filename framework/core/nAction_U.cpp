/*
 * Gives menu actions their object codes, runs them and sorts them for the menu. An action reaches
 * its list through FLista, set by Adicionar, both for the hash event and for its radio group;
 * without a list it hashes its own name and unchecks nothing.
 */
#include "nAction_U.h"

#include <zlib.h>

#include <algorithm>

qint64 nCodigoObjeto(const QString& nomeAction) {
    const QByteArray texto = nomeAction.toUtf8();
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(texto.constData()),
                            static_cast<uInt>(texto.size()));
    return static_cast<qint64>(crc & 0xFFFFFFFFu);
}

qint64 TnAction::GerarHash() {
    // -1 marks a code not made yet; a CRC-32 is 0 or more. A later change of Name does not change
    // a code already made.
    if (FHash < 0) FHash = FLista && FLista->OnGerarHash ? FLista->OnGerarHash(Name) : nCodigoObjeto(Name);
    return FHash;
}

void TnAction::Execute() {
    if (AutoCheck && GroupIndex > 0 && FLista)
        for (int i = 0; i < FLista->Count(); ++i) {
            // The marks are set before OnExecute, so the handler already sees the new state.
            TnAction& outra = (*FLista)[i];
            if (outra.GroupIndex == GroupIndex && outra.AutoCheck) outra.Checked = &outra == this;
        }
    if (OnExecute) OnExecute(*this);
}

TnAction& TnActionList::Adicionar() {
    // Each action has its own allocation, so references handed out stay valid while the vector
    // grows.
    FActions.push_back(std::make_unique<TnAction>());
    FActions.back()->FLista = this;
    return *FActions.back();
}

TnAction* TnActionList::FindAction(const QString& nome) const {
    for (const auto& a : FActions)
        if (a->Name.compare(nome, Qt::CaseInsensitive) == 0) return a.get();
    return nullptr;
}

QList<TnAction*> TnActionList::Ordenadas() const {
    QList<TnAction*> r;
    for (const auto& a : FActions) r.append(a.get());
    // Numbered paths ("01 Cadastros\05 Tarefas") sort by their text level by level.
    std::stable_sort(r.begin(), r.end(), [](const TnAction* a, const TnAction* b) {
        const QStringList ca = a->Categorias(), cb = b->Categorias();
        for (qsizetype i = 0; i < std::min(ca.size(), cb.size()); ++i) {
            const int c = ca[i].compare(cb[i], Qt::CaseInsensitive);
            if (c != 0) return c < 0;
        }
        // With equal leading levels the shorter path comes first: "01 Cadastros" before "01
        // Cadastros\05 Tarefas".
        if (ca.size() != cb.size()) return ca.size() < cb.size();
        return a->Index < b->Index;
    });
    return r;
}
