// The module's start-up window: the suite's modules and tools it lists.
#pragma once

#include "nFrmSplashHalvern_U.h"

class TnVyrSSplash : public TnFrmSplashHalvern {
    Q_OBJECT
public:
    explicit TnVyrSSplash(QWidget* parent = nullptr);

    QStringList GetListaSplashItens() const override;
    QPixmap GetImagemFundo() const override;
};
