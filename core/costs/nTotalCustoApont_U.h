// One company's totals of one month by module entries, as TOTALCUSTOAPONT
// keeps them; every value optional.
#pragma once

#include "costs/nVyrTotalCustoMes_U.h"
#include "nDecimal_U.h"

#include <optional>

class TTotalCustoApont : public TnTotalCustoMes {
public:
    using TnTotalCustoMes::TnTotalCustoMes;

    QString Tabela() const override { return QStringLiteral("TOTALCUSTOAPONT"); }

    std::optional<qint64> TempoUso;        // seconds
    std::optional<TnDecimal> CustoTotal;   // fixed and variable
    std::optional<TnDecimal> CustoFixo;
    std::optional<qint64> QtdeImpressao;   // pages

protected:
    void ValoresMes(QList<QPair<QString, QVariant>>& valores) const override;
};
