// The task plan's grid: the consult of the plan shown as a tree, titles in
// bold above their tasks.
#pragma once

#include "nFrmConGridPlanos_U.h"

class TnVyrFCTarefa : public TnFrmConGridPlanos {
    Q_OBJECT
public:
    using TnFrmConGridPlanos::TnFrmConGridPlanos;

protected:
    void FormCreate() override;
};
