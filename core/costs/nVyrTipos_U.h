// What the monthly cost follow-up inquiries hand their entities and read
// back: the listing, the order, and per company its months, average and fees.
#pragma once

#include "nDecimal_U.h"

#include <QList>
#include <QString>
#include <cstdint>

// The value listed per month.
enum TnListarCustoTempo : std::uint8_t {
    nlcHoras = 0,
    nlcCustoFixo = 1,
    nlcCustoFixoMargem = 2,
    nlcFixoVariavel = 3,
    nlcFixoVariavelMargem = 4,
};

enum TnOrdenarCustoTempo : std::uint8_t { nocEmpresa = 0, nocNome = 1 };

// Minutes when the listing is hours, an amount otherwise.
struct TnMesCustoTempo {
    TnDecimal Valor;
};

struct TnCustoTempoEmpresa {
    qint32 CodigoEmpresa = 0;
    QString NomeEmpresa;
    TnDecimal Honorarios;
    QList<TnMesCustoTempo> Meses;   // one per month of the period, in order
    TnDecimal Media;
};
