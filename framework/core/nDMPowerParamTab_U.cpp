/*
 * Keeps a process's result tabs in creation order and finds them by position or by caption. Tabs
 * created before OnCriarTab is set are not announced to it later.
 */
#include "nDMPowerParamTab_U.h"

#include "nExcecao_U.h"

TnDMPowerParamTab::TnDMPowerParamTab(QObject* owner) : TnDMPowerParam(owner) {}
TnDMPowerParamTab::~TnDMPowerParamTab() = default;

TnTabPowerParam& TnDMPowerParamTab::CriarTab(const QString& caption) {
    auto tab = std::make_unique<TnTabPowerParam>();
    // Read before the push_back, the count is the new tab's own position: the third tab gets 2.
    tab->Indice = TabCount();
    tab->Caption = caption;
    FTabs.push_back(std::move(tab));
    if (OnCriarTab) OnCriarTab(*FTabs.back());
    return *FTabs.back();
}

TnTabPowerParam& TnDMPowerParamTab::Tab(int indice) const {
    if (indice < 0 || indice >= TabCount())
        throw EnErro(QStringLiteral("Aba %1 fora da lista de %2.").arg(indice).arg(TabCount()));
    return *FTabs[static_cast<size_t>(indice)];
}

TnTabPowerParam* TnDMPowerParamTab::FindTab(const QString& caption) const {
    for (const auto& t : FTabs)
        if (t->Caption == caption) return t.get();
    return nullptr;
}

QStringList TnDMPowerParamTab::CaptionsTabs() const {
    QStringList r;
    for (const auto& t : FTabs) r << t->Caption;
    return r;
}
