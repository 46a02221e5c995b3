// The cost plan's grid: the consult of the plan shown as a tree, titles in
// bold above their items.
#pragma once

#include "nFrmConGridPlanos_U.h"

class TnVyrFCCustoEscrit : public TnFrmConGridPlanos {
    Q_OBJECT
public:
    using TnFrmConGridPlanos::TnFrmConGridPlanos;

protected:
    void FormCreate() override;
};
