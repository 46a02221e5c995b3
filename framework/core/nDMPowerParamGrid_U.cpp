#include "nDMPowerParamGrid_U.h"

#include "nClientDataSet_U.h"

TnDMPowerParamGrid::TnDMPowerParamGrid(QObject* owner)
    : TnDMPowerParam(owner), nClientDataSet(new TnClientDataSet(this)) {
    nClientDataSet->setObjectName(QStringLiteral("nClientDataSet"));
}

TnDMPowerParamGrid::~TnDMPowerParamGrid() = default;
