// Process with a result grid: the rows Executar produces, in a data set the
// caller reads once the run ends.
#pragma once

#include "nDMPowerParam_U.h"

class TnClientDataSet;

class TnDMPowerParamGrid : public TnDMPowerParam {
    Q_OBJECT
public:
    explicit TnDMPowerParamGrid(QObject* owner = nullptr);
    ~TnDMPowerParamGrid() override;

    // Owned by the process as its child named "nClientDataSet", so that a
    // caller holding only a TnDMPowerParam finds it with
    // findChild<TnClientDataSet*>("nClientDataSet"). Executar fills it.
    TnClientDataSet* const nClientDataSet;
};
