// Process whose form shows its results on tabs beside the parameters.
#pragma once

#include "nDMPowerParam_U.h"

#include <functional>
#include <memory>
#include <vector>

class QObject;

// One tab the process asked for. The window layer makes the real tab sheet
// (OnCriarTab) and keeps it in Pagina; headless it stays empty.
struct TnTabPowerParam {
    int Indice = 0;          // in CriarTab order, from 0; the parameter page is not counted
    QString Caption;
    QObject* Pagina = nullptr;
};

class TnDMPowerParamTab : public TnDMPowerParam {
    Q_OBJECT
public:
    explicit TnDMPowerParamTab(QObject* owner = nullptr);
    ~TnDMPowerParamTab() override;

    // A new tab after those made before; the reference lasts as long as the process.
    TnTabPowerParam& CriarTab(const QString& caption);
    int TabCount() const { return static_cast<int>(FTabs.size()); }
    TnTabPowerParam& Tab(int indice) const;            // raises when out of range
    TnTabPowerParam* FindTab(const QString& caption) const;   // the first with that caption
    QStringList CaptionsTabs() const;

    // The parameters sit above the tabs instead of on a first tab of their
    // own (a few values that the tabs' results follow).
    bool ParametrosAcima = false;

    // Told of each new tab, for the form to build its sheet.
    std::function<void(TnTabPowerParam&)> OnCriarTab;

private:
    std::vector<std::unique_ptr<TnTabPowerParam>> FTabs;
};
