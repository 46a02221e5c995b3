// The time follow-up's figures: hours, or the fixed cost with or without the
// profit margin, from the totals the calculation by time stored.
#pragma once

#include "costs/nVyrDadosAcompMensal_U.h"

namespace nVyrEntidadeCustoAcompMensal {

class TnDadosCustoTempo : public TnDadosAcompMensal {
protected:
    QString Tabela() const override { return QStringLiteral("TOTALCUSTO"); }
    QString Coluna() const override { return Listar == nlcHoras ? QStringLiteral("TEMPOUSO") : QStringLiteral("CUSTOFIXO"); }
    bool ComMargem() const override { return Listar == nlcCustoFixoMargem; }
};

}  // namespace nVyrEntidadeCustoAcompMensal
