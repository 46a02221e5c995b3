#include "nAction_U.h"

#include <algorithm>

TnAction& TnActionList::Adicionar() {
    FActions.push_back(std::make_unique<TnAction>());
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
        if (ca.size() != cb.size()) return ca.size() < cb.size();
        return a->Index < b->Index;
    });
    return r;
}
