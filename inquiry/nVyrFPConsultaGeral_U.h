// The general inquiry's window: the side bar of groups and the page control
// of the docked panels, nothing else of the process form.
#pragma once

#include "nFrmPowerParam_U.h"

class TnVyrFPConsultaGeral : public TnFrmPowerParam {
    Q_OBJECT
public:
    explicit TnVyrFPConsultaGeral(TnDMPowerParam& processo, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {971, 431}; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool FMostrado = false;
};
