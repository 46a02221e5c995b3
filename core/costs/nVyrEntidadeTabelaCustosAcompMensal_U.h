// The cost table follow-up's figures: the fixed cost or the fixed and variable
// cost, with or without the profit margin, from the totals the calculation by
// module entries stored.
#pragma once

#include "costs/nVyrDadosAcompMensal_U.h"

namespace nVyrEntidadeTabelaCustosAcompMensal {

class TnDadosCustoTempo : public TnDadosAcompMensal {
protected:
    QString Tabela() const override { return QStringLiteral("TOTALCUSTOAPONT"); }
    QString Coluna() const override { return Listar >= nlcFixoVariavel ? QStringLiteral("CUSTOTOTAL") : QStringLiteral("CUSTOFIXO"); }
    bool ComMargem() const override { return Listar == nlcCustoFixoMargem || Listar == nlcFixoVariavelMargem; }
};

}  // namespace nVyrEntidadeTabelaCustosAcompMensal
